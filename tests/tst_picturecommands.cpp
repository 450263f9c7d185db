// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/picturecheck.h"
#include "support/pagecommands.h"
#include "support/picturefixture.h"
#include "support/scratchfiles.h"
#include "support/testsupport.h"

#include "toolkit/qt/access.h"
#include "toolkit/qt/retainedview.h"
#include "toolkit/twips.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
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
#include <functional>

// The page's picture commands as the user meets them: Ctrl+S's file dialog
// with the offered name, the filter's form and ratio, a read-only file
// refused and the question before a file is replaced; Ctrl+Shift+C's
// clipboard; Ctrl+P's print dialog printing to a file. How saving and
// printing fail is tst_picturefiles's.

namespace
{
using Module1::Tovrin;
using namespace picturecheck;
using testsupport::contentOf;
using testsupport::drawn;
using testsupport::keep;
using testsupport::modeOf;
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
        QCOMPARE(saved.width(), toolkit::qtWidget(w.picPIC)->width() * 4);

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
        QCOMPARE(image.width(), toolkit::qtWidget(w.picPIC)->width() * windowRatio());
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
