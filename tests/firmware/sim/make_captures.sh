#!/bin/sh
# Real captures of the word going into the chip: the portable header's
# clocking routine built for the ATmega328P and run in simavr, its pins
# recorded as VCD files. See make_captures.py for what OUTDIR then holds.
#
#   make_captures.sh NRF2401 OUTDIR [--count N] [--jobs J] [--seed S]
set -eu
exec python3 "$(dirname "$0")/make_captures.py" "$@"
