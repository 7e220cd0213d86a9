#!/usr/bin/env bash
# Adds a setting to a scratch copy of the tree, builds it, runs the tests
# and lists the files the new row made fail: the files a contributor has to
# touch. "Adding a setting" in docs/architecture.md must list exactly these
# files, and their number, so that the list there stays the real one.
#
# The row is a setting of the command-line tool alone (another reading of
# the RXEN bit, like chip-rate): the word has no free bits, so this is the
# setting that can be added without widening it.
#
#   adding_a_setting.sh SOURCE_DIR WORK_DIR
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/scratch_tree.sh"
scratch_copy "$1" "$2"

python3 - "$tree/src/word/SettingTable.h" <<'PY'
import sys
path = sys.argv[1]
text = open(path).read()
edits = [
    ("    Direction,\n", "    Direction,\n    Receive,\n"),
    ("inline constexpr TStorage kChipRateStorage",
     "inline constexpr TChoice kReceive[] = {\n"
     "    {.Word = \"yes\", .Value = 1, .Code = 1, .Shown = \"receives\"},\n"
     "    {.Word = \"no\", .Value = 0, .Code = 0, .Shown = \"transmits\"},\n"
     "};\n"
     "inline constexpr TStorage kChipRateStorage"),
    ("    {.Id = TSettingId::Crystal,\n",
     "    {.Id = TSettingId::Receive,\n"
     "     .Name = \"receive\",\n"
     "     .Kind = TSettingKind::Choice,\n"
     "     .Help = \"Whether the radio receives; instead of --direction, whose choice the files keep\",\n"
     "     .Choices = settings_detail::kReceive,\n"
     "     .Stored = FlagIn<&TRadioSettings::RX>(),\n"
     "     .Bits = {\"RXEN\", 0, 0},\n"
     "     .OtherReading = true},\n"
     "    {.Id = TSettingId::Crystal,\n"),
]
for old, new in edits:
    if text.count(old) != 1:
        sys.exit(f"adding_a_setting: the table no longer has {old.strip()!r} once; update this script")
    text = text.replace(old, new)
open(path, "w").write(text)
PY

scratch_build -DNRF_BUILD_GUI=OFF
ctest --test-dir "$work/build" -j"${JOBS:-2}" --output-on-failure >"$work/ctest.log" 2>&1 || true

# The files named by the failures: a test source holds the expected text; a
# documentation check names the page; a script names the file it compared.
python3 - "$(cd "$tree" && pwd)" "$(cd "$work/build" && pwd)" "$work/ctest.log" >"$work/touched" <<'PY'
import os, re, sys
tree, build = sys.argv[1], sys.argv[2]
log = open(sys.argv[3]).read()
def rel(p):
    # A page is named from the top of the tree, a test source by the
    # compiler, which may name it from the build folder.
    for base in (tree, build):
        full = os.path.normpath(os.path.join(base, p))
        if full.startswith(tree + "/") and os.path.exists(full):
            return os.path.relpath(full, tree)
    return p
touched = {"src/word/SettingTable.h"}
for m in re.finditer(r"^(\S+):\d+: Failure$", log, re.M):
    path = rel(m.group(1))
    if path != "tests/cli/SettingsDocsTest.cpp":  # the check, not the text it checks
        touched.add(path)
for m in re.finditer(r"^(\S+) lacks --", log, re.M):
    touched.add("src/cli/nrf2401.1.in" if m.group(1) == "nrf2401.1" else m.group(1))
for m in re.finditer(r"^FAIL: (\S+?)(?::| is not)", log, re.M):
    touched.add(rel(m.group(1)))
print("\n".join(sorted(touched)))
PY
python3 "$here/docs_file_list.py" "$src/docs/architecture.md" "Adding a setting" \
    "A setting of the command-line tool" "$work/touched"
