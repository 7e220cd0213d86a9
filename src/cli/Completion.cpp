/*
 * Turns the CLI11 definition of the tool into a plain model, then prints that model as a
 * completion script for one of three shells. CompletionModel walks options and subcommands, and
 * OptionOf sorts them into value kinds by their type names; the script writers see the model and
 * nothing of CLI11. The writers share only that model and the string helpers at the top, each with
 * its shell's own quoting, so a new value kind has to be handled in OptionOf and in all three.
 * Help texts and choices are quoted, but command names also go into the scripts bare and must stay
 * plain words.
 */
#include "cli/Completion.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "files/HeaderWord.h"

namespace nrf::cli {

namespace {

// Keeps empty parts: "a||b" gives "a", "" and "b". Text without the separator comes back as a
// single part, so the result has at least one element.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string Joined(const std::vector<std::string>& words, const std::string& separator) {
    std::string text;
    // The separator depends on the text so far, not on the position, so empty words at the front
    // leave no separator behind: "" and "a" give "a".
    for (const std::string& w : words) text += (text.empty() ? "" : separator) + w;
    return text;
}

// CLI11 stores names without their dashes, so they are put back here, long spellings first. An
// operand has neither kind of name and leaves Names empty.
TCompletionOption OptionOf(const CLI::Option& o) {
    TCompletionOption option;
    for (const std::string& n : o.get_lnames()) option.Names.push_back("--" + n);
    for (const std::string& n : o.get_snames()) option.Names.push_back("-" + n);
    option.Help = o.get_description();
    // Returns with Value still None and ValueName empty, which is how the writers know that no
    // value follows.
    if (o.get_expected_max() == 0) return option;  // a flag
    option.ValueName = o.get_type_name();
    // Tested before the exact names, so any type name with a bar is a list: "text|json" gives the
    // choices "text" and "json".
    if (option.ValueName.find('|') != std::string::npos) {
        option.Value = TValueKind::Choice;
        option.Choices = Split(option.ValueName, '|');
    } else if (option.ValueName == "FILE.nrf") {
        option.Value = TValueKind::ConfigFile;
    } else if (option.ValueName == "FILE.h") {
        option.Value = TValueKind::CFile;
    } else if (option.ValueName == "OUT") {
        option.Value = TValueKind::AnyFile;
    } else {
        // An unknown type name ends up here too. ValueName stays set, and zsh shows it as a hint
        // although there is nothing to offer.
        option.Value = TValueKind::Free;
    }
    return option;
}

// "h", "hh", ...: the endings of C files, without the dot.
std::vector<std::string> CEndings() {
    std::vector<std::string> endings;
    // The first character is cut unseen, so each ending in the table has to start with its dot.
    for (const std::string_view e : kCFileEndings) endings.emplace_back(e.substr(1));
    return endings;
}

// "*.@([hH]|[hH][hH]|...)" in bash, "*.([hH]|...)" in zsh: the C files in
// any letter case, as decode takes them.
std::string CFilePattern(const char* open) {
    // open is the shell's own start of a group; the closing bracket is the same for both. With
    // "@(" and the endings "h" and "hpp" the result is "*.@([hH]|[hH][pP][pP])".
    std::vector<std::string> endings;
    for (const std::string& e : CEndings()) {
        std::string any;
        for (const char c : e) {
            const bool letter = c >= 'a' && c <= 'z';
            // Only lower-case letters become a pair; other characters stand for themselves, so an
            // ending must be in lower case in the table to match in both.
            any += letter ? std::string{'[', c, static_cast<char>(c - 'a' + 'A'), ']'} : std::string(1, c);
        }
        endings.push_back(any);
    }
    return std::string("*.") + open + Joined(endings, "|") + ")";
}

// ---- bash

// 'text' for the shell, whatever text holds.
std::string ShellQuoted(const std::string& text) {
    // Nothing can be escaped inside single quotes, so a quote in the text closes them, adds an
    // escaped quote and opens them again: it's becomes 'it'\''s'. The zsh writer relies on the
    // same rule.
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Writes one arm of the script's "case $prev in", with all spellings as alternatives: "--output |
// -o)". The arm ends in a return, so once the previous word is this option, neither option names
// nor operands are offered.
void BashValueCase(std::ostream& out, const TCompletionOption& o) {
    out << "                " << Joined(o.Names, " | ") << ")\n                    ";
    switch (o.Value) {
        case TValueKind::Choice:
            // compgen -W splits its list at blanks, so a choice must be a single word.
            out << "COMPREPLY=($(compgen -W " << ShellQuoted(Joined(o.Choices, " ")) << " -- \"$cur\"))\n";
            break;
        case TValueKind::ConfigFile:
            out << "_nrf2401_config_files \"$cur\"\n";
            break;
        case TValueKind::CFile:
            out << "_nrf2401_c_files \"$cur\"\n";
            break;
        case TValueKind::AnyFile:
            out << "_nrf2401_any_files \"$cur\"\n";
            break;
        // BashCompletion passes no flags to this function; None is listed to keep the switch
        // complete.
        case TValueKind::None:
        case TValueKind::Free:
            out << ":\n";  // nothing to offer for a number or an address
            break;
    }
    out << "                    return\n"
        << "                    ;;\n";
}

// ---- zsh

// An _arguments description: brackets and backslashes escaped.
std::string ZshDescription(const std::string& text) {
    // The text is placed between [ and ] in the argument specification, where a bare ] would end
    // it early: "a [b]" becomes "a \[b\]".
    std::string escaped;
    for (const char c : text) {
        if (c == '[' || c == ']' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Gives the last field of an _arguments specification, the part that produces the matches. choices
// counts for Choice only.
std::string ZshAction(TValueKind kind, const std::vector<std::string>& choices) {
    switch (kind) {
        case TValueKind::Choice:
            return "(" + Joined(choices, " ") + ")";
        case TValueKind::ConfigFile:
            // The qualifier (-.) keeps plain files and follows symbolic links. The inner double
            // quotes hold the pattern together when _arguments evaluates the action.
            return "_files -g \"*.nrf(-.)\"";
        case TValueKind::CFile:
            return "_files -g \"" + CFilePattern("(") + "(-.)\"";
        case TValueKind::AnyFile:
            return "_files";
        case TValueKind::None:
        case TValueKind::Free:
            break;
    }
    // A single blank tells _arguments that a value is due but has no matches, so only the message
    // is shown. An empty action would not say the same.
    return " ";
}

// exclusive: what the option rules out once given; by default its other
// spellings.
std::string ZshOptionArgument(const TCompletionOption& o, const std::string& exclusive = {}) {
    // "-o+" takes its value joined or as the next word, "--output=" after an
    // "=" or as the next word.
    const auto named = [&o](const std::string& name) {
        // A flag takes no suffix; with one, zsh would expect a value after it.
        if (o.Value == TValueKind::None) return name;
        return name + (name.rfind("--", 0) == 0 ? "=" : "+");
    };
    // zsh already stops offering a spelling that was used, so a lone name needs no list. With two
    // names the list holds both, so that giving one also rules out the other.
    const std::string excludes = exclusive.empty() && o.Names.size() > 1 ? Joined(o.Names, " ") : exclusive;
    std::string tail = "[" + ZshDescription(o.Help) + "]";
    if (o.Value != TValueKind::None) {
        // For choices ValueName is the whole list, such as "text|json", which would only repeat
        // the matches shown below the message.
        const std::string message = o.Value == TValueKind::Choice ? "value" : o.ValueName;
        tail += ":" + message + ":" + ZshAction(o.Value, o.Choices);
    }
    const std::string head = excludes.empty() ? "" : "(" + excludes + ")";
    // With one spelling there is no brace expansion, so the whole argument fits in one pair of
    // quotes.
    if (o.Names.size() == 1) return ShellQuoted(head + named(o.Names.front()) + tail);
    // '(-o --output)'{-o+,--output=}'[...]': one argument description for each spelling.
    std::vector<std::string> forms;
    for (const std::string& n : o.Names) forms.push_back(named(n));
    // The braces have to stay outside the quotes for zsh to expand them. For the names --output
    // and -o, type OUT and help "Where", this gives '(--output
    // -o)'{--output=,-o+}'[Where]:OUT:_files', which zsh turns into two arguments.
    return ShellQuoted(head) + "{" + Joined(forms, ",") + "}" + ShellQuoted(tail);
}

// ---- fish

std::string FishQuoted(const std::string& text) {
    // Unlike in bash and zsh, a backslash works inside fish's single quotes, so the quote and the
    // backslash itself are escaped in place: it's becomes 'it\'s'.
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

// Puts all spellings into one complete command, "-l output -s o", so that fish treats them as one
// option. condition is a fish command that decides at completion time whether the option applies.
std::string FishOption(const std::string& condition, const TCompletionOption& o) {
    std::string line = "complete -c nrf2401 -n " + FishQuoted(condition);
    for (const std::string& n : o.Names)
        line += (n.rfind("--", 0) == 0 ? " -l " + n.substr(2) : " -s " + n.substr(1));
    switch (o.Value) {
        case TValueKind::None:
            break;
        case TValueKind::Free:
            // -x means that a value is required and that file names are not offered for it.
            line += " -x";
            break;
        case TValueKind::Choice:
            line += " -x -a " + FishQuoted(Joined(o.Choices, " "));
            break;
        case TValueKind::ConfigFile:
            line += " -x -a '(__fish_complete_suffix .nrf)'";
            break;
        case TValueKind::CFile:
            // Calls the helper function that FishCompletion writes at the top of the script; the
            // two names must agree.
            line += " -x -a " + FishQuoted("(__nrf2401_files_ending " + Joined(CEndings(), " ") + ")");
            break;
        case TValueKind::AnyFile:
            // -r asks for a value, and -F brings back the file names that the script turns off for
            // the whole tool.
            line += " -r -F";
            break;
    }
    return line + " -d " + FishQuoted(o.Help) + "\n";
}

}  // namespace

TCompletionModel CompletionModel(const CLI::App& app) {
    TCompletionModel model;
    for (const CLI::Option* o : app.get_options()) model.Options.push_back(OptionOf(*o));
    // The empty filter matters: it gives all defined subcommands, while the call without an
    // argument gives those parsed from the command line.
    for (const CLI::App* sub : app.get_subcommands({})) {
        if (sub->get_group().empty()) continue;  // hidden
        // Filled by position, so a new or moved field of TCompletionCommand has to be followed
        // here.
        TCompletionCommand command{sub->get_name(), sub->get_description(), {}, TValueKind::None, {}, {}};
        for (const CLI::Option* o : sub->get_options()) {
            // The model has room for one operand per command; a second positional would overwrite
            // the first.
            if (o->get_positional()) {
                const TCompletionOption operand = OptionOf(*o);
                command.OperandName = o->get_name();
                command.Operand = operand.Value;
                command.OperandChoices = operand.Choices;
                // The operand's name is looked at after its type name and wins over it.
                if (command.OperandName == "FILE") command.Operand = TValueKind::ConfigFile;
                if (command.OperandName == "CAPTURE") command.Operand = TValueKind::AnyFile;  // any ending
            } else {
                command.Options.push_back(OptionOf(*o));
            }
        }
        model.Commands.push_back(std::move(command));
    }
    return model;
}

std::string BashCompletion(const TCompletionModel& model) {
    std::ostringstream out;
    // What can stand first on the line: the commands and the options that come before one.
    std::vector<std::string> first;
    for (const TCompletionCommand& c : model.Commands) first.push_back(c.Name);
    for (const TCompletionOption& o : model.Options)
        first.insert(first.end(), o.Names.begin(), o.Names.end());

    // In _nrf2401_names, failglob is off during the expansion, since otherwise a word without
    // matches would raise an error; the unmatched pattern then stays as text and the -d and -e
    // tests drop it. In _nrf2401, "--format=te" arrives as the words "--format", "=" and "te": cur
    // is "te", prev is "=", and stepping back one more word makes prev "--format". The search for
    // the command stops before the word being typed, so a half-typed command still gets the first
    // list.
    out << "# bash completion for nrf2401                              -*- shell-script -*-\n"
           "# Made by 'nrf2401 completion bash' from the tool's commands and settings\n"
           "# table. Installed as share/bash-completion/completions/nrf2401.\n"
           "\n"
           "# The folders and the files matching $2 whose names begin with $1, each\n"
           "# name whole whatever it holds: blanks, a newline, *, ? or [ ]. The typed\n"
           "# word is quoted in the pattern, so none of its characters is a pattern.\n"
           "_nrf2401_names()\n"
           "{\n"
           "    compopt -o filenames 2>/dev/null\n"
           "    COMPREPLY=()\n"
           "    local name names restore\n"
           "    if [[ $1 == \\~* ]]; then\n"
           "        # Only compgen expands a ~; its names come a line each.\n"
           "        mapfile -t names < <(compgen -f -- \"$1\")\n"
           "    else\n"
           "        restore=$(shopt -p failglob)\n"
           "        shopt -u failglob\n"
           "        names=(\"$1\"*)\n"
           "        eval \"$restore\"\n"
           "    fi\n"
           "    for name in \"${names[@]}\"; do\n"
           "        # shellcheck disable=SC2053 # $2 is a pattern\n"
           "        if [[ -d $name || ( -e $name && $name == $2 ) ]]; then\n"
           "            COMPREPLY+=(\"$name\")\n"
           "        fi\n"
           "    done\n"
           "}\n"
           "\n"
           "# Configuration files (.nrf), and folders to look into.\n"
           "_nrf2401_config_files()\n"
           "{\n"
           "    _nrf2401_names \"$1\" '*.nrf'\n"
           "}\n"
           "\n"
           "# C headers and sources, whose configuration array decode reads.\n"
           "_nrf2401_c_files()\n"
           "{\n"
           "    _nrf2401_names \"$1\" "
        << ShellQuoted(CFilePattern("@(")) << "\n"
        << "}\n"
           "\n"
           "_nrf2401_any_files()\n"
           "{\n"
           "    _nrf2401_names \"$1\" '*'\n"
           "}\n"
           "\n"
           "_nrf2401()\n"
           "{\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev= command= i\n"
           "    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
           "    # bash splits \"--mode=sh\" at the \"=\".\n"
           "    if [[ $cur == = ]]; then\n"
           "        cur=\n"
           "    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
           "        prev=${COMP_WORDS[COMP_CWORD - 2]}\n"
           "    fi\n"
           "    # The command is the first word that is not an option.\n"
           "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
           "        if [[ ${COMP_WORDS[i]} != -* ]]; then\n"
           "            command=${COMP_WORDS[i]}\n"
           "            break\n"
           "        fi\n"
           "    done\n"
           "\n"
           "    case $command in\n"
           "        '')\n"
           "            COMPREPLY=($(compgen -W "
        << ShellQuoted(Joined(first, " ")) << " -- \"$cur\"))\n"
        << "            ;;\n";
    for (const TCompletionCommand& c : model.Commands) {
        std::vector<std::string> names;
        // Stays false when the command has nothing but flags, and the case on $prev is then left
        // out.
        bool values = false;
        for (const TCompletionOption& o : c.Options) {
            names.insert(names.end(), o.Names.begin(), o.Names.end());
            values = values || o.Value != TValueKind::None;
        }
        out << "        " << c.Name << ")\n";
        // Comes before the test for a leading dash, so that a word after --output is completed as
        // its value even when it starts with one.
        if (values) {
            out << "            case $prev in\n";
            for (const TCompletionOption& o : c.Options) {
                if (o.Value != TValueKind::None) BashValueCase(out, o);
            }
            out << "            esac\n";
        }
        out << "            if [[ $cur == -* ]]; then\n"
            << "                COMPREPLY=($(compgen -W " << ShellQuoted(Joined(names, " "))
            << " -- \"$cur\"))\n";
        // The if is already open and the fi follows below, so each branch adds only an else part.
        // For a Free operand or none there is no else, and bash offers nothing.
        if (c.Operand == TValueKind::ConfigFile) {
            out << "            else\n"
                << "                _nrf2401_config_files \"$cur\"\n";
        } else if (c.Operand == TValueKind::CFile) {
            out << "            else\n"
                << "                _nrf2401_c_files \"$cur\"\n";
        } else if (c.Operand == TValueKind::AnyFile) {
            out << "            else\n"
                << "                _nrf2401_any_files \"$cur\"\n";
        } else if (c.Operand == TValueKind::Choice) {
            out << "            else\n"
                << "                COMPREPLY=($(compgen -W " << ShellQuoted(Joined(c.OperandChoices, " "))
                << " -- \"$cur\"))\n";
        }
        out << "            fi\n"
            << "            ;;\n";
    }
    out << "    esac\n"
           "}\n"
           "complete -F _nrf2401 nrf2401\n";
    return out.str();
}

std::string ZshCompletion(const TCompletionModel& model) {
    std::ostringstream out;
    // The local variables are the ones _arguments fills in; -C lets it change curcontext, hence
    // the local copy. ret starts at 1 and becomes 0 once something has added matches.
    out << "#compdef nrf2401\n"
           "# zsh completion for nrf2401. Made by 'nrf2401 completion zsh' from the\n"
           "# tool's commands and settings table. Installed as\n"
           "# share/zsh/vendor-completions/_nrf2401.\n"
           "\n"
           "_nrf2401() {\n"
           "    local curcontext=$curcontext state line ret=1\n"
           "    typeset -A opt_args\n"
           "    _arguments -C \\\n";
    for (const TCompletionOption& o : model.Options) {
        // --help and --version end the command line.
        out << "        " << ZshOptionArgument(o, "- *") << " \\\n";
    }
    // The first word sets the state "command", later ones "argument". The two colons after the
    // star narrow the words to the operands, so the inner _arguments sees the command's name where
    // a program's name would be.
    out << "        '1: :->command' \\\n"
           "        '*:: :->argument' && ret=0\n"
           "\n"
           "    case $state in\n"
           "        command)\n"
           "            local -a commands=(\n";
    for (const TCompletionCommand& c : model.Commands) {
        // _describe splits name and help at the colon, so a command's name must not hold one.
        out << "                " << ShellQuoted(c.Name + ":" + c.Help) << "\n";
    }
    out << "            )\n"
           "            _describe -t commands 'nrf2401 command' commands && ret=0\n"
           "            ;;\n"
           "        argument)\n"
           "            curcontext=${curcontext%:*:*}:nrf2401-$line[1]:\n"
           "            case $line[1] in\n";
    for (const TCompletionCommand& c : model.Commands) {
        // -s allows single-letter flags to be joined behind one dash.
        out << "                " << c.Name << ")\n"
            << "                    _arguments -s \\\n";
        for (const TCompletionOption& o : c.Options)
            out << "                        " << ZshOptionArgument(o) << " \\\n";
        // A leading "1:" describes the first operand only, while "*:" applies to each further word
        // as well, as needed for a word typed in several parts.
        if (c.Operand == TValueKind::ConfigFile) {
            out << "                        "
                << ShellQuoted("1:configuration file:" + ZshAction(TValueKind::ConfigFile, {})) << " \\\n";
        } else if (c.Operand == TValueKind::Choice) {
            out << "                        "
                << ShellQuoted("1:" + c.OperandName + ":" + ZshAction(TValueKind::Choice, c.OperandChoices))
                << " \\\n";
        } else if (c.Operand == TValueKind::CFile) {
            out << "                        "
                << ShellQuoted("*:" + c.OperandName + " or C file:" + ZshAction(TValueKind::CFile, {}))
                << " \\\n";
        } else if (c.Operand == TValueKind::AnyFile) {
            out << "                        " << ShellQuoted("1:" + c.OperandName + ":_files") << " \\\n";
        } else if (c.Operand == TValueKind::Free) {
            out << "                        " << ShellQuoted("*:" + c.OperandName + ": ") << " \\\n";
        }
        // The lines above each end in a backslash, so this one completes the command even when
        // there are no options or operands.
        out << "                        && ret=0\n"
            << "                    ;;\n";
    }
    // The last line of the script runs the function just defined: zsh autoloads the file on first
    // use, and without the call that first completion would give nothing.
    out << "            esac\n"
           "            ;;\n"
           "    esac\n"
           "    return ret\n"
           "}\n"
           "\n"
           "_nrf2401 \"$@\"\n";
    return out.str();
}

std::string FishCompletion(const TCompletionModel& model) {
    std::ostringstream out;
    // The -f line turns file names off for the whole tool, so each place that takes a file has to
    // ask for them. The helper completes a command that has no completions of its own, which
    // yields plain file names, then keeps folders and matching endings: "h" and "hh" make the
    // pattern \.(h|hh)$.
    out << "# fish completion for nrf2401. Made by 'nrf2401 completion fish' from the\n"
           "# tool's commands and settings table. Installed as\n"
           "# share/fish/vendor_completions.d/nrf2401.fish.\n"
           "\n"
           "complete -c nrf2401 -f\n"
           "\n"
           "# The files with one of the endings (in any letter case), and folders.\n"
           "function __nrf2401_files_ending\n"
           "    set -l ending '\\.('(string join '|' -- $argv)')$'\n"
           "    for name in (complete -C\"__fish_command_without_completions \"(commandline -ct))\n"
           "        string match -qr -- '/$' $name; or string match -qri -- $ending $name; and echo $name\n"
           "    end\n"
           "end\n"
           "\n";
    // __fish_use_subcommand holds only until a command has been typed, so these options and the
    // command names disappear after that.
    for (const TCompletionOption& o : model.Options) out << FishOption("__fish_use_subcommand", o);
    for (const TCompletionCommand& c : model.Commands) {
        out << "complete -c nrf2401 -n __fish_use_subcommand -a " << c.Name << " -d " << FishQuoted(c.Help)
            << "\n";
    }
    for (const TCompletionCommand& c : model.Commands) {
        // Holds once the command's name is on the line. It contains a blank and therefore has to
        // be quoted as one argument of -n.
        const std::string condition = "__fish_seen_subcommand_from " + c.Name;
        out << "\n";
        for (const TCompletionOption& o : c.Options) out << FishOption(condition, o);
        // These lines name no option, so they describe the operand; -k keeps the matches in the
        // order given. A Free operand gets no line and so no offers.
        if (c.Operand == TValueKind::ConfigFile) {
            out << "complete -c nrf2401 -n " << FishQuoted(condition)
                << " -k -a '(__fish_complete_suffix .nrf)'\n";
        } else if (c.Operand == TValueKind::CFile) {
            out << "complete -c nrf2401 -n " << FishQuoted(condition) << " -k -a "
                << FishQuoted("(__nrf2401_files_ending " + Joined(CEndings(), " ") + ")") << "\n";
        } else if (c.Operand == TValueKind::AnyFile) {
            out << "complete -c nrf2401 -n " << FishQuoted(condition) << " -F\n";
        } else if (c.Operand == TValueKind::Choice) {
            out << "complete -c nrf2401 -n " << FishQuoted(condition) << " -a "
                << FishQuoted(Joined(c.OperandChoices, " ")) << "\n";
        }
    }
    return out.str();
}

}  // namespace nrf::cli
