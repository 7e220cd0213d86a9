// The browser's file operations: the same refusals and texts as the
// desktop's files, with downloads in place of writes.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "files/IncludeFile.h"
#include "web/WebFiles.h"
#include "word/SettingTable.h"

namespace {

using nrf::TRadioSettings;
using nrf::web::TWebFiles;

// One download as the callback received it, copied so that a test can inspect it after the save
// returns.
struct TDownloaded {
    std::string Name;
    std::string Bytes;
};

// Each test gets a new fixture, so no offered file, opened name or download carries over from one
// test to the next.
class WebFiles : public testing::Test {
protected:
    std::vector<TDownloaded> downloads;
    // The callback captures this and appends to downloads, which is declared first so that it is
    // built before files and destroyed after it.
    TWebFiles files{[this](const std::string& name, const std::string& bytes) { Keep(name, bytes); }};
    void Keep(const std::string& name, const std::string& bytes) { downloads.push_back({name, bytes}); }
};

// A file with more than the window's keys, and an RF channel of 7.
std::string MixedFile() {
    // The foreign lines stand in front of the window's keys, so a test can look for them at the
    // very start of a saved file.
    TRadioSettings settings;
    settings.SetText(nrf::TSettingId::RFChannel, "7");
    return "; a comment\r\n[Other]\r\nkey=1\r\n" + nrf::ConfigurationText(settings);
}

// Follows the full order of calls: Offer hands over the bytes under a name, LoadConfiguration
// reads them by that name, and SaveConfiguration under the same name merges into the text that was
// opened.
TEST_F(WebFiles, OpenOverlaysAndSaveMergesIntoTheOpenedText) {
    const std::string opened = "[Keep me]\r\nx=y\r\n" + nrf::ConfigurationText(TRadioSettings{});
    files.Offer("radio.nrf", opened.size(), opened);
    TRadioSettings settings;
    settings.SetText(nrf::TSettingId::RFChannel, "9");
    files.LoadConfiguration("radio.nrf", settings);
    // The 9 set before loading must give way to the file's 0, which shows that the value came from
    // the file.
    EXPECT_EQ(settings.Text(nrf::TSettingId::RFChannel), "0");
    EXPECT_EQ(files.OpenedName(), "radio.nrf");

    settings.SetText(nrf::TSettingId::RFChannel, "2");
    files.SaveConfiguration(settings, "radio.nrf");
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].Name, "radio.nrf");
    // Passing the opened text as the second argument gives the merged result; the foreign section
    // checked next would be missing from a text built from the settings alone.
    EXPECT_EQ(downloads[0].Bytes, nrf::ConfigurationText(settings, opened));
    EXPECT_NE(downloads[0].Bytes.find("[Keep me]\r\nx=y\r\n"), std::string::npos);
}

// The window's Save writes every key, also one whose text already read as
// the value ("7" quoted, "007"): not the command-line set's merge.
TEST_F(WebFiles, SaveWritesEveryKeyAsTheWindowsSave) {
    // Both replacements rely on exact lengths: "RF Channel=0" is 12 characters, and the heading,
    // line break and "Payload length=0" make 31. Starting the second search at the heading ties it
    // to channel 1's key.
    std::string opened = nrf::ConfigurationText(TRadioSettings{}) + "[Notes]\r\nboard=rev B\r\n";
    opened.replace(opened.find("RF Channel=0"), 12, "RF Channel=\"7\"");
    opened.replace(opened.find("[RXChannel 1]\r\nPayload length=0"), 31,
                   "[RXChannel 1]\r\nPayload length=007");
    files.Offer("radio.nrf", opened.size(), opened);
    TRadioSettings settings;
    files.LoadConfiguration("radio.nrf", settings);
    // The quotes belong to the file's notation and not to the value, so the setting reads as a
    // bare 7.
    ASSERT_EQ(settings.Text(nrf::TSettingId::RFChannel), "7");

    files.SaveConfiguration(settings, "radio.nrf");
    ASSERT_EQ(downloads.size(), 1u);
    std::string expected = opened;
    nrf::WriteConfigurationKeys(settings, expected);
    EXPECT_EQ(downloads[0].Bytes, expected);
    // These checks do not depend on WriteConfigurationKeys, which also built the expected text:
    // "7" in quotes and 007 must both come out as a plain 7, and no quote may remain anywhere.
    EXPECT_NE(downloads[0].Bytes.find("RF Channel=7\r\n"), std::string::npos);
    EXPECT_NE(downloads[0].Bytes.find("Payload length=7\r\n"), std::string::npos);
    EXPECT_EQ(downloads[0].Bytes.find('"'), std::string::npos);
    EXPECT_NE(downloads[0].Bytes.find("[Notes]\r\nboard=rev B\r\n"), std::string::npos);
}

// A NUL in a value is part of the value: it reaches the settings whole, and
// a save writes it back where it was, nothing shifted.
TEST_F(WebFiles, ANulInAValueIsKept) {
    std::string opened = nrf::ConfigurationText(TRadioSettings{});
    // The explicit length of 14 (11 characters up to the equals sign, then 1, NUL and 2) keeps the
    // string from ending at the NUL. The literal is split because \0 followed directly by 2 would
    // be read as one octal escape.
    opened.replace(opened.find("RF Channel=0"), 12,
                   std::string("RF Channel=1\0"
                               "2",
                               14));
    files.Offer("nul.nrf", opened.size(), opened);
    TRadioSettings settings;
    files.LoadConfiguration("nul.nrf", settings);
    EXPECT_EQ(settings.Text(nrf::TSettingId::RFChannel), std::string("1\0"
                                                                     "2",
                                                                     3));
}

// A folder picked or dropped: the desktop's read of a folder fails with
// EISDIR, "radio: Invalid filename".
TEST_F(WebFiles, AnUnreadableItemIsRefusedWithTheDesktopsMessage) {
    // The error is only recorded here; it surfaces as ELoadError when the name is loaded.
    files.OfferUnreadable("radio", std::make_error_code(std::errc::is_a_directory));
    TRadioSettings settings;
    settings.SetText(nrf::TSettingId::RFChannel, "3");
    try {
        files.LoadConfiguration("radio", settings);
        FAIL() << "opened";
    } catch (const nrf::ELoadError& e) {
        EXPECT_EQ(std::string(e.what()), "radio: Invalid filename");
    }
    // The default channel is 0, so a 3 that is still there shows that the failed load neither
    // changed nor reset the settings.
    EXPECT_EQ(settings.Text(nrf::TSettingId::RFChannel), "3");
    EXPECT_EQ(files.OpenedName(), "");
    // The next file offered is read again.
    const std::string good = nrf::ConfigurationText(TRadioSettings{});
    // The same name is offered again, so the good bytes must replace the error recorded for it.
    files.Offer("radio", good.size(), good);
    files.LoadConfiguration("radio", settings);
    EXPECT_EQ(files.OpenedName(), "radio");
}

// The save dialog's name is the download's; another name than the opened
// file's is another file, a new one.
TEST_F(WebFiles, SaveUnderAnotherNameIsANewFile) {
    const std::string opened = "[Keep me]\r\nx=y\r\n" + nrf::ConfigurationText(TRadioSettings{});
    files.Offer("radio.nrf", opened.size(), opened);
    TRadioSettings settings;
    files.LoadConfiguration("radio.nrf", settings);
    files.SaveConfiguration(settings, "other.nrf");
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].Name, "other.nrf");
    // Expects the one-argument text, without [Keep me]: the opened text is merged only into a save
    // under its own name.
    EXPECT_EQ(downloads[0].Bytes, nrf::ConfigurationText(settings));
}

// Saving needs no earlier Offer or load. The folder part of the name is dropped, so dir/new.nrf is
// downloaded as new.nrf.
TEST_F(WebFiles, SaveWithoutAnOpenedFileIsANewFile) {
    files.SaveConfiguration(TRadioSettings{}, "dir/new.nrf");
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].Name, "new.nrf");
    EXPECT_EQ(downloads[0].Bytes, nrf::ConfigurationText(TRadioSettings{}));
}

// The same settings, byte text and count go to both sides, so the download must equal what
// IncludeFileText builds, byte for byte.
TEST_F(WebFiles, IncludeFileIsTheDesktopsText) {
    TRadioSettings settings;
    files.WriteIncludeFile("nRF2401.h", settings, "0x01\r\n", 1);
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].Name, "nRF2401.h");
    EXPECT_EQ(downloads[0].Bytes, nrf::IncludeFileText(settings, "0x01\r\n", 1));
}

// Size is kept apart from Bytes because Offer takes both, which lets a case declare a large file
// without supplying its content.
struct TRefusedFile {
    const char* Name;
    std::size_t Size;
    std::string Bytes;
    std::string Message;
};

void PrintTo(const TRefusedFile& file, std::ostream* os) {
    *os << file.Name << ": " << file.Size << " bytes";
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from WebFiles.
class RefusedFiles : public WebFiles, public testing::WithParamInterface<TRefusedFile> {};

// A refusal must leave no trace: the channel stays at the 3 set beforehand, and no opened name is
// recorded that a later save could merge into.
TEST_P(RefusedFiles, SettingsStayAsTheyWere) {
    const TRefusedFile& file = GetParam();
    files.Offer("bad.nrf", file.Size, file.Bytes);
    TRadioSettings settings;
    settings.SetText(nrf::TSettingId::RFChannel, "3");
    try {
        files.LoadConfiguration("bad.nrf", settings);
        FAIL() << "opened";
    } catch (const nrf::ELoadError& e) {
        EXPECT_EQ(std::string(e.what()), file.Message);
    }
    EXPECT_EQ(settings.Text(nrf::TSettingId::RFChannel), "3");
    EXPECT_EQ(files.OpenedName(), "");
}

// Both large cases declare one byte over the limit. The unread one has no bytes, so its size alone
// must decide, before the empty text could be called foreign. The read one starts with a section
// heading and is still refused as too large.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFiles,
    testing::Values(TRefusedFile{"Foreign", 12, "int main;\r\n",
                                 "bad.nrf is not an nRF2401 configuration file"},
                    TRefusedFile{"TooLargeUnread", nrf::kMaxConfigurationFileSize + 1, "",
                                 "bad.nrf is too large to be an nRF2401 configuration file"},
                    TRefusedFile{"TooLargeRead", nrf::kMaxConfigurationFileSize + 1,
                                 "[CRC]\r\n" + std::string(nrf::kMaxConfigurationFileSize, ' '),
                                 "bad.nrf is too large to be an nRF2401 configuration file"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WebFiles, ForeignSectionsAreKeptOnSave) {
    const std::string mixed = MixedFile();
    files.Offer("mixed.nrf", mixed.size(), mixed);
    TRadioSettings settings;
    files.LoadConfiguration("mixed.nrf", settings);
    EXPECT_EQ(settings.Text(nrf::TSettingId::RFChannel), "7");
    files.SaveConfiguration(settings, "mixed.nrf");
    ASSERT_EQ(downloads.size(), 1u);
    // rfind with position 0 can match only at the start, so this requires the comment and the
    // foreign section to remain the first lines, unchanged.
    EXPECT_EQ(downloads[0].Bytes.rfind("; a comment\r\n[Other]\r\nkey=1\r\n", 0), 0u);
}

}  // namespace
