// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ownoptions.h"

#include <algorithm>

namespace shell
{

namespace
{
std::string quoted(const std::string &text)
{
    return "'" + text + "'";
}

// A dash, then a letter or a second dash: an option, where a negative
// number has a digit or a point after its dash.
bool writtenAsOption(const std::string &argument)
{
    return argument.size() >= 2 && argument[0] == '-' &&
           std::string(".0123456789").find(argument[1]) == std::string::npos;
}
} // namespace

GivenOptions readOwnOptions(const std::vector<std::string> &arguments,
                            const std::vector<OwnOption> &table)
{
    GivenOptions read;
    std::vector<bool> seen(table.size(), false);
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        // A lone dash is no option: it would stand for standard input.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            read.refusal = "unexpected argument " + quoted(argument);
            return read;
        }
        const std::size_t dashes = argument[1] == '-' ? 2 : 1;
        const std::size_t equals = argument.find('=', dashes);
        const std::string written = argument.substr(0, equals);
        const std::string name = written.substr(dashes);
        const auto answers = [&name](const OwnOption &option) {
            return std::find(option.names.begin(), option.names.end(), name) != option.names.end();
        };
        const auto option = std::find_if(table.begin(), table.end(), answers);
        if (option == table.end()) {
            read.refusal = "unknown option " + quoted(written);
            return read;
        }
        GivenOption given{std::size_t(option - table.begin()), {}};
        if (option->value.empty()) {
            if (equals != std::string::npos) {
                read.refusal = "unexpected value after " + quoted(written);
                return read;
            }
        } else if (equals != std::string::npos) {
            given.value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size() && !writtenAsOption(arguments[i + 1])) {
            given.value = arguments[++i];
        }
        if (!option->value.empty() && given.value.empty()) {
            read.refusal = "missing value after " + quoted(written);
            return read;
        }
        // One rule for every option: each is given once, so that no answer
        // depends on which of two values wins.
        if (seen[given.option]) {
            read.refusal = quoted(written) + " is given twice";
            return read;
        }
        seen[given.option] = true;
        read.given.push_back(given);
    }
    return read;
}

} // namespace shell
