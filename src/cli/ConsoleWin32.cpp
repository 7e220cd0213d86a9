/*
 * Carries the tool's UTF-8 streams to a Windows console or, unchanged, to a file or pipe.
 * TStandardStreams puts a TConsoleBuf under std::cout or std::cerr if the handle is a console, and
 * otherwise sets binary mode. The buffer collects bytes in pending_, and WriteOut turns the
 * complete characters into UTF-16 for the writer.
 */
#include "cli/ConsoleWin32.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iostream>

#include "files/FileSystemWin32.h"  // windows.h, set up as the file layer has it
#include "files/PathsWin32.h"

namespace nrf::cli {

namespace {

// Where the last whole UTF-8 character of text ends: a lead byte near the
// end whose sequence is not complete yet starts the part to keep.
std::size_t CompletePart(std::string_view text) noexcept {
    const std::size_t size = text.size();
    // A UTF-8 sequence has at most four bytes, so a lead byte further back than three cannot be
    // incomplete.
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        // For a text ending in E2 82, the lead E2 is found at back 2; its length 3 exceeds 2, so
        // both bytes are kept.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? size - back : size;
    }
    return size;
}

std::wstring Utf16Lenient(std::string_view utf8) {
    if (utf8.empty() || utf8.size() > INT_MAX) return {};
    const int size = static_cast<int>(utf8.size());
    // The first call only measures. Flags of 0 let invalid bytes be replaced instead of failing
    // the call.
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    if (n <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
    return wide;
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    // GetConsoleMode fails for files and pipes, which tells them from a console.
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) != 0;
}

TConsoleBuf::TWrite ConsoleWriter(DWORD which) {
    return [which](std::wstring_view text) {
        const HANDLE console = ::GetStdHandle(which);
        while (!text.empty()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 8192));
            DWORD written = 0;
            // A call may write less than asked, so the loop goes on from there; zero progress
            // counts as failure, or it would never end.
            if (!::WriteConsoleW(console, text.data(), chunk, &written, nullptr) || written == 0)
                return false;
            text.remove_prefix(written);
        }
        return true;
    };
}

}  // namespace

std::vector<std::string> ArgsFromWide(int argc, const wchar_t* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(win32::WideToUtf8(argv[i]));
    return args;
}

TConsoleBuf::TConsoleBuf(TWrite write) : write_(std::move(write)) {}

// No more bytes can come, so even an incomplete character is written.
TConsoleBuf::~TConsoleBuf() {
    (void)WriteOut(true);
}

TConsoleBuf::int_type TConsoleBuf::overflow(int_type c) {
    // No character to store: not_eof reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_ += traits_type::to_char_type(c);
    if (pending_.size() >= 4096 && !WriteOut(false)) return traits_type::eof();
    return c;
}

std::streamsize TConsoleBuf::xsputn(const char* s, std::streamsize n) {
    pending_.append(s, static_cast<std::size_t>(n));
    if (pending_.size() >= 4096 && !WriteOut(false)) return 0;
    return n;
}

int TConsoleBuf::sync() {
    return WriteOut(false) ? 0 : -1;
}

bool TConsoleBuf::WriteOut(bool all) {
    const std::size_t end = all ? pending_.size() : CompletePart(pending_);
    if (end == 0) return true;
    const std::wstring wide = Utf16Lenient(std::string_view(pending_).substr(0, end));
    // Erased before writing, so text that fails is not tried again.
    pending_.erase(0, end);
    return write_(wide);
}

TStandardStreams::TStandardStreams()
    : out_(ConsoleWriter(STD_OUTPUT_HANDLE)), err_(ConsoleWriter(STD_ERROR_HANDLE)) {
    (void)::_setmode(::_fileno(stdin), _O_BINARY);
    if (IsConsole(::GetStdHandle(STD_OUTPUT_HANDLE))) {
        previousOut_ = std::cout.rdbuf(&out_);
    } else {
        (void)::_setmode(::_fileno(stdout), _O_BINARY);
    }
    if (IsConsole(::GetStdHandle(STD_ERROR_HANDLE))) {
        previousErr_ = std::cerr.rdbuf(&err_);
    } else {
        (void)::_setmode(::_fileno(stderr), _O_BINARY);
    }
}

TStandardStreams::~TStandardStreams() {
    // The streams outlive this object: give them their own buffers back.
    if (previousOut_ != nullptr) {
        // Flushed while the console buffer is still installed, so its pending text goes out first.
        std::cout.flush();
        std::cout.rdbuf(previousOut_);
    }
    if (previousErr_ != nullptr) {
        std::cerr.flush();
        std::cerr.rdbuf(previousErr_);
    }
}

}  // namespace nrf::cli
