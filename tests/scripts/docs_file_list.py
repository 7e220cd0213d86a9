"""Holds a section of docs/architecture.md to the files a scratch test touched.

    docs_file_list.py DOC SECTION WHAT TOUCHED_FILE

The section ("Adding a setting") says "touches these N files" and lists
them in the bullet list that follows: each file with a path and an
extension in backquotes (`src/cli/Nrf2401.cpp`) is one the experiment had
to touch. The list must name exactly the touched files (TOUCHED_FILE, one
a line), and N must be their number. Files the text names only to explain
(the test that asks, say) are named there without their path.
"""
import re
import sys

doc_path, heading, what, touched_path = sys.argv[1:5]
touched = sorted({line.strip() for line in open(touched_path) if line.strip()})
print(f"{what} touched {len(touched)} files:")
for path in touched:
    print("  " + path)

doc = open(doc_path).read()
where = f"{doc_path}, {heading}"
if f"\n## {heading}\n" not in doc:
    sys.exit(f"{where}: no such section")
section = doc.split(f"\n## {heading}\n", 1)[1].split("\n## ", 1)[0]
stated = re.search(r"touches these (\d+) files", section)
if stated is None:
    sys.exit(f'{where}: does not say "touches these {len(touched)} files"')
listed = []
in_list = False
for line in section[stated.end():].split("\n"):
    if line.startswith("- "):
        in_list = True
    elif in_list and not line.startswith("  "):
        break
    if in_list:
        listed.append(line)
named = set(re.findall(r"`([^`\s]*/[^`\s]*\.[A-Za-z0-9.]+|[^`\s/]+\.(?:md|txt|json|in|sh|cpp|h|html))`",
                       "\n".join(listed)))
failed = False
if int(stated.group(1)) != len(touched):
    print(f"{where}: says it touches {stated.group(1)} files; it touches {len(touched)}")
    failed = True
for path in sorted(set(touched) - named):
    print(f"{where}: does not name {path}")
    failed = True
for path in sorted(named - set(touched)):
    print(f"{where}: names {path}, which the experiment did not touch")
    failed = True
sys.exit(1 if failed else 0)
