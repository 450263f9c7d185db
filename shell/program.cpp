// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/commandline.h"
#include "shell/main.h"
#include "shell/title.h"
#include "shell/tovrin.h"
#include "toolkit/application.h"
#include "toolkit/events.h"

int main(int argc, char **argv)
{
    // --help and --version are answered, and a mistyped option refused,
    // before any display is opened.
    const shell::CommandLine commandLine = shell::readCommandLine(argc, argv);
    if (commandLine.status >= 0)
        return commandLine.status;
    toolkit::Application application(commandLine.qt, Module1::ApplicationTitle);
    try {
        // The window is made at the zoom asked for: nothing is placed twice.
        Module1::MAIN(commandLine.zoom);
    } catch (const toolkit::RuntimeError &error) {
        // A failure of MAIN's own handler: nothing is left to report it.
        toolkit::endProgram(error);
    }
    const int status = application.run();
    Module1::Unload();
    return status;
}
