// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace toolkit
{

namespace
{
// Qt's own options: those that take a value, and those that stand alone. The
// parser only has to know them; the application acts on them.
const char *const QtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger", "dialogs", "fontengine",
};
// Parsing fails on an option that was never added, so a flag left out of this list would be
// refused.
const char *const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// This is a printf format whose single %s takes the program's name; a literal percent sign added
// here would have to be doubled.
const char Usage[] = "Usage: %s [option]\n"
                     "A slide rule on screen for the first-order design of dish antennas.\n"
                     "\n"
                     "Options:\n"
                     "  -h, --help     show this help and exit\n"
                     "  -v, --version  show the version and exit\n"
                     "\n"
                     "Qt's own options, such as -platform, -style and -display, are taken too.\n"
                     "See the manual page dravicon(1) for the keys and mouse actions.\n";

void refuse(const QString &what)
{
    std::fprintf(stderr, "dravicon: %s; see dravicon --help\n", what.toLocal8Bit().constData());
}
} // namespace

// Errors are looked for before help and version, so --help with a stray argument is refused with
// status 2. Help wins when both are asked for. The status stays -1 only if no branch returns
// early.
CommandLine readCommandLine(int argc, char **argv, const char *version)
{
    CommandLine result;
    QStringList arguments;
    // The program's path in argv[0] goes in as well, because the parser skips the first element.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's options are written with one dash; the program's take one or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption showVersion(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(showVersion);
    // Naming a value makes the parser take the next word with the option: in "-style fusion" the
    // second word is then not a positional argument, which would be refused below.
    for (const char *name : QtOptionsWithValue)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char *name : QtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // Unlike process(), parse() only reports failure, which leaves the message and the exit status
    // to this function.
    if (!parser.parse(arguments)) {
        // The parser's sentence is fitted into the middle of refuse's line: "Unknown option 'x'."
        // becomes "unknown option 'x'", followed by the hint about --help.
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        if (!error.isEmpty())
            error[0] = error[0].toLower();
        refuse(error);
        result.status = 2;
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        refuse(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
        result.status = 2;
        return result;
    }
    if (parser.isSet(help)) {
        std::printf(Usage, "dravicon");
        result.status = 0;
        return result;
    }
    if (parser.isSet(showVersion)) {
        std::printf("dravicon %s\n", version);
        result.status = 0;
        return result;
    }

    // Nothing here is the program's own: all of it goes to the application.
    for (int i = 0; i < argc; ++i)
        result.toolkitArguments.emplace_back(argv[i]);
    // This works by name because "style" was added from the table above.
    result.styleGiven = parser.isSet(QStringLiteral("style"));
    return result;
}

} // namespace toolkit
