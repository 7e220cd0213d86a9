#!/usr/bin/env python3
"""The presets docs/development.md lists are those of CMakePresets.json.

    presets_docs_test.py SOURCE_DIR

The table under "## Presets" has a row for each configure preset (its first
column) and names each test preset in its last column, as "`name`:"; the
section names the package presets and says that every configure preset has
a build preset of its name, which must hold. No row, and no
"cmake --preset X", "cmake --build --preset X", "ctest --preset X" or
"cpack --preset X" in README.md or docs/*.md, names a preset the file does
not have.
"""
import glob
import json
import os
import re
import sys

source = sys.argv[1]
presets = json.load(open(os.path.join(source, "CMakePresets.json")))
names = {kind: [p["name"] for p in presets.get(kind, []) if not p.get("hidden")]
         for kind in ("configurePresets", "buildPresets", "testPresets", "packagePresets")}
configure, build, test, package = (set(names[k]) for k in names)

doc_path = os.path.join(source, "docs/development.md")
doc = open(doc_path).read()
problems = []
if "\n## Presets\n" not in doc:
    sys.exit("FAIL: docs/development.md: no section \"## Presets\"")
section = doc.split("\n## Presets\n", 1)[1].split("\n## ", 1)[0]
table = section.split("\n| Preset |", 1)[1].split("\n\n", 1)[0] if "\n| Preset |" in section else ""
rows = [line for line in table.split("\n") if re.match(r"\| `[^`]+` \|", line)]
row_names = [re.match(r"\| `([^`]+)` \|", line).group(1) for line in rows]
tested = set()
for line in rows:
    last = line.rstrip(" |").rsplit("|", 1)[1]
    tested |= set(re.findall(r"`([^`]+)`:", last))

for name in sorted(configure - set(row_names)):
    problems.append(f"the table has no row for the configure preset {name}")
for name in sorted(set(row_names) - configure):
    problems.append(f"the table has a row for {name}, which is no configure preset")
for name in sorted(test - tested):
    problems.append(f"the table does not name the test preset {name} (as `{name}`:)")
for name in sorted(tested - test):
    problems.append(f"the table names a test preset {name}, which does not exist")
if "Every configure preset has a build" in section and build != configure:
    problems.append("says every configure preset has a build preset of its name; "
                    f"build presets: {sorted(build)}, configure presets: {sorted(configure)}")
for name in sorted(package):
    if f"package preset `{name}`" not in section:
        problems.append(f"the section does not name the package preset {name} (as package preset `{name}`)")

kinds = {"cmake": configure, "cmake --build": build, "ctest": test, "cpack": package}
pattern = re.compile(r"\b(cmake --build|cmake|ctest|cpack) --preset[ =]([a-z0-9_-]+)\b")  # not NAME
pages = [os.path.join(source, "README.md")] + sorted(glob.glob(os.path.join(source, "docs", "*.md")))
for page in pages:
    for number, line in enumerate(open(page), 1):
        for m in pattern.finditer(line):
            if m.group(2) not in kinds[m.group(1)]:
                where = os.path.relpath(page, source)
                problems.append(f"FAIL: {where}:{number}: '{m.group(0)}' names no such preset")

for problem in problems:
    print(problem if problem.startswith("FAIL: ") else f"FAIL: docs/development.md: {problem}")
print(f"{len(configure)} configure, {len(build)} build, {len(test)} test and {len(package)} package presets")
sys.exit(1 if problems else 0)
