#!/usr/bin/env python3
"""nrf2401 peer against packet models of the three chips.

usage: peer_model_test.py NRF2401_BATCH WORK_DIR [COUNT] [SEED]

The models are written from the chip notes on the nRF2401's ShockBurst
packet and on reaching it from an nRF24L01(+) or an nRF52, not from the code
that makes the settings:

- the nRF2401 sends, and expects, an 8-bit preamble (10101010 when the first
  address bit is 1, else 01010101), the ADDR_W low bits of the channel's
  address field most significant bit first, the payload (DATAx_W bits), and
  the CRC over address and payload in on-air order, most significant bit
  first: CRC-16 x^16 + x^12 + x^5 + 1 from 0xFFFF, or CRC-8 x^8 + x^2 + x + 1
  from 0xFF; on 2400 + RF_CH MHz (channel 2 of a two-channel word 8 MHz
  higher), at 1 Mbps when bit 13 is set and 250 kbps when it is clear.
- an nRF24L01(+) sends what its registers say, written over SPI as 0x20 |
  register and the data least significant byte first; Enhanced ShockBurst
  (EN_AA, ARC, DYNPD, FEATURE) adds a packet control field no nRF2401 knows,
  which the model takes for no match.
- an nRF52 RADIO sends the base address's BALEN bytes (the top bytes of
  BASE0, lowest of them first), then the prefix, every address byte least
  significant bit first; then S0, LENGTH and S1 when PCNF0 has them; the
  payload of STATLEN bytes, bits in the order ENDIAN says; the CRC of
  CRCCNF.LEN bytes with CRCPOLY and CRCINIT, over the address unless
  SKIPADDR, most significant bit first.

For COUNT random words and payloads, each chip and both roles: where the
tool prints settings, the modern chip's packet (and frequency and rate)
equals, bit for bit, the one the nRF2401 expects or sends; where it refuses,
the model of that chip has no settings that match the word; and where the
model has some, the tool does not refuse.
"""
import json
import os
import random
import subprocess
import sys

BATCH, WORK = sys.argv[1], sys.argv[2]
COUNT = int(sys.argv[3]) if len(sys.argv) > 3 else 500
SEED = int(sys.argv[4]) if len(sys.argv) > 4 else 2401
CHIPS = ["nrf24l01p", "nrf24l01", "nrf52832", "nrf52840"]
failures = []


def bits_of(data, width=8, msb_first=True):
    out = []
    for b in data:
        seq = [(b >> (width - 1 - k)) & 1 for k in range(width)]
        out += seq if msb_first else seq[::-1]
    return out


def crc(bits, width, poly, init):
    """A CRC shift register fed the bits as they go on the air."""
    mask = (1 << width) - 1
    reg = init & mask
    for bit in bits:
        top = (reg >> (width - 1)) & 1
        reg = (reg << 1) & mask
        if top ^ bit:
            reg ^= poly & mask
    return bits_of([reg], width)


def preamble(first_bit):
    return [1, 0] * 4 if first_bit == 1 else [0, 1] * 4


# ---- the nRF2401, from its word

def field(word, high, low):
    value = 0
    for bit in range(high, low - 1, -1):
        at = 119 - bit
        value = (value << 1) | ((word[at // 8] >> (7 - at % 8)) & 1)
    return value


def nrf2401_links(word, channel):
    """What the word's radio sends and expects: a list of (frequency, rate,
    address bits, payload bits, crc kind) it takes part in, or None in
    Direct Mode (no packet)."""
    if field(word, 14, 14) == 0:
        return None
    rate = 1000 if field(word, 13, 13) == 1 else 250
    rf = field(word, 7, 1)
    width = field(word, 23, 18)
    crc_kind = 0 if field(word, 16, 16) == 0 else (16 if field(word, 17, 17) else 8)
    two = field(word, 15, 15) == 1
    channels = ([1, 2] if two else [1]) if channel is None else [channel]
    links = []
    for ch in channels:
        if ch == 2 and not two:
            return []  # channel 2 does not listen
        high = 103 if ch == 2 else 63
        address = [field(word, high - (40 - width) - k, high - (40 - width) - k) for k in range(width)] if width <= 40 else None
        payload = field(word, 119, 112) if ch == 2 else field(word, 111, 104)
        links.append({"mhz": 2400 + rf + (8 if ch == 2 else 0), "rate": rate, "address": address,
                      "payload_bits": payload, "crc": crc_kind})
    return links


def nrf2401_packet(link, payload):
    address = link["address"]
    body = address + bits_of(payload)[: link["payload_bits"]]
    if link["crc"] == 16:
        tail = crc(body, 16, 0x1021, 0xFFFF)
    elif link["crc"] == 8:
        tail = crc(body, 8, 0x07, 0xFF)
    else:
        tail = []
    return preamble(address[0]) + body + tail


# ---- nRF24L01(+), from its SPI writes

def nrf24_packet(plus, role, out, payload):
    regs = {}
    for r in out["registers"]:
        spi = [int(b, 16) for b in r["spi"].split()]
        if spi[0] & 0xE0 != 0x20:
            return None, "not a register write"
        regs[spi[0] & 0x1F] = spi[1:]
    one = lambda a: regs.get(a, [None])[0]
    if one(0x01) != 0 or (one(0x04) or 0) & 0x0F != 0 or one(0x1C) not in (0, None) or one(0x1D) not in (0, None):
        return None, "Enhanced ShockBurst on: a packet control field"
    config = one(0x00)
    if config is None or not config & 0x02:
        return None, "not powered up"
    if (config & 1) != (1 if role == "rx" else 0):
        return None, "PRIM_RX does not fit the role"
    aw = one(0x03)
    if aw not in (1, 2, 3):
        return None, "no address width"
    width = aw + 2
    setup = one(0x06)
    if plus:
        rate = {0x00: 1000, 0x20: 250}.get(setup & 0x28)
    else:
        rate = 1000 if setup & 0x08 == 0 else None  # bit 5 does not exist: no 250 kbps
    if rate is None:
        return None, "2 Mbps"
    rf = one(0x05)
    if role == "tx":
        addr_data = regs.get(0x10)
        # The firmware clocks the payload that the tool's step names.
        step = out["then"][0]
        if not step.startswith("A0 + "):
            return None, "no W_TX_PAYLOAD"
        length = int(step.split()[2])
    else:
        if not (one(0x02) or 0) & 1:
            return None, "pipe 0 off"
        addr_data = regs.get(0x0A)
        length = one(0x11)
        if not 1 <= length <= 32:
            return None, "no payload width"
    if addr_data is None or len(addr_data) < width:
        return None, "no address"
    # Least significant byte first over SPI, most significant first on air.
    address = bits_of(list(reversed(addr_data[:width])))
    body = address + bits_of(payload[:length])
    if config & 0x08:
        tail = crc(body, 16, 0x1021, 0xFFFF) if config & 0x04 else crc(body, 8, 0x07, 0xFF)
    else:
        tail = []
    return {"mhz": 2400 + rf, "rate": rate, "bits": preamble(address[0]) + body + tail}, None


def nrf52_packet(chip, role, out, payload):
    r = {x["name"]: x["value"] for x in out["registers"]}
    mode = r.get("MODE")
    rate = {0: 1000, 2: 250 if chip == "nrf52832" else None}.get(mode)
    if rate is None:
        return None, "no such MODE"
    freq = r["FREQUENCY"]
    mhz = (2360 if freq & 0x100 else 2400) + (freq & 0x7F)
    if r["PCNF0"] != 0:
        return None, "S0, LENGTH or S1 in the packet"
    pcnf1 = r["PCNF1"]
    maxlen, statlen, balen = pcnf1 & 0xFF, (pcnf1 >> 8) & 0xFF, (pcnf1 >> 16) & 7
    big, whiten = (pcnf1 >> 24) & 1, (pcnf1 >> 25) & 1
    if whiten:
        return None, "whitening"
    if not 2 <= balen <= 4:
        return None, "BALEN"
    logical = r["TXADDRESS"] if role == "tx" else None
    if role == "rx":
        if not r["RXADDRESSES"] & 1:
            return None, "logical address 0 off"
        logical = 0
    if logical != 0:
        return None, "not logical address 0"
    base = [(r["BASE0"] >> (8 * k)) & 0xFF for k in range(4)][4 - balen:]  # the top BALEN bytes, lowest first
    prefix = r["PREFIX0"] & 0xFF
    address = bits_of(base + [prefix], msb_first=False)
    length = min(statlen, maxlen)
    body = address + bits_of(payload[:length], msb_first=bool(big))
    crccnf = r["CRCCNF"]
    n = crccnf & 3
    covered = body if not (crccnf >> 8) & 1 else body[len(address):]
    tail = crc(covered, 8 * n, r["CRCPOLY"], r["CRCINIT"]) if n else []
    return {"mhz": mhz, "rate": rate, "bits": preamble(address[0]) + body + tail}, None


def modern_packet(chip, role, out, payload):
    if chip.startswith("nrf52"):
        return nrf52_packet(chip, role, out, payload)
    return nrf24_packet(chip == "nrf24l01p", role, out, payload)


def model_can_match(chip, word, channel):
    """Whether any settings of the chip's model make its packet the word's:
    the model's reach, from the same notes."""
    links = nrf2401_links(word, channel)
    if not links or len(links) != 1:  # no packet, a silent channel 2, or two frequencies for one radio
        return False
    link = links[0]
    width = field(word, 23, 18)
    if width % 8 or not 24 <= width <= 40:
        return False
    if link["payload_bits"] % 8:
        return False
    if chip.startswith("nrf24"):
        if not 1 <= link["payload_bits"] // 8 <= 32:
            return False
        if link["rate"] == 250 and chip == "nrf24l01":
            return False
        return link["mhz"] - 2400 <= 127 and link["mhz"] - 2400 <= 125
    if link["rate"] == 250 and chip != "nrf52832":
        return False
    return link["mhz"] - 2400 <= 100


# ---- random words

def random_word(rng):
    word = [rng.randrange(256) for _ in range(15)]

    def put(high, low, value):
        for bit in range(low, high + 1):
            at = 119 - bit
            mask = 1 << (7 - at % 8)
            if (value >> (bit - low)) & 1:
                word[at // 8] |= mask
            else:
                word[at // 8] &= ~mask

    # Mostly words that can be matched, so that the comparison has work.
    if rng.random() < 0.85:
        put(23, 18, rng.choice([24, 32, 40]))
    for high, low in ((111, 104), (119, 112)):
        if rng.random() < 0.85:
            put(high, low, 8 * rng.randrange(0, 32))
    put(14, 14, 1 if rng.random() < 0.9 else 0)
    put(15, 15, 1 if rng.random() < 0.25 else 0)
    if rng.random() < 0.8:
        put(7, 1, rng.randrange(0, 125))
    return word


def main():
    rng = random.Random(SEED)
    os.makedirs(WORK, exist_ok=True)
    cases = []
    for _ in range(COUNT):
        word = random_word(rng)
        payload = [rng.randrange(256) for _ in range(32)]
        two = field(word, 15, 15) == 1
        for chip in CHIPS:
            for role in ("tx", "rx"):
                # A two-channel word with and without a chosen channel.
                channel = rng.choice([None, 1, 2]) if two or rng.random() < 0.1 else None
                args = ["peer", " ".join(f"{b:02X}" for b in word), "--chip", chip, "--format", "json"]
                # Without --role, the side that talks to the word: a
                # transmitter for a word that receives (RXEN 1).
                if role != ("tx" if field(word, 0, 0) == 1 else "rx") or rng.random() < 0.5:
                    args += ["--role", role]
                if channel is not None:
                    args += ["--channel", str(channel)]
                cases.append((word, payload, chip, role, channel, args))
    listing = os.path.join(WORK, "commands")
    with open(listing, "w", encoding="utf-8") as f:
        for case in cases:
            f.write("\x1f".join(case[5]) + "\n")
    results = os.path.join(WORK, "results")
    os.makedirs(results, exist_ok=True)
    subprocess.run([BATCH, listing, results], check=True)

    matched = refused = 0
    for n, (word, payload, chip, role, channel, args) in enumerate(cases, 1):
        with open(os.path.join(results, f"{n}.rc"), encoding="utf-8") as f:
            code = int(f.read())
        with open(os.path.join(results, f"{n}.out"), encoding="utf-8") as f:
            printed = f.read()
        with open(os.path.join(results, f"{n}.err"), encoding="utf-8") as f:
            said = f.read()
        what = " ".join(args)
        can = model_can_match(chip, word, channel)
        if code == 1:
            refused += 1
            if can:
                failures.append(f"{what}: refused, but the model matches it: {said}")
            if printed or "nrf2401: error: " not in said:
                failures.append(f"{what}: refused without a reason, or with something written")
            continue
        out = json.loads(printed)
        if code != 0:
            failures.append(f"{what}: exit status {code}")
            continue
        if not can:
            failures.append(f"{what}: settings printed for a word the model cannot match")
            continue
        link = nrf2401_links(word, channel)[0]
        expected = nrf2401_packet(link, payload)
        got, why = modern_packet(chip, role, out, payload)
        if got is None:
            failures.append(f"{what}: the {chip} model sends no such packet: {why}")
        elif (got["mhz"], got["rate"], got["bits"]) != (link["mhz"], link["rate"], expected):
            failures.append(f"{what}: {chip} {role}: {got['mhz']} MHz {got['rate']} kbps "
                            f"{''.join(map(str, got['bits']))}\n  the nRF2401: {link['mhz']} MHz "
                            f"{link['rate']} kbps {''.join(map(str, expected))}")
        else:
            matched += 1
    for failure in failures[:20]:
        print("FAILED:", failure, file=sys.stderr)
    if failures:
        sys.exit(f"{len(failures)} failure(s) in {len(cases)} cases")
    print(f"{len(cases)} cases: {matched} matched bit for bit, {refused} refused as the models say")


main()
