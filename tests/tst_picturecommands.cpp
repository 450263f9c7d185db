// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/picturecheck.h"
#include "support/pagecommands.h"
#include "support/picturefixture.h"
#include "support/testsupport.h"

#include "toolkit/retainedview.h"
#include "toolkit/twips.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The page's picture commands as the user meets them: Ctrl+S's file dialog
// with the offered name, the filter's form and ratio and the question
// before a file is replaced; Ctrl+Shift+C's clipboard; Ctrl+P's print
// dialog printing to a file; and a save that fails, for each way a file
// system refuses, with one message naming the file and the reason and
// nothing else changed.

namespace
{
using Module1::Tovrin;
using namespace picturecheck;
using testsupport::drawn;
using testsupport::pressOnPage;
using testsupport::whileDialog;

// The Set dialog takes an entry, as the user types it.
void setEntry(const QStringList &entry)
{
    const bool shown = whileDialog<QDialog>([] { pressOnPage(QKeySequence(Qt::CTRL | Qt::Key_G)); },
                                            [&](QDialog *dialog) {
                                                for (int i = 0; i < 3; ++i) {
                                                    auto *field = dialog->findChild<QLineEdit *>(
                                                        QStringLiteral("field%1").arg(i));
                                                    field->setText(entry.value(i));
                                                    emit field->textEdited(field->text());
                                                }
                                                dialog->accept();
                                            });
    QVERIFY(shown);
}

// A file's permission bits.
unsigned modeOf(const QString &path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// A file of four bytes, "kept", with the permission bits mode.
void keep(const QString &path, unsigned mode)
{
    QFile::remove(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("kept"), 4);
    file.close();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file system of 16 KiB mounted at a folder while it lives, a disk that
// fills in the middle of a picture; only root may mount one, and a
// container may not let even root.
struct SmallDisk {
    explicit SmallDisk(const QString &at) : folder(at)
    {
        QDir().mkpath(at);
        mounted =
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=16k"), QStringLiteral("tmpfs"), at}) == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {folder});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    QString folder;
    bool mounted = false;
};

// A file's whole path in the file dialog's name field, as if typed.
void typeName(QFileDialog *dialog, const QString &path)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    name->setText(path);
    emit name->textEdited(path);
}
} // namespace

class PictureCommandsTest : public PictureFixture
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

    // Ctrl+S refuses a read-only file with the reason before Qt's dialog
    // asks whether to replace it, and stays open for another name.
    void saveDialogRefusesReadOnlyFile()
    {
        const QString path = scratch(QStringLiteral("locked.png"));
        keep(path, 0444);
        QStringList said;
        bool stayed = false;
        QVERIFY(whileDialog<QFileDialog>([] { pressOnPage(QKeySequence::Save); },
                                         [&](QFileDialog *dialog) {
                                             typeName(dialog, path);
                                             testsupport::MessageBoxes boxes;
                                             static_cast<QDialog *>(dialog)->accept();
                                             said = boxes.texts;
                                             stayed = dialog->isVisible();
                                             dialog->reject();
                                         }));
        QCOMPARE(said, QStringList{QStringLiteral("The picture could not be saved as %1\n\n"
                                                  "The file is read-only: it has no write "
                                                  "permission.")
                                       .arg(path)});
        QVERIFY(stayed);
        QCOMPARE(contentOf(path), QByteArray("kept"));
        QCOMPARE(modeOf(path), 0444u);
    }

    // Ctrl+S offers the name of the dish a Set gave, else "nomogram", and
    // saves in the form of the filter chosen; a file that is there is
    // replaced only when the user says so.
    void saveDialog()
    {
        Tovrin &w = Module1::tovrin();
        QString offered;
        const QString png = scratch(QStringLiteral("dialog.png"));
        QVERIFY(whileDialog<QFileDialog>(
            [] { pressOnPage(QKeySequence::Save); },
            [&](QFileDialog *dialog) {
                offered = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
                // The last filter, as the user picks it.
                auto *filters = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
                filters->setFocus();
                QTest::keyClick(filters, Qt::Key_End);
                QCOMPARE(dialog->selectedNameFilter(),
                         QStringLiteral("PNG image, pixel ratio 4 (*.png)"));
                typeName(dialog, scratch(QStringLiteral("dialog")));
                static_cast<QDialog *>(dialog)->accept();
            }));
        QCOMPARE(offered, QStringLiteral("nomogram.pdf"));
        const QImage saved(png);
        QCOMPARE(saved.width(), w.picPIC.widget()->width() * 4);

        setEntry({QStringLiteral("2.4"), QStringLiteral("12.5"), QString()});
        QFile::remove(png);
        QFile kept(png);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("kept");
        kept.close();
        QString replaceAsked;
        QVERIFY(whileDialog<QFileDialog>(
            [] { pressOnPage(QKeySequence::Save); },
            [&](QFileDialog *dialog) {
                offered = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
                typeName(dialog, png);
                // Qt's own dialog asks before it replaces a file.
                const bool asked =
                    whileDialog<QMessageBox>([&] { static_cast<QDialog *>(dialog)->accept(); },
                                             [&](QMessageBox *box) {
                                                 replaceAsked = box->text();
                                                 box->button(QMessageBox::No)->click();
                                             });
                QVERIFY(asked);
                dialog->reject();
            }));
        QCOMPARE(offered, QStringLiteral("nomogram-2.4m-12.5GHz.png"));
        QVERIFY(replaceAsked.contains(QStringLiteral("dialog.png")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
    }

    // Ctrl+Shift+C: an image at the window's ratio and the SVG, with the
    // readings beneath.
    void copyPicture()
    {
        Tovrin &w = Module1::tovrin();
        QGuiApplication::clipboard()->clear();
        const long before = drawn();
        pressOnPage(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QCOMPARE(drawn(), before);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasImage());
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(image.width(), w.picPIC.widget()->width() * windowRatio());
        QVERIFY(data->hasFormat(QStringLiteral("image/svg+xml")));
        int lines = 0;
        const QStringList texts = svgTexts(data->data(QStringLiteral("image/svg+xml")), &lines);
        QVERIFY(lines > 500);
        QVERIFY(texts.contains(QStringLiteral("Far-field range: 102.8 m")));
    }

    // Ctrl+P shows the print dialog; printing to a PDF file from it prints
    // the page.
    void printDialog()
    {
        const QString path = scratch(QStringLiteral("dialog-printed.pdf"));
        QVERIFY(whileDialog<QDialog>(
            [] { pressOnPage(QKeySequence::Print); },
            [&](QDialog *dialog) {
                QCOMPARE(dialog->objectName(), QStringLiteral("printDialog"));
                auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
                QVERIFY(file);
                file->setText(path);
                dialog->accept();
            }));
        QTRY_VERIFY(QFileInfo(path).size() > 0);
        const QList<Word> words = wordsOf(path);
        QVERIFY(std::any_of(words.begin(), words.end(),
                            [](const Word &w) { return w.text == QLatin1String("Beamwidth"); }));
    }
};

DRAVICON_TEST_MAIN(PictureCommandsTest)
#include "tst_picturecommands.moc"
