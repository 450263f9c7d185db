// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt's own options, taken out of the command line before anything opens a
// display: those of QGuiApplication, QApplication and the X11 platform, in
// the forms Qt reads. Qt passes over any other form without a word, so one
// written otherwise (-platform=offscreen) is refused here instead.

#include <string>
#include <vector>

namespace toolkit
{

struct QtOptions {
    // The program's path followed by Qt's options and their values, as given.
    std::vector<std::string> arguments;
    // Whether -style chose the widgets' style.
    bool styleGiven = false;
    // The platform and the X display the command line asked for; empty
    // where it asked for none.
    std::string platform;
    std::string display;
};

struct SortedArguments {
    QtOptions qt;
    // What Qt does not read, for the program itself, in the order given.
    std::vector<std::string> rest;
    // A Qt option in a form Qt would pass over, or without its value: what
    // is wrong, in words, and then the rest is incomplete. Empty when none.
    std::string refusal;
};

SortedArguments takeQtOptions(int argc, const char *const *argv);

} // namespace toolkit
