// The man page's SETTINGS and the CLI guide's option table (docs/cli.md) are
// written by hand; these tests hold them to the settings table, as git holds
// its manuals to each command's -h: every row's option is there, no other
// option is, each choice's words are listed as the row has them, and each
// number's limits.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "word/SettingTable.h"

namespace {

using nrf::kSettingTable;
using nrf::TSettingKind;
using nrf::TSettingRow;

std::string ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The words a row takes, as the documents list them: the switch's off word first.
std::vector<std::string> Words(const TSettingRow& row) {
    std::vector<std::string> words;
    if (row.Switch != nullptr) words.emplace_back(row.Switch->OffWord);
    for (const nrf::TChoice& c : row.Choices) words.emplace_back(c.Word);
    return words;
}

std::string Limits(const TSettingRow& row) {
    return std::to_string(row.Limit.Min) + " to " + std::to_string(row.Limit.Max);
}

// What a document says of one option: its argument ("N", "HEX" or the
// choice words) and the text that describes it.
struct TDocumented {
    std::vector<std::string> Words;
    std::string Argument;
    std::string Text;
};

// The man page's SETTINGS section: a ".TP" paragraph per option or pair of
// options, the first line naming them, roff's "\-" for "-".
std::map<std::string, TDocumented> ManPageSettings(const std::string& page) {
    std::map<std::string, TDocumented> options;
    const std::size_t from = page.find("\n.SH SETTINGS\n");
    const std::size_t to = page.find("\n.SH ", from + 1);
    std::string section = page.substr(from, to - from);
    section = std::regex_replace(section, std::regex(R"(\\-)"), "-");
    std::istringstream lines(section);
    std::string line;
    std::vector<std::string> current;
    bool head = false;
    while (std::getline(lines, line)) {
        if (line == ".TP") {
            head = true;
            continue;
        }
        if (head) {
            head = false;
            current.clear();
            // .BI --ch1-payload " N" ", --ch2-payload " N   or   .BR --crc " off" | 8 | 16
            const std::regex option(R"re(--([a-z0-9-]+))re");
            std::string words = line.substr(line.find(' ') + 1);
            for (std::sregex_iterator m(line.begin(), line.end(), option), end; m != end; ++m)
                current.push_back((*m)[1]);
            TDocumented doc;
            if (line.rfind(".BR", 0) == 0) {
                words = words.substr(words.find(' ') + 1);  // after the option
                words = std::regex_replace(words, std::regex(R"([" ])"), "");
                std::istringstream split(words);
                for (std::string w; std::getline(split, w, '|');) doc.Words.push_back(w);
            } else {
                doc.Argument = std::regex_replace(line, std::regex(R"re(.*[" ]([A-Z]+)"?$)re"), "$1");
            }
            for (const std::string& name : current) options[name] = doc;
            continue;
        }
        for (const std::string& name : current) options[name].Text += line + "\n";
    }
    return options;
}

// The CLI guide's table under "| Option | Values |": a line per option or pair
// of options, the options and their arguments in backquotes, then the values.
std::map<std::string, TDocumented> GuideSettings(const std::string& guide) {
    std::map<std::string, TDocumented> options;
    const std::size_t table = guide.find("| Option | Values |");
    if (table == std::string::npos) return options;
    std::istringstream lines(guide.substr(table));
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);  // |---|---|
    const std::regex quoted("`([^`]*)`");
    while (std::getline(lines, line) && line.rfind("| ", 0) == 0) {
        const std::size_t split = line.find(" | ");
        const std::string first = line.substr(2, split - 2);
        const std::string values = line.substr(split + 3);
        TDocumented doc;
        doc.Text = values;
        for (std::sregex_iterator m(values.begin(), values.end(), quoted), end; m != end; ++m) {
            const std::string word = (*m)[1];
            if (word.rfind("--", 0) == 0) continue;  // another option named in the text
            if (std::find(doc.Words.begin(), doc.Words.end(), word) == doc.Words.end())
                doc.Words.push_back(word);
        }
        for (std::sregex_iterator m(first.begin(), first.end(), quoted), end; m != end; ++m) {
            const std::string option = (*m)[1];
            const std::size_t blank = option.find(' ');
            TDocumented one = doc;
            if (blank != std::string::npos) one.Argument = option.substr(blank + 1);
            options[option.substr(2, blank == std::string::npos ? std::string::npos : blank - 2)] = one;
        }
    }
    return options;
}

void ExpectTheTable(const std::map<std::string, TDocumented>& documented, const char* document) {
    std::size_t rows = 0;
    for (const TSettingRow& row : kSettingTable) {
        ++rows;
        const auto it = documented.find(std::string(row.Name));
        ASSERT_TRUE(it != documented.end()) << document << " lacks --" << row.Name;
        const TDocumented& doc = it->second;
        switch (row.Kind) {
            case TSettingKind::Number:
                EXPECT_EQ(doc.Argument, "N") << document << " --" << row.Name;
                EXPECT_NE(doc.Text.find(Limits(row)), std::string::npos)
                    << document << " --" << row.Name << " does not say " << Limits(row);
                break;
            case TSettingKind::Address:
                EXPECT_EQ(doc.Argument, "HEX") << document << " --" << row.Name;
                break;
            case TSettingKind::Choice:
                EXPECT_EQ(doc.Words, Words(row)) << document << " --" << row.Name;
                break;
        }
    }
    EXPECT_EQ(documented.size(), rows) << document << " lists an option the table does not have";
}

TEST(SettingsDocs, ManPageListsTheTablesSettings) {
    const std::string page = ReadAll(NRF_MANPAGE_SOURCE);
    ASSERT_FALSE(page.empty()) << NRF_MANPAGE_SOURCE;
    ExpectTheTable(ManPageSettings(page), "nrf2401.1");
}

TEST(SettingsDocs, CliGuideOptionTableListsTheTablesSettings) {
    const std::string guide = ReadAll(NRF_CLI_GUIDE);
    ASSERT_FALSE(guide.empty()) << NRF_CLI_GUIDE;
    ExpectTheTable(GuideSettings(guide), "docs/cli.md");
}

}  // namespace
