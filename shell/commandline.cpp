// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/commandline.h"

#include "shell/answer.h"
#include "shell/ownoptions.h"
#include "shell/version.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace Module1
{

namespace
{
enum class Answer { Help, Version, Quantity, Json };

struct ProgramOption {
    OwnOption option;
    const char *meaning; // in the usage
    Answer answer;
    Quantity quantity = Quantity::Diameter; // for Answer::Quantity
};

const std::vector<ProgramOption> ProgramOptions = {
    {{{"h", "help", "?"}, {}}, "show this help and exit", Answer::Help},
    {{{"v", "version"}, {}}, "show the version and exit", Answer::Version},
    {{{"diameter"}, "D"},
     "antenna diameter: m (default), cm, mm, ft, in",
     Answer::Quantity,
     Quantity::Diameter},
    {{{"frequency"}, "F"},
     "frequency: GHz (default), MHz, kHz, Hz",
     Answer::Quantity,
     Quantity::Frequency},
    {{{"gain"}, "G"}, "gain in dBi at the efficiency", Answer::Quantity, Quantity::Gain},
    {{{"efficiency"}, "E"},
     "aperture efficiency in %, 55 if not given",
     Answer::Quantity,
     Quantity::Efficiency},
    {{{"beamwidth"}, "B"},
     "3 dB beamwidth: deg (default) or \u00b0",
     Answer::Quantity,
     Quantity::Beamwidth3dB},
    {{{"beamwidth-10db"}, "B"},
     "10 dB beamwidth: deg (default) or \u00b0",
     Answer::Quantity,
     Quantity::Beamwidth10dB},
    {{{"range"}, "R"}, "far-field range: m (default), km, ft", Answer::Quantity, Quantity::Range},
    {{{"json"}, {}}, "print the readings as one JSON object", Answer::Json},
};

// An option's names as the usage shows them: a letter after one dash, a
// word after two.
std::string shownNames(const OwnOption &option)
{
    std::string shown;
    for (const std::string &name : option.names)
        shown += (shown.empty() ? "" : ", ") + std::string(name.size() == 1 ? "-" : "--") + name;
    return option.value.empty() ? shown : shown + " " + option.value;
}

void printUsage()
{
    std::printf("Usage: dravicon [option...]\n"
                "A slide rule on screen for the first-order design of dish antennas.\n"
                "\n"
                "Options:\n");
    std::size_t width = 0;
    for (const ProgramOption &entry : ProgramOptions)
        width = std::max(width, shownNames(entry.option).size());
    for (const ProgramOption &entry : ProgramOptions)
        std::printf("  %-*s  %s\n", int(width), shownNames(entry.option).c_str(), entry.meaning);
    std::printf("\n"
                "Given two quantities (and the efficiency with a gain), prints the readings\n"
                "that Copy readings gives for them in the window, and opens no window:\n"
                "  dravicon --diameter 90cm --frequency 12GHz\n"
                "  dravicon --gain 40 --frequency 12 --efficiency 60 --json\n"
                "\n"
                "Qt's own options are taken too, among them -platform name, -display :N,\n"
                "-style name, -qwindowtitle text and -qwindowgeometry WxH+X+Y. The manual\n"
                "page dravicon(1) lists them all, and the keys and mouse actions.\n");
}

int refuse(const std::string &what)
{
    std::fprintf(stderr, "dravicon: %s; see dravicon --help\n", what.c_str());
    return 2;
}

int answerFrom(const GivenOptions &own)
{
    AnswerAsked asked;
    for (const GivenOption &given : own.given) {
        const ProgramOption &entry = ProgramOptions[given.option];
        if (entry.answer == Answer::Json) {
            asked.json = true;
        } else if (entry.answer == Answer::Quantity) {
            const auto i = std::size_t(entry.quantity);
            if (asked.given[i])
                return refuse("--" + entry.option.names.front() + " is given twice");
            asked.given[i] = true;
            asked.typed[i] = given.value;
        }
    }
    return answer(asked);
}
} // namespace

CommandLine readCommandLine(int argc, char **argv)
{
    CommandLine commandLine;
    toolkit::SortedArguments sorted = toolkit::takeQtOptions(argc, argv);
    if (!sorted.refusal.empty()) {
        commandLine.status = refuse(sorted.refusal);
        return commandLine;
    }
    std::vector<OwnOption> table;
    for (const ProgramOption &entry : ProgramOptions)
        table.push_back(entry.option);
    const GivenOptions own = readOwnOptions(sorted.rest, table);
    if (!own.refusal.empty()) {
        commandLine.status = refuse(own.refusal);
        return commandLine;
    }
    const auto asked = [&own](Answer answer) {
        return std::any_of(own.given.begin(), own.given.end(), [answer](const GivenOption &given) {
            return ProgramOptions[given.option].answer == answer;
        });
    };
    if (asked(Answer::Help)) {
        printUsage();
        commandLine.status = 0;
    } else if (asked(Answer::Version)) {
        std::printf("dravicon %s\n", VersionNumber);
        commandLine.status = 0;
    } else if (asked(Answer::Quantity) || asked(Answer::Json)) {
        commandLine.status = answerFrom(own);
    } else {
        commandLine.qt = std::move(sorted.qt);
    }
    return commandLine;
}

} // namespace Module1
