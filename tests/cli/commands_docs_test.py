#!/usr/bin/env python3
"""Every command of nrf2401 is documented: the manual page and the CLI guide
name each command the tool's help lists, as "nrf2401 COMMAND", so that a new
command cannot be left out of them unnoticed.

    commands_docs_test.py <nrf2401> <source folder>
"""
import os
import re
import subprocess
import sys

tool, source = sys.argv[1:3]
out = subprocess.run([tool, "--help"], capture_output=True, text=True, check=True,
                     env={**os.environ, "COLUMNS": "80"}).stdout
listed = out.split("\nCommands:\n", 1)[1].split("\n\n", 1)[0]
commands = re.findall(r"^  (\w[\w-]*) ", listed, re.M)
if len(commands) < 2:
    sys.exit("FAIL: no command list in nrf2401 --help:\n" + out)

failed = False
for path in ("src/cli/nrf2401.1.in", "docs/cli.md"):
    text = open(os.path.join(source, path)).read()
    for command in commands:
        if not re.search(rf"nrf2401 {re.escape(command)}\b", text):
            print(f"FAIL: {path}: does not name 'nrf2401 {command}'")
            failed = True
print(f"{len(commands)} commands, each in the manual page and in docs/cli.md")
sys.exit(1 if failed else 0)
