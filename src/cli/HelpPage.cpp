#include "cli/HelpPage.h"

#include <CLI/CLI.hpp>
#include <algorithm>

namespace nrf::cli {

namespace {

// "-o, --output FILE.nrf"; a long name alone stands where the long names
// of the others stand when shortLead, as in GNU help.
std::string Term(const CLI::Option& o, bool shortLead) {
    std::string term;
    for (const std::string& n : o.get_snames()) term += (term.empty() ? "-" : ", -") + n;
    for (const std::string& n : o.get_lnames()) term += (term.empty() ? "--" : ", --") + n;
    if (shortLead && o.get_snames().empty()) term = "    " + term;
    if (o.get_expected_max() != 0 && !o.get_type_name().empty()) term += " " + o.get_type_name();
    return term;
}

// The options of one group, --help last, as GNU help puts it.
help::THelpSection OptionSection(const CLI::App& command, const std::string& group) {
    std::vector<const CLI::Option*> options;
    const CLI::Option* helpFlag = command.get_help_ptr();
    for (const CLI::Option* o : command.get_options()) {
        if (!o->get_positional() && o->get_group() == group && o != helpFlag) options.push_back(o);
    }
    if (helpFlag != nullptr && helpFlag->get_group() == group) options.push_back(helpFlag);
    bool shortLead = false;
    for (const CLI::Option* o : options) shortLead = shortLead || !o->get_snames().empty();
    help::THelpSection section{group, {}};
    for (const CLI::Option* o : options) section.Items.push_back({Term(*o, shortLead), o->get_description()});
    return section;
}

// "[FILE]", "WORD...", "SHELL".
std::string OperandUsage(const CLI::Option& o) {
    const std::string name = o.get_name() + (o.get_expected_max() > 1 ? "..." : "");
    return o.get_required() ? name : "[" + name + "]";
}

}  // namespace

help::THelpPage HelpPage(const CLI::App& app, const CLI::App& command) {
    help::THelpPage page;
    // The commands' descriptions are phrases (the completions show them as
    // such); under the usage line they are a sentence.
    page.Summary = command.get_description();
    if (!page.Summary.empty() && page.Summary.back() != '.') page.Summary += '.';
    if (&command == &app) {
        page.Usage = "nrf2401 COMMAND [OPTIONS]";
        help::THelpSection commands{"Commands", {}};
        for (const CLI::App* sub : app.get_subcommands({})) {
            if (!sub->get_group().empty())
                commands.Items.push_back({sub->get_name(), sub->get_description()});
        }
        page.Sections.push_back(std::move(commands));
        page.Sections.push_back(OptionSection(app, "Options"));
        page.Notes = {
            "Exit status: 0 done, 1 invalid input, a failed check or an I/O error, 2 a usage error.",
            "Run 'nrf2401 help COMMAND' for a command's options; see also nrf2401(1)."};
        return page;
    }

    page.Usage = "nrf2401 " + command.get_name() + " [OPTIONS]";
    help::THelpSection operands{"Arguments", {}};
    for (const CLI::Option* o : command.get_options()) {
        if (!o->get_positional()) continue;
        page.Usage += " " + OperandUsage(*o);
        operands.Items.push_back({o->get_name(), o->get_description()});
    }
    if (!operands.Items.empty()) page.Sections.push_back(std::move(operands));
    // The groups in the order of their first option: Options, then Settings.
    std::vector<std::string> groups;
    for (const CLI::Option* o : command.get_options()) {
        if (o->get_positional() || o->get_group().empty()) continue;
        if (std::find(groups.begin(), groups.end(), o->get_group()) == groups.end())
            groups.push_back(o->get_group());
    }
    for (const std::string& group : groups) page.Sections.push_back(OptionSection(command, group));
    page.Notes = {"Exit status: 0 done, 1 invalid input, a failed check or an I/O error, 2 a usage error.",
                  "See also nrf2401(1)."};
    return page;
}

}  // namespace nrf::cli
