// The window's behaviour without a toolkit: the presenter driven through a
// fake view (the controls of the description) and a fake platform (boxes
// and dialogs answered at once), as the user and the platform drive it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Examples.h"
#include "FakePlatform.h"
#include "FakeView.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "WindowTexts.h"
#include "form/FormPresenter.h"
#include "word/Errors.h"

using namespace nrf::form;
using namespace nrf::form::test;
using nrf::TRadioSettings;
using nrf::test::TTempDir;

namespace {

// The constructor hands this text to the presenter, and WebsiteAndExit expects the platform to
// receive exactly the same text back.
const std::string kUrl = "https://example.org/nrf2401-config";

// "title|text" for compact comparisons of the boxes shown.
std::vector<std::string> BoxList(const std::vector<TShownBox>& boxes) {
    // Joining title and text into one string lets a single EXPECT_EQ check the number, the order
    // and the wording of the boxes, and a failure prints both lists.
    std::vector<std::string> list;
    for (const TShownBox& box : boxes) list.push_back(box.Title + '|' + box.Text);
    return list;
}

// Payload, Width and Channel give the boxes of the range checks in the form BoxList produces, so
// the expected lists below can be built from them.
std::string Payload() {
    return kCheckTitle + "|Payload length is out of range !";
}
std::string Width() {
    return kCheckTitle + "|Address Width is out of range !";
}
std::string Channel() {
    return kCheckTitle + "|RF Channel is out of range !";
}
// A path as the dialogs' folder check names it: with the system's separators.
std::string Native(std::string path) {
#ifdef _WIN32
    // The path is taken by value, so the separators are changed in a private copy; on other
    // systems the text goes back as it came.
    for (char& c : path)
        if (c == '/') c = '\\';
#endif
    return path;
}

// The box for text that is no number. The text is the whole content of the field at that moment,
// for example "0x" after the second key of "0x7D".
std::string Conversion(const std::string& text) {
    return kErrorTitle + "|'" + text + "' is not a valid integer value.";
}

// GoogleTest builds a fresh fixture for each test, so texts, boxes, remembered file names and the
// temporary folder do not carry over. A test changes the view or queues answers in the platform,
// calls the presenter, then reads the result from all three.
class FormPresenter : public testing::Test {
protected:
    FormPresenter() : presenter(view, platform, "1.0.0.0", kUrl) {
        // View and presenter need each other: the presenter is constructed with the view, so the
        // view can be told of the presenter only afterwards. Without this link, typing or leaving
        // a field would not reach the checks.
        view.Attach(&presenter);
        presenter.Start();
    }

    // Members are initialised in the order they are declared, whatever the initialiser list says.
    // The view and the platform must stay above the presenter, which is constructed from them, and
    // they are then also destroyed after it.
    TFakeView view;
    TFakePlatform platform;
    TFormPresenter presenter;
    TTempDir dir;
};

// ---- the design state and Generate code -----------------------------------

TEST_F(FormPresenter, StartsInTheDesignState) {
    EXPECT_EQ(view.Focused(), "RXChannel1PayloadLength");
    EXPECT_EQ(view.Selected(), "RXChannel1PayloadLength");
    EXPECT_EQ(view.Text("VersionInfo"), "1.0.0.0");
    EXPECT_EQ(presenter.ReadSettings(), TRadioSettings{});
    // Zero means that no word was generated yet: the default settings themselves give 1, as the
    // "defaults" case of GenerateCode shows.
    EXPECT_EQ(presenter.ChannelByte(), 0);
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(FormPresenter, ReadsAndShowsEverySettingThroughTheTable) {
    // The round trip goes through the controls: ShowSettings writes them and ReadSettings builds a
    // new value from them, so a setting missing in either direction shows up as a difference.
    const TRadioSettings full = nrf::test::FullExampleSettings();
    presenter.ShowSettings(full);
    platform.Boxes.clear();  // the channel-2 payload of 32 is beyond its check
    TRadioSettings expected = full;
    // The change check ran while the text was put in and replaced 32, one above the limit of 31,
    // with "0".
    expected.RXChannel2PayloadLength = "0";
    EXPECT_EQ(presenter.ReadSettings(), expected);
    EXPECT_TRUE(view.Checked("CommunicationModeDirectMode"));
    // A choice is shown by several controls, so the tests also look at the one that must be off,
    // not just at the one that must be on.
    EXPECT_FALSE(view.Checked("CommunicationModeShockburst"));
    EXPECT_TRUE(view.Checked("CommunicationModeTwoChannelReceiver"));
    EXPECT_TRUE(view.Checked("CRCOnOff"));
    EXPECT_TRUE(view.Checked("CRC16Bit"));
    EXPECT_FALSE(view.Checked("CRC8Bit"));
    EXPECT_TRUE(view.Checked("TX"));
    EXPECT_TRUE(view.Checked("CrystalFrequency20Mhz"));
    EXPECT_FALSE(view.Checked("CrystalFrequency16Mhz"));
    EXPECT_TRUE(view.Checked("OutputPower_10dBm"));
    EXPECT_TRUE(view.Checked("DataRate1"));
    EXPECT_EQ(view.Text("RXChannel2Address0"), "a1");
    EXPECT_EQ(view.Text("RXChannel1Address4"), "9A");
}

struct TGenerateCase {
    const char* name;
    const char* rfChannel;
    // A space and two hex digits per byte, 15 bytes in all. The leading space belongs to the
    // expected text.
    const char* byteCode;
    // In these cases it is the last byte of the word and equals twice the RF channel plus one:
    // channel 2 gives 5, and $7C, which is 124, gives 249 or F9.
    int channelByte;
};

// GoogleTest finds this overload by the type of its argument and uses it to name the parameter in
// failure messages; otherwise it would print the raw bytes of the struct.
void PrintTo(const TGenerateCase& c, std::ostream* os) {
    *os << c.name << ": RF channel \"" << c.rfChannel << '"';
}

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class GenerateCode : public FormPresenter, public testing::WithParamInterface<TGenerateCase> {};

TEST_P(GenerateCode, ShowsTheWord) {
    const TGenerateCase& c = GetParam();
    view.SetText("RFChannel", c.rfChannel);
    presenter.Run(TCommand::GenerateCode);
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_EQ(view.Text("ByteCode"), c.byteCode);
    std::string cArray;
    // Starts at 1 to skip the leading space and moves by 3, two digits and the next space. " 6F
    // 05" is read at 1 and 4 and becomes "0x6F, 0x05".
    for (std::size_t at = 1; at < std::string(c.byteCode).size(); at += 3)
        cArray += (cArray.empty() ? "0x" : ", 0x") + std::string(c.byteCode).substr(at, 2);
    EXPECT_EQ(view.Text("Memo2"), cArray + "\r\n");
    EXPECT_EQ(presenter.ChannelByte(), c.channelByte);
}

// The lambda turns the case name into part of the test name, so names must be unique and made of
// letters, digits and underscores. The structs hold bare pointers, so the strings behind them must
// live as long as the tests run.
INSTANTIATE_TEST_SUITE_P(Cases, GenerateCode,
                         testing::Values(TGenerateCase{"defaults", "0", kDefaultByteCode.c_str(), 1},
                                         TGenerateCase{"rf_channel_2", "2",
                                                       " 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05", 5},
                                         TGenerateCase{"rf_channel_hex_7C", "$7C",
                                                       " 00 00 00 00 00 00 00 00 00 00 00 00 00 6F F9", 249}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FormPresenter, GenerateCodeTwiceKeepsOneLine) {
    presenter.Run(TCommand::GenerateCode);
    presenter.Run(TCommand::GenerateCode);
    // The second run replaces the line in the memo. If it appended, the same array would stand
    // there twice.
    EXPECT_EQ(view.Text("Memo2"), kDefaultCArray + "\r\n");
}

struct TBadFieldCase {
    const char* name;
    const char* field;
    const char* text;
    // Only the text of the box; the test puts the error title in front.
    const char* message;
};

void PrintTo(const TBadFieldCase& c, std::ostream* os) {
    *os << c.name << ": " << c.field << " \"" << c.text << '"';
}

class GenerateCodeBadField : public FormPresenter, public testing::WithParamInterface<TBadFieldCase> {};

TEST_P(GenerateCodeBadField, ReportsAndKeepsTheBoxes) {
    const TBadFieldCase& c = GetParam();
    // Channel 2 leaves a word ending in 05 in the result boxes. Channel 0 would end in 01, so once
    // the field is set back below, a run that wrongly wrote its result could be told from one that
    // kept the old word.
    view.SetText("RFChannel", "2");
    presenter.GenerateCodeClick();
    view.SetText("RFChannel", "0");
    view.SetText(c.field, c.text);
    // Setting the bad text raised no box: an empty number field is not checked on change, and the
    // address fields have no check. The one box expected below therefore comes from Generate code.
    EXPECT_TRUE(platform.Boxes.empty());
    presenter.Run(TCommand::GenerateCode);
    EXPECT_EQ(BoxList(platform.Boxes), std::vector<std::string>{kErrorTitle + '|' + c.message});
    EXPECT_EQ(view.Text("ByteCode"), " 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05");
    EXPECT_TRUE(view.Text("Memo2").ends_with("0x05\r\n"));
    // The stored channel byte stays with the displayed word: a failed conversion changes neither.
    EXPECT_EQ(presenter.ChannelByte(), 5);
    EXPECT_EQ(view.Text(c.field), c.text);
}

// Address bytes are converted as hex with a "$" put in front, and the message shows that form: an
// empty address reads '$' and "G1" reads '$G1'. The other fields are reported as typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenerateCodeBadField,
    testing::Values(
        TBadFieldCase{"empty_rf_channel", "RFChannel", "", "'' is not a valid integer value."},
        TBadFieldCase{"empty_address", "RXChannel2Address3", "", "'$' is not a valid integer value."},
        TBadFieldCase{"bad_address", "RXChannel1Address0", "G1", "'$G1' is not a valid integer value."},
        TBadFieldCase{"empty_width", "AddressWidth", "", "'' is not a valid integer value."}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FormPresenter, LongBadTextIsElidedInTheBox) {
    // Over a million digits and a final x. The x makes the text invalid and also shows that the
    // end of the text survives the shortening.
    const std::string huge = std::string(1 << 20, '7') + 'x';
    view.SetText("RFChannel", huge);
    ASSERT_EQ(platform.Boxes.size(), 1u);
    // The box keeps the first 50 and the last 49 characters with an ellipsis between them, 100 in
    // all. Only the display is shortened; the field below still holds the whole text.
    EXPECT_EQ(platform.Boxes[0].Text, "'" + huge.substr(0, 50) + "\u2026" + huge.substr(huge.size() - 49) +
                                          "' is not a valid integer value.");
    EXPECT_EQ(view.Text("RFChannel"), huge);
    try {
        // Called directly, the click handler lets the conversion error out to its caller. Through
        // Run the same error ends as a box, as GenerateCodeBadField shows. The exception carries
        // the full text, not the shortened one.
        presenter.GenerateCodeClick();
        FAIL() << "no conversion error";
    } catch (const nrf::EConvertError& e) {
        EXPECT_EQ(e.Text().size(), huge.size());
        EXPECT_EQ(std::string(e.what()).size(), huge.size() + 31);
    }
}

// ---- the change and exit checks --------------------------------------------

struct TCheckCase {
    // One typing sequence with everything it must cause. The change check runs after each key, so
    // intermediate texts count too: "-1" is first reported as "-", which is no number, and then as
    // -1, which is out of range.
    const char* name;
    const char* field;
    const char* typed;
    std::vector<std::string> boxes;      // "title|text", in order
    std::vector<std::string> heldAtBox;  // the field's text while each box was open
    // A number out of range ends as "0", while text that cannot be converted is left for the user
    // to go on typing, as in "$" followed by "7C".
    const char* result;
};

void PrintTo(const TCheckCase& c, std::ostream* os) {
    *os << c.name << ": \"" << c.typed << "\" typed into " << c.field;
}

class ChangeCheck : public FormPresenter, public testing::WithParamInterface<TCheckCase> {};

TEST_P(ChangeCheck, TypedKeyByKey) {
    const TCheckCase& c = GetParam();
    std::vector<std::string> held;
    // Called while the box is open, so it records the text before the check reacts. That proves
    // the order: the box comes up over the offending text, and the reset to "0" follows.
    platform.OnShowError = [&](const std::string&, const std::string&) {
        held.push_back(view.Text(c.field));
    };
    view.Type(c.field, c.typed);
    // The reset to "0" is itself a change of the text, but zero is in range, so no second box may
    // appear in this list.
    EXPECT_EQ(BoxList(platform.Boxes), c.boxes);
    EXPECT_EQ(held, c.heldAtBox);
    EXPECT_EQ(view.Text(c.field), c.result);
    EXPECT_EQ(view.Focused(), c.field);
}

// The pairs sit on both sides of the limits: 31 and 32 for the payload, 5 and 6 for the width, 124
// and 125 for the channel. The forms "$7C", "0x7D" and "x6" are read as hex, so x6 is 6 and
// exceeds the width, and 0x7 on the way to 0x7D passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeCheck,
    testing::Values(
        TCheckCase{"payload_1_31_passes", "RXChannel1PayloadLength", "31", {}, {}, "31"},
        TCheckCase{"payload_1_32_is_too_long", "RXChannel1PayloadLength", "32", {Payload()}, {"32"}, "0"},
        TCheckCase{"payload_1_231", "RXChannel1PayloadLength", "231", {Payload()}, {"231"}, "0"},
        TCheckCase{"payload_2_40", "RXChannel2PayloadLength", "40", {Payload()}, {"40"}, "0"},
        TCheckCase{"payload_2_minus_1",
                   "RXChannel2PayloadLength",
                   "-1",
                   {Conversion("-"), Payload()},
                   {"-", "-1"},
                   "0"},
        TCheckCase{"width_5_passes", "AddressWidth", "5", {}, {}, "5"},
        TCheckCase{"width_6", "AddressWidth", "6", {Width()}, {"6"}, "0"},
        TCheckCase{"width_minus_7", "AddressWidth", "-7", {Conversion("-"), Width()}, {"-", "-7"}, "0"},
        TCheckCase{"width_x6", "AddressWidth", "x6", {Conversion("x"), Width()}, {"x", "x6"}, "0"},
        TCheckCase{"channel_124_passes", "RFChannel", "124", {}, {}, "124"},
        TCheckCase{"channel_125", "RFChannel", "125", {Channel()}, {"125"}, "0"},
        TCheckCase{"channel_a", "RFChannel", "a", {Conversion("a")}, {"a"}, "a"},
        TCheckCase{"channel_dollar", "RFChannel", "$", {Conversion("$")}, {"$"}, "$"},
        TCheckCase{"channel_dollar_7C", "RFChannel", "$7C", {Conversion("$")}, {"$"}, "$7C"},
        TCheckCase{"channel_0x7D", "RFChannel", "0x7D", {Conversion("0x"), Channel()}, {"0x", "0x7D"}, "0"},
        TCheckCase{"channel_12a_keeps_its_text", "RFChannel", "12a", {Conversion("12a")}, {"12a"}, "12a"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FormPresenter, ExitCheckPutsZeroIntoAnEmptyNumberField) {
    for (const char* field :
         {"RXChannel1PayloadLength", "RXChannel2PayloadLength", "AddressWidth", "RFChannel"}) {
        view.SetText(field, "");
        EXPECT_TRUE(platform.Boxes.empty()) << field;  // an empty field is not checked
        // Leaving the field triggers the exit check, the only step here that fills in the zero;
        // the change check let the empty text stand.
        view.Leave(field);
        EXPECT_EQ(view.Text(field), "0") << field;
        EXPECT_TRUE(platform.Boxes.empty()) << field;
    }
    // A text too large or not a number stays: its change check reported it.
    view.SetText("RFChannel", "abc");
    // Removes the conversion box that setting "abc" has just raised, so the list shows only what
    // leaving the field does.
    platform.Boxes.clear();
    view.Leave("RFChannel");
    EXPECT_EQ(view.Text("RFChannel"), "abc");
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(FormPresenter, AddressFieldsHaveNoChecks) {
    // "zz" is no hex number, yet typing it is not reported. For address bytes the error appears
    // only when the word is generated.
    view.Type("RXChannel1Address2", "zz");
    EXPECT_EQ(view.Text("RXChannel1Address2"), "zz");
    view.SetText("RXChannel1Address2", "");
    view.Leave("RXChannel1Address2");
    // Unlike the number fields, an empty address byte does not become "0" when the field is left.
    EXPECT_EQ(view.Text("RXChannel1Address2"), "");
    EXPECT_TRUE(platform.Boxes.empty());
}

// ---- ShowSettings ----------------------------------------------------------

TEST_F(FormPresenter, ShowSettingsSeveralBadValues) {
    TRadioSettings s;
    // The bad values cover both outcomes: 250 and 9 are out of range and reset, "x" and "abc"
    // cannot be converted and stay.
    s.RXChannel1PayloadLength = "250";
    s.RXChannel1Address = {"ABCDE", "1", "", "ff", "00"};
    s.RXChannel2PayloadLength = "x";
    s.AddressWidth = "9";
    s.RFChannel = "abc";
    s.Shockburst = false;
    s.TwoChannelReceiver = true;
    s.CRCOnOff = true;
    s.CRC16Bit = true;
    s.RX = false;
    s.CrystalFrequency = nrf::TCrystalFrequency::Mhz20;
    s.OutputPower = nrf::TOutputPower::Minus10dBm;
    s.DataRate = nrf::TDataRate::Mbps1;
    presenter.ShowSettings(s);
    // One bad field does not stop the rest: all four are reported, in the order payload 1, payload
    // 2, width, channel.
    EXPECT_EQ(BoxList(platform.Boxes),
              (std::vector<std::string>{Payload(), Conversion("x"), Width(), Conversion("abc")}));
    TRadioSettings expected = s;
    expected.RXChannel1PayloadLength = "0";
    expected.AddressWidth = "0";
    EXPECT_EQ(presenter.ReadSettings(), expected);
    EXPECT_EQ(view.Text("RXChannel1Address0"), "ABCDE");  // program text goes in whole
    // Showing settings does not generate a word; the result box stays as it was.
    EXPECT_TRUE(view.Text("ByteCode").empty());
}

TEST_F(FormPresenter, ShowSettingsSameTextsRunNoCheck) {
    // The counter already includes the change made at the start, so the test compares against this
    // value and not against zero.
    const int before = view.AllChanges();  // the version label's
    presenter.ShowSettings(TRadioSettings{});
    // Text equal to what the field already holds counts as no change, and the checks hang on
    // changes. Showing the same settings again therefore cannot raise boxes.
    EXPECT_EQ(view.AllChanges(), before);
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(FormPresenter, ShowSettingsEmptyField) {
    TRadioSettings s;
    s.RFChannel = "";
    presenter.ShowSettings(s);
    // The program filled the field and nobody left it, so the exit check that would put "0" there
    // has not run.
    EXPECT_EQ(view.Text("RFChannel"), "");
    EXPECT_TRUE(platform.Boxes.empty());
}

// ---- the configuration file ------------------------------------------------

TEST_F(FormPresenter, OpenConfiguration) {
    const std::string path = dir / "bad.nrf";
    nrf::test::WriteBytes(path,
                          "[RXChannel 1]\r\nPayload length=1000\r\nAddress Width=C2C2C2C2C2\r\n"
                          "[RXChannel 2]\r\nPayload length=-3\r\nAddress Width=0011223344\r\n"
                          "[Address Width & Channel]\r\nAddress Width=x\r\nRF Channel=abc\r\n"
                          "[Radio Direction]\r\nRX=0\r\nTX=1\r\n[Data Rate]\r\n250 kbps=0\r\n");
    // Fills the result box first; otherwise the later check that opening leaves it alone would
    // only compare empty text.
    presenter.GenerateCodeClick();
    std::vector<std::string> heldAtBox;
    platform.OnShowError = [&](const std::string&, const std::string&) {
        // Recorded at every box, but only the first entry matters: by the later boxes this field
        // has already been reset.
        heldAtBox.push_back(view.Text("RXChannel1PayloadLength"));
    };
    platform.OpenAnswers = {path};
    view.Focus("RXChannel2Address1");
    presenter.Run(TCommand::Open);
    ASSERT_EQ(platform.OpenRequests.size(), 1u);
    EXPECT_EQ(platform.OpenRequests[0].Title, "Load nRF2401 configuration ...");
    EXPECT_EQ(platform.OpenRequests[0].Filters,
              (std::vector<std::string>{"nRF2401 Configuration (*.nrf)", "All files (*.*)"}));
    EXPECT_EQ(platform.OpenRequests[0].DefaultSuffix, "");
    // The values from the file pass through the same change checks as typed ones: 1000 and -3 are
    // out of range, "x" and "abc" are no numbers. Loading goes on after each box.
    EXPECT_EQ(BoxList(platform.Boxes),
              (std::vector<std::string>{Payload(), Payload(), Conversion("x"), Conversion("abc")}));
    EXPECT_EQ(heldAtBox.front(), "1000");  // put in whole, then reset
    const TRadioSettings read = presenter.ReadSettings();
    EXPECT_EQ(read.RXChannel1PayloadLength, "0");
    EXPECT_EQ(read.RXChannel2PayloadLength, "0");
    EXPECT_EQ(read.AddressWidth, "x");
    EXPECT_EQ(read.RFChannel, "abc");
    EXPECT_EQ(read.RXChannel1Address[4], "C2");
    // The address is one run of hex digits in the file, cut into pairs from the left: 0011223344
    // gives "00" at index 0 and "11" at index 1.
    EXPECT_EQ(read.RXChannel2Address[1], "11");
    EXPECT_FALSE(read.RX);
    // The file holds only "250 kbps=0" for the data rate; that alone selects 1 Mbps.
    EXPECT_EQ(read.DataRate, nrf::TDataRate::Mbps1);
    EXPECT_TRUE(read.Shockburst);                        // no key: as it was
    EXPECT_EQ(view.Text("ByteCode"), kDefaultByteCode);  // result boxes untouched
    EXPECT_EQ(presenter.OpenDialog1().FileName(), path);
    EXPECT_EQ(view.Focused(), "RXChannel2Address1");
}

TEST_F(FormPresenter, OpenConfigurationCancelled) {
    view.SetText("RFChannel", "7");
    // No answer was queued, which the fake platform treats as the user cancelling the dialog.
    presenter.Run(TCommand::Open);
    EXPECT_EQ(platform.OpenRequests.size(), 1u);
    EXPECT_EQ(view.Text("RFChannel"), "7");
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(FormPresenter, OpenUnreadableConfigurationChangesNothing) {
    const std::string foreign = dir / "foreign.txt";
    nrf::test::WriteBytes(foreign, "just some text\r\n");
    // Values other than the defaults, so that a failed open which reset the form would be noticed
    // as well as one that loaded something.
    view.SetText("RFChannel", "7");
    view.SetChecked("TX", true);
    const TRadioSettings before = presenter.ReadSettings();
    // Answers are used up in order, one for each Open here: first a file that does not exist, then
    // one that is no configuration.
    platform.OpenAnswers = {dir / "missing.nrf", foreign};
    presenter.Run(TCommand::Open);
    presenter.Run(TCommand::Open);
    ASSERT_EQ(platform.Boxes.size(), 2u);
    for (const TShownBox& box : platform.Boxes) EXPECT_EQ(box.Title, kErrorTitle);
    EXPECT_NE(platform.Boxes[0].Text.find("missing.nrf"), std::string::npos);
    EXPECT_NE(platform.Boxes[1].Text.find("foreign.txt"), std::string::npos);
    EXPECT_EQ(presenter.ReadSettings(), before);
}

// A file named on the command line or dropped opens as File > Open does,
// its errors reported.
TEST_F(FormPresenter, OpenFileAsFileOpen) {
    const std::string path = dir / "good.nrf";
    nrf::test::WriteBytes(
        path, "[Address Width & Channel]\r\nRF Channel=2\r\n[Radio Direction]\r\nRX=0\r\nTX=1\r\n");
    presenter.OpenFile(path);
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_EQ(view.Text("RFChannel"), "2");
    EXPECT_TRUE(view.Checked("TX"));
    // The path is given, so no dialog may be asked for.
    EXPECT_TRUE(platform.OpenRequests.empty());
    presenter.OpenFile(dir / "missing.nrf");
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].Title, kErrorTitle);
    EXPECT_EQ(view.Text("RFChannel"), "2");
}

TEST_F(FormPresenter, SaveConfiguration) {
    view.SetText("RFChannel", "2");
    view.SetChecked("TX", true);
    // No extension: the save dialog appends its default suffix, and the file is written and
    // remembered as "radio.nrf".
    const std::string bare = dir / "radio";
    platform.SaveAnswers = {bare};
    presenter.Run(TCommand::Save);
    EXPECT_TRUE(platform.Boxes.empty());
    ASSERT_EQ(platform.SaveRequests.size(), 1u);
    const TAskedDialog& asked = platform.SaveRequests[0];
    EXPECT_EQ(asked.Title, "Save nRF2401 configuration ...");
    EXPECT_EQ(asked.Filters, (std::vector<std::string>{"nRF2401 Configuration (*.nrf)", "All files (*.*)"}));
    EXPECT_EQ(asked.DefaultSuffix, "nrf");
    EXPECT_EQ(asked.FileName, "");
    const std::string content = nrf::test::ReadBytes(bare + ".nrf");
    EXPECT_TRUE(content.starts_with("[RXChannel 1]\r\nPayload length=0\r\n"));
    EXPECT_NE(content.find("RF Channel=2\r\n"), std::string::npos);
    EXPECT_NE(content.find("TX=1\r\n"), std::string::npos);
    EXPECT_EQ(presenter.SaveDialog1().FileName(), bare + ".nrf");
    // The next save offers the name chosen before; the file reads back.
    presenter.Run(TCommand::Save);
    // The only answer was used by the first save, so this second dialog is cancelled; its request
    // is recorded all the same and shows the name offered.
    EXPECT_EQ(platform.SaveRequests[1].FileName, bare + ".nrf");
    // Clears the form first, so that the values checked after opening can only have come from the
    // file.
    presenter.File_NewClick();
    platform.OpenAnswers = {bare + ".nrf"};
    presenter.Run(TCommand::Open);
    EXPECT_EQ(view.Text("RFChannel"), "2");
    EXPECT_TRUE(view.Checked("TX"));
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(FormPresenter, SaveConfigurationCancelled) {
    presenter.Run(TCommand::Save);
    EXPECT_EQ(platform.SaveRequests.size(), 1u);
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_TRUE(dir.Entries().empty());
}

TEST_F(FormPresenter, SaveConfigurationBadField) {
    view.Type("RXChannel1PayloadLength", "12a");
    // Typing the "a" raised a box already; dropping it leaves only the one that Save itself
    // reports.
    platform.Boxes.clear();
    const std::string path = dir / "bad.nrf";
    platform.SaveAnswers = {path};
    presenter.Run(TCommand::Save);
    EXPECT_EQ(BoxList(platform.Boxes), std::vector<std::string>{Conversion("12a")});
    // The settings are converted before anything is written, so a bad field leaves no file behind.
    EXPECT_FALSE(nrf::test::Exists(path));
    EXPECT_EQ(view.Text("RXChannel1PayloadLength"), "12a");
}

// The parameter is true for the include file and false for the configuration; both save dialogs
// must refuse a missing folder in the same way.
class SaveDialogs : public FormPresenter, public testing::WithParamInterface<bool> {};

TEST_P(SaveDialogs, CheckTheFolder) {
    const bool includeFile = GetParam();
    const std::string title = includeFile ? "Save include file to..." : "Save nRF2401 configuration ...";
    const TCommand save = includeFile ? TCommand::IncludeFile : TCommand::Save;
    const std::string missing = dir / "no/such/x";
    // The dialog refuses the path and stays open; then the user cancels.
    platform.SaveAnswers = {missing};
    presenter.Run(save);
    EXPECT_EQ(platform.SaveRequests.size(), 1u);
    // The refusal is a message of the dialog itself, kept apart from the presenter's error boxes.
    // It bears the dialog's title and names the folder, not the whole path.
    EXPECT_EQ(BoxList(platform.DialogMessages),
              std::vector<std::string>{title + '|' + Native(dir / "no/such") +
                                       "\nThe folder does not exist. Check the path and try again."});
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_TRUE(dir.Entries().empty());
    EXPECT_EQ(view.Text("ByteCode"), "");  // Generate code did not run
    EXPECT_EQ(presenter.ChannelByte(), 0);
    // Refused, then a path in an existing folder: that one is written.
    platform.DialogMessages.clear();
    const std::string good = dir / "x";
    // Both answers serve one Run: the dialog stays open after refusing the first and takes the
    // second.
    platform.SaveAnswers = {missing, good};
    presenter.Run(save);
    EXPECT_EQ(platform.DialogMessages.size(), 1u);
    EXPECT_TRUE(platform.Boxes.empty());
    const std::string written = good + (includeFile ? ".h" : ".nrf");
    // Cuts off the folder and one separator, leaving "x.h" or "x.nrf". Comparing the whole set
    // also proves that the refused path created nothing.
    EXPECT_EQ(dir.Entries(), std::set<std::string>{written.substr(dir.Path().size() + 1)});
    EXPECT_EQ((includeFile ? presenter.SaveDialog2() : presenter.SaveDialog1()).FileName(), written);
    // The open dialog checks nothing of the kind.
    platform.OpenAnswers = {missing};
    presenter.Run(TCommand::Open);
    EXPECT_EQ(platform.DialogMessages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Commands, SaveDialogs, testing::Bool(),
                         [](const auto& param) { return param.param ? "IncludeFile" : "SaveConfiguration"; });

// ---- the include file ------------------------------------------------------

TEST_F(FormPresenter, IncludeFile) {
    view.SetText("RFChannel", "2");
    const std::string bare = dir / "radio";
    platform.SaveAnswers = {bare};
    // Making the include file also runs Generate code, once the dialog is accepted. That is why
    // the result box and the channel byte are filled at the end although no one asked for the
    // word.
    presenter.Run(TCommand::IncludeFile);
    EXPECT_TRUE(platform.Boxes.empty());
    ASSERT_EQ(platform.SaveRequests.size(), 1u);
    const TAskedDialog& asked = platform.SaveRequests[0];
    EXPECT_EQ(asked.Title, "Save include file to...");
    EXPECT_EQ(asked.Filters, (std::vector<std::string>{"C include file (*.h)", "All files (*.*)"}));
    EXPECT_EQ(asked.DefaultSuffix, "h");
    EXPECT_EQ(asked.FileName, "nRF2401.h");
    const std::string content = nrf::test::ReadBytes(bare + ".h");
    EXPECT_EQ(content.size(), 608u);
    EXPECT_NE(content.find("#define TX_MODE 4\r\n#define RX_MODE 5\r\n"), std::string::npos);
    EXPECT_TRUE(content.ends_with("char payload_ch2[PAYLOAD_CH2_SIZE];"));
    EXPECT_EQ(view.Text("ByteCode"), " 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05");
    EXPECT_EQ(presenter.ChannelByte(), 5);
}

TEST_F(FormPresenter, IncludeFileCancelled) {
    view.SetText("RFChannel", "");  // would fail if Generate code ran
    presenter.Run(TCommand::IncludeFile);
    EXPECT_EQ(platform.SaveRequests.size(), 1u);
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_EQ(view.Text("ByteCode"), "");
    EXPECT_EQ(presenter.ChannelByte(), 0);
    EXPECT_TRUE(dir.Entries().empty());
}

TEST_F(FormPresenter, IncludeFileBadField) {
    view.SetText("RXChannel2Address2", "");
    const std::string path = dir / "x.h";
    platform.SaveAnswers = {path};
    presenter.Run(TCommand::IncludeFile);
    // The error of Generate code reaches the user as a box, and since it occurs before writing,
    // the chosen file is not created.
    EXPECT_EQ(BoxList(platform.Boxes), std::vector<std::string>{Conversion("$")});
    EXPECT_FALSE(nrf::test::Exists(path));
}

TEST_F(FormPresenter, IncludeFileRemembersName) {
    const std::string first = dir / "first.h";
    // The second dialog is cancelled by nullopt. It still offers the first path, and cancelling
    // does not erase the remembered name.
    platform.SaveAnswers = {first, std::nullopt};
    presenter.Run(TCommand::IncludeFile);
    presenter.Run(TCommand::IncludeFile);
    ASSERT_EQ(platform.SaveRequests.size(), 2u);
    EXPECT_EQ(platform.SaveRequests[1].FileName, first);
    EXPECT_EQ(presenter.SaveDialog2().FileName(), first);
    // The configuration dialogs keep their own names.
    EXPECT_EQ(presenter.SaveDialog1().FileName(), "");
}

// ---- File > New, Exit, Website/Updates -------------------------------------

TEST_F(FormPresenter, FileNew) {
    presenter.GenerateCodeClick();
    TRadioSettings s;
    s.RFChannel = "abc";
    s.RXChannel1PayloadLength = "999";
    s.AddressWidth = "";
    s.Shockburst = false;
    s.TwoChannelReceiver = true;
    s.CRCOnOff = true;
    s.CRC16Bit = true;
    s.RX = false;
    s.CrystalFrequency = nrf::TCrystalFrequency::Mhz20;
    s.OutputPower = nrf::TOutputPower::Minus10dBm;
    s.DataRate = nrf::TDataRate::Mbps1;
    presenter.ShowSettings(s);
    // Drops the boxes raised by "abc" and 999, so that any box seen after New would come from New.
    platform.Boxes.clear();
    view.Focus("RXChannel2Address3");
    presenter.Run(TCommand::New);
    // The defaults pass the change checks, so replacing even invalid texts is silent.
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_EQ(presenter.ReadSettings(), TRadioSettings{});
    EXPECT_FALSE(view.Checked("CommunicationModeDirectMode"));
    EXPECT_FALSE(view.Checked("CRC16Bit"));
    EXPECT_FALSE(view.Checked("TX"));
    EXPECT_EQ(view.Text("ByteCode"), "");
    EXPECT_EQ(view.Text("Memo2"), "");
    EXPECT_EQ(presenter.ChannelByte(), 1);  // not reset
    EXPECT_EQ(view.Focused(), "RXChannel2Address3");
}

TEST_F(FormPresenter, FileNewAtDefaultsSetsNoText) {
    presenter.GenerateCodeClick();
    const int before = view.AllChanges();
    presenter.File_NewClick();
    EXPECT_EQ(view.AllChanges(), before + 2);  // the two result boxes only
    // New writes only the texts that differ from the defaults. This field already held its
    // default, so it saw no change in the whole test.
    EXPECT_EQ(view.Changes("RFChannel"), 0);
    EXPECT_EQ(view.Text("ByteCode"), "");
    EXPECT_EQ(view.Text("Memo2"), "");
}

TEST_F(FormPresenter, WebsiteAndExit) {
    presenter.Run(TCommand::Website);
    // The address given to the constructor is handed on to the platform; the website command must
    // not end the program, which the quit count confirms.
    EXPECT_EQ(platform.Urls, std::vector<std::string>{kUrl});
    EXPECT_EQ(platform.Quits, 0);
    presenter.Run(TCommand::Exit);
    EXPECT_EQ(platform.Quits, 1);
    EXPECT_TRUE(platform.Boxes.empty());
}

}  // namespace
