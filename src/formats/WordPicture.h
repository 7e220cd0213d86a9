#pragma once
// Pictures of the word as a register diagram: an SVG drawing, and the same
// layout as WaveDrom "reg" JSON for documents that draw their own diagrams.
//
// Both lay the 120 bits out in five lanes of 24 bits (three bytes each),
// bit 119 at the top left, so no lane splits a byte: lane 1 holds bytes 1 to
// 3, lane 5 the three bytes of the chip's control fields. A field that spans
// two lanes (the two addresses) is drawn in each.

#include <string>

#include "word/WordDecode.h"

namespace nrf::formats {

// A standalone SVG document, sized to print at page width: each field a box
// with its datasheet name, bit numbers above, its value in words and hex,
// and under each lane its three bytes. Ends with a line end.
std::string WordSvg(const TWordBytes& bytes);

// WaveDrom "reg" JSON: the fields from bit 0 up, each with its name, width
// and, as attributes, its value in words and hex; 120 bits in 5 lanes.
// Ends with a line end.
std::string WordWaveDrom(const TWordBytes& bytes);

}  // namespace nrf::formats
