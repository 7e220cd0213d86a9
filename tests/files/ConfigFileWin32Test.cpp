// The configuration file on the Win32 back end: a failed save leaves the
// old file whole, a file that cannot be read changes nothing, with Windows'
// error codes behind the messages.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "Examples.h"
#include "TestSupport.h"
#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "files/FileSystem.h"
#include "files/PathsWin32.h"

namespace {

using nrf::TRadioSettings;
using nrf::test::ReadBytes;
using nrf::test::TFaultInjector;
using nrf::test::TStep;
using nrf::test::TTempDir;
using nrf::test::WriteBytes;
using Names = std::set<std::string>;

// One row of the fault table: the step that is made to fail and the Windows error code it fails
// with.
struct WriteFault {
    TStep step;
    DWORD err;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WriteFault. Without it a failed row is printed as raw bytes.
void PrintTo(const WriteFault& f, std::ostream* os) {
    *os << nrf::test::StepName(f.step) << " fails with " << f.err;
}

class SaveConfigurationFault : public ::testing::TestWithParam<WriteFault> {};

TEST_P(SaveConfigurationFault, OldFileWholeAndNoTemporaryFile) {
    TTempDir dir;
    const std::string path = dir / "radio.nrf";
    // The old text has a section that a save writes itself and one that it must carry over, so
    // both a partial rewrite and a lost foreign section show up in the byte comparison.
    const std::string old = "[RXChannel 1]\r\nPayload length=1\r\n[Mine]\r\nx=1\r\n";
    WriteBytes(path, old);

    TFaultInjector injector(GetParam().step, static_cast<int>(GetParam().err));
    try {
        nrf::SaveConfiguration(nrf::test::FullExampleSettings(), path);
        ADD_FAILURE() << "no error";
    } catch (const nrf::EIniWriteError& e) {
        // The message names the path the caller gave, not a temporary file, whichever step failed.
        EXPECT_EQ(e.what(), "Unable to write to " + path);
        // The code has to be the one from the failed step, even if cleanup makes further system
        // calls before the exception leaves.
        EXPECT_EQ(e.SystemError(), nrf::WindowsError(GetParam().err));
    }
    // Shows that the save got as far as the chosen step, so the error above was not caused by
    // something earlier.
    EXPECT_GT(injector.Hits(), 0) << "fault never reached";
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(dir.Entries(), Names{"radio.nrf"});
}

// The read steps belong here because a save takes over the old file's other keys: if it went on
// after a failed read, it would write a file without them.
INSTANTIATE_TEST_SUITE_P(
    EachStep, SaveConfigurationFault,
    ::testing::Values(WriteFault{TStep::OpenRead, ERROR_ACCESS_DENIED},  // cannot be read
                      WriteFault{TStep::OpenRead, ERROR_SHARING_VIOLATION},
                      WriteFault{TStep::Read, ERROR_IO_DEVICE},
                      WriteFault{TStep::GetAttributes, ERROR_BAD_NETPATH},
                      WriteFault{TStep::OpenExisting, ERROR_ACCESS_DENIED},
                      WriteFault{TStep::OpenExisting, ERROR_SHARING_VIOLATION},
                      WriteFault{TStep::CreateNew, ERROR_ACCESS_DENIED},
                      WriteFault{TStep::Write, ERROR_DISK_FULL}, WriteFault{TStep::Flush, ERROR_DISK_FULL},
                      WriteFault{TStep::Close, ERROR_NETNAME_DELETED},
                      WriteFault{TStep::Move, ERROR_SHARING_VIOLATION}),
    [](const auto& row) {
        // GoogleTest needs a unique name for each row. The step alone is not enough, since
        // OpenRead and OpenExisting appear with two codes each.
        return nrf::test::FaultName(row.param.step, static_cast<int>(row.param.err), "existing");
    });

TEST(SaveConfiguration, NewFileFaultsCreateNothing) {
    // These steps are reached even when there is no old file, which the Hits check confirms for
    // each.
    for (const TStep step : {TStep::CreateNew, TStep::Write, TStep::Flush, TStep::Close, TStep::Move}) {
        // A fresh folder per step, so that a file left by one step cannot be blamed on the next.
        TTempDir dir;
        TFaultInjector injector(step, ERROR_DISK_FULL);
        EXPECT_THROW(nrf::SaveConfiguration(TRadioSettings{}, dir / "new.nrf"), nrf::EIniWriteError)
            << nrf::test::StepName(step);
        EXPECT_GT(injector.Hits(), 0);
        EXPECT_EQ(dir.Entries(), Names{}) << nrf::test::StepName(step);
    }
}

// A save keeps the other sections and keys of the file it replaces, also
// when the file is hidden: a hidden file cannot be opened for a rewrite
// without FILE_ATTRIBUTE_HIDDEN, but a replacement is a new file.
TEST(SaveConfiguration, ReplacesAHiddenFileAndKeepsItsOwnKeys) {
    TTempDir dir;
    const std::string path = dir / "radio.nrf";
    WriteBytes(path, "[Mine]\r\nkept=1\r\n");
    std::wstring wide;
    ASSERT_TRUE(nrf::win32::Utf8ToWide(path, wide));
    (void)::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN);
    nrf::SaveConfiguration(TRadioSettings{}, path);
    const std::string text = ReadBytes(path);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the kept section comes first, with its key, and the saved sections follow.
    EXPECT_EQ(text.rfind("[Mine]\r\nkept=1\r\n[RXChannel 1]\r\n", 0), 0u) << text;
}

TEST(LoadConfiguration, FileThatCannotBeReadChangesNothing) {
    TTempDir dir;
    // The file itself is readable. Only the injected fault stops the load in the rows that use it.
    WriteBytes(dir / "locked.nrf", "[CRC]\r\nCRCOnOff=1\r\n");
    const struct {
        std::string path;
        TStep step;  // injected when err is not 0
        DWORD err;
        // Some codes have their own text, others show the number: ERROR_SHARING_VIOLATION gives
        // "I/O error 32" and ERROR_IO_DEVICE gives "I/O error 1117".
        std::string message;
    } cases[] = {
        {dir / "missing.nrf", TStep::OpenRead, 0, dir / "missing.nrf: File not found"},
        // Windows says "path not found" for a missing folder, which is 3.
        {dir / "no/such/folder.nrf", TStep::OpenRead, 0, dir / "no/such/folder.nrf: Invalid filename"},
        {dir.Path(), TStep::OpenRead, 0, dir.Path() + ": Invalid filename"},
        {"NUL", TStep::OpenRead, 0, "NUL: Invalid filename"},
        {dir / "locked.nrf", TStep::OpenRead, ERROR_ACCESS_DENIED, dir / "locked.nrf: File access denied"},
        {dir / "locked.nrf", TStep::OpenRead, ERROR_SHARING_VIOLATION, dir / "locked.nrf: I/O error 32"},
        {dir / "locked.nrf", TStep::OpenRead, ERROR_TOO_MANY_OPEN_FILES,
         dir / "locked.nrf: Too many open files"},
        {dir / "locked.nrf", TStep::Read, ERROR_IO_DEVICE, dir / "locked.nrf: I/O error 1117"},
    };
    for (const auto& c : cases) {
        // Stays empty for rows with err 0, where the error comes from Windows itself. Otherwise
        // the fault lasts until the end of this pass and does not reach the next row.
        std::optional<TFaultInjector> injector;
        if (c.err != 0) injector.emplace(c.step, static_cast<int>(c.err));
        // Starts from filled settings, not defaults, so that a load which resets the fields before
        // it fails is caught by the comparison below.
        TRadioSettings s = nrf::test::FullExampleSettings();
        try {
            nrf::LoadConfiguration(c.path, s);
            ADD_FAILURE() << c.path;
        } catch (const nrf::ELoadError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(s, nrf::test::FullExampleSettings()) << c.path;
    }
}

}  // namespace
