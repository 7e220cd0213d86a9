// Which reader a capture needs, by its content: a file's name says little
// (PulseView saves VCD as .vcd or .txt, Saleae CSV as digital.csv).

#include <vector>

#include "capture/Readers.h"

namespace nrf::capture {

namespace {

// The bytes already read to tell the format, then the rest of the stream.
class TPrefixedBuffer : public std::streambuf {
public:
    TPrefixedBuffer(std::string prefix, std::streambuf* rest)
        : prefix_(std::move(prefix)), rest_(rest), block_(1 << 16) {
        setg(prefix_.data(), prefix_.data(), prefix_.data() + prefix_.size());
    }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        const std::streamsize n = rest_->sgetn(block_.data(), static_cast<std::streamsize>(block_.size()));
        if (n <= 0) return traits_type::eof();
        setg(block_.data(), block_.data(), block_.data() + n);
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string prefix_;
    std::streambuf* rest_;
    std::vector<char> block_;
};

}  // namespace

void ReadCapture(std::istream& in, const std::string& fileName, bool seekable, const TPinChoice& choice,
                 ISignalSink& sink) {
    // Up to the first character that is not a blank, at most 4 KiB.
    std::string start;
    int c;
    while (start.size() < 4096 && (c = in.get()) != std::char_traits<char>::eof()) {
        start.push_back(static_cast<char>(c));
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
    }
    if (start.size() == 1 && start[0] == 'P' && in.peek() == 'K') {
        if (!seekable) {
            throw ECaptureError(fileName +
                                ": a sigrok session (zip) cannot be read from standard input; name its file");
        }
        in.clear();
        in.seekg(0);
        ReadSigrokSession(in, fileName, choice, sink);
        return;
    }
    if (start.empty() || start.find_first_not_of(" \t\r\n") == std::string::npos) {
        throw ECaptureError(fileName + ": empty file: no VCD, CSV or sigrok session");
    }
    in.clear();
    TPrefixedBuffer buffer(start, in.rdbuf());
    std::istream joined(&buffer);
    if (start.back() == '$') {
        ReadVcd(joined, fileName, choice, sink);
    } else {
        ReadCsv(joined, fileName, choice, sink);
    }
}

}  // namespace nrf::capture
