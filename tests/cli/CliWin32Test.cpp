// nrf2401 on Windows: names Windows cannot hold, files in use or read-only,
// UTF-8 names from UTF-16 arguments, and UTF-8 text shown on a console.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "CliRun.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "cli/ConsoleWin32.h"
#include "files/FileLock.h"
#include "files/FileSystem.h"
#include "files/PathsWin32.h"

namespace {

using nrf::test::Nrf2401;
using nrf::test::ReadBytes;
using nrf::test::TTempDir;
using nrf::test::WriteBytes;

// The word expected from a file made with --rf-channel 2 and no other settings; it also serves as
// a valid argument for decode.
const std::string kWord = "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05";

// Uses EXPECT because ASSERT needs a function returning void. After a failed conversion the test
// goes on with whatever wide holds.
std::wstring Wide(const std::string& utf8) {
    std::wstring wide;
    EXPECT_TRUE(nrf::win32::Utf8ToWide(utf8, wide)) << utf8;
    return wide;
}

// Asks Windows directly rather than through the program's own file functions, so a fault there
// cannot hide itself. It is true for folders too.
bool Exists(const std::string& utf8) {
    return ::GetFileAttributesW(Wide(utf8).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The names cover reserved devices, with and without an extension, characters Windows forbids, and
// a dot or blank at the end of a name or folder. Windows drops such an ending, so "radio.h." would
// otherwise reach radio.h.
TEST(Windows, NamesWindowsCannotHoldAreRefusedAndNothingIsWritten) {
    TTempDir dir;
    for (const std::string name : {"CON", "nul.h", "COM1.nrf", "LPT1", "a<b.h", "a|b.h", "what?.h", "star*.h",
                                   "quote\".h", "radio.h.", "radio.h ", "sub./x.h"}) {
        const std::string path = dir / name;
        auto r = Nrf2401({"header", "--rf-channel", "2", "-o", path});
        EXPECT_EQ(r.Code, 1) << name;
        // The wording depends on the command: header and word give the reason, while new and
        // decode -o give only the general message of a failed save.
        EXPECT_EQ(r.Err, "nrf2401: error: " + path + ": Invalid filename\n");
        r = Nrf2401({"new", "-o", path});
        EXPECT_EQ(r.Err, "nrf2401: error: Unable to write to " + path + "\n");
        r = Nrf2401({"decode", kWord, "-o", path});
        EXPECT_EQ(r.Err, "nrf2401: error: Unable to write to " + path + "\n");
        r = Nrf2401({"word", path});
        EXPECT_EQ(r.Err, "nrf2401: error: " + path + ": Invalid filename\n");
    }
    // Counts the entries of the folder instead of looking for each name, which also catches a file
    // written under an altered name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(Wide(dir / ""))),
                            std::filesystem::directory_iterator()),
              0);
}

// Another program holds the file open and lets others read it only (as the
// design's own writer does): the design's code 32, and the file is whole.
TEST(Windows, AFileInUseIsIOError32AndKeepsItsContent) {
    TTempDir dir;
    const std::string header = dir / "nRF2401.h";
    const std::string nrf = dir / "radio.nrf";
    WriteBytes(header, "#define OLD 1\r\n");
    WriteBytes(nrf, "[CRC]\r\nkept=1\r\n");
    {
        // FILE_SHARE_READ lets others open the file for reading only. An open for writing then
        // fails with the sharing violation, Windows error 32, which is the number in the message
        // below.
        const HANDLE h1 = ::CreateFileW(Wide(header).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
        const HANDLE h2 = ::CreateFileW(Wide(nrf).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(h1, INVALID_HANDLE_VALUE);
        ASSERT_NE(h2, INVALID_HANDLE_VALUE);
        auto r = Nrf2401({"header", "--rf-channel", "2", "-o", header});
        EXPECT_EQ(r.Code, 1);
        EXPECT_EQ(r.Err, "nrf2401: error: " + header + ": I/O error 32\n");
        // The save of a configuration file reports the same cause without its number.
        r = Nrf2401({"new", "-o", nrf});
        EXPECT_EQ(r.Code, 1);
        EXPECT_EQ(r.Err, "nrf2401: error: Unable to write to " + nrf + "\n");
        ::CloseHandle(h1);
        ::CloseHandle(h2);
    }
    EXPECT_EQ(ReadBytes(header), "#define OLD 1\r\n");
    EXPECT_EQ(ReadBytes(nrf), "[CRC]\r\nkept=1\r\n");

    // A file locked against readers cannot be loaded either.
    const HANDLE writer =
        ::CreateFileW(Wide(nrf).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // This open shares nothing and asks to write, so it succeeds only because h2 was closed above.
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    // The result is taken before the handle is closed, and the checks come after, so a mismatch
    // leaves no handle open.
    const auto r = Nrf2401({"word", nrf});
    ::CloseHandle(writer);
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err, "nrf2401: error: " + nrf + ": I/O error 32\n");
}

// The attribute makes Windows refuse the open with access denied rather than a sharing violation,
// hence a message different from that of a file in use.
TEST(Windows, AReadOnlyFileIsRefusedAndKeepsItsContent) {
    TTempDir dir;
    const std::string header = dir / "nRF2401.h";
    WriteBytes(header, "#define OLD 1\r\n");
    ASSERT_TRUE(::SetFileAttributesW(Wide(header).c_str(), FILE_ATTRIBUTE_READONLY));
    const auto r = Nrf2401({"header", "-o", header});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err, "nrf2401: error: " + header + ": File access denied\n");
    // Windows does not delete a file that carries the read-only attribute, so it is cleared before
    // the test ends. The checks above use EXPECT, so a mismatch there does not skip this line.
    ASSERT_TRUE(::SetFileAttributesW(Wide(header).c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(ReadBytes(header), "#define OLD 1\r\n");

    // A configuration file: the save's own message.
    const std::string nrf = dir / "radio.nrf";
    WriteBytes(nrf, "[CRC]\r\nkept=1\r\n");
    ASSERT_TRUE(::SetFileAttributesW(Wide(nrf).c_str(), FILE_ATTRIBUTE_READONLY));
    const auto n = Nrf2401({"new", "-o", nrf});
    EXPECT_EQ(n.Code, 1);
    EXPECT_EQ(n.Err, "nrf2401: error: Unable to write to " + nrf + "\n");
    ASSERT_TRUE(::SetFileAttributesW(Wide(nrf).c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(ReadBytes(nrf), "[CRC]\r\nkept=1\r\n");
}

// The Windows counterpart of Files.NamesWithBlanksAndNonAsciiCharacters:
// UTF-8 names reach the file system as the same characters.
TEST(Windows, Utf8NamesWithBlanks) {
    TTempDir dir;
    for (const std::string folderName :
         {"with blanks", " leading", "\xC3\x84 \xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC"}) {
        const std::string folder = dir / folderName;
        ASSERT_TRUE(::CreateDirectoryW(Wide(folder).c_str(), nullptr)) << folderName;
        // The literal is split after \xA0 because a hex escape takes every hex digit that follows,
        // and the d of "dio" is one.
        const std::string nrf = folder +
                                "/r\xC3\xA0"
                                "dio \xE2\x82\xAC \xF0\x9F\x98\x80.nrf";
        auto r = Nrf2401({"new", "-o", nrf, "--rf-channel", "2"});
        EXPECT_EQ(r.Code, 0) << r.Err;
        EXPECT_TRUE(Exists(nrf));
        // The file name is spelled as a wide literal here, so the check does not rely on the
        // conversion that Exists uses. The last character lies outside the 16-bit range and takes
        // two UTF-16 units.
        EXPECT_NE(::GetFileAttributesW((Wide(folder) + L"\\r\u00e0dio \u20ac \U0001F600.nrf").c_str()),
                  INVALID_FILE_ATTRIBUTES);
        r = Nrf2401({"word", nrf});
        EXPECT_EQ(r.Out, kWord + "\n") << r.Err;
        r = Nrf2401({"header", nrf, "-o", nrf + ".h"});
        EXPECT_EQ(r.Code, 0) << r.Err;
        EXPECT_TRUE(Exists(nrf + ".h"));
        // The message must repeat the name in the same UTF-8 bytes as the argument.
        const std::string missing = folder + "/missing \xE2\x82\xAC.nrf";
        EXPECT_EQ(Nrf2401({"word", missing}).Err, "nrf2401: error: " + missing + ": File not found\n");
    }
}

// Four arguments give three: the program name is dropped, and the empty one at the end is kept.
TEST(Windows, ArgumentsBecomeUtf8) {
    const wchar_t* argv[] = {L"nrf2401.exe", L"word", L"C:\\r\u00e0dio \u20ac\\\U0001F600.nrf", L""};
    EXPECT_EQ(nrf::cli::ArgsFromWide(4, argv),
              (std::vector<std::string>{"word",
                                        "C:\\r\xC3\xA0"
                                        "dio \xE2\x82\xAC\\\xF0\x9F\x98\x80.nrf",
                                        ""}));
}

// ---- Text for a console ------------------------------------------------------

struct TConsole {
    std::wstring shown;
    bool fail = false;
    // The function returned captures this, so the TConsole must outlive each buffer that writes to
    // it. It reads fail at each call.
    nrf::cli::TConsoleBuf::TWrite Writer() {
        return [this](std::wstring_view text) {
            if (fail) return false;
            shown += text;
            return true;
        };
    }
};

TEST(ConsoleBuf, ShowsUtf8AsUtf16AndKeepsCharactersCutBetweenWrites) {
    TConsole console;
    {
        nrf::cli::TConsoleBuf buffer(console.Writer());
        std::ostream out(&buffer);
        out << "nrf2401: r\xC3\xA0"
               "dio \xE2\x82";  // the euro sign cut after two of its three bytes
        out.flush();
        // The flush shows only whole characters; the two bytes E2 82 wait in the buffer until AC
        // completes them as U+20AC.
        EXPECT_EQ(console.shown, L"nrf2401: r\u00e0dio ");
        out << "\xAC \xF0\x9F"
            << "\x98\x80"
            << "\n";
        out.flush();
        EXPECT_EQ(console.shown, L"nrf2401: r\u00e0dio \u20ac \U0001F600\n");
        out << "\xFF"
               "x\n";  // no UTF-8: shown as U+FFFD
        out.flush();
    }
    // Checked after the buffer is gone, so this also shows that its destructor adds nothing when
    // no bytes are waiting.
    EXPECT_EQ(console.shown, L"nrf2401: r\u00e0dio \u20ac \U0001F600\n\uFFFDx\n");
}

TEST(ConsoleBuf, ACutCharacterAtTheEndIsShownWhenTheBufferGoes) {
    TConsole console;
    {
        nrf::cli::TConsoleBuf buffer(console.Writer());
        std::ostream out(&buffer);
        out << "end \xE2\x82";
        out.flush();
        EXPECT_EQ(console.shown, L"end ");
    }
    // The two waiting bytes give one U+FFFD, not one each.
    EXPECT_EQ(console.shown, L"end \uFFFD");
}

TEST(ConsoleBuf, AFailedWriteFailsTheStream) {
    TConsole console;
    console.fail = true;
    nrf::cli::TConsoleBuf buffer(console.Writer());
    std::ostream out(&buffer);
    out << "text" << std::flush;
    // Asks for bad(), not just fail(): a stream sets badbit when its buffer reports an error on
    // flush.
    EXPECT_TRUE(out.bad());
}

TEST(ConsoleBuf, LongTextGoesOutAsItComes) {
    TConsole console;
    nrf::cli::TConsoleBuf buffer(console.Writer());
    std::ostream out(&buffer);
    const std::string line(5000, 'x');
    out << line;
    // Before any flush at most 5000 - 4096 = 904 characters may still be held back.
    EXPECT_GE(console.shown.size(), 4096u);
    out.flush();
    EXPECT_EQ(console.shown, std::wstring(5000, L'x'));
}

// Another writer of a file with one name, holding its lock on a thread of
// its own for a while, as another program would.
class TOtherWriter {
public:
    // Returns only once the thread holds the lock, so the command that follows is sure to meet it.
    // The path is captured by value, giving the thread its own copy.
    TOtherWriter(const std::string& path, std::chrono::milliseconds hold)
        : thread_([this, path, hold] {
              const nrf::TFileLock lock(path);
              {
                  // The mutex is released before the sleep; otherwise the constructor could not
                  // wake until the hold was over.
                  const std::lock_guard<std::mutex> guard(mutex_);
                  held_ = true;
              }
              ready_.notify_one();
              std::this_thread::sleep_for(hold);
          }) {
        std::unique_lock<std::mutex> guard(mutex_);
        // The condition covers both a notify that comes before the wait and a wake-up without one.
        ready_.wait(guard, [this] { return held_; });
    }
    // Blocks until the hold time has passed and the lock is released, so a block with a
    // TOtherWriter lasts at least that long.
    ~TOtherWriter() { thread_.join(); }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    bool held_ = false;
    // Must stay the last member: members are initialised in this order, and the thread uses the
    // three above as soon as it starts.
    std::thread thread_;
};

// A set on a file with one name waits for the other writer, and gives up
// after its deadline with nothing written; another spelling of the name is
// the same file.
TEST(Windows, SetWaitsForAnotherWriterOfAFileWithOneName) {
    TTempDir dir;
    const std::string file = dir / "radio.nrf";
    ASSERT_EQ(Nrf2401({"new", "-o", file}).Code, 0);
    const std::string original = ReadBytes(file);
    {
        // The hold has to be longer than the time set is willing to wait; the 300 ms further down
        // have to be shorter.
        TOtherWriter other(file, std::chrono::milliseconds(3000));
        std::string other_spelling = file;
        for (char& c : other_spelling) c = c == '/' ? '\\' : static_cast<char>(std::toupper(c));
        const auto r = Nrf2401({"set", other_spelling, "--rf-channel", "5"});
        EXPECT_EQ(r.Code, 1);
        EXPECT_EQ(r.Err, "nrf2401: error: " + other_spelling +
                             " is being written by another program; nothing written\n");
        EXPECT_EQ(ReadBytes(file), original);
    }
    {
        TOtherWriter other(file, std::chrono::milliseconds(300));
        const auto r = Nrf2401({"set", file, "--rf-channel", "5"});
        EXPECT_EQ(r.Code, 0) << r.Err;
    }
    // Comparing with the word built from the option alone shows that set changed the channel and
    // left the other settings as new wrote them.
    EXPECT_EQ(Nrf2401({"word", file}).Out, Nrf2401({"word", "--rf-channel", "5"}).Out);
}

}  // namespace
