#!/bin/sh
# The SVG pictures of the word are well-formed XML (xmllint) and render to a
# PNG of the drawing's size with librsvg (rsvg-convert), as a document tool
# would render them: the CLI guide's picture (docs/word.svg), the defaults' and one with every
# setting changed.
#
#   svg_render.sh NRF2401 WORK_DIR DOCS_SVG XMLLINT RSVG_CONVERT
set -eu
tool=$1 work=$2 docs=$3 xmllint=$4 rsvg=$5
for program in "$xmllint" "$rsvg"; do
    if ! command -v "$program" >/dev/null 2>&1; then
        echo "not found: $program (scripts/test.sh installs libxml2-utils and librsvg2-bin)" >&2
        exit 1
    fi
done
rm -rf "$work"
mkdir -p "$work"

# A big-endian number of 4 bytes at offset $2 of file $1.
u32() {
    od -An -tu1 -j "$2" -N4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'
}

n=0
check() {
    svg=$1
    n=$((n + 1))
    "$xmllint" --noout --nonet "$svg"
    width=$(sed -n 's/^<svg [^>]*width="\([0-9]*\)".*/\1/p' "$svg")
    height=$(sed -n 's/^<svg [^>]*height="\([0-9]*\)".*/\1/p' "$svg")
    "$rsvg" -o "$work/$n.png" "$svg"
    if [ "$(od -An -tx1 -N8 "$work/$n.png" | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
        echo "$svg: rsvg-convert wrote no PNG" >&2
        exit 1
    fi
    png_width=$(u32 "$work/$n.png" 16)
    png_height=$(u32 "$work/$n.png" 20)
    if [ "$png_width" != "$width" ] || [ "$png_height" != "$height" ]; then
        echo "$svg: rendered ${png_width}x$png_height, drawn ${width}x$height" >&2
        exit 1
    fi
}

check "$docs"
# The defaults, and every setting away from its default.
"$tool" word --format svg >"$work/defaults.svg"
check "$work/defaults.svg"
"$tool" word --format svg --ch1-payload 31 --ch1-address 123456789A --ch2-payload 7 --ch2-address A1B2C3D4E5 \
    --address-width 3 --rf-channel 124 --mode direct --two-channel on --crc 8 --direction tx --crystal 20 \
    --power -20 --rate 1m >"$work/full.svg"
check "$work/full.svg"
echo "$n picture(s) valid and rendered"
