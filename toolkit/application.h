// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The toolkit's start and event loop. Creating it opens the display; where
// none can be opened the program says so in one line, naming the platform and
// display asked for, and ends with status 1.

#include "toolkit/qtoptions.h"

#include <memory>
#include <string>

namespace toolkit
{

class Application
{
public:
    // Qt sees only the program's name.
    Application(const char *programPath, const std::string &title);
    // Qt gets its own options as the command line gave them.
    Application(const QtOptions &options, const std::string &title);
    ~Application();

    // Serves the window's events until it is closed; the program's status.
    int run();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace toolkit
