#pragma once
// nrf2401.exe's arguments and standard streams on Windows.
//
// The tool works in UTF-8 and in bytes, as on Linux: arguments arrive in
// UTF-16 (wmain) and become UTF-8, so every file name reaches the file
// layer intact; the standard streams are switched to binary mode, so that
// "\n" stays one byte and `header -o -` keeps its CR LF exactly (text mode
// would add a CR before every LF). Output to a console window is the
// exception: a console shows UTF-16, so it gets the text converted.

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace nrf::cli {

// The arguments without the program's name, as UTF-8.
std::vector<std::string> ArgsFromWide(int argc, const wchar_t* const* argv);

// A stream buffer that hands UTF-8 text to a console as UTF-16. A character
// cut between two writes is kept until its last byte comes; bytes that are
// no UTF-8 show as U+FFFD. write returns false on failure, which sets the
// stream's badbit.
class TConsoleBuf : public std::streambuf {
public:
    using TWrite = std::function<bool(std::wstring_view text)>;
    explicit TConsoleBuf(TWrite write);
    ~TConsoleBuf() override;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool WriteOut(bool all);

    TWrite write_;
    std::string pending_;  // UTF-8 not yet written
};

// Sets up the standard streams as described above for as long as it lives.
class TStandardStreams {
public:
    TStandardStreams();
    ~TStandardStreams();
    TStandardStreams(const TStandardStreams&) = delete;
    TStandardStreams& operator=(const TStandardStreams&) = delete;

private:
    TConsoleBuf out_;
    TConsoleBuf err_;
    std::streambuf* previousOut_ = nullptr;
    std::streambuf* previousErr_ = nullptr;
};

}  // namespace nrf::cli
