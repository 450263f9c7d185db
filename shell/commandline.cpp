// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/commandline.h"

#include "answers/answertable.h"
#include "answers/standardoutput.h"
#include "answers/status.h"
#include "nomogram/readingtext.h"
#include "nomogram/typedtext.h"
#include "shell/ownoptions.h"
#include "shell/version.h"
#include "toolkit/complaint.h"
#include "toolkit/zoom.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace shell
{

using namespace answers;
using namespace asking;

namespace
{
// What an option asks the program to do.
enum class Role { Help, Version, Quantity, Json, Csv, CsvDecimalComma, Input, Zoom };

// One row of the table that both the usage and the parsing are made from, so an option added there
// is listed and recognised alike.
struct ProgramOption {
    OwnOption option;
    std::string meaning; // in the usage
    Role role;
    Quantity quantity = Quantity::Diameter; // for Role::Quantity
};

// "50, 67, ... or 400"
std::string zoomStepList()
{
    std::string list;
    const int count = int(std::size(toolkit::ZoomSteps));
    for (int i = 0; i < count; ++i) {
        list += std::to_string(toolkit::ZoomSteps[i]);
        // A comma follows an entry with at least two after it, and "or" the last but one. With
        // three steps, i = 0 gives ", ", i = 1 gives " or " and i = 2 nothing.
        list += i + 2 < count ? ", " : i + 1 < count ? " or " : "";
    }
    return list;
}

// A zoom step written in digits, with a percent sign or without; 0 for
// anything else.
int zoomGiven(std::string text)
{
    // Only one percent sign is taken off: "150%" leaves "150", "%" leaves nothing and "150%%"
    // leaves a sign that the digit test turns down.
    if (!text.empty() && text.back() == '%')
        text.pop_back();
    // std::stoi throws on text without a number or beyond an int. At most three characters, all
    // digits, keep it from either, and a sign or a space is turned down too.
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const int percent = std::stoi(text);
    return toolkit::isZoomStep(percent) ? percent : 0;
}

// "antenna diameter: m (default), cm, mm, ft or in"
std::string quantityMeaning(Quantity quantity)
{
    const QuantityInfo &info = infoOf(quantity);
    const std::string units = unitList(quantity);
    const std::string base = baseUnitOf(quantity);
    // Relies on the unit list beginning with the base unit: for "m, cm, mm, ft or in" the substr
    // drops the "m", and " (default)" goes between it and the rest. A quantity whose list is the
    // base unit alone gets "in" and that unit.
    const std::string withUnits = units == base ? std::string(info.helpName) + " in " + base
                                                : std::string(info.helpName) + ": " + base +
                                                      " (default)" + units.substr(base.size());
    return withUnits + info.helpNote;
}

ProgramOption quantityOption(Quantity quantity)
{
    const QuantityInfo &info = infoOf(quantity);
    return {{{columnOf(quantity)}, info.valueName},
            quantityMeaning(quantity),
            Role::Quantity,
            quantity};
}

// Made when first asked for, since the quantities' table it reads may not
// be made yet while the program's statics are. The quantities are listed
// as a person looks for them: the dish first, the efficiency with the gain.
const std::vector<ProgramOption> &programOptions()
{
    // A row's place is its identity: GivenOption::option is an index into this list, through the
    // table readCommandLine copies from it in the same order. Rows may be moved, as long as both
    // keep one order.
    static const std::vector<ProgramOption> options = {
        {{{"h", "help", "?"}, {}}, "show this help and exit", Role::Help},
        {{{"v", "version"}, {}}, "show the version and exit", Role::Version},
        quantityOption(Quantity::Diameter),
        quantityOption(Quantity::Frequency),
        quantityOption(Quantity::Gain),
        quantityOption(Quantity::Efficiency),
        quantityOption(Quantity::Beamwidth3dB),
        quantityOption(Quantity::Beamwidth10dB),
        quantityOption(Quantity::Range),
        {{{"json"}, {}}, "print the readings as JSON: an object or an array of them", Role::Json},
        {{{"csv"}, {}}, "print the readings as CSV: a header, then a row an entry", Role::Csv},
        {{{"csv-decimal-comma"}, {}},
         "as --csv, with ';' and decimal commas (German, French...)",
         Role::CsvDecimalComma},
        {{{"input"}, "FILE"}, "answer each row of a CSV file, - for standard input", Role::Input},
        {{{"zoom"}, "PERCENT"}, "start the window at this zoom: " + zoomStepList(), Role::Zoom},
    };
    return options;
}

// An option's names as the usage shows them: a letter after one dash, a
// word after two.
std::string shownNames(const OwnOption &option)
{
    // The names "h", "help" and "?" become "-h, --help, -?"; an option that takes a value has its
    // placeholder after the last name, as in "--zoom PERCENT".
    std::string shown;
    for (const std::string &name : option.names)
        shown += (shown.empty() ? "" : ", ") + std::string(name.size() == 1 ? "-" : "--") + name;
    return option.value.empty() ? shown : shown + " " + option.value;
}

std::string usage()
{
    std::string text = "Usage: dravicon [option...]\n"
                       "A slide rule on screen for the first-order design of dish antennas.\n"
                       "\n";
    // The widest names are measured first, so that the meanings line up in one column. As width is
    // the largest of these same lengths, the unsigned subtraction below cannot wrap round.
    std::size_t width = 0;
    for (const ProgramOption &entry : programOptions())
        width = std::max(width, shownNames(entry.option).size());
    for (const ProgramOption &entry : programOptions()) {
        const std::string names = shownNames(entry.option);
        text += "  " + names + std::string(width - names.size(), ' ') + "  " + entry.meaning + "\n";
    }
    // One screen of a terminal, 24 lines, in all.
    return text + "\n"
                  "Given two quantities (and the efficiency with a gain), prints the readings\n"
                  "Copy readings gives; each takes a list a,b,c or a range start:stop:step:\n"
                  "  dravicon --diameter 90cm --frequency 12GHz --json\n"
                  "  dravicon --diameter 1.2 --frequency 1:40:1 --csv\n"
                  "  dravicon --input links.csv\n"
                  "Qt's own options are taken too (-platform, -display, ...): see dravicon(1).\n";
}

// Text has no option of its own and would come out as the last name; answerFrom calls this only
// with formats an option has set.
std::string formatName(AnswerFormat format)
{
    return format == AnswerFormat::Json  ? "--json"
           : format == AnswerFormat::Csv ? "--csv"
                                         : "--csv-decimal-comma";
}

int refuse(const std::string &what)
{
    toolkit::complain(what + "; see dravicon --help");
    return Refused;
}

int answerFrom(const GivenOptions &own)
{
    // Text stands for no format option given, which is how the loop below tells a first format
    // from a second.
    AnswerFormat format = AnswerFormat::Text;
    GivenQuantities quantities;
    const GivenOption *input = nullptr;
    for (const GivenOption &given : own.given) {
        const ProgramOption &entry = programOptions()[given.option];
        if (entry.role == Role::Json || entry.role == Role::Csv ||
            entry.role == Role::CsvDecimalComma) {
            const AnswerFormat asked = entry.role == Role::Json  ? AnswerFormat::Json
                                       : entry.role == Role::Csv ? AnswerFormat::Csv
                                                                 : AnswerFormat::CsvDecimalComma;
            // The same format given twice is accepted, two different ones are not. Taking the
            // smaller and the larger makes the message the same whichever was typed first.
            if (format != AnswerFormat::Text && format != asked)
                return refuse(formatName(std::min(format, asked)) + " and " +
                              formatName(std::max(format, asked)) + " cannot both be given");
            format = asked;
        } else if (entry.role == Role::Quantity) {
            // The value is kept as typed, in the order given; reading it is left to answerSweeps.
            quantities.emplace_back(entry.quantity, given.value);
        } else if (entry.role == Role::Input) {
            // Points into own.given, which the caller keeps unchanged until this function returns.
            input = &given;
        }
    }
    // This is also where a format option alone ends up, with no quantities at all.
    if (!input)
        return answerSweeps(quantities, format);
    // A file and quantities on the command line exclude each other; the first quantity given is
    // the one named.
    if (!quantities.empty())
        return refuse("--input takes the quantities from the file, not from " +
                      std::string(infoOf(quantities.front().first).option));
    return answerFile(input->value, format);
}
} // namespace

CommandLine readCommandLine(int argc, char **argv)
{
    CommandLine commandLine;
    // Qt's options are taken out first, so that readOwnOptions meets only the rest and does not
    // have to know them.
    toolkit::SortedArguments sorted = toolkit::takeQtOptions(argc, argv);
    if (!sorted.refusal.empty()) {
        commandLine.status = refuse(sorted.refusal);
        return commandLine;
    }
    // Copied row by row without skipping any, since the index of each option found is used on
    // programOptions() again.
    std::vector<OwnOption> table;
    for (const ProgramOption &entry : programOptions())
        table.push_back(entry.option);
    const GivenOptions own = readOwnOptions(sorted.rest, table);
    if (!own.refusal.empty()) {
        commandLine.status = refuse(own.refusal);
        return commandLine;
    }
    const auto asked = [&own](Role role) {
        return std::any_of(own.given.begin(), own.given.end(), [role](const GivenOption &given) {
            return programOptions()[given.option].role == role;
        });
    };
    // The order decides between options given together: help comes before the version, and both
    // before any answer, so "--help --json" prints the usage. The zoom is read only in the last
    // branch, where nothing is to be printed.
    if (asked(Role::Help)) {
        commandLine.status = writeOut(usage());
    } else if (asked(Role::Version)) {
        commandLine.status = writeOut(std::string("dravicon ") + Module1::VersionNumber + "\n");
    } else if (asked(Role::Quantity) || asked(Role::Json) || asked(Role::Csv) ||
               asked(Role::CsvDecimalComma) || asked(Role::Input)) {
        commandLine.status = answerFrom(own);
    } else {
        // Each zoom given is checked, and the last one stands. One that is no step ends the
        // reading before Qt's arguments are handed over.
        for (const GivenOption &given : own.given) {
            if (programOptions()[given.option].role != Role::Zoom)
                continue;
            commandLine.zoom = zoomGiven(given.value);
            if (commandLine.zoom == 0) {
                commandLine.status = refuse("--zoom takes one of " + zoomStepList() +
                                            " (percent), not '" + quoteOf(given.value) + "'");
                return commandLine;
            }
        }
        // Only the branch that leaves no status passes Qt's arguments on; sorted is not used after
        // this, so they can be moved.
        commandLine.qt = std::move(sorted.qt);
    }
    return commandLine;
}

} // namespace shell
