// Every command that writes a file, with each system call of the write made
// to fail in turn: exit status 1, the system's message on standard error,
// the old file byte for byte as it was and no temporary file left behind.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CliRun.h"
#include "Examples.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "WriteFaults.h"

namespace {

using nrf::test::Nrf2401;
using nrf::test::ReadBytes;
using nrf::test::TFaultInjector;
using nrf::test::TTempDir;
using nrf::test::TWriteFault;
using nrf::test::WriteBytes;
using Names = std::set<std::string>;

// What each command leaves there when it works differs from this, so an
// unchanged file means the write did not land. A configuration file of a
// sort, as new, set and decode write into nothing else.
const std::string kOld = "[Mine]\r\nkept=1\r\n[Radio Direction]\r\nRX=1\r\n";

// What set reads from standard input: the defaults.
const std::string kInput = nrf::test::CrLfLines(nrf::test::DefaultConfigurationLines());

struct WriteCommand {
    const char* name;
    const char* target;  // file name in the scratch folder
    std::vector<std::string> (*args)(const std::string& output);
    bool includeFile;        // else a configuration file, whose save names the file only
    std::string input = {};  // standard input
    std::string old = kOld;  // the existing target's content

    std::string ExpectedErr(const TWriteFault& fault, const std::string& output) const {
        const std::string reason = fault.reason.empty() ? "" : " (" + fault.reason + ")";
        return "nrf2401: error: " +
               (includeFile ? output + ": " + fault.message + (fault.coarse ? reason : "")
                            : "Unable to write to " + output + reason) +
               "\n";
    }
};

void PrintTo(const WriteCommand& c, std::ostream* os) {
    *os << c.name;
}

const WriteCommand kCommands[] = {
    {"header",
     "nRF2401.h",
     [](const std::string& output) {
         return std::vector<std::string>{"header", "--rf-channel", "2", "-o", output};
     },
     // An old header: a configuration file is refused before anything is written.
     true,
     {},
     "/* the old header */\r\n"},
    {"new", "radio.nrf",
     [](const std::string& output) {
         return std::vector<std::string>{"new", "--direction", "tx", "-o", output};
     },
     false},
    {"decode", "decoded.nrf",
     [](const std::string& output) {
         return std::vector<std::string>{"decode", "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05", "-o",
                                         output};
     },
     false},
    {"set", "changed.nrf",
     [](const std::string& output) {
         return std::vector<std::string>{"set", "-", "--rf-channel", "9", "-o", output};
     },
     false, kInput},
};

using FaultCase = std::tuple<TWriteFault, bool>;  // the fault, and whether the target exists

class CommandWriteFault : public ::testing::TestWithParam<std::tuple<WriteCommand, FaultCase>> {};

TEST_P(CommandWriteFault, FailsWithTheSystemsMessageAndKeepsTheOldFile) {
    const auto& [command, faultCase] = GetParam();
    const auto& [fault, existing] = faultCase;
    TTempDir dir;
    const std::string output = dir / command.target;
    if (existing) WriteBytes(output, command.old);
    const Names before = dir.Entries();
    const std::vector<std::string> args = command.args(output);
    {
        TFaultInjector injector(fault.step, fault.err);
        const auto run = Nrf2401(args, command.input);
        EXPECT_GT(injector.Hits(), 0) << "fault never reached";
        EXPECT_EQ(run.Code, 1);
        EXPECT_EQ(run.Err, command.ExpectedErr(fault, output));
        EXPECT_EQ(run.Out, "");
    }
    EXPECT_EQ(dir.Entries(), before);
    if (existing) {
        EXPECT_EQ(ReadBytes(output), command.old);
    }

    // The same command without the fault writes the file: the fault alone
    // kept it from landing.
    const auto again = Nrf2401(args, command.input);
    EXPECT_EQ(again.Code, 0) << again.Err;
    EXPECT_EQ(dir.Entries(), Names{command.target});
    EXPECT_NE(ReadBytes(output), command.old);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, CommandWriteFault,
    ::testing::Combine(::testing::ValuesIn(kCommands),
                       ::testing::ValuesIn(nrf::test::ForNewAndExistingFile(nrf::test::WriteFaults()))),
    [](const auto& row) {
        const FaultCase& faultCase = std::get<1>(row.param);
        return std::string(std::get<0>(row.param).name) + "_" +
               nrf::test::WriteFaultName(std::get<0>(faultCase), std::get<1>(faultCase));
    });

// set without -o changes its file in place: the same faults leave it whole.
class SetInPlaceWriteFault : public ::testing::TestWithParam<TWriteFault> {};

TEST_P(SetInPlaceWriteFault, KeepsTheFile) {
    TTempDir dir;
    const std::string file = dir / "radio.nrf";
    ASSERT_EQ(Nrf2401({"new", "-o", file, "--rf-channel", "9"}).Code, 0);
    const std::string old = nrf::test::ReadBytes(file);
    const Names before = dir.Entries();
    {
        TFaultInjector injector(GetParam().step, GetParam().err);
        const auto run = Nrf2401({"set", file, "--rf-channel", "10"});
        EXPECT_GT(injector.Hits(), 0) << "fault never reached";
        EXPECT_EQ(run.Code, 1);
        const std::string reason = GetParam().reason.empty() ? "" : " (" + GetParam().reason + ")";
        EXPECT_EQ(run.Err, "nrf2401: error: Unable to write to " + file + reason + "\n");
    }
    EXPECT_EQ(dir.Entries(), before);
    EXPECT_EQ(nrf::test::ReadBytes(file), old);
}

INSTANTIATE_TEST_SUITE_P(EachStep, SetInPlaceWriteFault, ::testing::ValuesIn(nrf::test::WriteFaults()),
                         [](const auto& row) { return nrf::test::WriteFaultName(row.param, true); });

}  // namespace
