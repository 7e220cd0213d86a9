/*
 * Pins down how a system error becomes the number and the text that a user sees. InOutCode turns a
 * std::error_code and the kind of access into a number, while InOutMessage and EInOutError::From
 * give the matching text. EIniWriteError and ELoadError add the file name and carry wording of
 * their own for some causes. The errno tests are compiled only off Windows; those that compare
 * errno with Windows codes run on both, because the category inside the code decides, not the
 * system the program runs on.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "files/FileErrors.h"

namespace {

using nrf::TFileAccess;

// Covers codes that have a text and codes that fall back to the numbered form. The fallback also
// takes 0 and negative numbers, so -7 reads "I/O error -7".
TEST(EInOutError, MessageTable) {
    const struct {
        int code;
        const char* message;
    } table[] = {{2, "File not found"},
                 {3, "Invalid filename"},
                 {4, "Too many open files"},
                 {5, "File access denied"},
                 {100, "Read beyond end of file"},
                 {101, "Disk full"},
                 {106, "Invalid numeric input"},
                 {0, "I/O error 0"},
                 {1, "I/O error 1"},
                 {32, "I/O error 32"},
                 {112, "I/O error 112"},
                 {-7, "I/O error -7"}};
    for (const auto& row : table) {
        const nrf::EInOutError e(row.code);
        EXPECT_EQ(e.Code(), row.code);
        EXPECT_STREQ(e.what(), row.message) << row.code;
        EXPECT_EQ(nrf::EInOutError::MessageFor(row.code), row.message);
    }
}

// The errno mapping; Windows error codes pass unchanged
// (FileErrorsWin32Test.cpp).
#ifndef _WIN32
TEST(InOutCode, MapsBothWays) {
    // ENOENT is the one row where the access matters. A read that meets it lacks the file itself
    // (2), but a write would create the file, so a missing folder is the cause and the name is at
    // fault (3). EIO, EXDEV and EBUSY have no entry in the mapping and keep their own number.
    const struct {
        int err;
        int readCode;
        int writeCode;
    } table[] = {
        {ENOENT, 2, 3},     {ENOTDIR, 3, 3}, {ENAMETOOLONG, 3, 3},  {ELOOP, 3, 3},
        {EISDIR, 3, 3},     {EINVAL, 3, 3},  {EMFILE, 4, 4},        {ENFILE, 4, 4},
        {EACCES, 5, 5},     {EPERM, 5, 5},   {EROFS, 5, 5},         {ENOSPC, 101, 101},
        {EDQUOT, 101, 101}, {EIO, EIO, EIO}, {EXDEV, EXDEV, EXDEV}, {EBUSY, EBUSY, EBUSY},
        {EEXIST, 5, 5},
    };
    for (const auto& row : table) {
        EXPECT_EQ(nrf::InOutCode(nrf::ErrnoError(row.err), TFileAccess::Read), row.readCode) << row.err;
        EXPECT_EQ(nrf::InOutCode(nrf::ErrnoError(row.err), TFileAccess::Write), row.writeCode) << row.err;
        // Without an access argument the write code applies, which the ENOENT row proves: it must
        // give 3, not 2.
        EXPECT_EQ(nrf::InOutCode(nrf::ErrnoError(row.err)), row.writeCode) << row.err;
    }
}

// An unmapped errno must not borrow the text of a table code that happens
// to have its number: EIO is 5 and EINTR 4 on Linux.
TEST(InOutCode, UnmappedErrnoKeepsItsOwnNumberInTheMessage) {
    for (const int err : {EIO, EINTR, EXDEV}) {
        const std::string expected = "I/O error " + std::to_string(err);
        EXPECT_EQ(nrf::InOutMessage(nrf::ErrnoError(err), TFileAccess::Write), expected);
        EXPECT_EQ(nrf::InOutMessage(nrf::ErrnoError(err), TFileAccess::Read), expected);
        // The number alone can't settle the text. EInOutError(5) says "File access denied", yet
        // EIO, also 5 on Linux, must say "I/O error 5", so From has to choose the text while it
        // still has the category.
        const auto e = nrf::EInOutError::From(nrf::ErrnoError(err));
        EXPECT_EQ(e.what(), expected);
        EXPECT_EQ(e.Code(), err);
    }
}

TEST(EInOutError, FromUsesTheTableForMappedErrors) {
    EXPECT_STREQ(nrf::EInOutError::From(nrf::ErrnoError(ENOSPC)).what(), "Disk full");
    EXPECT_EQ(nrf::EInOutError::From(nrf::ErrnoError(ENOSPC)).Code(), 101);
    EXPECT_STREQ(nrf::EInOutError::From(nrf::ErrnoError(EACCES)).what(), "File access denied");
    // From is given no access here and words ENOENT as a write does; a read would say "File not
    // found".
    EXPECT_STREQ(nrf::EInOutError::From(nrf::ErrnoError(ENOENT)).what(), "Invalid filename");
    EXPECT_STREQ(nrf::EInOutError::From(nrf::ErrnoError(EMFILE)).what(), "Too many open files");
}
#endif  // _WIN32

// One number, two meanings: 5 is ERROR_ACCESS_DENIED from the Win32 calls
// but EIO from the POSIX ones (and 2 is a missing file either way). The
// code's category decides, on every system.
TEST(InOutCode, TheOriginOfACodeDecidesItsMessage) {
    // A full disk shows the difference well: Windows code 112 stays 112 and gets the numbered
    // text, while ENOSPC becomes 101, "Disk full".
    const struct {
        std::error_code err;
        int writeCode;
        std::string message;
    } table[] = {
        {nrf::WindowsError(5), 5, "File access denied"},
        {nrf::ErrnoError(EIO), EIO, "I/O error " + std::to_string(EIO)},
        {nrf::WindowsError(3), 3, "Invalid filename"},
        {nrf::WindowsError(32), 32, "I/O error 32"},
        {nrf::WindowsError(112), 112, "I/O error 112"},
        {nrf::ErrnoError(ENOSPC), 101, "Disk full"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(nrf::InOutCode(row.err, TFileAccess::Write), row.writeCode) << row.err;
        EXPECT_EQ(nrf::EInOutError::From(row.err).what(), row.message) << row.err;
    }
}

// What callers ask of a code, whichever system gave it.
TEST(ErrorCodes, ConditionsHoldForBothOrigins) {
    // Comparing a code with one of these conditions asks the code's category, so callers need a
    // single test for both number systems.
    EXPECT_EQ(nrf::ErrnoError(ENOENT), nrf::kNoSuchFile);
    EXPECT_EQ(nrf::WindowsError(2), nrf::kNoSuchFile);  // ERROR_FILE_NOT_FOUND
    EXPECT_NE(nrf::WindowsError(3), nrf::kNoSuchFile);  // a missing folder: no file a save can create
    EXPECT_EQ(nrf::ErrnoError(EFBIG), nrf::kFileTooLarge);
    EXPECT_EQ(nrf::WindowsError(223), nrf::kFileTooLarge);  // ERROR_FILE_TOO_LARGE
    EXPECT_EQ(nrf::ErrnoError(ENOMEM), nrf::kOutOfMemory);
    EXPECT_EQ(nrf::WindowsError(8), nrf::kOutOfMemory);  // ERROR_NOT_ENOUGH_MEMORY
    // Two error codes are equal only if number and category both match, so 5 differs from 5 here.
    EXPECT_NE(nrf::WindowsError(5), nrf::ErrnoError(5));
    // Zero means no error in both categories, and such a code converts to false.
    EXPECT_FALSE(nrf::ErrnoError(0));
    EXPECT_FALSE(nrf::WindowsError(0));
    EXPECT_STREQ(nrf::WindowsError(5).category().name(), "windows");
}

TEST(EIniWriteError, NamesTheFile) {
    const nrf::EIniWriteError e("/tmp/a b/radio.nrf", nrf::ErrnoError(EROFS));
    EXPECT_STREQ(e.what(), "Unable to write to /tmp/a b/radio.nrf");
    EXPECT_EQ(e.FileName(), "/tmp/a b/radio.nrf");
    EXPECT_EQ(e.SystemError(), nrf::ErrnoError(EROFS));
    // With no cause given, the stored code is the default one, which tests as false.
    EXPECT_EQ(nrf::EIniWriteError("x.nrf").SystemError(), std::error_code());
}

#ifndef _WIN32
TEST(ELoadError, Wording) {
    // CannotRead words the error as a read, so ENOENT gives "File not found" here.
    EXPECT_STREQ(nrf::ELoadError::CannotRead("/d/r.nrf", nrf::ErrnoError(ENOENT)).what(),
                 "/d/r.nrf: File not found");
    EXPECT_STREQ(nrf::ELoadError::CannotRead("/d/r.nrf", nrf::ErrnoError(EACCES)).what(),
                 "/d/r.nrf: File access denied");
    EXPECT_STREQ(nrf::ELoadError::CannotRead("/d/r.nrf", nrf::ErrnoError(EISDIR)).what(),
                 "/d/r.nrf: Invalid filename");
    EXPECT_EQ(nrf::ELoadError::CannotRead("/d/r.nrf", nrf::ErrnoError(EIO)).what(),
              "/d/r.nrf: I/O error " + std::to_string(EIO));
    EXPECT_STREQ(nrf::ELoadError::NotAConfiguration("/d/nRF2401.h").what(),
                 "/d/nRF2401.h is not an nRF2401 configuration file");
    // Too large a file and lack of memory have sentences of their own in place of a numbered I/O
    // error.
    EXPECT_STREQ(nrf::ELoadError::CannotRead("/d/big.nrf", std::make_error_code(nrf::kFileTooLarge)).what(),
                 "/d/big.nrf is too large to be an nRF2401 configuration file");
    EXPECT_STREQ(nrf::ELoadError::CannotRead("/d/r.nrf", std::make_error_code(nrf::kOutOfMemory)).what(),
                 "/d/r.nrf: Out of memory");
}
#endif  // _WIN32

}  // namespace
