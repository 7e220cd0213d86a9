// A failed save leaves the old file whole and a failed load changes
// nothing, on the system calls of the build: one body for each test, the
// faults from the platform's table (tests/support/FileFaults*.cpp).
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Examples.h"
#include "FileFaults.h"
#include "TestSupport.h"
#include "files/ConfigFile.h"
#include "files/FileErrors.h"

namespace {

using nrf::TRadioSettings;
using nrf::test::CrLfLines;
using nrf::test::ReadBytes;
using nrf::test::TCallFault;
using nrf::test::TFaultInjector;
using nrf::test::TStep;
using nrf::test::TTempDir;
using nrf::test::WriteBytes;
using Names = std::set<std::string>;

// "{dir}" in a case's text stands for the scratch folder.
std::string InFolder(std::string text, const TTempDir& dir) {
    for (std::size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at))
        text.replace(at, 5, dir.Path());
    return text;
}

class SaveConfigurationFault : public ::testing::TestWithParam<TCallFault> {};

// The old file a failed save must leave: a whole configuration file with a
// section of its own, and a short one (what a save keeps of it differs).
TEST_P(SaveConfigurationFault, OldFileWholeAndNoTemporaryFile) {
    const std::string olds[] = {CrLfLines(nrf::test::DefaultConfigurationLines()) + "[Mine]\r\nx=1\r\n",
                                "[RXChannel 1]\r\nPayload length=1\r\n[Mine]\r\nx=1\r\n"};
    for (const std::string& old : olds) {
        TTempDir dir;
        const std::string path = dir / "radio.nrf";
        WriteBytes(path, old);

        TFaultInjector injector(GetParam().step, GetParam().err);
        try {
            nrf::SaveConfiguration(nrf::test::FullExampleSettings(), path);
            ADD_FAILURE() << "no error";
        } catch (const nrf::EIniWriteError& e) {
            EXPECT_EQ(e.what(), "Unable to write to " + path);
            EXPECT_EQ(e.SystemError(), nrf::test::SystemErrorOf(GetParam().err));
        }
        EXPECT_GT(injector.Hits(), 0) << "fault never reached";
        EXPECT_EQ(ReadBytes(path), old);
        EXPECT_EQ(dir.Entries(), Names{"radio.nrf"});
    }
}

INSTANTIATE_TEST_SUITE_P(EachStep, SaveConfigurationFault, ::testing::ValuesIn(nrf::test::SaveFaults()),
                         [](const auto& row) {
                             return nrf::test::FaultName(row.param.step, row.param.err, "existing");
                         });

TEST(SaveConfiguration, NewFileFaultsCreateNothing) {
    for (const TStep step : nrf::test::NewFileSave().steps) {
        TTempDir dir;
        TFaultInjector injector(step, nrf::test::NewFileSave().err);
        EXPECT_THROW(nrf::SaveConfiguration(TRadioSettings{}, dir / "new.nrf"), nrf::EIniWriteError)
            << nrf::test::StepName(step);
        EXPECT_GT(injector.Hits(), 0);
        EXPECT_EQ(dir.Entries(), Names{}) << nrf::test::StepName(step);
    }
}

TEST(LoadConfiguration, FileThatCannotBeReadChangesNothing) {
    TTempDir dir;
    WriteBytes(dir / "locked.nrf",
               CrLfLines(nrf::test::DefaultConfigurationLines()) + "[CRC]\r\nCRCOnOff=1\r\n");
    // A missing file and a folder fail alike on both platforms; the
    // platform's table adds its own cases.
    std::vector<nrf::test::TLoadFault> cases{
        {"{dir}/missing.nrf", TStep::OpenRead, 0, "{dir}/missing.nrf: File not found"},
        {"{dir}", TStep::OpenRead, 0, "{dir}: Invalid filename"}};
    cases.insert(cases.end(), nrf::test::LoadFaults().begin(), nrf::test::LoadFaults().end());
    for (const nrf::test::TLoadFault& c : cases) {
        const std::string path = InFolder(c.path, dir);
        std::optional<TFaultInjector> injector;
        if (c.err != 0) injector.emplace(c.step, c.err);
        TRadioSettings s = nrf::test::FullExampleSettings();
        try {
            nrf::LoadConfiguration(path, s);
            ADD_FAILURE() << path;
        } catch (const nrf::ELoadError& e) {
            EXPECT_EQ(e.what(), InFolder(c.message, dir));
        }
        EXPECT_EQ(s, nrf::test::FullExampleSettings()) << path;
    }
}

}  // namespace
