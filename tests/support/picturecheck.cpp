// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/picturecheck.h"

#include "support/testsupport.h"
#include "toolkit/qt/access.h"
#include "toolkit/qt/retainedview.h"
#include "toolkit/twips.h"

#include <QFile>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace picturecheck
{

using Module1::Tovrin;

int windowRatio()
{
    // Rounded to a whole ratio, so a screen at 1.5 counts as 2.
    return qRound(toolkit::qtWidget(Module1::tovrin().form)->devicePixelRatioF());
}

bool savePicture(const QString &path, int pngRatio)
{
    return Module1::tovrin().readouts.savePictureTo(path.toStdString(), pngRatio);
}

bool loaded(const char *name)
{
    // Linux lists the files mapped into the process here, so a loaded library shows up by its
    // path. Any part of the path matches name; where the list cannot be opened the answer is
    // false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

QString run(const QString &program, const QStringList &arguments)
{
    // A program that cannot start, runs past 60 s, crashes or exits with a code other than 0 gives
    // an empty string, just as one that prints nothing does. Callers cannot tell these apart.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<Word> wordsOf(const QString &pdf)
{
    // Only the first page is read, and the final dash sends the result to standard output, where
    // run collects it.
    const QString xhtml =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    // The captures are left, top, right, bottom and the text, the positions in points from the
    // page's top left corner.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<Word> words;
    for (const QRegularExpressionMatch &m : word.globalMatch(xhtml)) {
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        // The ampersand has to come last: a word that really reads &lt; arrives as &amp;lt; and
        // would end up as a bare < if the ampersand were turned first.
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words << Word{text, QRectF(from, to)};
    }
    return words;
}

QSizeF pageSizeOf(const QString &pdf)
{
    // When pdfinfo fails the text is empty, nothing matches and the size returned is invalid.
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    static const QRegularExpression size(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch m = size.match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QList<Placed> stripTexts(Tovrin &w, QPointF offset)
{
    // Positions come from the marks the strips retain, not from pixels: the mark's place in the
    // strip, plus the strip's in the panel, plus Inset, all in twips, then turned into points and
    // moved by offset, which is in points already.
    QList<Placed> placed;
    const double clientWidth = w.picPIC.place().width - 2 * Inset;
    for (const toolkit::PictureBox *strip : testsupport::strips(w)) {
        const toolkit::RetainedView *view = toolkit::qtView(*strip);
        for (const toolkit::Mark &mark : view->marks()) {
            if (mark.kind != toolkit::Mark::Text)
                continue;
            const toolkit::RetainedView::Lettering &l = view->lettering(mark);
            const QString trimmed = l.text.trimmed();
            // Blank lettering yields no word in the PDF, so expecting one would always fail.
            if (trimmed.isEmpty())
                continue;
            const QFontMetricsF metrics(l.font);
            const double left = strip->Left() + mark.x1;
            const double right = left + toolkit::toTwips(metrics.horizontalAdvance(l.text));
            // A text reaching past either side of the panel's client area is shown only in part at
            // best, so it is not expected.
            if (left < 0 || right > clientWidth)
                continue;
            // pdftotext starts a word at its first letter, past any blanks.
            const qsizetype blanks = l.text.indexOf(trimmed);
            // Two leading blanks give the advance of two blanks in the text's own font; with none
            // the lead is 0.
            const double lead = toolkit::toTwips(metrics.horizontalAdvance(l.text.left(blanks)));
            // Only the first word is kept, since pdftotext splits at blanks and later words would
            // need positions of their own.
            placed << Placed{QString::fromStdString(strip->Name()),
                             trimmed.section(QLatin1Char(' '), 0, 0),
                             offset + QPointF(Inset + left + lead, Inset + strip->Top() + mark.y1) *
                                          PointsPerTwip};
        }
    }
    return placed;
}

QStringList missingTexts(const QList<Placed> &expected, const QList<Word> &words)
{
    QStringList missing;
    for (const Placed &p : expected) {
        // The start of a word is enough, and both its left and top must lie within half a point:
        // 100.4 matches an expected 100, 100.6 does not. A word is not used up, so it can serve
        // several expected texts.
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

QStringList misplacedDivisions(Tovrin &w, const QImage &rendered, QPointF offset, const QImage &png,
                               int *compared)
{
    // Two stages: a division is first found in png, which shows what is really visible, and only
    // then looked for in rendered at the matching place. compared counts those that reached the
    // second stage, so a caller can tell an empty answer from one where nothing was checked.
    QStringList wrong;
    *compared = 0;
    const int inset = 2 * 2; // the frame's room at ratio 2
    const double clientWidth = w.picPIC.place().width - 2 * Inset;
    for (const toolkit::PictureBox *strip : testsupport::strips(w)) {
        for (const toolkit::Mark &mark : toolkit::qtView(*strip)->marks()) {
            const double x = strip->Left() + mark.x1;
            // Kept are vertical strokes of at least 45 twips, three logical pixels, and not those
            // within one logical pixel of the left side or two of the right, where the edge could
            // cut them.
            if (mark.kind != toolkit::Mark::Stroke || mark.x1 != mark.x2 || x < 15 ||
                x > clientWidth - 30 || std::abs(mark.y2 - mark.y1) < 45)
                continue;
            const QRgb colour = testsupport::rgbOf(mark.colour).rgb();
            // The middle of the stroke is sampled, well away from its ends.
            const int row =
                inset + toolkit::toDevicePixels(strip->Top() + (mark.y1 + mark.y2) / 2, 2);
            const int at = inset + toolkit::toDevicePixels(x, 2);
            int shown = -1;
            // The search runs from one column left of the computed place to two right of it, and
            // the leftmost column of the exact colour wins.
            for (int c = at - 1; c <= at + 2 && shown < 0; ++c)
                if (png.pixel(c, row) == colour)
                    shown = c;
            if (shown < 0)
                continue; // another mark lies over it
            ++*compared;
            // offset is in device pixels of rendered here, not in points as for stripTexts.
            const int y = qRound(row + offset.y());
            bool found = false;
            // One pixel of play each way: a column expected at 100.3 is searched for from 99 to
            // 102. valid keeps the search inside the image.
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
    // Smoothing is off for text and lines, so colours stay exact and misplacedDivisions can
    // compare them for equality. With -singlefile the output is named into plus .png, without a
    // page number.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("192"), QStringLiteral("-aa"), QStringLiteral("no"),
         QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf, into});
    return QImage(into + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QStringList missingReadings(const QString &copied, const QList<Word> &words, QPointF offset)
{
    QStringList missing;
    // The search starts 7000 twips below the offset, so words of the panel higher up cannot pass
    // for readings.
    double below = offset.y() + 7000 * PointsPerTwip;
    for (const QString &line : copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString first = line.section(QLatin1Char(' '), 0, 0);
        // A line is recognised by its first word, standing at the left edge within half a point
        // and lower than the line found before it, so the order is checked as well. A missing line
        // leaves below as it was, and the lines after it can still be found.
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
        // A polyline of just two points is one straight line: "0,0 10,0" splits into two parts and
        // counts, "0,0 5,5 10,0" does not.
        if (xml.name() == QLatin1String("polyline") && xml.attributes()
                                                               .value(QLatin1String("points"))
                                                               .trimmed()
                                                               .split(QLatin1Char(' '))
                                                               .size() == 2)
            ++*lines;
        if (xml.name() == QLatin1String("text"))
            texts << xml.readElementText();
    }
    // On broken XML the error takes the place of the texts read so far, so a cut-off file cannot
    // pass for a short one.
    return xml.hasError() ? QStringList{QStringLiteral("XML error: ") + xml.errorString()} : texts;
}

QStringList wordsOutsideThePanel(Tovrin &w, const QList<Word> &words, QPointF offset)
{
    // pdftotext gives a word the box of its letters' advances, which may
    // reach a point past the ink the window shows.
    const toolkit::TwipRect &place = w.picPIC.place();
    const QRectF inside =
        QRectF(offset + QPointF(Inset, Inset) * PointsPerTwip,
               QSizeF(place.width - 2 * Inset, place.height - 2 * Inset) * PointsPerTwip)
            .adjusted(-1.5, -1.5, 1.5, 1.5);
    QStringList outside;
    // Words whose top lies lower than the panel's bottom edge are not judged, so readings printed
    // beneath it are no fault.
    for (const Word &word : words)
        if (word.box.top() < offset.y() + place.height * PointsPerTwip &&
            !inside.contains(word.box))
            outside << QStringLiteral("\"%1\" at %2, %3 pt")
                           .arg(word.text)
                           .arg(word.box.left(), 0, 'f', 2)
                           .arg(word.box.top(), 0, 'f', 2);
    return outside;
}

QImage renderSvg192(const QString &svg, const QString &into)
{
    // White fills the places the picture leaves unpainted, which would otherwise be transparent
    // and lose their meaning when the alpha channel is dropped.
    run(QStringLiteral("rsvg-convert"),
        {QStringLiteral("--dpi-x=192"), QStringLiteral("--dpi-y=192"),
         QStringLiteral("--background-color=white"), QStringLiteral("--output"),
         into + QStringLiteral(".png"), svg});
    return QImage(into + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

int pixelsOutsideThePage(const QByteArray &svg, const QString &into)
{
    // The picture is drawn again on a sheet three times as wide and high with the page in the
    // middle, so that anything spilling over the page's edge becomes visible. An answer of -1
    // means that this could not be done, which is not the same as 0 pixels found.
    QString text = QString::fromUtf8(svg);
    static const QRegularExpression viewBox(QStringLiteral("viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\""));
    const QRegularExpressionMatch box = viewBox.match(text);
    if (!box.hasMatch())
        return -1;
    // For a width of 200 the new viewBox starts at -200 and is 600 wide. The sheet is 600 pixels
    // wide too, so one unit is one pixel and the page takes columns 200..399.
    const double width = box.captured(1).toDouble(), height = box.captured(2).toDouble();
    // The page's viewBox first: the file's size before it would move it.
    text.replace(box.capturedStart(), box.capturedLength(),
                 QStringLiteral("viewBox=\"%1 %2 %3 %4\"")
                     .arg(-width)
                     .arg(-height)
                     .arg(3 * width)
                     .arg(3 * height));
    static const QRegularExpression size(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
    text.replace(size,
                 QStringLiteral("<svg width=\"%1\" height=\"%2\"").arg(3 * width).arg(3 * height));
    QFile wider(into + QStringLiteral(".svg"));
    if (!wider.open(QIODevice::WriteOnly) || wider.write(text.toUtf8()) < 0)
        return -1;
    // Closing writes out what is still buffered before rsvg-convert opens the file.
    wider.close();
    run(QStringLiteral("rsvg-convert"),
        {QStringLiteral("--background-color=white"), QStringLiteral("--output"),
         into + QStringLiteral(".png"), wider.fileName()});
    const QImage drawn(into + QStringLiteral(".png"));
    if (drawn.isNull())
        return -1;
    // One pixel wider than the page on each side, so smoothing along its edge is not counted.
    const QRectF page(width - 1, height - 1, width + 2, height + 2);
    // Pixels are judged by their centres: for a width of 200, column 198 with its centre at 198.5
    // is outside, column 199 is not.
    int outside = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            outside += !page.contains(x + 0.5, y + 0.5) && drawn.pixel(x, y) != qRgb(255, 255, 255);
    return outside;
}

int emptyGroups(const QByteArray &svg)
{
    // The word boundary keeps out elements whose names merely begin with g. A group holding
    // nothing but an empty group counts once, for the inner one.
    static const QRegularExpression empty(QStringLiteral("<g\\b[^>]*>\\s*</g>"));
    return int(QString::fromUtf8(svg).count(empty));
}

double pngDpi(const QString &png)
{
    // Only the horizontal resolution is asked for. If identify fails, its empty output converts to
    // 0.
    return run(QStringLiteral("identify"),
               {QStringLiteral("-units"), QStringLiteral("PixelsPerInch"),
                QStringLiteral("-format"), QStringLiteral("%x"), png})
        .toDouble();
}

} // namespace picturecheck
