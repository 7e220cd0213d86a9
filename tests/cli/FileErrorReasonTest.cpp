// nrf2401 adds the system's reason after a file error whose text stands for
// several failures ("Invalid filename" for a folder, a missing folder, a
// file where a folder should be), and after "Unable to write to", which
// names no cause at all. A text that says it all gets nothing. The window's
// boxes keep the bare texts (tests/ui).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "FaultInjector.h"
#include "TempDir.h"
#include "TestSupport.h"

namespace {

using nrf::test::Nrf2401;
using nrf::test::TFaultInjector;
using nrf::test::TStep;
using nrf::test::TTempDir;

struct TReasonCase {
    const char* name;
    std::vector<std::string> args;   // "{dir}" is the scratch folder
    std::string err;                 // "{dir}" likewise
    std::optional<TStep> step = {};  // a call made to fail, and its errno
    int errno_ = 0;
};

std::string Expand(std::string text, const std::string& dir) {
    for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir);
    return text;
}

void PrintTo(const TReasonCase& c, std::ostream* os) {
    *os << c.name;
}

class FileErrorReason : public ::testing::TestWithParam<TReasonCase> {};

TEST_P(FileErrorReason, FollowsACoarseText) {
    const TReasonCase& c = GetParam();
    TTempDir dir;
    nrf::test::WriteBytes(dir / "plain", "x");
    nrf::test::WriteBytes(dir / "old.nrf", "");
    nrf::test::WriteBytes(dir / "old.h", "");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(Expand(a, dir.Path()));
    std::optional<TFaultInjector> injector;
    if (c.step) injector.emplace(*c.step, c.errno_);
    const auto run = Nrf2401(args);
    EXPECT_EQ(run.Code, 1);
    EXPECT_EQ(run.Err, Expand(c.err, dir.Path()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileErrorReason,
    ::testing::Values(
        // A folder given as the file.
        TReasonCase{
            "ReadAFolder", {"word", "{dir}"}, "nrf2401: error: {dir}: Invalid filename (is a directory)\n"},
        TReasonCase{"SaveOntoAFolder",
                    {"new", "-o", "{dir}"},
                    "nrf2401: error: Unable to write to {dir} (is a directory)\n"},
        TReasonCase{"HeaderOntoAFolder",
                    {"header", "-o", "{dir}"},
                    "nrf2401: error: {dir}: Invalid filename (is a directory)\n"},
        // A named pipe or a device given as the file: what the node is,
        // not the "invalid argument" that no system call gave.
        TReasonCase{"ReadAPipe",
                    {"word", "{dir}/pipe"},
                    "nrf2401: error: {dir}/pipe: Invalid filename (is a named pipe)\n"},
        TReasonCase{"SetAPipe",
                    {"set", "{dir}/pipe", "--rf-channel", "3"},
                    "nrf2401: error: {dir}/pipe: Invalid filename (is a named pipe)\n"},
        TReasonCase{"SaveOntoAPipe",
                    {"new", "-o", "{dir}/pipe"},
                    "nrf2401: error: Unable to write to {dir}/pipe (is a named pipe)\n"},
        TReasonCase{"HeaderOntoAPipe",
                    {"header", "-o", "{dir}/pipe"},
                    "nrf2401: error: {dir}/pipe: Invalid filename (is a named pipe)\n"},
        TReasonCase{"PortableHeaderOntoAPipe",
                    {"header", "--style", "portable", "-o", "{dir}/pipe"},
                    "nrf2401: error: {dir}/pipe: Invalid filename (is a named pipe)\n"},
        TReasonCase{"ReadADevice",
                    {"check", "/dev/zero"},
                    "nrf2401: error: /dev/zero: Invalid filename (is a device)\n"},
        TReasonCase{"SaveOntoADevice",
                    {"decode", "-o", "/dev/null", "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05"},
                    "nrf2401: error: Unable to write to /dev/null (is a device)\n"},
        // A missing folder: reading says "File not found" and nothing more.
        TReasonCase{"ReadInAMissingFolder",
                    {"word", "{dir}/none/r.nrf"},
                    "nrf2401: error: {dir}/none/r.nrf: File not found\n"},
        TReasonCase{"SaveInAMissingFolder",
                    {"new", "-o", "{dir}/none/r.nrf"},
                    "nrf2401: error: Unable to write to {dir}/none/r.nrf (no such file or directory)\n"},
        TReasonCase{"HeaderInAMissingFolder",
                    {"header", "-o", "{dir}/none/r.h"},
                    "nrf2401: error: {dir}/none/r.h: Invalid filename (no such file or directory)\n"},
        // A file where a folder should be.
        TReasonCase{"ReadBelowAFile",
                    {"word", "{dir}/plain/r.nrf"},
                    "nrf2401: error: {dir}/plain/r.nrf: Invalid filename (not a directory)\n"},
        TReasonCase{"SaveBelowAFile",
                    {"new", "-o", "{dir}/plain/r.nrf"},
                    "nrf2401: error: Unable to write to {dir}/plain/r.nrf (not a directory)\n"},
        TReasonCase{"HeaderBelowAFile",
                    {"header", "-o", "{dir}/plain/r.h"},
                    "nrf2401: error: {dir}/plain/r.h: Invalid filename (not a directory)\n"},
        // Read-only: a file, and a file system.
        TReasonCase{"SaveOntoAReadOnlyFile",
                    {"new", "-o", "{dir}/old.nrf"},
                    "nrf2401: error: Unable to write to {dir}/old.nrf (permission denied)\n",
                    TStep::Access,
                    EACCES},
        TReasonCase{"HeaderOntoAReadOnlyFile",
                    {"header", "-o", "{dir}/old.h"},
                    "nrf2401: error: {dir}/old.h: File access denied (permission denied)\n",
                    TStep::Access,
                    EACCES},
        TReasonCase{"HeaderOnAReadOnlyFileSystem",
                    {"header", "--style", "portable", "-o", "{dir}/old.h"},
                    "nrf2401: error: {dir}/old.h: File access denied (read-only file system)\n",
                    TStep::Access,
                    EROFS},
        TReasonCase{"ReadAnUnreadableFile",
                    {"word", "{dir}/old.nrf"},
                    "nrf2401: error: {dir}/old.nrf: File access denied (permission denied)\n",
                    TStep::OpenRead,
                    EACCES},
        // Texts that say it all, and a number that names its one errno.
        TReasonCase{"ReadAMissingFile",
                    {"word", "{dir}/none.nrf"},
                    "nrf2401: error: {dir}/none.nrf: File not found\n"},
        TReasonCase{"HeaderWithTooManyFilesOpen",
                    {"header", "-o", "{dir}/new.h"},
                    "nrf2401: error: {dir}/new.h: Too many open files\n",
                    TStep::OpenCreate,
                    EMFILE},
        TReasonCase{"HeaderOnAFailingDisk",
                    {"header", "-o", "{dir}/new.h"},
                    "nrf2401: error: {dir}/new.h: I/O error " + std::to_string(EIO) + "\n",
                    TStep::Fsync,
                    EIO}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
