// A text as a JSON string: quoted, with what JSON requires escaped.

#include <gtest/gtest.h>

#include <string>

#include "text/JsonString.h"

namespace {

TEST(JsonString, EscapesWhatJsonRequires) {
    EXPECT_EQ(nrf::JsonString(""), "\"\"");
    EXPECT_EQ(nrf::JsonString("a \"b\" \\ c"), "\"a \\\"b\\\" \\\\ c\"");
    EXPECT_EQ(nrf::JsonString("\n\r\t"), "\"\\n\\r\\t\"");
    EXPECT_EQ(nrf::JsonString(std::string("\x01\x1f", 2)), "\"\\u0001\\u001F\"");
    EXPECT_EQ(nrf::JsonString("caf\xc3\xa9 \x7f"), "\"caf\xc3\xa9 \x7f\"");
}

}  // namespace
