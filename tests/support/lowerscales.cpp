/*
 * Measures drawn strips pixel by pixel against positions worked out from twips, and words each
 * difference as one line of text. Twips become device pixels through dev and thickness, or, where
 * the fraction matters, through x / 15 * ratio. strokeArea and textArea turn marks into rectangles
 * of the kind strayInk takes as allowed, while divisionProblems, axisProblems, textProblems and
 * lineGaps each judge one sort of mark. startRefusing stands apart: it reads no image but restarts
 * the program under an injected refusal.
 */
#include "support/lowerscales.h"

#include "support/scalecheck.h"
#include "support/testsupport.h"
#include "toolkit/faults.h"
#include "toolkit/fonts.h"
#include "toolkit/fontspec.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lowerscales
{

using scalecheck::dev;
using scalecheck::thickness;

QList<double> overDecades(const QList<double> &mantissas, const QList<double> &decadeStarts)
{
    // Decades form the outer loop, so the values come out decade by decade, in the order of the
    // two lists.
    QList<double> values;
    for (double start : decadeStarts)
        for (double m : mantissas)
            values << m * start;
    return values;
}

namespace
{
QString twips(double x)
{
    return QString::number(x, 'f', 2);
}
} // namespace

QStringList divisionProblems(const QImage &image, const QColor &colour, const Divisions &expected,
                             int firstRow, int lastRow, int minRows)
{
    // Matching goes through the expected divisions in order, each claiming the nearest free stroke
    // within one device pixel. What is left unclaimed at the end is reported as extra, so a
    // misplaced division shows up twice: once as missing, once as an extra stroke.
    const double ratio = image.devicePixelRatio();
    const int thick = thickness(image);
    const std::vector<scalecheck::Stroke> found =
        scalecheck::verticalStrokes(image, colour, minRows, firstRow, lastRow);
    std::vector<bool> matched(found.size(), false);
    QStringList problems;
    for (const Division &d : expected) {
        // Left unrounded, so that a stroke may sit on either neighbouring column: 1510 twips at
        // ratio 2 give 201.33, and left columns 201 and 202 are both accepted.
        const double exact = d.x / 15.0 * ratio;
        int best = -1;
        for (int i = 0; i < int(found.size()); ++i) {
            const double off = std::abs(found[i].left - exact);
            // A stroke already claimed is passed over, so two expected divisions at the same place
            // need two strokes.
            if (!matched[i] && off <= 1.0 && (best < 0 || off < std::abs(found[best].left - exact)))
                best = i;
        }
        if (best < 0) {
            problems << QStringLiteral("no division at x %1 (device %2)")
                            .arg(twips(d.x))
                            .arg(exact, 0, 'f', 2);
            continue;
        }
        matched[best] = true;
        const scalecheck::Stroke &s = found[best];
        // The bottom is inclusive and the pen covers thick rows from the end point on, hence thick
        // - 1.
        const int top = dev(d.top, image), bottom = dev(d.bottom, image) + thick - 1;
        if (s.right - s.left + 1 != thick)
            problems << QStringLiteral("division at x %1 is %2 columns wide")
                            .arg(twips(d.x))
                            .arg(s.right - s.left + 1);
        if (s.top != top || s.bottom != bottom)
            problems << QStringLiteral("division at x %1 spans rows %2..%3, expected %4..%5")
                            .arg(twips(d.x))
                            .arg(s.top)
                            .arg(s.bottom)
                            .arg(top)
                            .arg(bottom);
    }
    for (int i = 0; i < int(found.size()); ++i) {
        if (!matched[i])
            problems << QStringLiteral("extra stroke at columns %1..%2, rows %3..%4")
                            .arg(found[i].left)
                            .arg(found[i].right)
                            .arg(found[i].top)
                            .arg(found[i].bottom);
    }
    return problems;
}

QRect strokeArea(const QImage &image, double x1, double y1, double x2, double y2)
{
    const int thick = thickness(image);
    // The ends may come in either order. QRect built from two points includes both, so with thick
    // 2 a vertical stroke at device column 200 covers 200..201, and 199..202 once widened.
    const QRect covered(
        QPoint(dev(std::min(x1, x2), image), dev(std::min(y1, y2), image)),
        QPoint(dev(std::max(x1, x2), image) + thick - 1, dev(std::max(y1, y2), image) + thick - 1));
    return covered.adjusted(-1, -1, 1, 1);
}

QRect textArea(const QImage &image, const QString &text, double points, double currentX,
               double currentY)
{
    // The position is rounded to whole device pixels before the ink box is moved there, as in
    // missingInk and textProblems, so the three agree on where a text stands.
    return scalecheck::textInk(text, points, image.devicePixelRatio())
        .translated(dev(currentX, image), dev(currentY, image))
        .adjusted(-1, -1, 1, 1);
}

QStringList missingInk(const QImage &image, const QString &text, double points, double currentX,
                       double currentY)
{
    const double ratio = image.devicePixelRatio();
    toolkit::FontSpec spec;
    spec.points = points;
    const QFont font = toolkit::makeFont(spec);
    // The text is printed alone on an image of the same size, so the two can be compared pixel by
    // pixel at equal coordinates. A new QImage holds undefined pixels until it is filled.
    QImage alone(image.size(), QImage::Format_RGB32);
    alone.fill(QColor(192, 255, 192));
    {
        // The inner block ends the painter before the pixels are read. Since the painter is scaled
        // by ratio, the rounded device position is divided by it again, which lands the text on a
        // whole device pixel. drawText wants the baseline, so the ascent is added to the top.
        QPainter painter(&alone);
        painter.setPen(Qt::black);
        painter.scale(ratio, ratio);
        painter.setFont(font);
        const QFontMetricsF metrics(font, &alone);
        painter.drawText(
            QPointF(dev(currentX, image) / ratio, dev(currentY, image) / ratio + metrics.ascent()),
            text);
    }
    QStringList missing;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (scalecheck::isInk(alone.pixel(x, y)) && !scalecheck::isInk(image.pixel(x, y)))
                missing << QStringLiteral("(%1, %2)").arg(x).arg(y);
    return missing;
}

QStringList textProblems(const QImage &image, const QString &text, double points, double currentX,
                         double currentY, int margin)
{
    QStringList problems;
    const QStringList missing = missingInk(image, text, points, currentX, currentY);
    // Only the first six pixels are named to keep the message short; the count covers them all.
    if (!missing.isEmpty())
        problems << QStringLiteral("\"%1\" lacks ink at %2 (%3 pixels)")
                        .arg(text, missing.mid(0, 6).join(QLatin1Char(' ')))
                        .arg(missing.size());
    // A margin of 0 ends the check here, for a text whose surroundings hold other ink that would
    // spoil its box.
    if (margin == 0)
        return problems;

    const QRect ink = scalecheck::inkAround(image, text, points, currentX, currentY, margin);
    const QRect expected = scalecheck::textInk(text, points, image.devicePixelRatio())
                               .translated(dev(currentX, image), dev(currentY, image));
    const auto box = [](const QRect &r) {
        return QStringLiteral("%1,%2..%3,%4")
            .arg(r.left())
            .arg(r.top())
            .arg(r.right())
            .arg(r.bottom());
    };
    // Too much ink is caught here, which missingInk cannot see: a longer text starting with the
    // same letters lacks nothing but has a wider box.
    if (ink != expected)
        problems << QStringLiteral("\"%1\" has ink %2, alone it would have %3")
                        .arg(text, box(ink), box(expected));
    // A text that starts with a blank is exempt, as its first ink rightly lies a blank's width
    // further on.
    const int bearing = ink.left() - dev(currentX, image);
    if (!text.startsWith(QLatin1Char(' ')) && (bearing < 0 || bearing > 2 * thickness(image)))
        problems << QStringLiteral("\"%1\" starts %2 pixels right of its CurrentX")
                        .arg(text)
                        .arg(bearing);
    return problems;
}

QStringList axisProblems(const QImage &image, double y, double x1, double x2,
                         const QList<QColor> &divisionColours)
{
    const QColor foreground(0, 0, 0);
    const int row = dev(y, image);
    // Both ends are inclusive columns, the last widened by the pen.
    const int from = dev(x1, image), to = dev(x2, image) + thickness(image) - 1;
    QStringList problems;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, row);
        // Columns from - 1 and to + 1 fall in neither branch, which leaves one column of rounding
        // at each end.
        if (x >= from && x <= to) {
            const bool shown =
                scalecheck::isColour(p, foreground) ||
                std::any_of(divisionColours.begin(), divisionColours.end(),
                            [&](const QColor &c) { return scalecheck::isColour(p, c); });
            if (!shown)
                problems << QStringLiteral("axis broken at column %1").arg(x);
        } else if ((x < from - 1 || x > to + 1) && scalecheck::isColour(p, foreground)) {
            problems << QStringLiteral("axis goes on at column %1").arg(x);
        }
    }
    return problems;
}

QStringList startRefusing(const char *control, const QString &operation, int occurrence)
{
    // The refusal reads these locals by reference, so it has to be cleared before they go out of
    // scope.
    int seen = 0;
    const std::string name = operation.toStdString();
    toolkit::faults::setRefusal([&](const toolkit::faults::Operation &op) {
        // The order of the tests matters: seen grows only for requests matching both control and
        // name, so occurrence 2 refuses the second such request and lets the first and third
        // through.
        return op.control == control && op.name == name && ++seen == occurrence;
    });
    // Set up before the start, so that boxes raised during it are answered and their texts kept.
    testsupport::MessageBoxes boxes;
    testsupport::startProgram();
    toolkit::faults::clearRefusal();
    return boxes.texts;
}

QStringList strayInk(const QImage &image, const QList<QRect> &allowed)
{
    // Grouping is done in one pass: a pixel joins the first box it lies within two pixels of, and
    // boxes are not merged afterwards. One mark of awkward shape can therefore be reported as
    // several boxes.
    QList<QRect> stray;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!scalecheck::isInk(image.pixel(x, y)))
                continue;
            const bool inside = std::any_of(allowed.begin(), allowed.end(),
                                            [&](const QRect &r) { return r.contains(x, y); });
            if (inside)
                continue;
            const QRect pixel(x, y, 1, 1);
            auto near = std::find_if(stray.begin(), stray.end(), [&](const QRect &r) {
                // A box of column 10 alone takes in columns 8..12, which bridges a gap of one
                // blank pixel.
                return r.adjusted(-2, -2, 2, 2).contains(x, y);
            });
            if (near != stray.end())
                *near |= pixel;
            else
                stray << pixel;
        }
    }
    QStringList problems;
    for (const QRect &r : stray)
        problems << QStringLiteral("stray ink at columns %1..%2, rows %3..%4")
                        .arg(r.left())
                        .arg(r.right())
                        .arg(r.top())
                        .arg(r.bottom());
    return problems;
}

QStringList lineGaps(const QImage &image, const QColor &colour, double x1, double y1, double x2,
                     double y2)
{
    const double ratio = image.devicePixelRatio();
    const double ax = x1 / 15.0 * ratio, ay = y1 / 15.0 * ratio;
    const double bx = x2 / 15.0 * ratio, by = y2 / 15.0 * ratio;
    // One step per device pixel of length: 1500 twips at ratio 2 are 200 pixels, hence 201
    // samples. At least one step keeps the division below from being by zero when both points
    // coincide.
    const int steps = std::max(1, int(std::ceil(std::hypot(bx - ax, by - ay))));
    QStringList gaps;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const int cx = int(std::lround(ax + t * (bx - ax)));
        const int cy = int(std::lround(ay + t * (by - ay)));
        bool hit = false;
        // A sample counts as hit if any of the nine pixels around it has the colour, which allows
        // for rounding and pen width. Neighbours beyond the image are not read and count as
        // misses.
        for (int dy = -1; dy <= 1 && !hit; ++dy)
            for (int dx = -1; dx <= 1 && !hit; ++dx)
                hit = image.rect().contains(cx + dx, cy + dy) &&
                      scalecheck::isColour(image.pixel(cx + dx, cy + dy), colour);
        if (!hit)
            gaps << QStringLiteral("(%1, %2)").arg(cx).arg(cy);
    }
    return gaps;
}

} // namespace lowerscales
