// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/pagecommands.h"
#include "support/picturecheck.h"
#include "support/picturefixture.h"
#include "support/scratchfiles.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <optional>

#include <sys/resource.h>
#include <unistd.h>

// Saving the page's picture and printing it to a PDF file when the file
// system refuses, each way it can: one message naming the file and the
// reason, nothing left where a new file would have been, a file that was
// there as it was, with its permission bits, and the window as it was. And
// a file replaced keeps its permission bits.

namespace
{
using Module1::Tovrin;
using namespace picturecheck;
using namespace testsupport;
} // namespace

class PictureFilesTest : public PictureFixture
{
    Q_OBJECT
    bool save(const QString &path, int ratio = 2) { return savePicture(path, ratio); }

private slots:
    void failureLeavesNoFile_data()
    {
        QTest::addColumn<QString>("name");   // in the scratch folder, or a whole path
        QTest::addColumn<QString>("reason"); // what the message says besides the name
        QTest::addColumn<int>("limit");      // bytes a file may grow to here; 0: no limit
        QTest::newRow("folder without write permission") << "locked/page.pdf"
                                                         << "Permission denied" << 0;
        QTest::newRow("file system that takes no files") << "/sys/dravicon-page.pdf"
                                                         << "Permission denied" << 0;
        QTest::newRow("full disk") << "full.pdf"
                                   << "No space left on device" << 0;
        QTest::newRow("full disk, SVG") << "full.svg"
                                        << "No space left on device" << 0;
        QTest::newRow("full disk, PNG") << "full.png"
                                        << "No space left on device" << 0;
        QTest::newRow("disk filled by the file, over a file") << "small/kept.pdf"
                                                              << "No space left on device" << 0;
        QTest::newRow("disk filled by the file, new PNG") << "small/new.png"
                                                          << "No space left on device" << 0;
        QTest::newRow("file larger than allowed, over a file") << "kept.pdf"
                                                               << "File too large" << 4096;
        QTest::newRow("PNG larger than allowed, over a file") << "kept.png"
                                                              << "File too large" << 4096;
        QTest::newRow("file larger than allowed, new") << "new.pdf"
                                                       << "File too large" << 4096;
        QTest::newRow("SVG larger than allowed, new") << "new.svg"
                                                      << "File too large" << 4096;
        QTest::newRow("read-only file, for every user")
            << "readonly.pdf"
            << "The file is read-only: it has no write permission." << 0;
        QTest::newRow("read-only PNG, for every user")
            << "readonly.png"
            << "The file is read-only: it has no write permission." << 0;
        QTest::newRow("name too long")
            << QString(300, QLatin1Char('n')) + QStringLiteral(".pdf") << "File name too long" << 0;
        QTest::newRow("no such folder") << "missing/page.pdf"
                                        << "No such file or directory" << 0;
        QTest::newRow("another suffix") << "page.txt"
                                        << ".pdf, .svg or .png" << 0;
    }
    // One message naming the file and the reason; nothing left where the
    // file would have been, a file that was there as it was, and the window
    // as it was.
    void failureLeavesNoFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(int, limit);
        Tovrin &w = Module1::tovrin();
        QDir folder(scratchFolder());
        folder.mkpath(QStringLiteral("locked"));
        QFile::setPermissions(scratch(QStringLiteral("locked")),
                              QFile::ReadOwner | QFile::ExeOwner);
        for (const char *full : {"full.pdf", "full.svg", "full.png"})
            QFile::link(QStringLiteral("/dev/full"), scratch(QLatin1String(full)));
        for (const char *kept : {"kept.pdf", "kept.png", "readonly.pdf", "readonly.png"}) {
            QFile file(scratch(QLatin1String(kept)));
            QFile::setPermissions(file.fileName(), QFile::ReadOwner | QFile::WriteOwner);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        for (const char *readOnly : {"readonly.pdf", "readonly.png"})
            QVERIFY(QFile::setPermissions(scratch(QLatin1String(readOnly)),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        if (name.startsWith(QLatin1String("locked/")) && geteuid() == 0)
            QSKIP("a folder's permissions do not hold for root");
        std::optional<SmallDisk> disk;
        if (name.startsWith(QLatin1String("small/"))) {
            disk.emplace(scratch(QStringLiteral("small")));
            if (!disk->mounted)
                QSKIP("no small file system can be mounted here");
            keep(scratch(QStringLiteral("small/kept.pdf")), 0644);
        }
        const QString path = name.startsWith(QLatin1Char('/')) ? name : scratch(name);
        const QStringList before = QDir(QFileInfo(path).path()).entryList(QDir::AllEntries);
        w.scrSCROLL.setValue(12000);
        w.scrSCROLL2.setValue(20000);
        const QImage window = testsupport::grabWindow();
        const long drawnBefore = drawn();

        testsupport::MessageBoxes boxes;
        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        if (limit > 0) {
            // Past the limit a write fails as on a full disk, in the middle,
            // the program having set the signal it would die of aside.
            rlimit limited = unlimited;
            limited.rlim_cur = rlim_t(limit);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        }
        const bool saved = save(path);
        setrlimit(RLIMIT_FSIZE, &unlimited);
        QVERIFY(!saved);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(path), qPrintable(boxes.texts.first()));
        QVERIFY2(boxes.texts.first().contains(reason), qPrintable(boxes.texts.first()));
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries), before);
        if (QFileInfo(path).isSymLink())
            QCOMPARE(QFileInfo(path).symLinkTarget(), QStringLiteral("/dev/full"));
        if (name.startsWith(QLatin1String("kept.")) ||
            name.startsWith(QLatin1String("readonly."))) {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("kept"));
        }
        if (name.startsWith(QLatin1String("readonly.")))
            QCOMPARE(modeOf(path), 0444u);
        QCOMPARE(w.scrSCROLL.Value(), 12000);
        QCOMPARE(w.scrSCROLL2.Value(), 20000);
        QCOMPARE(drawn(), drawnBefore);
        QCOMPARE(testsupport::grabWindow(), window);
    }

    void printToFileFailureKeepsTheFile_data()
    {
        QTest::addColumn<QString>("name");    // in the scratch folder
        QTest::addColumn<QString>("reason");  // what the message says besides the name
        QTest::addColumn<int>("limit");       // bytes a file may grow to here; 0: no limit
        QTest::addColumn<QByteArray>("left"); // what the file holds afterwards; empty: none
        QTest::newRow("full disk") << "full.pdf"
                                   << "No space left on device" << 0 << QByteArray();
        QTest::newRow("larger than allowed, over a file")
            << "kept.pdf"
            << "File too large" << 4096 << QByteArray("kept");
        QTest::newRow("larger than allowed, new") << "new.pdf"
                                                  << "File too large" << 4096 << QByteArray();
        QTest::newRow("disk filled by the file, over a file")
            << "small/kept.pdf"
            << "No space left on device" << 0 << QByteArray("kept");
        QTest::newRow("read-only file, for every user")
            << "readonly.pdf"
            << "The file is read-only: it has no write permission." << 0 << QByteArray("kept");
        QTest::newRow("no such folder") << "missing/page.pdf"
                                        << "No such file or directory" << 0 << QByteArray();
    }
    // Print... printing to a PDF file writes it whole or not at all, as Save
    // does: one message naming the file and the reason, and the file that
    // was there as it was, with its permissions.
    void printToFileFailureKeepsTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(int, limit);
        QFETCH(QByteArray, left);
        Tovrin &w = Module1::tovrin();
        const QString path = scratch(name);
        QFile::remove(path);
        if (name == QLatin1String("full.pdf"))
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
        std::optional<SmallDisk> disk;
        if (name.startsWith(QLatin1String("small/"))) {
            disk.emplace(scratch(QStringLiteral("small")));
            if (!disk->mounted)
                QSKIP("no small file system can be mounted here");
        }
        if (name.endsWith(QLatin1String("kept.pdf")))
            keep(path, 0640);
        if (name == QLatin1String("readonly.pdf"))
            keep(path, 0444);
        const unsigned mode = modeOf(path);
        const QStringList before = QDir(QFileInfo(path).path()).entryList(QDir::AllEntries);

        testsupport::MessageBoxes boxes;
        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        if (limit > 0) {
            rlimit limited = unlimited;
            limited.rlim_cur = rlim_t(limit);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        }
        const bool printed = w.readouts.printPictureToPdf(path.toStdString(), false);
        setrlimit(RLIMIT_FSIZE, &unlimited);
        QVERIFY(!printed);
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts.first(),
                 QStringLiteral("The picture could not be printed to %1\n\n%2").arg(path, reason));
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries), before);
        if (name == QLatin1String("full.pdf"))
            QCOMPARE(QFileInfo(path).symLinkTarget(), QStringLiteral("/dev/full"));
        else
            QCOMPARE(contentOf(path), left);
        QCOMPARE(modeOf(path), mode);
    }

    void replacedFileKeepsItsPermissions_data()
    {
        QTest::addColumn<QString>("name");  // in the scratch folder
        QTest::addColumn<bool>("print");    // printed to a PDF file, else saved
        QTest::addColumn<unsigned>("mode"); // the file's permission bits before
        QTest::newRow("PDF, owner only") << "owner.pdf" << false << 0600u;
        QTest::newRow("SVG, group may read") << "group.svg" << false << 0640u;
        QTest::newRow("PNG, group may write") << "shared.png" << false << 0664u;
        QTest::newRow("PNG, only others may write") << "others.png" << false << 0446u;
        QTest::newRow("printed, owner only") << "printed.pdf" << true << 0600u;
        QTest::newRow("printed, all may write") << "open.pdf" << true << 0666u;
    }
    // A file replaced is the picture and keeps its permission bits.
    void replacedFileKeepsItsPermissions()
    {
        QFETCH(QString, name);
        QFETCH(bool, print);
        QFETCH(unsigned, mode);
        const QString path = scratch(name);
        keep(path, mode);
        testsupport::MessageBoxes boxes;
        QVERIFY(print ? Module1::tovrin().readouts.printPictureToPdf(path.toStdString(), true)
                      : save(path));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
        QVERIFY(QFileInfo(path).size() > 1000);
        QCOMPARE(modeOf(path), mode);
    }
};

DRAVICON_TEST_MAIN(PictureFilesTest)
#include "tst_picturefiles.moc"
