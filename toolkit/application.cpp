// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/application.h"

#include "toolkit/msgbox.h"

#include <QApplication>
#include <QByteArray>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

namespace toolkit
{

namespace
{
// While the display is being opened, Qt's own complaints are held back: if it
// cannot open one it aborts, and one plain line says more than its dump.
void quietOpening(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type != QtFatalMsg)
        return;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(stderr, "dravicon: cannot open a display (%s%s%s); start it on a desktop\n",
                 platform.isEmpty() ? "DISPLAY=" : "platform ",
                 platform.isEmpty() ? (display.isEmpty() ? "unset" : display.constData())
                                    : platform.constData(),
                 platform.isEmpty() && display.isEmpty() ? "" : " unreachable");
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}
} // namespace

Application::Application(const char *programPath, const std::string &title)
    : Application(QtOptions{{programPath}, false}, title)
{
}

Application::Application(const QtOptions &options, const std::string &title)
    : m_arguments(options.arguments)
{
    for (std::string &argument : m_arguments)
        m_argv.push_back(argument.data());
    m_argc = static_cast<int>(m_argv.size());
    m_argv.push_back(nullptr);
    const QtMessageHandler previous = qInstallMessageHandler(quietOpening);
    m_app = std::make_unique<QApplication>(m_argc, m_argv.data());
    qInstallMessageHandler(previous);
    // The window is drawn in Fusion unless the command line chose a style.
    if (!options.styleGiven)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("dravicon"));
    QApplication::setDesktopFileName(QStringLiteral("example.tovrin.Dravicon"));
    setApplicationTitle(title);
}

Application::~Application() = default;

int Application::run()
{
    return QApplication::exec();
}

} // namespace toolkit
