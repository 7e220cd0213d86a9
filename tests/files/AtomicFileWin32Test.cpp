// WriteFileAtomically and ReadWholeFile on the Win32 back end: Windows error
// codes, names Windows cannot hold, files that are read-only, in use or
// hard-linked, UTF-8 names and long paths. Every Win32 call failing in turn
// is in AtomicFileSharedTest.cpp, with the Win32 table of faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "AtomicFileNames.h"
#include "TestSupport.h"
#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/FileSystem.h"
#include "files/PathsWin32.h"

namespace {

using namespace nrf::test::atomic;

constexpr int kInvalidFilename = ERROR_PATH_NOT_FOUND;

// A failed conversion is recorded as a test failure but does not stop the test; the caller goes on
// with whatever the conversion left in the string.
std::wstring Wide(const std::string& utf8) {
    std::wstring wide;
    EXPECT_TRUE(nrf::win32::Utf8ToWide(utf8, wide)) << utf8;
    return wide;
}

DWORD AttributesOf(const std::string& path) {
    return ::GetFileAttributesW(Wide(path).c_str());
}

bool SetAttributes(const std::string& path, DWORD attributes) {
    return ::SetFileAttributesW(Wide(path).c_str(), attributes) != 0;
}

// Names in the folder as UTF-8, whatever the ANSI code page or the length.
Names EntriesOf(const std::wstring& folder) {
    // A set, so the order in which the file system returns the names does not matter when it is
    // compared with the expected ones.
    Names names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "cannot list " << nrf::win32::WideToUtf8(folder) << ": " << ::GetLastError();
        return names;
    }
    // FindFirstFileW has already filled in the first entry, so the body runs once before
    // FindNextFileW is asked for another.
    do {
        const std::wstring name = found.cFileName;
        // Without this filter an empty folder would not compare equal to Names{}, because Windows
        // lists "." and ".." in ordinary folders.
        if (name != L"." && name != L"..") names.insert(nrf::win32::WideToUtf8(name));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

Names EntriesOf(const std::string& folder) {
    return EntriesOf(Wide(folder));
}

// Goes through ReadWholeFile, so a write test that uses it also checks that the reader finds the
// same file under the same spelling of its path.
std::string Read(const std::string& path) {
    std::string text;
    EXPECT_EQ(ReadWholeFile(path, text, kCap), std::error_code()) << path;
    return text;
}

// Another program's handle on the file, with its sharing mode.
class TOtherHandle {
public:
    // OPEN_EXISTING means the file must be there first. The share argument says what later opens
    // may ask for while this handle lives: with 0 nobody else gets in, and without
    // FILE_SHARE_DELETE the file can be neither renamed nor replaced.
    TOtherHandle(const std::string& path, DWORD access, DWORD share)
        : handle_(::CreateFileW(Wide(path).c_str(), access, share, nullptr, OPEN_EXISTING, 0, nullptr)) {
        EXPECT_NE(handle_, INVALID_HANDLE_VALUE) << path << ": " << ::GetLastError();
    }
    ~TOtherHandle() { ::CloseHandle(handle_); }
    // A copy would close the same handle a second time in its destructor.
    TOtherHandle(const TOtherHandle&) = delete;
    TOtherHandle& operator=(const TOtherHandle&) = delete;

private:
    HANDLE handle_;
};

TEST(WriteFileAtomically, CreatesAndReplacesTheFile) {
    TTempDir dir;
    EXPECT_EQ(WriteFileAtomically(dir / "new.h", "abc\r\n"), std::error_code());
    EXPECT_EQ(nrf::test::ReadBytes(dir / "new.h"), "abc\r\n");
    // The old content is far longer than the new one, 10000 bytes against 5, so a tail left over
    // from the old file would show in the comparison.
    nrf::test::WriteBytes(dir / "old.nrf", std::string(10000, 'o'));
    EXPECT_EQ(WriteFileAtomically(dir / "old.nrf", "short"), std::error_code());
    EXPECT_EQ(nrf::test::ReadBytes(dir / "old.nrf"), "short");
    // Empty content is a valid save: the file ends up with zero bytes and is still listed below.
    EXPECT_EQ(WriteFileAtomically(dir / "old.nrf", ""), std::error_code());
    EXPECT_EQ(nrf::test::ReadBytes(dir / "old.nrf"), "");
    EXPECT_EQ(dir.Entries(), (Names{"new.h", "old.nrf"}));
}

TEST(WriteFileAtomically, KeepsTheHiddenAttribute) {
    TTempDir dir;
    const std::string path = dir / "hidden.nrf";
    nrf::test::WriteBytes(path, "old");
    // The attribute is read back because a file system may accept the call and not store the flag.
    // Without it the last check would blame the writer for something the disk cannot do.
    if (!SetAttributes(path, FILE_ATTRIBUTE_HIDDEN) || (AttributesOf(path) & FILE_ATTRIBUTE_HIDDEN) == 0)
        GTEST_SKIP() << "this file system keeps no hidden attribute";
    EXPECT_EQ(WriteFileAtomically(path, "new"), std::error_code());
    EXPECT_EQ(nrf::test::ReadBytes(path), "new");
    EXPECT_NE(AttributesOf(path) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

TEST(WriteFileAtomically, RefusesAReadOnlyFile) {
    TTempDir dir;
    const std::string path = dir / "locked.nrf";
    nrf::test::WriteBytes(path, "old");
    // Fatal if it fails: on a file that stayed writable the save would succeed, and the checks
    // below would mean nothing.
    ASSERT_TRUE(SetAttributes(path, FILE_ATTRIBUTE_READONLY));
    ASSERT_NE(AttributesOf(path) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(WriteFileAtomically(path, "new"), nrf::WindowsError(ERROR_ACCESS_DENIED));
    EXPECT_EQ(dir.Entries(), Names{"locked.nrf"});
    // FILE_ATTRIBUTE_NORMAL stands for no other attribute, so this clears the read-only flag.
    // DeleteFileW refuses a file that still has it, which would get in the way of clearing the
    // folder.
    ASSERT_TRUE(SetAttributes(path, FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(nrf::test::ReadBytes(path), "old");
}

// A file that another program holds open against writers (as the design's
// own include-file writer does) is refused before anything is written; one
// held open against renaming fails at the move. Either way the file keeps
// its content and nothing is left beside it.
TEST(WriteFileAtomically, AFileInUseGives32AndLosesNothing) {
    TTempDir dir;
    const std::string path = dir / "nRF2401.h";
    // None of the three modes includes FILE_SHARE_DELETE. The first two already keep a writer from
    // opening the file; the third lets a writer in and blocks only the rename. The caller gets the
    // same code, 32, at whichever stage the save stops.
    for (const DWORD share : {DWORD{0}, DWORD{FILE_SHARE_READ}, DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}}) {
        nrf::test::WriteBytes(path, "old");
        {
            // The inner block closes this handle before the content is read back. With share 0 the
            // check itself could not open the file.
            const TOtherHandle other(path, GENERIC_READ, share);
            EXPECT_EQ(WriteFileAtomically(path, "new"), nrf::WindowsError(ERROR_SHARING_VIOLATION))
                << "share " << share;
            EXPECT_EQ(dir.Entries(), Names{"nRF2401.h"});
        }
        EXPECT_EQ(nrf::test::ReadBytes(path), "old");
    }
    // A reader that allows everything: Windows renames over an open file
    // only with its newer rename semantics; otherwise it is a file in use
    // too. Never a lost or torn file.
    {
        const TOtherHandle reader(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
        const std::error_code err = WriteFileAtomically(path, "new");
        EXPECT_TRUE(!err || err == nrf::WindowsError(ERROR_SHARING_VIOLATION)) << err;
        // Code and content have to agree: success with the old text fails here, and so does an
        // error with the new text.
        EXPECT_EQ(nrf::test::ReadBytes(path), !err ? "new" : "old");
    }
    EXPECT_EQ(dir.Entries(), Names{"nRF2401.h"});
}

// "Access denied" from the move of a file that was writable: what stands in
// the way decides the code.
TEST(WriteFileAtomically, AMoveDeniedOverAnExistingFileIsExplained) {
    TTempDir dir;
    const std::string path = dir / "radio.nrf";
    {
        nrf::test::WriteBytes(path, "old");
        // Only the move is made to fail. The file has no read-only flag that would explain the
        // denial, so the writer has to report a sharing violation instead of passing the code on.
        TFaultInjector denied(TStep::Move, ERROR_ACCESS_DENIED);
        EXPECT_EQ(WriteFileAtomically(path, "new"),
                  nrf::WindowsError(ERROR_SHARING_VIOLATION));  // nothing else: in use
    }
    {
        // Static because the replacement below is stored as a plain function pointer, and a lambda
        // that captures a local variable does not convert to one.
        static std::string readOnly;
        readOnly = path;
        // Starts as a copy of the current table, so all calls but the move keep working as before.
        nrf::TFileSystem racing = nrf::CurrentFileSystem();
        racing.MoveFileExW = [](LPCWSTR, LPCWSTR, DWORD) -> BOOL {
            // The flag is set inside the move, after the writer has had its chance to look at the
            // file, so ERROR_ACCESS_DENIED comes back only if the attributes are looked at again
            // after the failure. The error code is set after this call, since SetFileAttributesW
            // may change the last error itself.
            SetAttributes(readOnly, FILE_ATTRIBUTE_READONLY);  // made read-only meanwhile
            ::SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        };
        const nrf::TFileSystemOverride guard(racing);
        EXPECT_EQ(WriteFileAtomically(path, "new"), nrf::WindowsError(ERROR_ACCESS_DENIED));
    }
    ASSERT_TRUE(SetAttributes(path, FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(nrf::test::ReadBytes(path), "old");
    EXPECT_EQ(dir.Entries(), Names{"radio.nrf"});
}

TEST(WriteFileAtomically, RefusesNamesWindowsCannotHold) {
    TTempDir dir;
    // Device names count in any case, with an extension, with a space before it, and with a
    // superscript digit (COM followed by U+00B9). Then come reserved characters, a control
    // character, a trailing dot or space (also in a folder part), a trailing slash and bytes that
    // are not UTF-8. On NTFS "a:b.h" would otherwise create a file "a" with a stream "b.h".
    for (const std::string name :
         {"CON",     "con.h",   "NUL.nrf",    "nul .txt",   "COM1",     "lpt9.h", "COM\xC2\xB9.h",
          "CONOUT$", "a<b.h",   "a>b.h",      "a:b.h",      "a\"b.h",   "a|b.h",  "a?b.h",
          "a*b.h",   "tab\t.h", "radio.nrf.", "radio.nrf ", "sub./x.h", "x.h/",   "\xFF\xFE.nrf"}) {
        const std::string path = dir / name;
        EXPECT_EQ(WriteFileAtomically(path, "data"), nrf::WindowsError(kInvalidFilename)) << name;
        std::string text = "unchanged";
        EXPECT_EQ(ReadWholeFile(path, text, kCap), nrf::WindowsError(kInvalidFilename)) << name;
        EXPECT_EQ(text, "unchanged");
    }
    // Shows that no name was quietly shortened or altered and then created: Windows itself would
    // drop the final dot of "radio.nrf." and write "radio.nrf".
    EXPECT_EQ(EntriesOf(dir.Path()), Names{});
}

TEST(WriteFileAtomically, Utf8NamesReachTheFileSystemIntact) {
    TTempDir dir;
    const std::string folder = dir / "\xC3\x84 \xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC";  // "Ä é 日本"
    ASSERT_TRUE(::CreateDirectoryW(Wide(folder).c_str(), nullptr));
    // The literal is split after \xA0 because a hex escape takes in every hex digit that follows:
    // the "d" of "dio" would become part of it.
    const std::string name =
        "r\xC3\xA0"
        "dio \xE2\x82\xAC \xF0\x9F\x98\x80.nrf";  // "ràdio € 😀.nrf"
    // The same file is saved once with each kind of slash. The single entry expected below shows
    // that both spellings reach one file.
    EXPECT_EQ(WriteFileAtomically(folder + "/" + name, "one"), std::error_code());
    EXPECT_EQ(WriteFileAtomically(folder + "\\" + name, "two"), std::error_code());
    EXPECT_EQ(EntriesOf(folder), Names{name});
    EXPECT_EQ(Read(folder + "/" + name), "two");
    // Looks the file up by a wide literal, so the file name is checked without Utf8ToWide. A fault
    // made equally in both directions of the conversion would pass the checks above but not this
    // one.
    EXPECT_NE(::GetFileAttributesW((Wide(folder) + L"\\r\u00e0dio \u20ac \U0001F600.nrf").c_str()),
              INVALID_FILE_ATTRIBUTES);
}

TEST(WriteFileAtomically, PathsLongerThanMaxPath) {
    TTempDir dir;
    std::wstring folder = std::filesystem::absolute(Wide(dir.Path())).wstring();
    for (int level = 0; level < 3; ++level) {
        // Each part is 100 characters, within the usual limit of 255 for one name, while three of
        // them with their separators add 303 characters, already more than MAX_PATH (260).
        folder += L"\\" + std::wstring(100, static_cast<wchar_t>(L'a' + level));
        ASSERT_TRUE(::CreateDirectoryW((L"\\\\?\\" + folder).c_str(), nullptr)) << ::GetLastError();
    }
    const std::string path = nrf::win32::WideToUtf8(folder) + "\\radio.nrf";
    ASSERT_GT(path.size(), std::size_t{MAX_PATH});
    EXPECT_EQ(WriteFileAtomically(path, "one"), std::error_code());
    EXPECT_EQ(WriteFileAtomically(path, "two"), std::error_code());
    EXPECT_EQ(Read(path), "two");
    EXPECT_EQ(EntriesOf(L"\\\\?\\" + folder), Names{"radio.nrf"});
}

// A rename would give only this name the new content: the file is written
// where it stands, and every name sees it.
TEST(WriteFileAtomically, HardLinkedFileIsWrittenInPlace) {
    TTempDir dir;
    const std::string path = dir / "radio.nrf";
    nrf::test::WriteBytes(path, std::string(100, 'o'));
    if (!::CreateHardLinkW(Wide(dir / "other.nrf").c_str(), Wide(path).c_str(), nullptr))
        GTEST_SKIP() << "no hard links here: " << ::GetLastError();
    // Goes from 100 bytes to 3, so writing in place must also cut the file off after the new
    // content.
    EXPECT_EQ(WriteFileAtomically(path, "new"), std::error_code());
    EXPECT_EQ(nrf::test::ReadBytes(path), "new");
    EXPECT_EQ(nrf::test::ReadBytes(dir / "other.nrf"), "new");
    const std::string longer(5000, 'L');
    // Saves through the second name and reads through the first, this time growing the file from 3
    // to 5000 bytes.
    EXPECT_EQ(WriteFileAtomically(dir / "other.nrf", longer), std::error_code());
    EXPECT_TRUE(nrf::test::ReadBytes(path) == longer);
    EXPECT_EQ(dir.Entries(), (Names{"other.nrf", "radio.nrf"}));

    // Space for a longer content is reserved before a byte is overwritten:
    // a full disk leaves the file as it was.
    {
        TFaultInjector full(TStep::Reserve, ERROR_DISK_FULL);
        // 9000 bytes are more than the 5000 in the file, so space has to be reserved and the fault
        // is reached.
        EXPECT_EQ(WriteFileAtomically(path, std::string(9000, 'n')), nrf::WindowsError(ERROR_DISK_FULL));
        EXPECT_EQ(full.Hits(), 1);
        EXPECT_TRUE(nrf::test::ReadBytes(path) == longer) << "the file changed";
    }
    // A file system that cannot reserve space: the write goes on without.
    {
        TFaultInjector cannot(TStep::Reserve, ERROR_INVALID_PARAMETER);
        EXPECT_EQ(WriteFileAtomically(path, std::string(9000, 'n')), std::error_code());
        EXPECT_EQ(cannot.Hits(), 1);
        EXPECT_TRUE(nrf::test::ReadBytes(dir / "other.nrf") == std::string(9000, 'n')) << "not written";
    }
    // Only the returned code and the folder are checked here, not the content: a file written in
    // place may already be partly overwritten when one of the later steps fails. "newer" is 5
    // bytes against 9000, so the end of the file has to move back.
    for (const TStep step : {TStep::OpenExisting, TStep::Write, TStep::SetEndOfFile, TStep::Flush}) {
        TFaultInjector injector(step, ERROR_IO_DEVICE, step == TStep::OpenExisting ? -1 : 1);
        EXPECT_EQ(WriteFileAtomically(path, "newer"), nrf::WindowsError(ERROR_IO_DEVICE))
            << nrf::test::StepName(step);
        EXPECT_GT(injector.Hits(), 0);
    }
    EXPECT_EQ(dir.Entries(), (Names{"other.nrf", "radio.nrf"}));
}

// ---- Reading ---------------------------------------------------------------

TEST(ReadWholeFile, AFileLockedAgainstReadersGives32) {
    TTempDir dir;
    nrf::test::WriteBytes(dir / "f", "content");
    // Shares nothing and has to stay open during the read; it is released at the end of the test.
    const TOtherHandle writer(dir / "f", GENERIC_WRITE, 0);
    std::string got = "previous";
    EXPECT_EQ(ReadWholeFile(dir / "f", got, kCap), nrf::WindowsError(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(got, "previous");
}

}  // namespace
