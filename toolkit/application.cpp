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
int s_argc = 1;
char *s_argv[2] = {nullptr, nullptr};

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
{
    // The program takes no command line: Qt sees only the program's name.
    s_argv[0] = const_cast<char *>(programPath);
    const QtMessageHandler previous = qInstallMessageHandler(quietOpening);
    m_app = std::make_unique<QApplication>(s_argc, s_argv);
    qInstallMessageHandler(previous);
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
