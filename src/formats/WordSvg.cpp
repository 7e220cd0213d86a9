// The SVG register diagram of the word. Sizes are in SVG user units; the
// drawing is 880 wide, so that printed at page width (about 18 cm) the
// 12-unit text comes out near 7 points.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "formats/WordFields.h"
#include "formats/WordPicture.h"
#include "word/ChipRate.h"
#include "word/TextForms.h"

namespace nrf::formats {

namespace {

constexpr int kLaneBits = 24;
// Lanes times lane bits must stay 120, the whole word, and the byte row under each lane counts on
// 24 bits a lane.
constexpr int kLanes = 5;
constexpr int kBit = 36;  // width of one bit
constexpr int kMargin = 8;
// Comes to 2 * 8 + 24 * 36 = 880.
constexpr int kWidth = 2 * kMargin + kLaneBits * kBit;
constexpr int kTitleHeight = 34;
constexpr int kNumbers = 16;   // row of bit numbers above a lane
constexpr int kFlatBox = 64;   // field boxes with their text across
constexpr int kTallBox = 120;  // a lane with one-bit fields, their text turned upright
constexpr int kByteRow = 22;
constexpr int kLaneGap = 12;
constexpr int kNoteHeight = 26;

// Pale fills, one per group of fields (payloads, addresses, byte 13, 14, 15).
constexpr const char* kFills[5] = {"#e3f2fd", "#e8f5e9", "#fff8e1", "#fce4ec", "#ede7f6"};

// Escapes one character at a time into a new string, so the "&" of an entity just written is not
// escaped again.
std::string Xml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// One piece of a field inside one lane.
struct TPart {
    // Points into the caller's vector of fields, which must outlive the parts and must not grow
    // while they are in use.
    const TWordFieldView* Field;
    int Msb;
    int Lsb;
    bool Widest;  // the field's widest piece (the first of equals): it carries the hex
};

std::vector<TPart> PartsOfLane(const std::vector<TWordFieldView>& fields, int lane) {
    // Lane 0 covers bits 119 to 96, lane 1 bits 95 to 72, and lane 4 bits 23 to 0.
    const int laneMsb = 119 - lane * kLaneBits;
    const int laneLsb = laneMsb - kLaneBits + 1;
    std::vector<TPart> parts;
    for (const TWordFieldView& f : fields) {
        // Cuts the field to the lane; if the ends cross, the field has no bit here. A field of
        // bits 103 to 64 leaves 103 to 96 in lane 0, 95 to 72 in lane 1 and 71 to 64 in lane 2.
        const int msb = std::min(f.Msb, laneMsb);
        const int lsb = std::max(f.Lsb, laneLsb);
        if (msb < lsb) continue;
        // The widest piece: the lane whose share of the field is largest.
        int bestLane = 0;
        // The difference compared is one less than the width, so a single shared bit gives 0 and
        // beats -1, while a lane without a share gives -1 or less and never wins.
        int best = -1;
        for (int l = 0; l < kLanes; ++l) {
            const int hi = std::min(f.Msb, 119 - l * kLaneBits);
            const int lo = std::max(f.Lsb, 119 - l * kLaneBits - kLaneBits + 1);
            // Strictly greater, so the first of equal pieces is kept and just one lane is marked
            // as widest.
            if (hi - lo > best) {
                best = hi - lo;
                bestLane = l;
            }
        }
        parts.push_back({&f, msb, lsb, bestLane == lane});
    }
    return parts;
}

class TSvg {
public:
    // Escapes the text but not the attributes, which must be ready-made markup. The x is the
    // middle of the text unless the attributes set another anchor, since the root element sets
    // "middle".
    void Text(int x, int y, std::string_view text, std::string_view attributes = "") {
        out_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"";
        if (!attributes.empty()) out_ += " " + std::string(attributes);
        out_ += ">" + Xml(text) + "</text>\n";
    }
    void Rect(int x, int y, int w, int h, std::string_view attributes) {
        out_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" " + std::string(attributes) +
                "/>\n";
    }
    void Line(int x1, int y1, int x2, int y2) {
        out_ += "<line x1=\"" + std::to_string(x1) + "\" y1=\"" + std::to_string(y1) + "\" x2=\"" +
                std::to_string(x2) + "\" y2=\"" + std::to_string(y2) + "\"/>\n";
    }
    // Appends markup unchanged, so anything that needs escaping has to go through Text.
    void Raw(std::string_view text) { out_ += text; }
    std::string& Out() { return out_; }

private:
    std::string out_;
};

void DrawPart(TSvg& svg, const TPart& p, int laneMsb, int top, int height) {
    const TWordFieldView& f = *p.Field;
    // Higher bits lie further left: in lane 0 a piece starting at bit 111 begins at 8 + 8 * 36 =
    // 296.
    const int x = kMargin + (laneMsb - p.Msb) * kBit;
    const int bits = p.Msb - p.Lsb + 1;
    const int w = bits * kBit;
    const int cx = x + w / 2;
    // True when the lane holds only a part of the field, which changes its label and decides where
    // the hex goes.
    const bool split = p.Msb != f.Msb || p.Lsb != f.Lsb;

    svg.Raw("<g>\n");
    svg.Rect(x, top, w, height, std::string("fill=\"") + kFills[f.Group] + "\" stroke=\"#000\"");
    // Short ticks at the bit boundaries inside the box, as register diagrams draw them.
    svg.Raw("<g stroke=\"#000\">\n");
    // Boundaries lie between bits, so a piece of n bits gets n - 1 pairs of ticks and a single bit
    // none.
    for (int k = 1; k < bits; ++k) {
        svg.Line(x + k * kBit, top, x + k * kBit, top + 5);
        svg.Line(x + k * kBit, top + height - 5, x + k * kBit, top + height);
    }
    svg.Raw("</g>\n");

    // The bit numbers above: the piece's first and last bit.
    svg.Text(x + kBit / 2, top - 4, std::to_string(p.Msb), "class=\"n\"");
    // A single bit already has its number from the line above; a second would land on the same
    // spot.
    if (bits > 1) svg.Text(x + w - kBit / 2, top - 4, std::to_string(p.Lsb), "class=\"n\"");

    if (bits == 1) {
        // One bit is too narrow for text across: the name with the value,
        // then the words, turned to read upwards.
        const int cy = top + height / 2;
        svg.Text(cx - 4, cy, std::string(f.Name) + " = " + f.Hex(),
                 "text-anchor=\"middle\" font-weight=\"bold\" font-size=\"12\" transform=\"rotate(-90 " +
                     std::to_string(cx - 4) + " " + std::to_string(cy) + ")\"");
        // Each text turns about its own anchor point, so both stay centred on the box's height.
        // The two baselines are 15 units apart, the name on the left.
        svg.Text(cx + 11, cy, f.Words,
                 "text-anchor=\"middle\" transform=\"rotate(-90 " + std::to_string(cx + 11) + " " +
                     std::to_string(cy) + ")\"");
    } else {
        std::string name(f.Name);
        // The widest piece gives the whole field's range, as its own bit numbers show only its
        // share. Of the others, the one holding the field's top bit points down and the rest are
        // marked as continued.
        if (split && p.Widest) name += "  (bits " + std::to_string(f.Msb) + "-" + std::to_string(f.Lsb) + ")";
        if (split && !p.Widest) name += p.Msb == f.Msb ? " (continues below)" : " (continued)";
        svg.Text(cx, top + 20, name, "class=\"f\"");
        svg.Text(cx, top + 38, f.Words, "class=\"v\"");
        // The hex is that of the whole field, so it is written once, not in each piece.
        if (!split || p.Widest) svg.Text(cx, top + 55, f.Hex(), "class=\"v\"");
    }
    svg.Raw("</g>\n");
}

}  // namespace

std::string WordSvg(const TWordBytes& bytes) {
    const std::vector<TWordFieldView> fields = WordFieldViews(bytes);

    // A first pass lays out the lanes only to learn their heights, because the root element states
    // the total height before anything is drawn.
    std::vector<std::vector<TPart>> lanes;
    std::vector<int> boxHeights;
    int height = kTitleHeight;
    for (int lane = 0; lane < kLanes; ++lane) {
        lanes.push_back(PartsOfLane(fields, lane));
        bool upright = false;
        // One single-bit piece makes the whole lane tall, so all boxes of a lane share a height
        // and the byte row below stays level.
        for (const TPart& p : lanes.back()) upright = upright || p.Msb == p.Lsb;
        boxHeights.push_back(upright ? kTallBox : kFlatBox);
        // A flat lane adds 16 + 64 + 22 + 12 = 114 and a tall one 170. With one tall lane of five
        // the drawing is 34 + 4 * 114 + 170 + 26 = 686 high. The drawing loop below must move down
        // by the same amounts.
        height += kNumbers + boxHeights.back() + kByteRow + kLaneGap;
    }
    height += kNoteHeight;

    std::string hex;
    for (std::uint8_t b : bytes) hex += (hex.empty() ? "" : " ") + HexByte(b);

    TSvg svg;
    const std::string w = std::to_string(kWidth);
    const std::string h = std::to_string(height);
    // An XML declaration must be the very first thing in the document, so nothing may be written
    // before it.
    svg.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg.Raw("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
            "\" viewBox=\"0 0 " + w + " " + h +
            "\" font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\" font-size=\"12\" "
            "text-anchor=\"middle\">\n");
    svg.Raw("<title>nRF2401 configuration word " + hex + "</title>\n");
    svg.Raw(
        "<style>\n"
        ".n { font-size: 11px; fill: #444; }\n"
        ".f { font-size: 13px; font-weight: bold; }\n"
        ".v { font-size: 12px; }\n"
        ".b { font-size: 12px; fill: #222; }\n"
        "</style>\n");
    // SVG paints in document order, so the white background has to come before everything else.
    svg.Rect(0, 0, kWidth, height, "fill=\"#fff\"");
    svg.Text(kMargin, 22, "nRF2401 configuration word: " + hex,
             "text-anchor=\"start\" font-size=\"15\" font-weight=\"bold\"");

    int y = kTitleHeight;
    for (int lane = 0; lane < kLanes; ++lane) {
        const int laneMsb = 119 - lane * kLaneBits;
        // Leaves room for the bit numbers, which DrawPart writes just above the box's top edge.
        const int top = y + kNumbers;
        const int boxHeight = boxHeights[static_cast<std::size_t>(lane)];
        for (const TPart& p : lanes[static_cast<std::size_t>(lane)])
            DrawPart(svg, p, laneMsb, top, boxHeight);
        // The lane's three bytes under it.
        const int byteTop = top + boxHeight;
        for (int k = 0; k < 3; ++k) {
            // The index counts from 0, the label from 1: lane 4 with k = 1 reads bytes[13] and
            // says "byte 14".
            const int index = lane * 3 + k;
            const int x = kMargin + k * 8 * kBit;
            svg.Rect(x, byteTop, 8 * kBit, kByteRow, "fill=\"#f4f4f4\" stroke=\"#999\"");
            svg.Text(
                x + 4 * kBit, byteTop + 16,
                "byte " + std::to_string(index + 1) + ": " + HexByte(bytes[static_cast<std::size_t>(index)]),
                "class=\"b\"");
        }
        y = byteTop + kByteRow + kLaneGap;
    }

    // The word starts with bit 119, so bytes[13] holds bits 15 to 8, and bit 13 is its bit 5, mask
    // 0x20.
    const bool bit13 = (bytes[13] & 0x20u) != 0;
    // The choice is the tool's reading of the bit; ChipDataRate turns it into the chip's reading,
    // and the note prints both.
    const TDataRate choice = bit13 ? TDataRate::Kbps250 : TDataRate::Mbps1;
    svg.Text(kMargin, y + 12,
             std::string("Bit 13 (RFDR_SB) is ") + (bit13 ? "set" : "clear") + ": the tool's \"" +
                 DataRateWords(choice) + "\" choice, which the chip reads as " +
                 DataRateWords(ChipDataRate(choice)) + ".",
             "text-anchor=\"start\" class=\"v\"");
    svg.Raw("</svg>\n");
    // Out gives a reference, so without the move the whole document would be copied; svg is not
    // used again.
    return std::move(svg.Out());
}

}  // namespace nrf::formats
