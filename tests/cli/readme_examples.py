#!/usr/bin/env python3
"""The README's command-line examples are real: every ```console block of
its section on nrf2401 (but those that build the firmware example) is run, command by command, in one scratch folder,
and what each command prints must be what the README shows under it.

    readme_examples.py <nrf2401> <README.md> <scratch folder>

A block is one bash process, so `echo $?` sees the command before it; blocks
run in README order and share the folder (the first one writes radio.nrf).
A command's standard output is compared first, then its standard error, as a
terminal shows them for these commands. Other fenced blocks (```sh, ```cmake)
are not run.
"""
import os
import re
import shutil
import subprocess
import sys

SECTION_START = "## The command-line tool `nrf2401`"
SECTION_END = "## Install"
# Blocks that build the firmware example are for people: they need a build
# of their own.
NOT_RUN = ("cmake ", "build/")


def console_blocks(readme):
    text = readme[readme.index(SECTION_START):readme.index(SECTION_END)]
    for match in re.finditer(r"^```console\n(.*?)^```$", text, re.S | re.M):
        block = match.group(1)
        commands = [line[2:] for line in block.splitlines() if line.startswith("$ ")]
        if not any(c.startswith(NOT_RUN) for c in commands):
            yield block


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


def main():
    tool, readme_path, folder = sys.argv[1:4]
    with open(readme_path, encoding="utf-8") as f:
        readme = f.read()
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    tool_dir = os.path.dirname(os.path.abspath(tool))
    failures = 0
    commands = 0
    for block in console_blocks(readme):
        steps = parse(block)
        for (command, expected), got in zip(steps, run_block(steps, folder, tool_dir)):
            commands += 1
            # A file's last line may have no line end; the README's has.
            if got.rstrip("\n") != expected.rstrip("\n"):
                failures += 1
                print(f"FAIL: $ {command}\n--- the README shows:\n{expected}--- it prints:\n{got}---")
    if commands == 0:
        print("FAIL: no console examples found between the section markers")
        return 1
    print(f"{commands} commands run, {failures} differ from the README")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
