// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/picturecheck.h"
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
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <functional>

#include <sys/resource.h>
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

// Runs act while a modal dialog of type T is awaited; answer is handed the
// dialog once it shows. Fails when none shows within 10 s.
template <typename T>
bool whileDialog(const std::function<void()> &act, const std::function<void(T *)> &answer)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        seen = true;
        answer(dialog);
    });
    poll.start();
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    deadline.start(10000);
    act();
    return seen;
}

void pressOnPage(const QKeySequence &key)
{
    QWidget *window = Module1::tovrin().form.widget();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Offscreen, a closed dialog can stay the active window.
    QApplication::setActiveWindow(window);
    QWidget *focus = Module1::tovrin().scrSCROLL.bar();
    focus->setFocus();
    QTest::keySequence(focus, key);
}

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
        QTest::newRow("file larger than allowed, over a file") << "kept.pdf"
                                                               << "File too large" << 4096;
        QTest::newRow("PNG larger than allowed, over a file") << "kept.png"
                                                              << "File too large" << 4096;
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
        for (const char *kept : {"kept.pdf", "kept.png"}) {
            QFile file(scratch(QLatin1String(kept)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        if (name.startsWith(QLatin1String("locked/")) && geteuid() == 0)
            QSKIP("a folder's permissions do not hold for root");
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
            // Past the limit a write fails as on a full disk, in the middle.
            std::signal(SIGXFSZ, SIG_IGN);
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
        if (name.startsWith(QLatin1String("kept."))) {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("kept"));
        }
        QCOMPARE(w.scrSCROLL.Value(), 12000);
        QCOMPARE(w.scrSCROLL2.Value(), 20000);
        QCOMPARE(drawn(), drawnBefore);
        QCOMPARE(testsupport::grabWindow(), window);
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
