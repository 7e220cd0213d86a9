#!/usr/bin/env python3
"""Faults made by editing a real capture: a clock while CE is high, a glitch
on DATA while CLK1 is high, a capture cut off inside a transfer, a capture
that begins after the whole word, a capture without its CE channel; and a Saleae Logic 2 export made from sigrok-cli's
CSV of the same capture.

usage: vcd_edit.py ce-clock|data-glitch|cut-off|hops-only|no-ce IN.vcd OUT.vcd
       vcd_edit.py saleae IN.csv OUT.csv
"""
import sys


def read_vcd(path):
    header, blocks = [], []  # blocks: [time, [(value, code)]]
    with open(path, encoding="ascii") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        header.append(lines[i])
        i += 1
        if "$enddefinitions" in header[-1]:
            break
    for line in lines[i:]:
        for token in line.split():
            if token.startswith("#"):
                blocks.append([int(token[1:]), []])
            elif token[0] in "01xz" and blocks:
                blocks[-1][1].append((token[0], token[1:]))
            elif token[0] in "01xz":
                blocks.append([0, [(token[0], token[1:])]])
    codes = {}
    for line in header:
        words = line.split()
        if len(words) >= 5 and words[0] == "$var":
            codes[words[4]] = words[3]
    return header, blocks, codes


def write_vcd(path, header, blocks):
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(header) + "\n")
        for time, changes in sorted(blocks, key=lambda b: b[0]):
            f.write(f"#{time}\n")
            for value, code in changes:
                f.write(f"{value}{code}\n")


def rises(blocks, code):
    """The times the signal goes to 1."""
    return [time for time, changes in blocks if ("1", code) in changes]


def falls(blocks, code):
    return [time for time, changes in blocks if ("0", code) in changes]


def main():
    what, source, target = sys.argv[1:4]
    if what == "saleae":
        saleae(source, target)
        return
    header, blocks, codes = read_vcd(source)
    cs, ce, clk, data = codes["CS"], codes["CE"], codes["CLK1"], codes["DATA"]
    last_cs = rises(blocks, cs)[-1]
    clocks = [t for t in rises(blocks, clk) if t > last_cs]
    if what == "ce-clock":
        # CE high around the third clock of the last transfer.
        t = clocks[2]
        blocks += [[t - 1, [("1", ce)]], [t + 1, [("0", ce)]]]
    elif what == "data-glitch":
        # DATA flips and back while CLK1 is high, after the first clock of
        # the last transfer.
        t = clocks[0]
        level = "0"
        for time, changes in blocks:
            if time <= t:
                for value, code in changes:
                    if code == data:
                        level = value
        other = "1" if level == "0" else "0"
        blocks += [[t + 2, [(other, data)]], [t + 4, [(level, data)]]]
    elif what == "cut-off":
        # The capture stops after the fourth clock of the last transfer.
        blocks = [b for b in blocks if b[0] <= clocks[3] + 1]
    elif what == "hops-only":
        # The first transfer, the whole word, left out: only the hops remain.
        first_rise = rises(blocks, cs)[0]
        first_fall = [t for t in falls(blocks, cs) if t > first_rise][0]
        blocks = [b for b in blocks if not first_rise <= b[0] <= first_fall]
    elif what == "no-ce":
        header = [line for line in header if not (line.split()[:1] == ["$var"] and line.split()[4:5] == ["CE"])]
        blocks = [[t, [c for c in changes if c[1] != ce]] for t, changes in blocks]
    else:
        sys.exit("unknown edit " + what)
    write_vcd(target, header, blocks)


def saleae(source, target):
    """sigrok-cli's CSV (one row per sample) as Logic 2 exports digital
    data: a time column in seconds, channels named Channel 0, 1, ..., a row
    per change."""
    rate, rows, width = None, [], 0
    with open(source, encoding="ascii") as f:
        for line in f:
            line = line.strip()
            if line.startswith(";") or not line:
                continue
            if line.startswith("META samplerate:"):
                rate = int(line.split(":")[1])
                continue
            if rate is not None and not rows and not line[0].isdigit():
                width = len(line.split(","))
                continue
            rows.append(line)
    with open(target, "w", encoding="ascii") as out:
        out.write("Time [s]," + ",".join(f"Channel {k}" for k in range(width)) + "\n")
        previous = None
        for n, row in enumerate(rows):
            if row != previous:
                out.write(f"{n / rate:.9f},{row}\n")
            previous = row


main()
