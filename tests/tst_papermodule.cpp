// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/pagecommands.h"
#include "support/picturecheck.h"
#include "support/testsupport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The print and SVG module as the program finds it: the build's own file,
// by its absolute path, and, beside a copy of the program somewhere else, a
// module of another version or none, refused with a message naming the
// file the program would have used, and nothing copied.

namespace
{
// The file of the module this process has loaded, from /proc/self/maps.
QString loadedModule()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.endsWith("/libdravicon-paper.so"))
            return QString::fromLocal8Bit(line.mid(line.indexOf('/')));
    return {};
}
} // namespace

class PaperModuleTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::startProgram(); }

    // The module loaded is the one built with the program, whatever the
    // library path says.
    void loadedFromTheBuild()
    {
        QTemporaryDir scratch;
        QVERIFY(picturecheck::savePicture(scratch.filePath(QStringLiteral("page.svg"))));
        QCOMPARE(loadedModule(), QFileInfo(QStringLiteral(BUILT_MODULE)).canonicalFilePath());
    }

    void moduleRefused_data()
    {
        QTest::addColumn<QString>("module"); // what lies where the copy looks; empty: nothing
        QTest::addColumn<QString>("reason"); // how the message ends
        QTest::newRow("another version")
            << QStringLiteral(OTHER_MODULE)
            << QStringLiteral("it was built for version 0.0-other, the program is " PROGRAM_VERSION
                              ".");
        QTest::newRow("none there") << QString() << QStringLiteral("No such file or directory");
    }
    // Copy picture, from a copy of this program with the module it finds
    // beside it: one message naming that module's path and why, and nothing
    // on the clipboard.
    void moduleRefused()
    {
        QFETCH(QString, module);
        QFETCH(QString, reason);
        if (qEnvironmentVariableIsSet("DRAVICON_COPIED_PROGRAM")) {
            QGuiApplication::clipboard()->clear();
            testsupport::MessageBoxes boxes;
            testsupport::pressOnPage(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
            const QMimeData *data = QGuiApplication::clipboard()->mimeData();
            std::printf("clipboard: %s\n", data && data->hasImage() ? "picture" : "nothing");
            for (const QString &text : boxes.texts)
                std::printf("message: %s\n",
                            qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1Char('|'))));
            return;
        }
        QTemporaryDir place;
        const QString program = place.filePath(QStringLiteral("bin/tst_papermodule"));
        const QString expected = QDir::cleanPath(
            place.filePath(QStringLiteral("bin/" PAPER_FROM_PROGRAM "/libdravicon-paper.so")));
        QVERIFY(QDir().mkpath(QFileInfo(program).path()));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        if (!module.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(expected).path()));
            QVERIFY(QFile::copy(module, expected));
        }
        QProcess copy;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DRAVICON_COPIED_PROGRAM"), QStringLiteral("1"));
        copy.setProcessEnvironment(environment);
        copy.start(program,
                   {QStringLiteral("moduleRefused:") + QString::fromUtf8(QTest::currentDataTag())});
        QVERIFY(copy.waitForFinished(60000));
        const QStringList said =
            QString::fromUtf8(copy.readAllStandardOutput())
                .split(QLatin1Char('\n'))
                .filter(QRegularExpression(QStringLiteral("^(message|clipboard): ")));
        QCOMPARE(said.size(), 2);
        QCOMPARE(said.at(0), QStringLiteral("clipboard: nothing"));
        QVERIFY2(said.at(1).startsWith(QStringLiteral("message: The picture could not be copied.||"
                                                      "The module %1 cannot be used: ")
                                           .arg(expected)),
                 qPrintable(said.at(1)));
        QVERIFY2(said.at(1).endsWith(reason), qPrintable(said.at(1)));
        QCOMPARE(copy.exitCode(), 0);
    }
};

DRAVICON_TEST_MAIN(PaperModuleTest)
#include "tst_papermodule.moc"
