// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The toolkit's start and event loop. Creating it opens the display; where
// none can be opened the program says so in one line and ends with status 1.

#include "toolkit/commandline.h"

#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace toolkit
{

class Application
{
public:
    // Qt sees only the program's name.
    Application(const char *programPath, const std::string &title);
    // Qt takes its own options from the command line read before.
    Application(const CommandLine &commandLine, const std::string &title);
    ~Application();

    // Serves the window's events until it is closed; the program's status.
    int run();

private:
    // Qt keeps the arguments it was given for as long as it runs.
    std::vector<std::string> m_arguments;
    std::vector<char *> m_argv;
    int m_argc = 0;
    std::unique_ptr<QApplication> m_app;
};

} // namespace toolkit
