#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "files/FileErrors.h"

namespace {

using nrf::TFileAccess;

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

// The POSIX errno mapping; on Windows the codes pass unchanged
// (FileErrorsWin32Test.cpp).
#ifndef _WIN32
TEST(InOutCodeFromErrno, MapsBothWays) {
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
        EXPECT_EQ(nrf::InOutCodeFromErrno(row.err, TFileAccess::Read), row.readCode) << row.err;
        EXPECT_EQ(nrf::InOutCodeFromErrno(row.err, TFileAccess::Write), row.writeCode) << row.err;
        EXPECT_EQ(nrf::InOutCodeFromErrno(row.err), row.writeCode) << row.err;
    }
}

// An unmapped errno must not borrow the text of a table code that happens
// to have its number: EIO is 5 and EINTR 4 on Linux.
TEST(InOutCodeFromErrno, UnmappedErrnoKeepsItsOwnNumberInTheMessage) {
    for (const int err : {EIO, EINTR, EXDEV}) {
        const std::string expected = "I/O error " + std::to_string(err);
        EXPECT_EQ(nrf::InOutMessageFromErrno(err, TFileAccess::Write), expected);
        EXPECT_EQ(nrf::InOutMessageFromErrno(err, TFileAccess::Read), expected);
        const auto e = nrf::EInOutError::FromErrno(err);
        EXPECT_EQ(e.what(), expected);
        EXPECT_EQ(e.Code(), err);
    }
}

TEST(EInOutError, FromErrnoUsesTheTableForMappedErrors) {
    EXPECT_STREQ(nrf::EInOutError::FromErrno(ENOSPC).what(), "Disk full");
    EXPECT_EQ(nrf::EInOutError::FromErrno(ENOSPC).Code(), 101);
    EXPECT_STREQ(nrf::EInOutError::FromErrno(EACCES).what(), "File access denied");
    EXPECT_STREQ(nrf::EInOutError::FromErrno(ENOENT).what(), "Invalid filename");
    EXPECT_STREQ(nrf::EInOutError::FromErrno(EMFILE).what(), "Too many open files");
}
#endif  // _WIN32

TEST(EIniWriteError, NamesTheFile) {
    const nrf::EIniWriteError e("/tmp/a b/radio.nrf", EROFS);
    EXPECT_STREQ(e.what(), "Unable to write to /tmp/a b/radio.nrf");
    EXPECT_EQ(e.FileName(), "/tmp/a b/radio.nrf");
    EXPECT_EQ(e.Errno(), EROFS);
    EXPECT_EQ(nrf::EIniWriteError("x.nrf").Errno(), 0);
}

#ifndef _WIN32
TEST(ELoadError, Wording) {
    EXPECT_STREQ(nrf::ELoadError::CannotRead("/d/r.nrf", ENOENT).what(), "/d/r.nrf: File not found");
    EXPECT_STREQ(nrf::ELoadError::CannotRead("/d/r.nrf", EACCES).what(), "/d/r.nrf: File access denied");
    EXPECT_STREQ(nrf::ELoadError::CannotRead("/d/r.nrf", EISDIR).what(), "/d/r.nrf: Invalid filename");
    EXPECT_EQ(nrf::ELoadError::CannotRead("/d/r.nrf", EIO).what(),
              "/d/r.nrf: I/O error " + std::to_string(EIO));
    EXPECT_STREQ(nrf::ELoadError::NotAConfiguration("/d/nRF2401.h").what(),
                 "/d/nRF2401.h is not an nRF2401 configuration file");
    EXPECT_STREQ(nrf::ELoadError::CannotRead("/d/big.nrf", nrf::kFileTooLarge).what(),
                 "/d/big.nrf is too large to be an nRF2401 configuration file");
    EXPECT_STREQ(nrf::ELoadError::CannotRead("/d/r.nrf", nrf::kOutOfMemory).what(),
                 "/d/r.nrf: Out of memory");
}
#endif  // _WIN32

}  // namespace
