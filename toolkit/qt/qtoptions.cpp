// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qtoptions.h"

#include <cstring>

namespace toolkit
{

namespace
{
enum class Form {
    Flag,         // -reverse
    NextArgument, // -platform offscreen; Qt passes over -platform=offscreen
    EitherForm,   // -style Fusion or -style=Fusion
};

struct QtOption {
    const char *name;
    Form form;
};

// Each is also read with two dashes. -dialogs and -fontengine belong to
// Windows, and Qt 6 no longer reads -sync, so they are not here.
const QtOption Options[] = {
    // QCoreApplication
    {"qmljsdebugger", Form::EitherForm},
    // QGuiApplication
    {"platform", Form::NextArgument},
    {"platformpluginpath", Form::NextArgument},
    {"platformtheme", Form::NextArgument},
    {"plugin", Form::NextArgument},
    {"qwindowgeometry", Form::NextArgument},
    {"qwindowicon", Form::NextArgument},
    {"qwindowtitle", Form::NextArgument},
    {"reverse", Form::Flag},
    {"session", Form::NextArgument},
    {"style", Form::EitherForm},
    // QGuiApplication, on X11 only
    {"geometry", Form::NextArgument},
    {"icon", Form::NextArgument},
    {"title", Form::NextArgument},
    // QApplication
    {"stylesheet", Form::EitherForm},
    {"widgetcount", Form::Flag},
    // The X11 platform
    {"display", Form::NextArgument},
    {"dograb", Form::Flag},
    {"name", Form::NextArgument},
    {"nograb", Form::Flag},
    {"visual", Form::NextArgument},
};

// One argument as Qt would see it: "--style=Fusion" is the option style
// written "--style", with the value "Fusion" joined to it.
struct Written {
    const QtOption *option = nullptr;
    std::string dashes; // the option as written, without its joined value
    bool joined = false;
    std::string value;
};

Written read(const char *argument)
{
    Written written;
    if (argument[0] != '-')
        return written;
    const char *name = argument + (argument[1] == '-' ? 2 : 1);
    const char *equals = std::strchr(name, '=');
    const std::size_t length = equals ? std::size_t(equals - name) : std::strlen(name);
    for (const QtOption &option : Options) {
        if (std::strlen(option.name) == length && std::strncmp(option.name, name, length) == 0)
            written.option = &option;
    }
    written.dashes.assign(argument, std::size_t(name - argument) + length);
    if (equals) {
        written.joined = true;
        written.value = equals + 1;
    }
    return written;
}

std::string quoted(const std::string &text)
{
    return "'" + text + "'";
}
} // namespace

SortedArguments takeQtOptions(int argc, const char *const *argv)
{
    SortedArguments sorted;
    if (argc > 0)
        sorted.qt.arguments.emplace_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        // "--" ends the options, Qt's as well as the program's: the program
        // is told what follows, to refuse or take as no option.
        if (std::strcmp(argv[i], "--") == 0) {
            sorted.rest.insert(sorted.rest.end(), argv + i, argv + argc);
            break;
        }
        const Written written = read(argv[i]);
        if (!written.option) {
            sorted.rest.emplace_back(argv[i]);
            continue;
        }
        std::string value = written.value;
        if (written.option->form == Form::Flag) {
            if (written.joined) {
                sorted.refusal = "unexpected value after " + quoted(written.dashes);
                return sorted;
            }
            sorted.qt.arguments.emplace_back(argv[i]);
        } else if (written.joined) {
            if (value.empty()) {
                sorted.refusal = "missing value after " + quoted(written.dashes);
                return sorted;
            }
            if (written.option->form == Form::NextArgument) {
                sorted.refusal =
                    "write " + quoted(written.dashes + " " + value) + ", not " + quoted(argv[i]);
                return sorted;
            }
            sorted.qt.arguments.emplace_back(argv[i]);
        } else {
            // Qt reads its options in turns, the platform's before the
            // widgets', so a value that is itself one of them may be read as
            // that option and leave this one without a value.
            if (i + 1 == argc || read(argv[i + 1]).option) {
                sorted.refusal = "missing value after " + quoted(written.dashes);
                return sorted;
            }
            value = argv[++i];
            sorted.qt.arguments.emplace_back(argv[i - 1]);
            sorted.qt.arguments.emplace_back(value);
        }
        const std::string name = written.option->name;
        if (name == "style")
            sorted.qt.styleGiven = true;
        else if (name == "platform")
            sorted.qt.platform = value;
        else if (name == "display")
            sorted.qt.display = value;
    }
    return sorted;
}

} // namespace toolkit
