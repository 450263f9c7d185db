// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/application.h"

#include "toolkit/complaint.h"
#include "toolkit/msgbox.h"
#include "toolkit/qt/zoomstyle.h"

#include <QApplication>
#include <QSettings>
#include <QStyle>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace toolkit
{

namespace
{
// Said when Qt cannot open a display, made before it tries.
std::string cannotOpen;

// While the display is being opened, Qt's own complaints are held back: if it
// cannot open one it aborts, and one plain line says more than its dump.
void quietOpening(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type != QtFatalMsg)
        return;
    std::fputs(cannotOpen.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// What chose the display that could not be opened: the command line where it
// asked, as Qt reads it before the environment. An X display is named only
// where the platform is X11's, asked for or not.
std::string cannotOpenMessage(const QtOptions &options)
{
    std::string asked;
    const auto name = [&asked](const std::string &what) {
        asked += (asked.empty() ? "" : ", ") + what;
    };
    const std::string platformSet = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    const std::string displaySet = qEnvironmentVariable("DISPLAY").toStdString();
    if (!options.platform.empty())
        name("-platform " + options.platform);
    else if (!platformSet.empty())
        name("QT_QPA_PLATFORM=" + platformSet);
    const std::string platform = options.platform.empty() ? platformSet : options.platform;
    if (!options.display.empty())
        name("-display " + options.display);
    else if (platform.empty() || platform.rfind("xcb", 0) == 0)
        name(displaySet.empty() ? "DISPLAY unset" : "DISPLAY=" + displaySet);
    return complaintLine("cannot open a display (" + asked + "); start it on a desktop");
}
} // namespace

struct Application::Private {
    // Qt keeps the arguments it was given for as long as it runs.
    std::vector<std::string> arguments;
    std::vector<char *> argv;
    int argc = 0;
    std::unique_ptr<QApplication> app;
};

Application::Application(const char *programPath, const std::string &title)
    : Application(QtOptions{{programPath}, false, {}, {}}, title)
{
}

Application::Application(const QtOptions &options, const std::string &title)
    : d(std::make_unique<Private>())
{
    d->arguments = options.arguments;
    // Past a file-size limit (ulimit -f) a write would end the program by
    // this signal; ignored, the write fails with EFBIG, and the file's
    // failure is said like any other while the program goes on.
    std::signal(SIGXFSZ, SIG_IGN);
    for (std::string &argument : d->arguments)
        d->argv.push_back(argument.data());
    d->argc = static_cast<int>(d->argv.size());
    d->argv.push_back(nullptr);
    cannotOpen = cannotOpenMessage(options);
    const QtMessageHandler previous = qInstallMessageHandler(quietOpening);
    d->app = std::make_unique<QApplication>(d->argc, d->argv.data());
    qInstallMessageHandler(previous);
    // The window is drawn in Fusion unless the command line chose a style,
    // its measures at the window's zoom.
    QApplication::setStyle(new ZoomStyle(options.styleGiven ? QApplication::style()->name()
                                                            : QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("dravicon"));
    // Qt's file dialog reads the folders a user visited, and writes them when
    // it goes, in Qt's own settings file in the user's configuration
    // (QtProject.conf), a record the program promises not to keep. The
    // user's settings of every QSettings are sent to a place under /dev/null,
    // which can be neither read nor made; the program keeps no settings of
    // its own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral("/dev/null/kept-nowhere"));
    // A Wayland compositor finds the menu entry and its icon by this id; the
    // build gives the entry's file name, so the two cannot drift apart.
    QApplication::setDesktopFileName(QStringLiteral(DRAVICON_DESKTOP_FILE_NAME));
    setApplicationTitle(title);
}

Application::~Application() = default;

int Application::run()
{
    return QApplication::exec();
}

} // namespace toolkit
