// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/zoomcommands.h"
#include "support/pagecommands.h"
#include "support/testsupport.h"
#include "toolkit/msgbox.h"
#include "toolkit/qt/access.h"
#include "toolkit/zoom.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <cmath>

// The file dialog (Ctrl+S) and the print dialog (Ctrl+P) opened at one zoom
// after another, on a laptop's screen of 1366 x 768: each opens at the size
// that holds its text at the zoom now in force, within the screen, and the
// file dialog's list shows a picture's name whole.
//
// With DRAVICON_DIALOG_SCREENSHOTS set, the file dialog and a message box are
// saved at every step into screenshots/ beside the test.

namespace
{
using testsupport::pressOnPage;
using testsupport::whileDialog;

// A name the dialog offers for a dish, in the form it offers first.
const QString PictureName = QStringLiteral("nomogram-2.4m-12.5GHz.pdf");

bool screenshotsAsked()
{
    return qEnvironmentVariableIsSet("DRAVICON_DIALOG_SCREENSHOTS");
}

void saveScreenshot(const QImage &shot, const QString &name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    QVERIFY(shot.save(folder + QLatin1Char('/') + name));
}

// The room the screen leaves a dialog, less the frame the window manager
// puts around it.
QSize roomFor(const QWidget *dialog)
{
    return dialog->screen()->availableGeometry().size() -
           (dialog->frameGeometry().size() - dialog->size());
}

// A length of the dialog at 100 % zoomed, as far as the screen's room goes:
// within a pixel, and a hundredth for what the fonts round.
bool follows(int now, int actual, double zoom, int room)
{
    const double expected = std::min(actual * zoom, double(room));
    return std::abs(now - expected) <= 1 + expected / 100;
}

// What the file dialog shows once it is open, the folder it shows being
// folder; it is closed again.
struct FileDialogSeen {
    QSize size;
    QSize room;
    int nameColumn = 0;  // the width of the column of names
    int nameNeeds = 0;   // what the name in it needs to be shown whole
    QStringList clipped; // the buttons whose icons they cut
    QImage shot;
};
void look(QFileDialog *dialog, const QString &folder, FileDialogSeen &seen)
{
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    seen.size = dialog->size();
    seen.room = roomFor(dialog);
    dialog->setDirectory(folder);
    QAbstractItemView *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(view && view->isVisible());
    QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 1);
    QCOMPARE(view->model()->index(0, 0, view->rootIndex()).data().toString(), PictureName);
    // The width the view's own delegate asks for the name, its icon and
    // margins: with less room, the view cuts the name short.
    QTRY_VERIFY(view->sizeHintForColumn(0) > view->fontMetrics().horizontalAdvance(PictureName));
    seen.nameColumn = static_cast<QTreeView *>(view)->header()->sectionSize(0);
    seen.nameNeeds = view->sizeHintForColumn(0);
    for (const QToolButton *button : dialog->findChildren<QToolButton *>())
        if (button->isVisible() && (button->width() < button->iconSize().width() ||
                                    button->height() < button->iconSize().height()))
            seen.clipped << button->objectName();
    if (screenshotsAsked())
        seen.shot = dialog->grab().toImage();
}

FileDialogSeen openFileDialog(const QString &folder)
{
    FileDialogSeen seen;
    const bool shown = whileDialog<QFileDialog>([] { pressOnPage(QKeySequence::Save); },
                                                [&](QFileDialog *dialog) {
                                                    look(dialog, folder, seen);
                                                    dialog->reject();
                                                });
    if (!shown)
        qWarning("no file dialog");
    return seen;
}

// The print dialog's size once it is open, and whether it went with its
// closing; it is closed again.
struct PrintDialogSeen {
    QSize size;
    QSize room;
    bool gone = false;
};
PrintDialogSeen openPrintDialog()
{
    PrintDialogSeen seen;
    QPointer<QDialog> opened;
    whileDialog<QDialog>([] { pressOnPage(QKeySequence::Print); },
                         [&](QDialog *dialog) {
                             QVERIFY(QTest::qWaitForWindowExposed(dialog));
                             opened = dialog;
                             seen.size = dialog->size();
                             seen.room = roomFor(dialog);
                             dialog->reject();
                         });
    seen.gone = opened.isNull();
    return seen;
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}
} // namespace

class DialogZoomTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Module1::Tovrin &w = testsupport::startProgram();
        w.form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(toolkit::qtWidget(w.form)));
        QVERIFY(m_folder.isValid());
        QFile name(QDir(m_folder.path()).filePath(PictureName));
        QVERIFY(name.open(QIODevice::WriteOnly));
    }

    void fileDialogFitsTheZoom_data()
    {
        QTest::addColumn<int>("made");    // the zoom it is first opened at
        QTest::addColumn<int>("before");  // the zoom it was opened at last
        QTest::addColumn<int>("percent"); // the zoom it opens at now
        for (int percent : toolkit::ZoomSteps) {
            const int before = percent <= 175 ? 400 : 50;
            QTest::addRow("%d %% after %d %%", percent, before) << 100 << before << percent;
        }
        QTest::newRow("100 %, made at 200 %") << 200 << 200 << 100;
        QTest::newRow("100 %, made at 400 %") << 400 << 400 << 100;
        QTest::newRow("150 %, made at 67 %") << 67 << 67 << 150;
    }
    // Made at one zoom and opened at another, the file dialog is as large
    // as Qt makes it at 100 % times the zoom now, within what the screen
    // leaves, and at 100 % just that size; the name of a picture shows
    // whole in its list, and the icons of its buttons whole in them.
    void fileDialogFitsTheZoom()
    {
        QFETCH(int, made);
        QFETCH(int, before);
        QFETCH(int, percent);
        const FileDialogSeen actual = openFileDialog(m_folder.path());
        QVERIFY(!actual.size.isEmpty());

        Module1::Tovrin &w = testsupport::startProgram();
        w.form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(toolkit::qtWidget(w.form)));
        for (int zoom : {made, before}) {
            shell::zoomTo(w.form, zoom);
            openFileDialog(m_folder.path());
        }
        shell::zoomTo(w.form, percent);
        const FileDialogSeen seen = openFileDialog(m_folder.path());
        const double z = percent / 100.0;
        const QString what = QStringLiteral("%1 at %2 %, %3 at 100 %, room %4")
                                 .arg(sizeText(seen.size))
                                 .arg(percent)
                                 .arg(sizeText(actual.size), sizeText(seen.room));
        if (percent == toolkit::ActualSize && made == toolkit::ActualSize)
            QVERIFY2(seen.size == actual.size, qPrintable(what));
        QVERIFY2(follows(seen.size.width(), actual.size.width(), z, seen.room.width()) &&
                     follows(seen.size.height(), actual.size.height(), z, seen.room.height()),
                 qPrintable(what));
        QVERIFY2(seen.nameColumn >= seen.nameNeeds,
                 qPrintable(QStringLiteral("the names' column %1 wide, the name needs %2")
                                .arg(seen.nameColumn)
                                .arg(seen.nameNeeds)));
        QVERIFY2(seen.clipped.isEmpty(), qPrintable(seen.clipped.join(QLatin1Char(' '))));

        if (screenshotsAsked() && made == toolkit::ActualSize) {
            saveScreenshot(seen.shot, QStringLiteral("file-dialog-zoom%1.png").arg(percent));
            whileDialog<QMessageBox>(
                [] {
                    toolkit::MsgBox("The picture could not be saved as /home/engineer/dishes/"
                                    "nomogram-2.4m-12.5GHz.pdf\n\nThe disk is full.");
                },
                [&](QMessageBox *box) {
                    QVERIFY(QTest::qWaitForWindowExposed(box));
                    saveScreenshot(box->grab().toImage(),
                                   QStringLiteral("message-box-zoom%1.png").arg(percent));
                    box->accept();
                });
        }
    }

    void printDialogFitsTheZoom_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("percent");
        QTest::newRow("67 % after 200 %") << 200 << 67;
        QTest::newRow("100 % after 200 %") << 200 << 100;
        QTest::newRow("200 % after 67 %") << 67 << 200;
        QTest::newRow("400 % after 100 %") << 100 << 400;
    }
    // The print dialog is made afresh each time it opens, at the zoom then:
    // as large as at 100 % times the zoom within a tenth (some of its
    // margins stay), within the screen's room, and at 100 % its size at
    // 100 %.
    void printDialogFitsTheZoom()
    {
        QFETCH(int, before);
        QFETCH(int, percent);
        Module1::Tovrin &w = Module1::tovrin();
        const PrintDialogSeen actual = openPrintDialog();
        QVERIFY(!actual.size.isEmpty());
        QVERIFY(actual.gone);
        shell::zoomTo(w.form, before);
        openPrintDialog();
        shell::zoomTo(w.form, percent);
        const PrintDialogSeen seen = openPrintDialog();
        QVERIFY(seen.gone);
        const double z = percent / 100.0;
        const QString what = QStringLiteral("%1 at %2 %, %3 at 100 %, room %4")
                                 .arg(sizeText(seen.size))
                                 .arg(percent)
                                 .arg(sizeText(actual.size), sizeText(seen.room));
        if (percent == toolkit::ActualSize)
            QVERIFY2(seen.size == actual.size, qPrintable(what));
        // Small letters are not as much smaller: below 100 % it is smaller
        // than at 100 %, at most.
        const auto follows = [z](int now, int actual) {
            const double high = z < 1 ? actual : actual * z * 1.1;
            return now >= actual * z * 0.9 && now <= high;
        };
        QVERIFY2(follows(seen.size.width(), actual.size.width()) &&
                     follows(seen.size.height(), actual.size.height()),
                 qPrintable(what));
        QVERIFY2(seen.size.width() <= seen.room.width() && seen.size.height() <= seen.room.height(),
                 qPrintable(what));
    }

    void messageBoxFitsTheScreen_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : toolkit::ZoomSteps)
            QTest::addRow("%d %%", percent) << percent;
    }
    // A message box with a long path, as a save that failed shows it: at
    // every zoom its text lies wholly inside the box, and the box within
    // the screen's room.
    void messageBoxFitsTheScreen()
    {
        QFETCH(int, percent);
        shell::zoomTo(Module1::tovrin().form, percent);
        QRect text, box;
        QSize room;
        const bool shown = whileDialog<QMessageBox>(
            [] {
                toolkit::MsgBox("The picture could not be saved as /home/engineer/dishes/"
                                "nomogram-2.4m-12.5GHz.pdf\n\nThe disk is full.");
            },
            [&](QMessageBox *shownBox) {
                QVERIFY(QTest::qWaitForWindowExposed(shownBox));
                const auto *label =
                    shownBox->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                text = QRect(label->mapTo(shownBox, QPoint(0, 0)), label->size());
                box = shownBox->rect();
                room = roomFor(shownBox);
                shownBox->accept();
            });
        QVERIFY(shown);
        const QString what = QStringLiteral("text %1 at %2,%3 in a box %4, room %5")
                                 .arg(sizeText(text.size()))
                                 .arg(text.x())
                                 .arg(text.y())
                                 .arg(sizeText(box.size()), sizeText(room));
        QVERIFY2(box.contains(text), qPrintable(what));
        QVERIFY2(box.width() <= room.width() && box.height() <= room.height(), qPrintable(what));
    }

private:
    QTemporaryDir m_folder;
};

DRAVICON_TEST_MAIN(DialogZoomTest)
#include "tst_dialogzoom.moc"
