// The capture readers (VCD, CSV, sigrok session) take any bytes without
// crashing: a capture is read or refused with ECaptureError. What reaches
// the chip's reading comes in time order, and the chip's reading itself
// takes whatever comes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "capture/ChipReader.h"
#include "capture/Readers.h"

namespace {

using namespace nrf::capture;

class TOrdered : public ISignalSink {
public:
    TOrdered() : chip_(nrf::TWordBytes{}, std::nullopt, nullptr) {}
    void Begin(const TCaptureInfo& info) override { chip_.Begin(info); }
    void Change(TTime t, TPin pin, int level, std::size_t line) override {
        if (t < last_ || level < -1 || level > 1) std::abort();
        last_ = t;
        chip_.Change(t, pin, level, line);
    }
    void End(TTime t) override {
        if (t < last_) std::abort();
        chip_.End(t);
    }

private:
    TChipReader chip_;
    TTime last_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (bool seekable : {true, false}) {
        std::istringstream in(text);
        TOrdered sink;
        try {
            ReadCapture(in, "fuzz.vcd", seekable, TPinChoice{}, sink);
        } catch (const ECaptureError&) {
        }
    }
    return 0;
}
