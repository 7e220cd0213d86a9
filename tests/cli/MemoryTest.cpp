// nrf2401 out of memory: the message names the file or the input.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "CliRun.h"
#include "TestAllocator.h"
#include "TestSupport.h"
#include "cli/Nrf2401.h"

namespace {

using nrf::test::TTempDir;
using nrf::test::WriteBytes;

TEST(OutOfMemory, NamesTheFileOrTheInput) {
    TTempDir dir;
    const std::string path = dir / "radio.nrf";
    WriteBytes(path, std::string(200 * 1024, '\n') + "[RF]\r\n");
    // The streams are made first: only the tool's own requests are refused.
    std::istringstream blanks(std::string(200 * 1024, ' '));
    std::istringstream none;
    std::ostringstream out;
    std::ostringstream wordErr;
    std::ostringstream decodeErr;
    int word = 0;
    int decode = 0;
    {
        nrf::test::TRefuseLargeAllocations refuse(64 * 1024);
        word = nrf::cli::RunNrf2401({"word", path}, none, out, wordErr);
        decode = nrf::cli::RunNrf2401({"decode", "-"}, blanks, out, decodeErr);
    }
    EXPECT_EQ(word, 1);
    EXPECT_EQ(wordErr.str(), "nrf2401: error: " + path + ": Out of memory\n");
    EXPECT_EQ(decode, 1);
    EXPECT_EQ(decodeErr.str(), "nrf2401: error: <stdin>: Out of memory\n");
}

}  // namespace
