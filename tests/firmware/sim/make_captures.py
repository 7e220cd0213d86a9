#!/usr/bin/env python3
"""Builds the portable header's clocking routine for the ATmega328P and runs
it in simavr, its pins recorded as VCD waveforms: real captures of the word
going into the chip.

  make_captures.py NRF2401 OUTDIR [--count N] [--jobs J] [--seed S]

For each case OUTDIR holds
  NAME.vcd              the waveform; its signals are CHIP_CS, CHIP_CE,
                        CHIP_CLK1, CHIP_DATA and CHIP_DATA_DIR (DATA's DDR
                        bit) for each chip of the case
  NAME.CHIP.word        the word as `nrf2401 word` printed it for the settings
  NAME.CHIP.expect      "waits CS_SETUP DATA_SETUP DATA_HOLD CS_HOLD" (the
                        firmware's times in microseconds), then the word the
                        chip holds after each update: the whole word, then
                        one line per channel hop, each as `nrf2401 word`
                        printed it
  NAME.CHIP.settings    the settings as nrf2401's options, one line
  NAME.CHIP.options     the header's other options (--style portable
                        --driver, --prefix, --storage=..., --source), one line
  NAME.CHIP.hops        the hops the firmware asks for after the word,
                        "CHANNEL rx|tx" a line (a channel above 124 is
                        refused and clocks nothing)
and OUTDIR/cases.txt lists "NAME CHIP" for each. CHIP is "nrf" for the
cases of one radio (the header's default prefix) and "radio1"/"radio2" for
the board with two. OUTDIR/build keeps the sources and images (NAME.elf).

Cases: rand00..rand(N-1) random settings, taking turns with and without
--storage PROGMEM and with and without --source (every fifth with __flash);
"override" with the waits defined longer in the pin header; "pinread" with
PROGMEM read through a macro the pin header defines; "two_radios" with two
prefixed headers on one board. Each hops three times from an active
receiver (CE high), after trying one channel the chip does not have, which
must clock nothing.
"""
import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SIMAVR_INCLUDE = "/usr/include/simavr/avr"
DEFAULT_WAITS = (10, 1, 1, 20)
# The pins of each chip on the ATmega328P: port, CS, CE, CLK1, DATA.
BOARD = {"nrf": ("B", 0, 3, 1, 2), "radio1": ("B", 0, 3, 1, 2), "radio2": ("D", 4, 7, 5, 6)}


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, text=True, **kw).stdout


def random_settings(rng):
    address = lambda: "".join(rng.choice("0123456789ABCDEF") for _ in range(10))
    return ["--ch1-payload", str(rng.randint(0, 31)), "--ch2-payload", str(rng.randint(0, 31)),
            "--ch1-address", address(), "--ch2-address", address(),
            "--address-width", str(rng.randint(0, 5)), "--rf-channel", str(rng.randint(0, 124)),
            "--mode", rng.choice(["shockburst", "direct"]), "--two-channel", rng.choice(["on", "off"]),
            "--crc", rng.choice(["off", "8", "16"]), "--direction", rng.choice(["rx", "tx"]),
            "--crystal", rng.choice(["4", "8", "12", "16", "20"]), "--power", rng.choice(["-20", "-10", "-5", "0"]),
            "--rate", rng.choice(["250k", "1m"])]


def pins_header(chip, extra="", ce_stuck=False):
    port, cs, ce, clk, data = BOARD[chip]
    m = chip.upper() if chip != "nrf" else "NRF2401"
    bit = lambda n: f"(uint8_t)(1u << {n})"
    ce_low = "((void)0)" if ce_stuck else f"(PORT{port} &= (uint8_t)~{bit(ce)})"
    return f"""/* {chip}'s pins on the ATmega328P, port {port}. */
#include <avr/io.h>
#include <util/delay.h>
#define {m}_CE_LOW() {ce_low}
#define {m}_CS_HIGH() (PORT{port} |= {bit(cs)})
#define {m}_CS_LOW() (PORT{port} &= (uint8_t)~{bit(cs)})
#define {m}_CLK1_HIGH() (PORT{port} |= {bit(clk)})
#define {m}_CLK1_LOW() (PORT{port} &= (uint8_t)~{bit(clk)})
#define {m}_DATA_HIGH() (PORT{port} |= {bit(data)})
#define {m}_DATA_LOW() (PORT{port} &= (uint8_t)~{bit(data)})
#define {m}_DATA_OUTPUT() (DDR{port} |= {bit(data)})
#define {m}_DATA_INPUT() (DDR{port} &= (uint8_t)~{bit(data)})
#define {m}_DELAY_US(us) _delay_us(us)
{extra}"""


def main_source(name, chips):
    """The firmware: CE, CS and CLK1 outputs, CE high (as an active radio
    would be), the whole word, then each hop from an active receiver."""
    lines = ["#include <avr/io.h>", "#include <avr/interrupt.h>", "#include <avr/sleep.h>",
             "#include <util/delay.h>", '#include "avr_mcu_section.h"']
    for chip, c in chips.items():
        lines.append(f'#include "{c["header"]}"')
    lines += ["AVR_MCU(F_CPU, \"atmega328p\");", f'AVR_MCU_VCD_FILE("{name}.vcd", 1000);']
    traces = []
    for chip, c in chips.items():
        port, cs, ce, clk, data = BOARD[chip]
        for pin, n in (("CS", cs), ("CE", ce), ("CLK1", clk), ("DATA", data)):
            lines.append(f"AVR_MCU_VCD_PORT_PIN('{port}', {n}, \"{chip}_{pin}\");")
        traces.append(f'    {{ AVR_MCU_VCD_SYMBOL("{chip}_DATA_DIR"), .mask = (1 << {data}), .what = (void *)&DDR{port}, }},')
    lines += ["const struct avr_mmcu_vcd_trace_t pin_directions[] _MMCU_ = {", *traces, "};",
              "int main(void)", "{"]
    for chip, c in chips.items():
        port, cs, ce, clk, data = BOARD[chip]
        lines.append(f"    DDR{port} |= (uint8_t)((1u << {cs}) | (1u << {ce}) | (1u << {clk}));")
        lines.append(f"    PORT{port} |= (uint8_t)(1u << {ce});")
    lines.append("    _delay_us(5);")
    for chip, c in chips.items():
        lines.append(f"    {c['ident']}send_configuration();")
    for chip, c in chips.items():
        port, cs, ce, clk, data = BOARD[chip]
        for channel, direction in c["hops"]:
            lines.append(f"    PORT{port} |= (uint8_t)(1u << {ce}); /* active */")
            lines.append("    _delay_us(5);")
            d = c["macro"] + ("RECEIVE" if direction == "rx" else "TRANSMIT")
            lines.append(f"    if ({c['ident']}hop({channel}u, {d}) != {1 if channel > 124 else 0}) {{")
            lines.append(f"        {c['ident']}send_last_byte(0xFFu); /* a wrong answer shows as an update */")
            lines.append("    }")
    lines += ["    cli();", "    sleep_mode();", "    return 0;", "}", ""]
    return "\n".join(lines)


def prepare(tool, build, out, name, chips):
    """Writes a case's headers, sources and expected words; returns the
    compile command."""
    sources = [f"{name}_main.c"]
    for chip, c in chips.items():
        prefix = [] if chip == "nrf" else ["--prefix", chip]
        header = f"{name}_{chip}.h"
        c["header"] = header
        c["macro"] = ("NRF2401" if chip == "nrf" else chip.upper()) + "_"
        c["ident"] = ("nrf2401" if chip == "nrf" else chip) + "_"
        cmd = [tool, "header", "--style", "portable", "--driver", *prefix, *c["settings"], "-o",
               os.path.join(build, header)]
        if c.get("storage"):
            cmd.append("--storage=" + c["storage"])
        if c.get("source"):
            cmd += ["--source", os.path.join(build, f"{name}_{chip}.c")]
            sources.append(f"{name}_{chip}.c")
        run(cmd)
        with open(os.path.join(build, ("nrf2401" if chip == "nrf" else chip) + "_pins.h"), "w") as f:
            f.write(pins_header(chip, c.get("pins_extra", ""), c.get("ce_stuck", False)))
        word = run([tool, "word", *c["settings"]]).strip()
        words = [word]
        for channel, direction in c["hops"]:
            if channel <= 124:
                words.append(run([tool, "word", *c["settings"], "--rf-channel", str(channel),
                                  "--direction", direction]).strip())
        base = os.path.join(out, f"{name}.{chip}")
        with open(base + ".word", "w") as f:
            f.write(word + "\n")
        with open(base + ".settings", "w") as f:
            f.write(" ".join(c["settings"]) + "\n")
        with open(base + ".options", "w") as f:
            f.write(" ".join(["--style", "portable", "--driver", *prefix] +
                             (["--storage=" + c["storage"]] if c.get("storage") else []) +
                             (["--source"] if c.get("source") else [])) + "\n")
        with open(base + ".hops", "w") as f:
            f.writelines(f"{channel} {direction}\n" for channel, direction in c["hops"])
        with open(base + ".expect", "w") as f:
            f.write("waits " + " ".join(map(str, c.get("waits", DEFAULT_WAITS))) + "\n")
            f.writelines(w + "\n" for w in words)
    with open(os.path.join(build, f"{name}_main.c"), "w") as f:
        f.write(main_source(name, chips))
    return ["avr-gcc", "-mmcu=atmega328p", "-DF_CPU=16000000UL", "-Os", "-std=gnu99", "-Wall", "-Wextra",
            "-Werror", "-pedantic", "-Wno-error=pedantic", "-I.", "-I" + SIMAVR_INCLUDE,
            "-Wl,--undefined=_mmcu,--section-start=.mmcu=0x910000", "-o", f"{name}.elf", *sources]


def cases(count, rng, faulty=False):
    def hops():
        # The refused channel first, so that the run still ends in the
        # standby the last hop leaves.
        return [(rng.randint(125, 300), rng.choice(["rx", "tx"]))] + \
               [(rng.randint(0, 124), rng.choice(["rx", "tx"])) for _ in range(3)]
    out = {}
    for n in range(0 if faulty else count):
        storage = "__flash" if n % 5 == 4 else ("PROGMEM" if n % 2 else "")
        out[f"rand{n:02d}"] = {"nrf": {"settings": random_settings(rng), "storage": storage,
                                       "source": (n // 2) % 2 == 1, "hops": hops()}}
    if faulty:
        # Controls: the model must refuse these. The first reads PROGMEM
        # arrays as RAM (the word arrives as zeros), the second never lowers
        # CE (the chip is not in configuration mode).
        out["faulty_read"] = {"nrf": {"settings": random_settings(rng), "storage": "PROGMEM", "hops": hops(),
                                      "pins_extra": "#undef NRF2401_READ_BYTE\n#define NRF2401_READ_BYTE(address) (*(address))\n"}}
        out["faulty_ce"] = {"nrf": {"settings": random_settings(rng), "hops": hops(), "ce_stuck": True}}
        return out
    slow = (37, 3, 2, 45)
    out["override"] = {"nrf": {"settings": random_settings(rng), "storage": "PROGMEM", "hops": hops(),
                               "waits": slow,
                               "pins_extra": "".join(f"#define NRF2401_{k} {v}\n" for k, v in
                                                     zip(("CS_SETUP_US", "DATA_SETUP_US", "DATA_HOLD_US",
                                                          "CS_HOLD_US"), slow))}}
    out["pinread"] = {"nrf": {"settings": random_settings(rng), "storage": "PROGMEM", "source": True,
                              "hops": hops(), "pins_extra": "#include <avr/pgmspace.h>\n"
                              "#define NRF2401_READ_BYTE(address) pgm_read_byte_near(address)\n"}}
    out["two_radios"] = {"radio1": {"settings": random_settings(rng), "storage": "PROGMEM", "hops": hops()},
                         "radio2": {"settings": random_settings(rng), "source": True, "hops": hops()}}
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("tool")
    parser.add_argument("out")
    parser.add_argument("--count", type=int, default=50)
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    parser.add_argument("--seed", type=int, default=2401)
    parser.add_argument("--faulty", action="store_true",
                        help="only the faulty controls, which the model must refuse")
    args = parser.parse_args()
    tool = os.path.abspath(args.tool)
    out = os.path.abspath(args.out)
    build = os.path.join(out, "build")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(build)
    all_cases = cases(args.count, random.Random(args.seed), args.faulty)

    def one(item):
        name, chips = item
        case_dir = os.path.join(build, name)
        os.makedirs(case_dir)
        compile_cmd = prepare(tool, case_dir, out, name, chips)
        run(compile_cmd, cwd=case_dir)
        # simavr writes the VCD the firmware names into its working folder.
        run(["timeout", "60", "simavr", f"{name}.elf"], cwd=case_dir)
        os.replace(os.path.join(case_dir, f"{name}.vcd"), os.path.join(out, f"{name}.vcd"))
        return [f"{name} {chip}" for chip in chips]

    listed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        try:
            for names in pool.map(one, sorted(all_cases.items())):
                listed += names
        except subprocess.CalledProcessError as e:
            sys.exit(f"failed: {' '.join(e.cmd)}\n{e.stdout}{e.stderr}")
    with open(os.path.join(out, "cases.txt"), "w") as f:
        f.writelines(line + "\n" for line in listed)
    print(f"{len(all_cases)} simulated runs in {out}")


if __name__ == "__main__":
    main()
