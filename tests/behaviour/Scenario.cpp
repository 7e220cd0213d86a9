/*
 * Turns scenario text into TScenario values and joins those of the built-in files into one suite.
 * ParseScenarios cuts the text into lines, Tokens cuts a line into words and quoted texts, and
 * TParser hands these out by position, throwing when one is missing, of the wrong kind or left
 * over. The order of lines carries the structure: a scenario line opens a scenario, its file lines
 * precede its steps, and box, while, dialog and expect lines attach to the step read last. An
 * error ends the parse with an exception, so a caller gets a file's scenarios whole or not at all.
 */
#include "Scenario.h"

#include <cctype>
#include <set>
#include <stdexcept>

#include "ScenarioFiles.h"

namespace nrf::behaviour {

namespace {

// Quoted is kept beside the text so that the word ok and the text "ok" stay different, and so that
// "" counts as a token although its text is empty.
struct TToken {
    std::string Text;
    bool Quoted = false;
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

// Returns -1 for anything but a hex digit, which the \x escape also uses to stand for a line that
// ends too early.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bare words and "quoted" texts with \\ \" \r \n \t \xHH; "#" outside a
// quoted text starts a comment.
std::vector<TToken> Tokens(const std::string& file, int line, const std::string& text) {
    std::vector<TToken> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            TToken token{{}, true};
            // Starts behind the opening quote and leaves i on the closing one, which the ++i after
            // the loop steps over. Lines are cut at '\n' before they get here, so a quoted text
            // cannot run on into the next line; a line end inside it is written \n.
            for (++i;; ++i) {
                if (i >= text.size()) Fail(file, line, "a quoted text without its end");
                if (text[i] == '"') break;
                if (text[i] != '\\') {
                    token.Text += text[i];
                    continue;
                }
                if (++i >= text.size()) Fail(file, line, "a quoted text without its end");
                // Each break leaves only the switch; the loop's own ++i then moves past the
                // escape's last character.
                switch (text[i]) {
                    case '\\':
                        token.Text += '\\';
                        break;
                    case '"':
                        token.Text += '"';
                        break;
                    case 'r':
                        token.Text += '\r';
                        break;
                    case 'n':
                        token.Text += '\n';
                        break;
                    case 't':
                        token.Text += '\t';
                        break;
                    case 'x': {
                        // The range is tested before the character is read. With \xE9, high is 14
                        // and low is 9, giving the byte 14 * 16 + 9 = 233; i += 2 then leaves i on
                        // the 9.
                        const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
                        const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
                        if (high < 0 || low < 0) Fail(file, line, "\\x needs two hex digits");
                        token.Text += static_cast<char>(high * 16 + low);
                        i += 2;
                        break;
                    }
                    default:
                        Fail(file, line, std::string("unknown escape \\") + text[i]);
                }
            }
            ++i;
            tokens.push_back(token);
        } else {
            TToken token;
            // A quote ends a bare word too, so name"text" gives two tokens, a word and a quoted
            // text, even with no blank between them.
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' && text[i] != '"')
                token.Text += text[i++];
            tokens.push_back(token);
        }
    }
    return tokens;
}

const std::set<std::string>& Keys() {
    static const std::set<std::string> keys = {"Tab",   "Shift+Tab", "Enter",  "Esc",    "Space",
                                               "Alt+G", "G",         "Ctrl+N", "Ctrl+S", "Ctrl+O"};
    return keys;
}

// The tokens of one line, read by position, with the keyword at 0. Callers first read each token
// they need and then call End with the number used, so a short line fails at the read and a long
// one at End.
class TParser {
public:
    TParser(const std::string& file, int line, std::vector<TToken> tokens)
        : file_(file), line_(line), tokens_(std::move(tokens)) {}

    std::size_t Count() const { return tokens_.size(); }
    const std::string& Word(std::size_t i) const {
        if (i >= tokens_.size() || tokens_[i].Quoted) Fail(file_, line_, "a word is missing");
        return tokens_[i].Text;
    }
    const std::string& Quoted(std::size_t i) const {
        if (i >= tokens_.size() || !tokens_[i].Quoted) Fail(file_, line_, "a \"quoted text\" is missing");
        return tokens_[i].Text;
    }
    void End(std::size_t count) const {
        if (tokens_.size() != count) Fail(file_, line_, "too many words");
    }
    [[noreturn]] void Error(const std::string& what) const { Fail(file_, line_, what); }

private:
    // A reference, not a copy: the file name must outlive the parser, as ParseScenarios's own
    // parameter does.
    const std::string& file_;
    int line_;
    std::vector<TToken> tokens_;
};

// Reads "dialog save|open <answer|cancel> [proposes "name"]". For dialog save radio.nrf proposes
// "radio", next goes from 3 to 5 and End expects 5 tokens; without the proposal it expects 3.
TModal Dialog(const TParser& p, int line) {
    TModal modal;
    modal.Line = line;
    const std::string& kind = p.Word(1);
    if (kind == "save")
        modal.Kind = TModal::TKind::SaveDialog;
    else if (kind == "open")
        modal.Kind = TModal::TKind::OpenDialog;
    else
        p.Error("a dialog is save or open");
    // For cancel, Answer stays without a value, which is how TModal marks a cancelled dialog; a
    // file named cancel therefore cannot be chosen.
    if (p.Word(2) != "cancel") modal.Answer = p.Word(2);
    std::size_t next = 3;
    if (p.Count() > next) {
        if (p.Word(next) != "proposes") p.Error("expected proposes \"name\"");
        modal.Proposes = p.Quoted(next + 1);
        next += 2;
    }
    p.End(next);
    return modal;
}

TExpect Expectation(const TParser& p, int line) {
    TExpect expect;
    expect.Line = line;
    const std::string& what = p.Word(1);
    if (what == "text") {
        // Replaces the whole struct, in the order Kind, Target, Value, Line, so the line has to be
        // given again here.
        expect = {TExpect::TKind::Text, p.Word(2), p.Quoted(3), line};
        p.End(4);
    } else if (what == "checked" || what == "unchecked" || what == "focus") {
        expect.Kind = what == "checked"     ? TExpect::TKind::Checked
                      : what == "unchecked" ? TExpect::TKind::Unchecked
                                            : TExpect::TKind::Focus;
        expect.Target = p.Word(2);
        p.End(3);
    } else if (what == "file") {
        expect.Target = p.Word(2);
        // The count of 5 already rules out extra words, so this branch needs no End. With any
        // other count, contains falls to the branch below, where Quoted(3) refuses it because it
        // is a bare word.
        if (p.Count() == 5 && p.Word(3) == "contains") {
            expect.Kind = TExpect::TKind::FileContains;
            expect.Value = p.Quoted(4);
        } else {
            expect.Kind = TExpect::TKind::File;
            expect.Value = p.Quoted(3);
            p.End(4);
        }
    } else if (what == "nofile") {
        expect.Kind = TExpect::TKind::NoFile;
        expect.Target = p.Word(2);
        p.End(3);
    } else {
        p.Error("unknown expectation " + what);
    }
    return expect;
}

bool ValidName(const std::string& name) {
    if (name.empty()) return false;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold for bytes above 0x7F.
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

}  // namespace

std::vector<TScenario> ParseScenarios(const std::string& fileName, const std::string& text) {
    std::vector<TScenario> scenarios;
    std::size_t start = 0;
    int line = 0;
    // The test is <= so that an empty last line is still visited. For "a\nb", of size 3, start
    // runs 0, 2, 4 and the loop ends after two lines.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++line;
        const TParser p(fileName, line, Tokens(fileName, line, text.substr(start, end - start)));
        start = end + 1;
        // Blank and comment lines are skipped only after line was raised, so the numbers in
        // messages match the file.
        if (p.Count() == 0) continue;
        const std::string& keyword = p.Word(0);
        if (keyword == "scenario") {
            if (!ValidName(p.Word(1))) p.Error("a scenario's name is letters, digits and _");
            p.End(2);
            scenarios.push_back({p.Word(1), fileName + ":" + std::to_string(line), {}, {}});
            continue;
        }
        if (scenarios.empty()) p.Error("before the first scenario");
        // This reference holds for the current line only: a later push_back may move the scenarios
        // to other memory.
        TScenario& scenario = scenarios.back();
        if (keyword == "file") {
            if (!scenario.Steps.empty()) p.Error("files come before the first step");
            scenario.Files.emplace_back(p.Word(1), p.Quoted(2));
            p.End(3);
            continue;
        }
        // A new step joins the scenario at the end of the loop, after its line has passed the
        // checks. The lines that add to an earlier step leave through the continue instead.
        TStep step;
        step.Line = line;
        if (keyword == "type") {
            step.Kind = TStep::TKind::Type;
            step.Target = p.Word(1);
            step.Text = p.Quoted(2);
            p.End(3);
        } else if (keyword == "chars") {
            step.Kind = TStep::TKind::Chars;
            step.Text = p.Quoted(1);
            p.End(2);
        } else if (keyword == "key") {
            step.Kind = TStep::TKind::Key;
            step.Text = p.Word(1);
            // Names are compared exactly, so tab is unknown where Tab is known.
            if (Keys().count(step.Text) == 0) p.Error("unknown key " + step.Text);
            p.End(2);
        } else if (keyword == "click" || keyword == "menu") {
            step.Kind = keyword == "click" ? TStep::TKind::Click : TStep::TKind::Menu;
            step.Target = p.Word(1);
            p.End(2);
        } else {
            if (scenario.Steps.empty()) p.Error(keyword + " before the first step");
            TStep& last = scenario.Steps.back();
            if (keyword == "box") {
                TModal box;
                box.Line = line;
                box.Title = p.Quoted(1);
                box.Text = p.Quoted(2);
                const std::string& close = p.Word(3);
                if (close == "ok")
                    box.Close = TClose::Ok;
                else if (close == "enter")
                    box.Close = TClose::Enter;
                else if (close == "esc")
                    box.Close = TClose::Esc;
                else
                    p.Error("a box is closed by ok, enter or esc");
                p.End(4);
                // Modals and expectations are kept in separate lists, which lose their order
                // relative to each other; refusing a box after an expect keeps the file's order
                // the same as the order of play.
                if (!last.Expects.empty()) p.Error("boxes come before the step's expectations");
                last.Modals.push_back(box);
            } else if (keyword == "while") {
                // While texts belong to the box added last, so a dialog in between makes the line
                // an error.
                if (last.Modals.empty() || last.Modals.back().Kind != TModal::TKind::Box)
                    p.Error("while follows a box");
                last.Modals.back().While.push_back({p.Word(1), p.Quoted(2)});
                p.End(3);
            } else if (keyword == "dialog") {
                if (!last.Expects.empty()) p.Error("dialogs come before the step's expectations");
                last.Modals.push_back(Dialog(p, line));
            } else if (keyword == "expect") {
                last.Expects.push_back(Expectation(p, line));
            } else {
                p.Error("unknown keyword " + keyword);
            }
            continue;
        }
        scenario.Steps.push_back(step);
    }
    return scenarios;
}

// Parsed once, on the first call, and shared after that. If parsing throws, the static stays
// uninitialised and the next call tries again.
const std::vector<TScenario>& Suite() {
    static const std::vector<TScenario> suite = [] {
        std::vector<TScenario> all;
        std::set<std::string> names;
        for (const TScenarioFile& file : ScenarioFiles()) {
            for (TScenario& scenario : ParseScenarios(std::string(file.Name), std::string(file.Text))) {
                // The set spans all files, so a name used in two different files is refused as
                // well; the message points to the later one.
                if (!names.insert(scenario.Name).second)
                    throw std::runtime_error(scenario.Source + ": a second scenario " + scenario.Name);
                all.push_back(std::move(scenario));
            }
        }
        return all;
    }();
    return suite;
}

std::string Where(const TScenario& scenario, int line) {
    const std::size_t colon = scenario.Source.rfind(':');
    return scenario.Source.substr(0, colon) + ":" + std::to_string(line);
}

}  // namespace nrf::behaviour
