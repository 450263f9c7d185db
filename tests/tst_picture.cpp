// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testsupport.h"

#include "toolkit/retainedview.h"
#include "toolkit/twips.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <unistd.h>

// The Nomogram page as a picture, read back the way a user's tools read it:
// the PNG's pixels against the window's own, the PDF through poppler's
// pdftotext, pdfinfo and pdftoppm, the SVG through xmllint and an XML
// reader, the clipboard's data, the message a failed save shows. No export
// draws a scale again or rasterises the window anew.

namespace
{
using Module1::Tovrin;

long drawn()
{
    return toolkit::PictureBox::drawingOperations() + toolkit::RetainedView::rasterisations();
}

// The frame around the page's contents, in twips.
constexpr double Inset = 30;
constexpr double PointsPerTwip = 1.0 / 20;

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
    QString text;
    QRectF box; // points
};

// Every word pdftotext finds on the first page, with its box.
QList<Word> wordsOf(const QString &pdf)
{
    const QString xhtml =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<Word> words;
    for (const QRegularExpressionMatch &m : word.globalMatch(xhtml)) {
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words << Word{text, QRectF(from, to)};
    }
    return words;
}

// The page's size in points, as pdfinfo gives it.
QSizeF pageSizeOf(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    static const QRegularExpression size(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch m = size.match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// A text a strip retains, as a reader of the picture should find it: its
// first word, and where that word starts on the page in points.
struct Placed {
    QString strip;
    QString word;
    QPointF at;
};

// Each text of each strip that the page shows whole, where it stands on the
// page now; offset is where the page's corner stands, in points.
QList<Placed> stripTexts(Tovrin &w, QPointF offset)
{
    QList<Placed> placed;
    const double clientWidth = w.picPIC.place().width - 2 * Inset;
    for (const toolkit::PictureBox *strip : testsupport::strips(w)) {
        const toolkit::RetainedView *view = strip->view();
        for (const toolkit::Mark &mark : view->marks()) {
            if (mark.kind != toolkit::Mark::Text)
                continue;
            const toolkit::RetainedView::Lettering &l = view->lettering(mark);
            const QString trimmed = l.text.trimmed();
            if (trimmed.isEmpty())
                continue;
            const QFontMetricsF metrics(l.font);
            const double left = strip->Left() + mark.x1;
            const double right = left + toolkit::toTwips(metrics.horizontalAdvance(l.text));
            if (left < 0 || right > clientWidth)
                continue;
            // pdftotext starts a word at its first letter, past any blanks.
            const qsizetype blanks = l.text.indexOf(trimmed);
            const double lead = toolkit::toTwips(metrics.horizontalAdvance(l.text.left(blanks)));
            placed << Placed{QString::fromStdString(strip->Name()),
                             trimmed.section(QLatin1Char(' '), 0, 0),
                             offset + QPointF(Inset + left + lead, Inset + strip->Top() + mark.y1) *
                                          PointsPerTwip};
        }
    }
    return placed;
}

// What of the expected texts pdftotext does not find within half a point
// of its place, one line each.
QStringList missingTexts(const QList<Placed> &expected, const QList<Word> &words)
{
    QStringList missing;
    for (const Placed &p : expected) {
        const bool found = std::any_of(words.begin(), words.end(), [&](const Word &word) {
            return word.text.startsWith(p.word) && std::abs(word.box.left() - p.at.x()) <= 0.5 &&
                   std::abs(word.box.top() - p.at.y()) <= 0.5;
        });
        if (!found)
            missing << QStringLiteral("%1 \"%2\" at %3, %4 pt")
                           .arg(p.strip, p.word)
                           .arg(p.at.x(), 0, 'f', 2)
                           .arg(p.at.y(), 0, 'f', 2);
    }
    return missing;
}

// Whether the process has loaded a library whose file name holds name.
bool loaded(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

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

// The device pixel ratio of the window, which the tests run at 1, 2 and 4.
int windowRatio()
{
    return qRound(Module1::tovrin().form.widget()->devicePixelRatioF());
}

// Where each vertical division of each strip shows in a rendering of the
// picture, against where a PNG of it at ratio 2 shows it: one line for each
// division that is off by more than one device pixel or missing, and the
// number compared. offset is where the page's corner stands in the
// rendering, in its pixels.
QStringList misplacedDivisions(Tovrin &w, const QImage &rendered, QPointF offset, const QImage &png,
                               int *compared)
{
    QStringList wrong;
    *compared = 0;
    const int inset = 2 * 2; // the frame's room at ratio 2
    const double clientWidth = w.picPIC.place().width - 2 * Inset;
    for (const toolkit::PictureBox *strip : testsupport::strips(w)) {
        for (const toolkit::Mark &mark : strip->view()->marks()) {
            const double x = strip->Left() + mark.x1;
            if (mark.kind != toolkit::Mark::Stroke || mark.x1 != mark.x2 || x < 15 ||
                x > clientWidth - 30 || std::abs(mark.y2 - mark.y1) < 45)
                continue;
            const QRgb colour = testsupport::rgbOf(mark.colour).rgb();
            const int row =
                inset + toolkit::toDevicePixels(strip->Top() + (mark.y1 + mark.y2) / 2, 2);
            const int at = inset + toolkit::toDevicePixels(x, 2);
            int shown = -1;
            for (int c = at - 1; c <= at + 2 && shown < 0; ++c)
                if (png.pixel(c, row) == colour)
                    shown = c;
            if (shown < 0)
                continue; // another mark lies over it
            ++*compared;
            const int y = qRound(row + offset.y());
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int c = qFloor(shown + offset.x()) - 1; c <= qCeil(shown + offset.x()) + 1;
                     ++c)
                    found =
                        found || (rendered.valid(c, y + dy) && rendered.pixel(c, y + dy) == colour);
            if (!found)
                wrong << QStringLiteral("%1: division at %2 twips, device column %3")
                             .arg(QString::fromStdString(strip->Name()))
                             .arg(mark.x1)
                             .arg(shown);
        }
    }
    return wrong;
}

QImage render192(const QString &pdf, const QString &into)
{
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("192"), QStringLiteral("-aa"), QStringLiteral("no"),
         QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf, into});
    return QImage(into + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Lines of the copied readings that pdftotext does not find in order below
// the page, each starting at the drawing's left edge.
QStringList missingReadings(const QString &copied, const QList<Word> &words, QPointF offset)
{
    QStringList missing;
    double below = offset.y() + 7000 * PointsPerTwip;
    for (const QString &line : copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString first = line.section(QLatin1Char(' '), 0, 0);
        const auto found = std::find_if(words.begin(), words.end(), [&](const Word &word) {
            return word.text == first && word.box.top() > below &&
                   std::abs(word.box.left() - offset.x()) <= 0.5;
        });
        if (found == words.end())
            missing << line;
        else
            below = found->box.top();
    }
    return missing;
}

QStringList svgTexts(const QByteArray &svg, int *lines)
{
    QStringList texts;
    *lines = 0;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("polyline") && xml.attributes()
                                                               .value(QLatin1String("points"))
                                                               .trimmed()
                                                               .split(QLatin1Char(' '))
                                                               .size() == 2)
            ++*lines;
        if (xml.name() == QLatin1String("text"))
            texts << xml.readElementText();
    }
    return xml.hasError() ? QStringList{QStringLiteral("XML error: ") + xml.errorString()} : texts;
}
} // namespace

class PictureTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_scratch;

    QString scratch(const QString &name) const { return m_scratch.filePath(name); }

    bool save(const QString &path, int ratio = 2)
    {
        return Module1::tovrin().readouts.savePictureTo(path.toStdString(), ratio);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        testsupport::startProgram();
    }
    void init()
    {
        Tovrin &w = Module1::tovrin();
        w.scrSCROLL.setValue(16380);
        w.scrSCROLL2.setValue(16380);
    }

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
        QCOMPARE(w.form.widget()->devicePixelRatioF(), double(ratio));
        const QImage window = testsupport::grabWindow().convertToFormat(QImage::Format_RGB32);
        const long before = drawn();
        const QString path = scratch(QStringLiteral("page.png"));
        QVERIFY(save(path, ratio));
        QCOMPARE(drawn(), before);
        const QImage png = QImage(path).convertToFormat(QImage::Format_RGB32);

        const QWidget *frame = w.picPIC.widget();
        const QRect page(frame->mapTo(w.form.widget(), QPoint(0, 0)) * ratio,
                         frame->size() * ratio);
        QCOMPARE(png.width(), page.width());
        QVERIFY(png.height() > page.height());
        QList<QRect> sliders;
        for (const toolkit::HScrollBar *slider : {&w.scrSCROLL, &w.scrSCROLL2})
            sliders << QRect((slider->widget()->geometry().topLeft() + w.picPIC.view()->pos()) *
                                 ratio,
                             slider->widget()->size() * ratio);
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
        const QPoint client = w.picPIC.view()->pos() * ratio;
        const QObjectList stacking = w.picPIC.view()->children();
        for (const toolkit::PictureBox *strip : testsupport::strips(w)) {
            const QImage image = testsupport::stripImage(*strip);
            const QPoint at = client + QPoint(toolkit::toDevicePixels(strip->Left(), ratio),
                                              toolkit::toDevicePixels(strip->Top(), ratio));
            QRegion shown =
                QRegion(QRect(at, image.size())) & QRect(client, w.picPIC.view()->size() * ratio);
            for (qsizetype i = stacking.indexOf(strip->widget()) + 1; i < stacking.size(); ++i)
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

    // Valid XML with one two-point line for each stroke the strips retain,
    // and every text of the page as a text element, at the true size.
    void svgHoldsEveryStrokeAndText()
    {
        Tovrin &w = Module1::tovrin();
        const long before = drawn();
        const QString path = scratch(QStringLiteral("page.svg"));
        QVERIFY(save(path));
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
        int lines = 0;
        const QStringList texts = svgTexts(svg, &lines);
        int strokes = 0;
        QStringList expected;
        for (const toolkit::PictureBox *strip : testsupport::strips(w)) {
            for (const toolkit::Mark &mark : strip->view()->marks()) {
                strokes += mark.kind == toolkit::Mark::Stroke;
                if (mark.kind == toolkit::Mark::Text)
                    expected << strip->view()->lettering(mark).text;
            }
        }
        QCOMPARE(lines, strokes);
        expected << QStringLiteral("3dB") << QStringLiteral("10dB")
                 << QString::fromStdString(w.lblDate.Caption())
                 << QString::fromStdString(w.readouts.copiedText())
                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList missing;
        for (const QString &text : expected)
            if (!texts.contains(text))
                missing << text;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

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
        QDir folder(m_scratch.path());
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

DRAVICON_TEST_MAIN(PictureTest)
#include "tst_picture.moc"
