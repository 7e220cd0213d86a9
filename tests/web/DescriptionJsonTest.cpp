// The description as the page's script reads it: everything the script
// needs to run commands, the default button, the shortcuts and the access
// keys comes from here, so the script keeps no table of its own.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "form/FormDescription.h"
#include "web/DescriptionJson.h"

namespace {

using nrf::form::TCommand;
using nrf::form::TControlKind;

bool Holds(const std::string& json, const std::string& part) {
    return json.find(part) != std::string::npos;
}

TEST(DescriptionJson, NamesEveryCommandWithItsNumber) {
    const std::string json = nrf::web::DescriptionJson(nrf::form::MainForm());
    EXPECT_TRUE(Holds(json,
                      "\"commands\":{\"None\":0,\"GenerateCode\":1,\"IncludeFile\":2,\"New\":3,\"Save\":4,"
                      "\"Open\":5,\"Exit\":6,\"Website\":7}"))
        << json.substr(json.find("\"commands\""));
    EXPECT_TRUE(Holds(json, "\"defaultButton\":\"GenerateCode\""));
}

TEST(DescriptionJson, MenuShortcutsAndCommands) {
    const std::string json = nrf::web::DescriptionJson(nrf::form::MainForm());
    for (const nrf::form::TMenuRow& item : nrf::form::MainForm().Menu) {
        if (item.Shortcut.empty()) continue;
        EXPECT_TRUE(Holds(json, "\"shortcut\":\"" + item.Shortcut +
                                    "\",\"command\":" + std::to_string(static_cast<int>(item.Command))))
            << item.Id;
    }
}

struct TCaptionCase {
    const char* Name;
    std::string Caption;
    std::string Json;  // the caption's part of its row
};

void PrintTo(const TCaptionCase& c, std::ostream* os) {
    *os << c.Name << " \"" << c.Caption << '"';
}

class Captions : public testing::TestWithParam<TCaptionCase> {};

// "&x" marks x as the access key and is drawn as x underlined; "&&" is one
// "&". Where the key stands is counted in the script's UTF-16 units.
TEST_P(Captions, ShownTextAccessKeyAndWhereItStands) {
    nrf::form::TFormDescription form{.Id = "Form1", .Caption = "t", .ClientWidth = 1, .ClientHeight = 1};
    form.Controls.push_back({.Id = "B",
                             .Kind = TControlKind::Button,
                             .Parent = "ClientArea",
                             .Caption = GetParam().Caption,
                             .Command = TCommand::GenerateCode});
    const std::string json = nrf::web::DescriptionJson(form);
    EXPECT_TRUE(Holds(json, GetParam().Json)) << json;
}

INSTANTIATE_TEST_SUITE_P(
    Page, Captions,
    testing::Values(TCaptionCase{"First", "&Generate code",
                                 "\"shown\":\"Generate code\",\"accessKey\":\"G\",\"accessAt\":0"},
                    TCaptionCase{"Inside", "O&pen", "\"shown\":\"Open\",\"accessKey\":\"p\",\"accessAt\":1"},
                    TCaptionCase{"None", "Payload length:",
                                 "\"shown\":\"Payload length:\",\"accessKey\":\"\",\"accessAt\":-1"},
                    TCaptionCase{"DoubledAmpersand", "Address Width && &Channel",
                                 "\"shown\":\"Address Width & Channel\",\"accessKey\":\"C\",\"accessAt\":16"},
                    TCaptionCase{"AfterAWideCharacter", "\xF0\x9F\x93\xA1 &Radio",
                                 "\"shown\":\"\xF0\x9F\x93\xA1 Radio\",\"accessKey\":\"R\",\"accessAt\":3"},
                    TCaptionCase{"OnlyTheFirstMarks", "&A&B",
                                 "\"shown\":\"AB\",\"accessKey\":\"A\",\"accessAt\":0"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
