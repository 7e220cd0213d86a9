// On Windows the file layer reports Windows error codes, and the design's
// table is made of them: 2 to 5 by name, any other code "I/O error N".
#include <gtest/gtest.h>

#include <string>

#include "files/FileErrors.h"
#include "files/FileSystem.h"

namespace {

using nrf::TFileAccess;

// A Windows error code and its text: a text of its own for 2 to 5, "I/O
// error N" for the rest.
struct TWindowsCode {
    DWORD code;
    const char* message;
};

constexpr TWindowsCode kWindowsCodes[] = {
    {ERROR_FILE_NOT_FOUND, "File not found"},
    {ERROR_PATH_NOT_FOUND, "Invalid filename"},
    {ERROR_TOO_MANY_OPEN_FILES, "Too many open files"},
    {ERROR_ACCESS_DENIED, "File access denied"},
    {ERROR_INVALID_HANDLE, "I/O error 6"},
    {ERROR_SHARING_VIOLATION, "I/O error 32"},
    {ERROR_LOCK_VIOLATION, "I/O error 33"},
    {ERROR_DISK_FULL, "I/O error 112"},
    {ERROR_INVALID_NAME, "I/O error 123"},
    {100, "I/O error 100"},  // no Windows file error: not "Read beyond end of file"
    {101, "I/O error 101"}};

TEST(InOutCode, WindowsCodesPassUnchanged) {
    for (const TWindowsCode& row : kWindowsCodes) {
        const int code = static_cast<int>(row.code);
        for (const TFileAccess access : {TFileAccess::Read, TFileAccess::Write}) {
            EXPECT_EQ(nrf::InOutCode(nrf::WindowsError(row.code), access), code);
            EXPECT_EQ(nrf::InOutMessage(nrf::WindowsError(row.code), access), row.message) << code;
        }
        const auto e = nrf::EInOutError::From(nrf::WindowsError(row.code));
        EXPECT_EQ(e.Code(), code);
        EXPECT_STREQ(e.what(), row.message);
    }
}

TEST(ELoadError, WordingOnWindows) {
    // The path, with its drive letter and backslashes, must appear unaltered in front of the text.
    const std::string file = "C:\\d\\r.nrf";
    EXPECT_EQ(nrf::ELoadError::CannotRead(file, nrf::WindowsError(ERROR_FILE_NOT_FOUND)).what(),
              file + ": File not found");
    EXPECT_EQ(nrf::ELoadError::CannotRead(file, nrf::WindowsError(ERROR_PATH_NOT_FOUND)).what(),
              file + ": Invalid filename");
    EXPECT_EQ(nrf::ELoadError::CannotRead(file, nrf::WindowsError(ERROR_ACCESS_DENIED)).what(),
              file + ": File access denied");
    // A file held open by another program has no named text, so the user sees the number 32.
    EXPECT_EQ(nrf::ELoadError::CannotRead(file, nrf::WindowsError(ERROR_SHARING_VIOLATION)).what(),
              file + ": I/O error 32");
}

}  // namespace
