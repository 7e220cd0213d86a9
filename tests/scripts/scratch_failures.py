"""The files a changed tree's failing tests name: what a contributor must touch.

    scratch_failures.py TREE BUILD CTEST_LOG [--skip FILE]...

A GoogleTest failure names the test source that holds the expected text
("tests/cli/UsageTest.cpp:34: Failure"); a check of a document names the
document ("FAIL: docs/cli.md: ..."); any other failing script test (a .sh,
.py or .cmake of the tree that ctest runs) holds its expectations itself.
Prints them relative to TREE, one a line. --skip leaves out a check whose
failures name the files to change (a test that asks a document for
something).
"""
import json
import os
import re
import subprocess
import sys

tree, build, log_path = (os.path.realpath(p) for p in sys.argv[1:4])
rest = sys.argv[4:]
skip = {rest[i + 1] for i in range(len(rest) - 1) if rest[i] == "--skip"}
log = open(log_path).read()


def in_tree(path):
    # The compiler may name a test source from the build folder.
    for base in (tree, build):
        full = os.path.normpath(os.path.join(base, path))
        if full.startswith(tree + "/") and os.path.isfile(full):
            return os.path.relpath(full, tree)
    return None


files = set()
for m in re.finditer(r"^(\S+):\d+: Failure$", log, re.M):
    path = in_tree(m.group(1))
    if path:
        files.add(path)

for m in re.finditer(r"^FAIL: ([^\s:]+):", log, re.M):
    path = in_tree(m.group(1))
    if path:
        files.add(path)

failed = set(re.findall(r"^\s*\d+ - (.+?) \((?:Failed|Timeout|SEGFAULT|Subprocess aborted|Not Run)\)", log, re.M))
shown = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], capture_output=True, text=True,
                       check=True).stdout
for test in json.loads(shown)["tests"]:
    if test["name"] not in failed:
        continue
    for arg in test.get("command", [])[1:]:
        path = in_tree(arg) if arg.endswith((".sh", ".py", ".cmake")) else None
        if path:
            files.add(path)
            break

for path in sorted(files - skip):
    print(path)
