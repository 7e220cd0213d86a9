// The word as WaveDrom "reg" JSON, laid out as WordSvg draws it.

#include <cstdio>
#include <string>
#include <vector>

#include "formats/WordFields.h"
#include "formats/WordPicture.h"
#include "text/JsonString.h"

namespace nrf::formats {

std::string WordWaveDrom(const TWordBytes& bytes) {
    const std::vector<TWordFieldView> fields = WordFieldViews(bytes);
    std::string out = "{\"reg\": [\n";
    // WaveDrom lists the fields from bit 0 up; its "type" colours them by
    // group (2 to 6), and one-bit names are turned upright to fit.
    for (auto f = fields.rbegin(); f != fields.rend(); ++f) {
        out += "  {\"name\": " + JsonString(f->Name) + ", \"bits\": " + std::to_string(f->Bits()) +
               ", \"attr\": [" + JsonString(f->Words) + ", " + JsonString(f->Hex()) +
               "], \"type\": " + std::to_string(f->Group + 2);
        if (f->Bits() == 1) out += ", \"rotate\": -90";
        out += std::string("}") + (f + 1 != fields.rend() ? "," : "") + "\n";
    }
    out += "],\n\"config\": {\"bits\": 120, \"lanes\": 5, \"hspace\": 864, \"fontsize\": 12}}\n";
    return out;
}

}  // namespace nrf::formats
