#!/usr/bin/env python3
"""The documentation's command-line examples are real: every ```console block
of README.md and of each docs/*.md is run, command by command, and what each
command prints must be what the page shows under it.

    readme_examples.py <nrf2401> <source folder> <scratch folder>

Each page runs in a scratch folder of its own; its blocks run in page order
and share that folder (a page's first block writes the radio.nrf the others
use). The folder holds a copy of the repository's examples/, whose files
(a capture, say) the pages may name. A block is one bash process, so `echo $?` sees the command before it.
A command's standard output is compared first, then its standard error, as a
terminal shows them for these commands. Other fenced blocks (```sh, ```cmake)
are not run.
"""
import glob
import os
import re
import shutil
import subprocess
import sys

# Blocks that build the firmware example are for people: they need a build
# of their own. They are the only blocks left out, and each run names them.
NOT_RUN = ("cmake ", "build/")


def not_run(commands):
    """Why a block is not run, or None. The only exception is the firmware
    example's build."""
    if any(c.startswith(NOT_RUN) for c in commands):
        return "builds the firmware example"
    return None


def pages(source):
    """README.md, then docs/*.md in name order."""
    yield os.path.join(source, "README.md")
    yield from sorted(glob.glob(os.path.join(source, "docs", "*.md")))


def console_blocks(text, skipped=None):
    """The blocks to run; those left out, with the reason, go to skipped."""
    for match in re.finditer(r"^```console\n(.*?)^```$", text, re.S | re.M):
        block = match.group(1)
        commands = [line[2:] for line in block.splitlines() if line.startswith("$ ")]
        reason = not_run(commands)
        if reason is None:
            yield block
        elif skipped is not None:
            skipped.append(f"$ {commands[0]}: {reason}")


def parse(block):
    """[(command, expected output)] of a block."""
    steps = []
    for line in block.splitlines(keepends=True):
        if line.startswith("$ "):
            steps.append([line[2:].rstrip("\n"), ""])
        elif steps:
            steps[-1][1] += line
        else:
            raise ValueError("output before the first command:\n" + block)
    return steps


def run_block(steps, folder, tool_dir):
    script = ["set +e"]
    for n, (command, _) in enumerate(steps):
        script.append(f"{{ {command}\n}} >.out.{n} 2>.err.{n}; __rc=$?; (exit $__rc)")
    env = dict(os.environ, PATH=tool_dir + os.pathsep + os.environ["PATH"], LC_ALL="C.UTF-8")
    subprocess.run(["bash", "-c", "\n".join(script)], cwd=folder, env=env, check=False, timeout=120)
    outputs = []
    for n in range(len(steps)):
        with open(os.path.join(folder, f".out.{n}"), encoding="utf-8", errors="replace") as out, \
                open(os.path.join(folder, f".err.{n}"), encoding="utf-8", errors="replace") as err:
            outputs.append(out.read() + err.read())
        os.remove(os.path.join(folder, f".out.{n}"))
        os.remove(os.path.join(folder, f".err.{n}"))
    return outputs


def run_page(path, folder, tool_dir, name):
    """(commands run, failures) of one page, in a fresh folder."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    shutil.copytree(os.path.join(os.path.dirname(os.path.dirname(path)) if name.startswith("docs") else
                                 os.path.dirname(path), "examples"), os.path.join(folder, "examples"))
    commands = failures = 0
    skipped = []
    for block in console_blocks(text, skipped):
        steps = parse(block)
        for (command, expected), got in zip(steps, run_block(steps, folder, tool_dir)):
            commands += 1
            # A file's last line may have no line end; the page's has.
            if got.rstrip("\n") != expected.rstrip("\n"):
                failures += 1
                print(f"FAIL: {name}: $ {command}\n--- the page shows:\n{expected}--- it prints:\n{got}---")
    for block in skipped:
        print(f"{name}: not run: {block}")
    return commands, failures


def main():
    tool, source, scratch = sys.argv[1:4]
    tool_dir = os.path.dirname(os.path.abspath(tool))
    shutil.rmtree(scratch, ignore_errors=True)
    total = failed = 0
    for path in pages(source):
        name = os.path.relpath(path, source)
        folder = os.path.join(scratch, name.replace(os.sep, "_"))
        commands, failures = run_page(path, folder, tool_dir, name)
        print(f"{name}: {commands} commands run, {failures} differ from the page")
        total += commands
        failed += failures
    for required in ("README.md", os.path.join("docs", "cli.md")):
        with open(os.path.join(source, required), encoding="utf-8") as f:
            if not any(True for _ in console_blocks(f.read())):
                print(f"FAIL: {required} has no console examples")
                failed += 1
    print(f"{total} commands run, {failed} failures")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
