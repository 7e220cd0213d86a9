#!/usr/bin/env bash
# Adds a command to nrf2401 in a scratch copy of the tree ("nrf2401
# length": the word's length in bits, in a file of its own as every
# command), builds it, runs the tests and lists the files the change
# touched and the tests that then failed name. "Adding a command" in
# docs/architecture.md must list exactly these files, and their number.
#
#   adding_a_command.sh SOURCE_DIR WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/scratch_tree.sh"
scratch_copy "$1" "$2"

python3 - "$tree" >"$work/edited" <<'PY'
import os, sys
tree = sys.argv[1]
def edit(path, old, new):
    full = os.path.join(tree, path)
    text = open(full).read()
    if text.count(old) != 1:
        sys.exit(f"adding_a_command: {path} no longer has {old.strip()!r} once; update this script")
    open(full, "w").write(text.replace(old, new))
    print(path)
def create(path, text):
    open(os.path.join(tree, path), "w").write(text)
    print(path)

edit("src/cli/Commands.h", "int RunPeer(const TPeerArgs& args, const TStreams& io);\n",
     "int RunPeer(const TPeerArgs& args, const TStreams& io);\nint RunLength(const TStreams& io);\n")
create("src/cli/LengthCommand.cpp", """// nrf2401 length

#include "cli/Commands.h"

namespace nrf::cli {

int RunLength(const TStreams& io) {
    Write(io.Out, "120\\n");
    return kOk;
}

}  // namespace nrf::cli
""")
edit("src/cli/CMakeLists.txt", "  PeerCommand.cpp\n", "  PeerCommand.cpp\n  LengthCommand.cpp\n")
edit("src/cli/Nrf2401.cpp", "// The shell completions, made from",
     """// "nrf2401 length": the word's length in bits.
void AddLengthCommand(CLI::App& app, TCommandRun& run) {
    CLI::App* length = app.add_subcommand("length", "Print the length of the configuration word in bits");
    length->callback([&run] { run.ExitCode = RunLength(run.Io); });
}

// The shell completions, made from""")
PY
python3 - "$tree" <<'PY'
import os, sys
path = os.path.join(sys.argv[1], "src/cli/Nrf2401.cpp")
text = open(path).read()
old = '    AddSchemaCommand(app, run, full("schema"));\n'
if text.count(old) != 1:
    sys.exit("adding_a_command: Run no longer adds the schema command once; update this script")
open(path, "w").write(text.replace(old, "    AddLengthCommand(app, run);\n" + old))
PY

scratch_build -DNRF_BUILD_GUI=OFF
if [ "$("$work/build/src/cli/nrf2401" length)" != 120 ]; then
    echo "adding_a_command: the new command does not run"
    exit 1
fi
ctest --test-dir "$work/build" -j"${JOBS:-2}" --output-on-failure >"$work/ctest.log" 2>&1 || true

{
    cat "$work/edited"
    python3 "$here/scratch_failures.py" "$tree" "$work/build" "$work/ctest.log" \
        --skip tests/cli/commands_docs_test.py
} | sort -u >"$work/touched"
python3 "$here/docs_file_list.py" "$src/docs/architecture.md" "Adding a command" "A command of nrf2401" \
    "$work/touched"
