#!/usr/bin/env python3
"""The JSON Schemas under docs/schemas against the tool and its real output.

usage: json_schema_test.py NRF2401 SCHEMA_DIR

- Each schema file is what "nrf2401 schema NAME" prints, so the documents
  follow the settings table.
- Each is a valid draft-07 schema.
- Real outputs of word, decode, check, peer and capture --format json, for many settings,
  words and findings, validate against them.
- Outputs typed the old way, or with a member missing or added, do not: the
  schemas are strict enough to catch drift.
"""
import json
import os
import subprocess
import sys
import tempfile

try:
    import jsonschema
except ImportError:
    sys.exit("needs python3-jsonschema (apt-get install python3-jsonschema)")

TOOL, SCHEMA_DIR = sys.argv[1], sys.argv[2]
failures = []


def run(*args, stdin=""):
    done = subprocess.run([TOOL, *args], input=stdin.encode(), capture_output=True, check=False)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def schema(name):
    path = os.path.join(SCHEMA_DIR, name + ".schema.json")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    code, printed, err = run("schema", name)
    if code != 0 or printed != text:
        failures.append(f"{path} is not what 'nrf2401 schema {name}' prints now "
                        f"(regenerate: nrf2401 schema {name} > {path}) {err}")
    document = json.loads(text)
    jsonschema.Draft7Validator.check_schema(document)
    return jsonschema.Draft7Validator(document)


def valid(validator, what, text):
    try:
        instance = json.loads(text)
    except json.JSONDecodeError as e:
        failures.append(f"{what}: not JSON ({e}): {text!r}")
        return None
    errors = [e.message for e in validator.iter_errors(instance)]
    if errors:
        failures.append(f"{what}: {errors}")
    return instance


def rejected(validator, what, instance):
    if validator.is_valid(instance):
        failures.append(f"{what}: the schema lets it through")


word = schema("word")
decode = schema("decode")
check = schema("check")
capture = schema("capture")
peer = schema("peer")

FULL = ["--ch1-payload", "4", "--ch1-address", "123456789A", "--ch2-payload", "0", "--ch2-address",
        "a1B2c3D4e5", "--address-width", "5", "--rf-channel", "100", "--mode", "direct", "--two-channel",
        "on", "--crc", "16", "--direction", "tx", "--crystal", "20", "--power", "-10", "--rate", "1m"]

# ---- word
for args in ([], FULL, ["--rf-channel", "124", "--direction", "tx"]):
    code, out, err = run("word", "--format", "json", *args)
    valid(word, f"word {args}", out)

# ---- decode: the window's words, and words it cannot produce (findings)
WORDS = [
    "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 01",
    "00 20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 C8",
    "0D 20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 FF",
    "07 21 A1 B2 C3 D4 E5 12 34 56 78 9A FF F5 FF",
    "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF",
    "00 00 00 00 00 00 00 00 00 00 00 00 02 00 00",
]
decoded = []
for w in WORDS:
    code, out, err = run("decode", "--format", "json", w)
    instance = valid(decode, f"decode {w}", out)
    if instance is not None:
        decoded.append(instance)
if decoded:
    typed_the_old_way = dict(decoded[1], two_channel="on", crc="16")
    rejected(decode, "decode with two_channel 'on' and crc '16'", typed_the_old_way)
    missing = {k: v for k, v in decoded[0].items() if k != "rate"}
    rejected(decode, "decode without rate", missing)
    rejected(decode, "decode with a member of no setting", dict(decoded[0], chip_speed=1))
# The word's other forms: 14 bytes, a length byte first, 18 with the test field.
for w in ("20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 05", "0F 00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 05",
          "8E 08 1C 00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 05"):
    code, out, err = run("decode", "--format", "json", w)
    instance = valid(decode, f"decode {w}", out)
    if instance is not None and not instance["form_note"]:
        failures.append(f"decode {w}: no form_note")

# ---- check: errors, warnings, notes, from options, defaults, a file and stdin
with tempfile.TemporaryDirectory() as folder:
    radio = os.path.join(folder, "radio.nrf")
    with open(radio, "w", encoding="ascii", newline="") as f:
        f.write("[RXChannel 1]\r\nPayload length=30\r\nAddress Width=E712345678\r\n"
                "[Address Width & Channel]\r\nAddress Width=5\r\nRF Channel=abc\r\n[CRC]\r\nCRCOnOff=1\r\n"
                "[Data Rate]\r\n250 kbps=1\r\n")
    with open(radio, encoding="ascii") as f:
        radio_text = f.read()
    cases = [
        (["check"], ""),
        (["check", "--ch1-payload", "4", "--address-width", "5", "--ch1-address", "E712345678"], ""),
        (["check", "--rf-channel", "125", "--rate", "1m", "--crystal", "8", "--ch2-address", "C2"], ""),
        (["check", radio, "--ch2-payload", "40"], ""),
        (["check", "-"], radio_text),
    ]
    for args, stdin in cases:
        code, out, err = run(*args, "--format", "json", stdin=stdin)
        instance = valid(check, f"{args}", out)
        if args[1:2] == [radio] and instance:
            lines = {f["setting"]: f["line"] for f in instance}
            if lines.get("rf_channel") != 6:
                failures.append(f"check {radio}: rf_channel's finding has line {lines.get('rf_channel')}, not 6")
            if lines.get("rate") != 10:
                failures.append(f"check {radio}: the rate's note has line {lines.get('rate')}, not 10")
        if "--rate" in args and instance:
            if not [f for f in instance if f["severity"] == "note" and f["setting"] == "rate"]:
                failures.append(f"check {args}: no note on the rate")
    rejected(check, "a finding without its line", [{"severity": "error", "setting": "crc", "value": "x",
                                                    "message": "m", "file": None}])
    rejected(check, "a finding of another severity", [{"severity": "info", "setting": "crc", "value": "x",
                                                       "message": "m", "file": None, "line": None}])

# ---- capture: a VCD of one whole word then a one-byte hop, with CE, and
# the same without CE, cut off inside a transfer (the findings). The real
# captures of the clocking routine are tests/capture's.
def vcd(with_ce, cut=False):
    lines = ["$timescale 1us $end", "$var wire 1 ! CS $end", "$var wire 1 # CLK1 $end",
             "$var wire 1 $ DATA $end"] + (["$var wire 1 % CE $end"] if with_ce else [])
    lines += ["$enddefinitions $end", "#0", "0!", "0#", "0$"] + (["0%"] if with_ce else [])
    t = 10
    def send(bits, end=True):
        nonlocal t
        lines.extend([f"#{t}", "1!"])
        t += 10
        for b in bits:
            lines.extend([f"#{t}", f"{b}$", f"#{t + 1}", "1#", f"#{t + 2}", "0#"])
            t += 3
        if end:
            lines.extend([f"#{t + 20}", "0!"])
            t += 40
    word = "".join(f"{int(x, 16):08b}" for x in "00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 05".split())
    send(word)
    send(f"{0x0A:08b}", end=not cut)
    return "\n".join(lines) + "\n"
for args, text in ((["-", "--format", "json"], vcd(True)), (["-", "--format", "json"], vcd(False, cut=True)),
                   (["-", "--format", "json", "--at", "300us"], vcd(True))):
    code, out, err = run("capture", *args, stdin=text)
    instance = valid(capture, f"capture {args}", out)
    if instance is not None and code != 0:
        failures.append(f"capture {args}: exit status {code} {err}")
rejected(capture, "a capture without its word", {"file": "x", "transfers": []})

# ---- hostile bytes: a value and a file name that are not UTF-8 (a Latin-1
# "\xE9", a cut sequence, an overlong "/", a surrogate) still give UTF-8
# JSON; each such byte stands as U+FFFD, well-formed text as it is.
with tempfile.TemporaryDirectory() as folder:
    name = os.path.join(folder.encode(), b"r\xe9\xc3dio \xe2\x82\xac.nrf")
    with open(name, "wb") as f:
        f.write(b"[Address Width & Channel]\r\nRF Channel=1\xe9\xc0\xaf\xed\xa0\x80\xe2\x82\xac\r\n")
    done = subprocess.run([TOOL, "check", name, "--format", "json"], capture_output=True, check=False)
    try:
        instance = valid(check, "check of hostile bytes", done.stdout.decode("utf-8"))
    except UnicodeDecodeError as e:
        failures.append(f"check of hostile bytes: not UTF-8 ({e}): {done.stdout!r}")
        instance = None
    if instance:
        finding = [f for f in instance if f["setting"] == "rf_channel"]
        want_value = "1\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd\u20ac"
        want_file = os.path.join(folder, "r\ufffd\ufffddio \u20ac.nrf")
        if not finding or finding[0]["value"] != want_value or finding[0]["file"] != want_file:
            failures.append(f"check of hostile bytes: {finding!r}, not value {want_value!r} in {want_file!r}")
        elif want_value not in finding[0]["message"]:
            failures.append(f"check of hostile bytes: message {finding[0]['message']!r}")

# ---- peer: each chip and role, warnings; a refusal writes no JSON
README = "00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 05"
for word in (README, "00 20 00 00 00 00 00 AA D3 C2 B1 A0 A1 6D 04", "08 20 C2 C2 C2 C2 C1 E7 D3 C2 B1 A0 A3 CF 05",
             "00 21 00 00 00 00 00 E7 D3 C2 B1 A0 43 2F FF"):
    for chip in ("nrf24l01p", "nrf24l01", "nrf52832", "nrf52840"):
        for more in ([], ["--role", "rx"], ["--channel", "2"]):
            code, out, err = run("peer", *word.split(), "--chip", chip, "--format", "json", *more)
            if code == 1 and out == "":
                continue  # refused: nothing written
            valid(peer, f"peer {word} --chip {chip} {more}", out)
code, out, err = run("peer", README, "--chip", "nrf52840", "--format", "json")
instance = json.loads(out)
rejected(peer, "a register without its value",
         {**instance, "registers": [{k: v for k, v in instance["registers"][0].items() if k != "value"}]})
rejected(peer, "a chip peer does not know", {**instance, "chip": "nrf51822"})
rejected(peer, "an unmatched item of another severity",
         {**instance, "unmatched": [{"severity": "note", "field": "RF_PWR", "reason": "r", "fact": "f"}]})
rejected(peer, "no packet", {**instance, "packet": None})

if failures:
    print("\n".join("FAIL: " + f for f in failures))
    sys.exit(1)
print("every JSON output matches its schema")
