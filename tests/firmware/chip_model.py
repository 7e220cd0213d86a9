#!/usr/bin/env python3
"""The nRF2401's configuration shift register, watching recorded pins.

Written from the chip's facts alone, not from the generator: configuration
mode is CE low and CS high (CS active high); the chip reads DATA on each
rising edge of CLK1, the word's bit 119 first; when CS falls it takes the
bits, and a shorter run of bits replaces the low end of the 120-bit register
(the one-byte channel hop); it then sits in standby, CE low and CS low. In
receive mode the chip drives DATA, so the microcontroller's DATA pin may be
an output only while CS is high.

Input, one of:
  vcd FILE.vcd --chip NAME      a simavr waveform whose signals are
                                NAME_CS, NAME_CE, NAME_CLK1, NAME_DATA and
                                NAME_DATA_DIR (the DDR bit of DATA)
  qemu FILE.log --lines CS=0,CE=3,CLK1=1,DATA=2
                                QEMU's "nrf51_gpio_update_output_irq line N
                                value V" trace (V -1: the pin is an input);
                                QEMU keeps no time, so only the order counts
or
  cases DIR                     every run that DIR/cases.txt lists ("NAME
                                CHIP" a line: DIR/NAME.vcd, expecting
                                DIR/NAME.CHIP.expect), as make_captures.sh
                                writes them
and --expect FILE (not for cases): a line "waits CS_SETUP DATA_SETUP DATA_HOLD CS_HOLD" (in
microseconds: CS high to the first rising CLK1, DATA stable before a rising
CLK1, CLK1 high, the last clock to CS low), then one line per time CS falls
after clocked bits: the word the chip must then hold, as `nrf2401 word`
prints it.

Prints what the chip held and the shortest waits seen; exit status 1 when
anything disagrees.
"""
import argparse
import os
import re
import sys

PINS = ("CS", "CE", "CLK1", "DATA", "DIR")
# After CS falls the firmware hands DATA back to the chip at once: no other
# pin may move first, and in a timed recording it must happen within this.
HAND_BACK_NS = 5000


def read_vcd(path, chip):
    names = {chip + "_CS": "CS", chip + "_CE": "CE", chip + "_CLK1": "CLK1", chip + "_DATA": "DATA",
             chip + "_DATA_DIR": "DIR"}
    ids = {}
    scale_ns = 1.0
    events = []
    now = 0
    units = {"s": 1e9, "ms": 1e6, "us": 1e3, "ns": 1.0, "ps": 1e-3}
    with open(path, encoding="ascii", errors="replace") as f:
        text = f.read()
    header, _, body = text.partition("$enddefinitions")
    m = re.search(r"\$timescale\s+(\d+)\s*(\w+)\s+\$end", header)
    if m:
        scale_ns = int(m.group(1)) * units[m.group(2)]
    for m in re.finditer(r"\$var\s+\w+\s+1\s+(\S+)\s+(\S+)\s+\$end", header):
        if m.group(2) in names:
            ids[m.group(1)] = names[m.group(2)]
    missing = set(names.values()) - set(ids.values())
    if missing:
        sys.exit(f"{path}: no signal for {', '.join(sorted(missing))} of chip {chip}")
    for token in body.split():
        if token.startswith("#"):
            now = int(token[1:]) * scale_ns
        elif token[0] in "01xXzZ" and token[1:] in ids:
            value = int(token[0]) if token[0] in "01" else None
            events.append((now, ids[token[1:]], value))
    return events, True


def read_qemu(path, lines):
    pins = {}
    for item in lines.split(","):
        name, _, number = item.partition("=")
        pins[int(number)] = name
    events = []
    pattern = re.compile(r"nrf51_gpio_update_output_irq line (\d+) value (-?\d+)")
    with open(path, encoding="ascii", errors="replace") as f:
        for n, line in enumerate(f):
            m = pattern.search(line)
            if not m or int(m.group(1)) not in pins:
                continue
            pin, value = pins[int(m.group(1))], int(m.group(2))
            if pin == "DATA":
                events.append((n, "DIR", 0 if value < 0 else 1))
                if value >= 0:
                    events.append((n, "DATA", value))
            else:
                events.append((n, pin, None if value < 0 else value))
    return events, False


class Chip:
    def __init__(self, waits_us, timed):
        self.waits_ns = [w * 1000.0 for w in waits_us]
        self.timed = timed
        self.level = dict.fromkeys(PINS)
        self.changed = dict.fromkeys(PINS, None)
        self.register = [None] * 120  # bit 119 first
        self.bits = []
        self.held = []
        self.faults = []
        self.shortest = [None] * 4
        self.last_fall = None
        self.cs_fell = None

    def fault(self, now, what):
        self.faults.append(f"{what} (at {now / 1000.0:.3f} us)" if self.timed else f"{what} (event {now})")

    def measure(self, k, now, since, what):
        if not self.timed or since is None:
            return
        took = now - since
        self.shortest[k] = took if self.shortest[k] is None else min(self.shortest[k], took)
        if took < self.waits_ns[k]:
            self.fault(now, f"{what}: {took / 1000.0:.3f} us, less than {self.waits_ns[k] / 1000.0:g} us")

    def event(self, now, pin, value):
        lv = self.level
        if lv[pin] == value:
            return
        # DATA handed back: nothing else moves between CS falling and DATA
        # becoming an input again.
        if self.cs_fell is not None and not (pin == "DIR" and value == 0):
            self.fault(now, f"{pin} changed while DATA is still an output after CS fell")
            self.cs_fell = None
        if pin == "CS" and value == 1:
            if lv["CE"] != 0:
                self.fault(now, "CS rose while CE is not low: no configuration mode")
            self.bits = []
            self.first_clock = True
        elif pin == "CS" and value == 0 and lv["CS"] == 1:
            self.take(now)
            if lv["DIR"] == 1:
                self.cs_fell = now
        elif pin == "CE" and lv["CS"] == 1:
            self.fault(now, "CE changed while CS is high")
        elif pin == "DIR" and value == 1 and lv["CS"] != 1:
            self.fault(now, "DATA made an output while CS is low: the chip may drive it")
        elif pin == "DIR" and value == 0 and self.cs_fell is not None:
            if self.timed and now - self.cs_fell > HAND_BACK_NS:
                self.fault(now, f"DATA handed back {(now - self.cs_fell) / 1000.0:.3f} us after CS fell")
            self.cs_fell = None
        elif pin == "DATA" and lv["CLK1"] == 1 and lv["CS"] == 1:
            self.fault(now, "DATA changed while CLK1 is high")
        elif pin == "CLK1" and value == 1:
            self.rising(now)
        elif pin == "CLK1" and value == 0 and lv["CLK1"] == 1:
            self.measure(2, now, self.changed["CLK1"], "CLK1 high too short")
            self.last_fall = now
        lv[pin] = value
        self.changed[pin] = now

    def rising(self, now):
        lv = self.level
        if lv["CS"] != 1:
            return  # not selected: the chip ignores the clock
        if lv["CE"] != 0:
            self.fault(now, "CLK1 rose with CS high but CE not low: not configuration mode, bit lost")
            return
        if lv["DIR"] != 1 or lv["DATA"] is None:
            self.fault(now, "CLK1 rose while DATA is not driven")
        if self.first_clock:
            self.measure(0, now, self.changed["CS"], "first CLK1 too soon after CS rose")
            self.first_clock = False
        self.measure(1, now, self.changed["DATA"] if self.changed["DATA"] is not None else None,
                     "DATA not stable long enough before CLK1 rose")
        self.bits.append(lv["DATA"] or 0)

    def take(self, now):
        if not self.bits:
            return
        self.measure(3, now, self.last_fall, "CS fell too soon after the last clock")
        n = min(len(self.bits), 120)
        self.register[120 - n:] = self.bits[-n:]
        self.held.append(self.word())

    def word(self):
        out = []
        for b in range(15):
            bits = self.register[b * 8:b * 8 + 8]
            out.append("??" if None in bits else f"{int(''.join(map(str, bits)), 2):02X}")
        return " ".join(out)

    def finish(self, now):
        lv = self.level
        if lv["CS"] != 0 or lv["CE"] != 0:
            self.fault(now, f"not in standby at the end: CS {lv['CS']}, CE {lv['CE']}")
        if lv["DIR"] == 1:
            self.fault(now, "DATA is still an output at the end")


def check(kind, path, chip_name, lines, expect_path):
    """One recording against one expect file; prints the verdict, returns
    True when the chip agrees."""
    with open(expect_path, encoding="ascii") as f:
        expect = [line.strip() for line in f if line.strip()]
    waits = [float(w) for w in expect[0].split()[1:]]
    expected = expect[1:]
    if kind == "vcd":
        events, timed = read_vcd(path, chip_name)
    else:
        events, timed = read_qemu(path, lines)
    chip = Chip(waits, timed)
    for now, pin, value in events:
        chip.event(now, pin, value)
    chip.finish(events[-1][0] if events else 0)

    name = f"{path} ({chip_name})" if kind == "vcd" else path
    if chip.held != expected:
        chip.faults.append("the chip held\n    " + "\n    ".join(chip.held or ["nothing"]) +
                           "\n  not\n    " + "\n    ".join(expected))
    if chip.faults:
        print(f"{name}: FAILED")
        for fault in chip.faults[:8]:
            print("  " + fault)
        if len(chip.faults) > 8:
            print(f"  ... and {len(chip.faults) - 8} more")
        return False
    shortest = " ".join("-" if s is None else f"{s / 1000.0:.3f}" for s in chip.shortest)
    print(f"{name}: {len(chip.held)} updates held as expected" +
          (f"; shortest waits {shortest} us (need {' '.join(f'{w:g}' for w in waits)})" if timed else ""))
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("kind", choices=("vcd", "qemu", "cases"))
    parser.add_argument("file")
    parser.add_argument("--chip", default="nrf")
    parser.add_argument("--lines", default="CS=0,CE=3,CLK1=1,DATA=2")
    parser.add_argument("--expect")
    args = parser.parse_args()
    if args.kind != "cases":
        if not args.expect:
            parser.error("--expect is needed")
        return 0 if check(args.kind, args.file, args.chip, args.lines, args.expect) else 1
    ok = True
    with open(os.path.join(args.file, "cases.txt"), encoding="ascii") as f:
        for line in f:
            name, chip_name = line.split()
            base = os.path.join(args.file, name)
            ok = check("vcd", base + ".vcd", chip_name, None, f"{base}.{chip_name}.expect") and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
