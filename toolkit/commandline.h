// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's command line, read before anything opens a display. The
// program's own options are answered here; Qt's own (-platform, -style,
// -display and the rest) are handed on to the application, which takes them.

#include <string>
#include <vector>

namespace toolkit
{

struct CommandLine {
    // Where the command line was answered or refused: the status to end with
    // at once. Otherwise -1, and the program starts.
    int status = -1;
    // The program's path followed by Qt's own options, as they were given.
    std::vector<std::string> toolkitArguments;
    // Whether -style chose the widgets' style.
    bool styleGiven = false;
};

// Prints the usage for --help and the version for --version on standard
// output (status 0); an option or argument the program does not know is
// named in one line on standard error (status 2).
CommandLine readCommandLine(int argc, char **argv, const char *version);

} // namespace toolkit
