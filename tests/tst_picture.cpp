// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/pagecommands.h"
#include "support/picturecheck.h"
#include "support/picturefixture.h"
#include "support/testsupport.h"

#include "toolkit/qt/access.h"
#include "toolkit/qt/retainedview.h"
#include "toolkit/twips.h"

#include <QFile>
#include <QProcess>
#include <QRegion>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

// The Nomogram page as a picture in each form, read back the way a user's
// tools read it: the PNG's pixels against the window's own at ratios 1, 2
// and 4, the PDF through poppler's pdftotext, pdfinfo and pdftoppm, printing
// to a PDF file in both orientations, the SVG through xmllint and an XML
// reader. No export draws a scale again or rasterises the window anew, and
// Qt's print support and SVG libraries come in only when first needed.

namespace
{
using Module1::Tovrin;
using namespace picturecheck;
using testsupport::drawn;
} // namespace

class PictureTest : public PictureFixture
{
    Q_OBJECT
    bool save(const QString &path, int ratio = 2) { return savePicture(path, ratio); }

private slots:
    // Qt's print support and SVG libraries come into the process only with
    // the first SVG or print; a PDF needs neither.
    void printingAndSvgLoadedWhenFirstAskedFor()
    {
        const char *libraries[] = {"libQt6Svg", "libQt6PrintSupport", "libdravicon-paper"};
        for (const char *library : libraries)
            QVERIFY2(!loaded(library), library);
        QVERIFY(save(scratch(QStringLiteral("first.pdf"))));
        for (const char *library : libraries)
            QVERIFY2(!loaded(library), library);
        QVERIFY(save(scratch(QStringLiteral("first.svg"))));
        for (const char *library : libraries)
            QVERIFY2(loaded(library), library);
    }

    void pngIsThePageAsTheWindowShowsIt_data()
    {
        QTest::addColumn<int>("upper"); // the sliders' values
        QTest::addColumn<int>("lower");
        QTest::newRow("start-up") << 16380 << 16380;
        QTest::newRow("large product") << 6400 << 24380;
        QTest::newRow("near the left ends") << 1000 << 0;
        QTest::newRow("right ends") << 32767 << 32767;
    }
    // At the window's own ratio, the PNG's page is the window's page pixel
    // for pixel but for the sliders, and each strip in it is the strip's
    // retained image.
    void pngIsThePageAsTheWindowShowsIt()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        Tovrin &w = Module1::tovrin();
        w.scrSCROLL.setValue(upper);
        w.scrSCROLL2.setValue(lower);
        const int ratio = windowRatio();
        QCOMPARE(toolkit::qtWidget(w.form)->devicePixelRatioF(), double(ratio));
        const QImage window = testsupport::grabWindow().convertToFormat(QImage::Format_RGB32);
        const long before = drawn();
        const QString path = scratch(QStringLiteral("page.png"));
        QVERIFY(save(path, ratio));
        QCOMPARE(drawn(), before);
        const QImage png = QImage(path).convertToFormat(QImage::Format_RGB32);

        const QWidget *frame = toolkit::qtWidget(w.picPIC);
        const QRect page(frame->mapTo(toolkit::qtWidget(w.form), QPoint(0, 0)) * ratio,
                         frame->size() * ratio);
        QCOMPARE(png.width(), page.width());
        QVERIFY(png.height() > page.height());
        QList<QRect> sliders;
        for (const toolkit::HScrollBar *slider : {&w.scrSCROLL, &w.scrSCROLL2})
            sliders << QRect((toolkit::qtWidget(*slider)->geometry().topLeft() +
                              toolkit::qtView(w.picPIC)->pos()) *
                                 ratio,
                             toolkit::qtWidget(*slider)->size() * ratio);
        int differ = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                differ += png.pixel(x, y) != window.pixel(page.x() + x, page.y() + y) &&
                          std::none_of(sliders.begin(), sliders.end(),
                                       [&](const QRect &r) { return r.contains(x, y); });
        QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differ)));
        // Where the sliders stand, only the page's own green.
        for (const QRect &r : sliders)
            QVERIFY(testsupport::blank(png.copy(r)));

        // Strip for strip, as far as no strip stacked above covers it.
        const QPoint client = toolkit::qtView(w.picPIC)->pos() * ratio;
        const QObjectList stacking = toolkit::qtView(w.picPIC)->children();
        for (const toolkit::PictureBox *strip : testsupport::strips(w)) {
            const QImage image = testsupport::stripImage(*strip);
            const QPoint at = client + QPoint(toolkit::toDevicePixels(strip->Left(), ratio),
                                              toolkit::toDevicePixels(strip->Top(), ratio));
            QRegion shown = QRegion(QRect(at, image.size())) &
                            QRect(client, toolkit::qtView(w.picPIC)->size() * ratio);
            for (qsizetype i = stacking.indexOf(toolkit::qtWidget(*strip)) + 1; i < stacking.size();
                 ++i)
                if (auto *above = qobject_cast<QWidget *>(stacking.at(i)))
                    shown -= QRect(client + above->pos() * ratio, above->size() * ratio);
            QVERIFY(shown.boundingRect().width() > image.width() / 3);
            int wrong = 0;
            for (const QRect &r : shown)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        wrong += png.pixel(x, y) != image.pixel(x - at.x(), y - at.y());
            QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1: %2 pixels differ")
                                                .arg(QString::fromStdString(strip->Name()))
                                                .arg(wrong)));
        }
    }

    void pdfAtTrueScale_data()
    {
        QTest::addColumn<int>("upper"); // the sliders' values
        QTest::addColumn<int>("lower");
        QTest::newRow("start-up") << 16380 << 16380;
        QTest::newRow("large product") << 6400 << 24380;
        QTest::newRow("near the left ends") << 1000 << 0;
    }
    // Every strip's text at its place in points from the page's corner, the
    // page as wide as the panel, the readings beneath; rendered at 192 dpi,
    // every division where a PNG at ratio 2 has it.
    void pdfAtTrueScale()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        Tovrin &w = Module1::tovrin();
        w.scrSCROLL.setValue(upper);
        w.scrSCROLL2.setValue(lower);
        const long before = drawn();
        const QString pdf = scratch(QStringLiteral("page.pdf"));
        const QString png = scratch(QStringLiteral("ratio2.png"));
        QVERIFY(save(pdf));
        QVERIFY(save(png, 2));
        QCOMPARE(drawn(), before);

        QCOMPARE(pageSizeOf(pdf).width(), 475.0);
        const QList<Word> words = wordsOf(pdf);
        const QStringList outside = wordsOutsideThePanel(w, words, QPointF());
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
        QVERIFY2(std::none_of(
                     words.begin(), words.end(),
                     [](const Word &word) { return word.text.contains(QLatin1String("Label")); }),
                 "the separator's hidden caption");
        const QList<Placed> texts = stripTexts(w, QPointF());
        QVERIFY(texts.size() > 40);
        const QStringList missing = missingTexts(texts, words);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        const QStringList readings =
            missingReadings(QString::fromStdString(w.readouts.copiedText()), words, QPointF());
        QVERIFY2(readings.isEmpty(), qPrintable(readings.join(QLatin1Char('\n'))));

        int compared = 0;
        const QStringList misplaced =
            misplacedDivisions(w, render192(pdf, scratch(QStringLiteral("rendered"))), QPointF(),
                               QImage(png).convertToFormat(QImage::Format_RGB32), &compared);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));
        QVERIFY2(compared > 300, qPrintable(QString::number(compared)));
    }

    void printsAtTrueScaleCentred_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::newRow("portrait") << false;
        QTest::newRow("landscape") << true;
    }
    // Printing to a PDF file, as the print dialog does when asked to: the
    // same drawing at 100 %, centred on the sheet in its orientation.
    void printsAtTrueScaleCentred()
    {
        QFETCH(bool, landscape);
        Tovrin &w = Module1::tovrin();
        const long before = drawn();
        const QString saved = scratch(QStringLiteral("saved.pdf"));
        const QString printed = scratch(QStringLiteral("printed.pdf"));
        const QString png = scratch(QStringLiteral("ratio2.png"));
        QVERIFY(save(saved));
        QVERIFY(save(png, 2));
        QVERIFY(w.readouts.printPictureToPdf(printed.toStdString(), landscape));
        QCOMPARE(drawn(), before);

        const QSizeF drawing = pageSizeOf(saved);
        const QSizeF sheet = pageSizeOf(printed);
        QVERIFY(sheet.isValid());
        QCOMPARE(sheet.width() > sheet.height(), landscape);
        const QPointF corner((sheet.width() - drawing.width()) / 2,
                             (sheet.height() - drawing.height()) / 2);
        const QList<Word> words = wordsOf(printed);
        const QStringList outside = wordsOutsideThePanel(w, words, corner);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
        QVERIFY2(std::none_of(
                     words.begin(), words.end(),
                     [](const Word &word) { return word.text.contains(QLatin1String("Label")); }),
                 "the separator's hidden caption");
        const QStringList missing = missingTexts(stripTexts(w, corner), words);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        const QStringList readings =
            missingReadings(QString::fromStdString(w.readouts.copiedText()), words, corner);
        QVERIFY2(readings.isEmpty(), qPrintable(readings.join(QLatin1Char('\n'))));
        int compared = 0;
        const QStringList misplaced = misplacedDivisions(
            w, render192(printed, scratch(QStringLiteral("printed"))), corner * 192 / 72,
            QImage(png).convertToFormat(QImage::Format_RGB32), &compared);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));
        QVERIFY2(compared > 500, qPrintable(QString::number(compared)));
    }

    void svgHoldsWhatTheWindowShows_data()
    {
        QTest::addColumn<int>("upper"); // the sliders' values
        QTest::addColumn<int>("lower");
        QTest::newRow("start-up") << 16380 << 16380;
        QTest::newRow("large product") << 6400 << 24380;
        QTest::newRow("near the left ends") << 1000 << 0;
        QTest::newRow("right ends") << 32767 << 32767;
    }
    // Valid XML at the true size, every text the window shows whole as a
    // text element and nothing the window hides (the separator's clipped
    // caption, a slid strip's ends); drawn by rsvg-convert at 192 dpi, every
    // division where a PNG at ratio 2 has it, and nothing outside the page
    // when the drawing is shown with room around it, as an editor shows it.
    // No group without content.
    void svgHoldsWhatTheWindowShows()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        Tovrin &w = Module1::tovrin();
        w.scrSCROLL.setValue(upper);
        w.scrSCROLL2.setValue(lower);
        const long before = drawn();
        const QString path = scratch(QStringLiteral("page.svg"));
        const QString png = scratch(QStringLiteral("ratio2.png"));
        QVERIFY(save(path));
        QVERIFY(save(png, 2));
        QCOMPARE(drawn(), before);
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
        QVERIFY(xmllint.waitForFinished(60000));
        QCOMPARE(xmllint.exitCode(), 0);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        static const QRegularExpression width(QStringLiteral("<svg width=\"([0-9.]+)mm\""));
        QVERIFY(std::abs(width.match(QString::fromUtf8(svg)).captured(1).toDouble() / 25.4 * 72 -
                         475) < 0.01);
        QCOMPARE(emptyGroups(svg), 0);
        int lines = 0;
        const QStringList texts = svgTexts(svg, &lines);
        QVERIFY2(lines > 300, qPrintable(QString::number(lines)));
        QStringList expected;
        for (const Placed &p : stripTexts(w, QPointF()))
            expected << p.word;
        expected << QStringLiteral("3dB") << QStringLiteral("10dB")
                 << QString::fromStdString(w.lblDate.Caption())
                 << QString::fromStdString(w.readouts.copiedText())
                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList missing;
        for (const QString &text : expected)
            if (std::none_of(texts.begin(), texts.end(),
                             [&](const QString &t) { return t.trimmed().startsWith(text); }))
                missing << text;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        QVERIFY2(!texts.contains(QStringLiteral("Label1")), "the separator's hidden caption");

        int compared = 0;
        const QStringList misplaced =
            misplacedDivisions(w, renderSvg192(path, scratch(QStringLiteral("svg192"))), QPointF(),
                               QImage(png).convertToFormat(QImage::Format_RGB32), &compared);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));
        QVERIFY2(compared > 300, qPrintable(QString::number(compared)));
        QCOMPARE(pixelsOutsideThePage(svg, scratch(QStringLiteral("around"))), 0);
    }

    void pngSaysItsTrueSize_data()
    {
        QTest::addColumn<int>("ratio"); // the PNG's pixel ratio
        QTest::newRow("ratio 1") << 1;
        QTest::newRow("ratio 2") << 2;
        QTest::newRow("ratio 4") << 4;
    }
    // A PNG's resolution is 96 dots an inch for each unit of its ratio, so
    // that a document sets the page at its true size, 475 points wide.
    void pngSaysItsTrueSize()
    {
        QFETCH(int, ratio);
        const QString path = scratch(QStringLiteral("page.png"));
        QVERIFY(save(path, ratio));
        const double dpi = pngDpi(path);
        QVERIFY2(std::abs(dpi - 96 * ratio) < 0.05, qPrintable(QString::number(dpi)));
        QVERIFY2(std::abs(QImage(path).width() / dpi * 72 - 475) < 1,
                 qPrintable(QString::number(QImage(path).width() / dpi * 72)));
    }
};

DRAVICON_TEST_MAIN(PictureTest)
#include "tst_picture.moc"
