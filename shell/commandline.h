// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command line, read before anything opens a display: Qt's own options
// go to the toolkit, the program's own are answered here.

#include "toolkit/qtoptions.h"

namespace shell
{

struct CommandLine {
    // Where the command line was answered or refused: the status to end with
    // at once. Otherwise -1, and the program starts.
    int status = -1;
    toolkit::QtOptions qt;
    // --zoom: the percent the window starts at.
    int zoom = 100;
};

// Prints the usage for --help and the version for --version on standard
// output (status 0, or 3 when it cannot be written); an option or argument
// the program does not know, or an option written wrongly, is named in one
// line on standard error (status 2), as is a --zoom that is not one of the
// window's zoom steps.
CommandLine readCommandLine(int argc, char **argv);

} // namespace shell
