// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/scalecheck.h"

#include "support/shellcheck.h"
#include "support/testsupport.h"
#include "toolkit/twips.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace scalecheck
{

// Compares a drawn strip with a list of expected marks, working in device pixels and collecting a
// message for each mismatch instead of stopping at the first. Pixels of one exact colour are
// gathered into runs, runs in neighbouring columns into strokes, and the strokes are matched with
// the expected divisions; the axis, slanted lines and dark ink have scans of their own. ScaleTest
// feeds these checks from its Scale. The program has to be started before image() is read, and
// every restart, refused or clean, determines what later checks see.
int dev(double twips, const QImage &image)
{
    return toolkit::toDevicePixels(twips, image.devicePixelRatio());
}

int thickness(const QImage &image)
{
    // A ratio of 1.25 gives 1 and 1.5 gives 2, since lround rounds halves away from zero; the
    // lower bound keeps a stroke at least one pixel thick at ratios below 0.5.
    return std::max(1, int(std::lround(image.devicePixelRatio())));
}

bool isInk(QRgb pixel)
{
    // One bright channel is enough to rule a pixel out: (200, 0, 0) is not ink, (100, 100, 100)
    // is.
    return qRed(pixel) < 128 && qGreen(pixel) < 128 && qBlue(pixel) < 128;
}

namespace
{
bool isColour(QRgb pixel, const QColor &colour)
{
    // The match is exact, with no tolerance for blended edges, and alpha is left out of it.
    return qRed(pixel) == colour.red() && qGreen(pixel) == colour.green() &&
           qBlue(pixel) == colour.blue();
}

QString twips(double x)
{
    return QString::number(x, 'f', 2);
}

// Walks the indices 0 to count - 1 through pixelAt, so the same code serves rows and columns.
// Matches at 3, 4 and 7 give the runs 3..4 and 7..7.
template <class PixelAt> std::vector<Run> runs(int count, const QColor &colour, PixelAt pixelAt)
{
    std::vector<Run> found;
    for (int i = 0; i < count; ++i) {
        if (!isColour(pixelAt(i), colour))
            continue;
        if (!found.empty() && found.back().to == i - 1)
            found.back().to = i;
        else
            found.push_back(Run{i, i});
    }
    return found;
}

std::vector<Run> columnRuns(const QImage &image, int x, const QColor &colour)
{
    if (x < 0 || x >= image.width())
        return {};
    return runs(image.height(), colour, [&](int y) { return image.pixel(x, y); });
}
} // namespace

// The decades form the outer loop, so the values come out ascending only when both lists ascend
// and the decades do not overlap.
QList<double> overDecades(const QList<double> &mantissas, const QList<double> &decadeStarts)
{
    QList<double> values;
    for (double start : decadeStarts)
        for (double m : mantissas)
            values << m * start;
    return values;
}

QList<double> fineSteps()
{
    return {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.2,
            2.4, 2.6, 2.8, 3.2, 3.4, 3.6, 3.8, 4.5, 5.6};
}

// The order of the values is kept, and divisionProblems reports missing divisions in that same
// order.
Divisions divisionsAt(double (*xOf)(double), const QList<double> &values, double top, double bottom)
{
    Divisions marks;
    for (double v : values)
        marks << Division{xOf(v), top, bottom};
    return marks;
}

std::vector<Run> rowRuns(const QImage &image, int y, const QColor &colour)
{
    // A row outside the image has no runs; axisProblems relies on this when the axis lies on the
    // first or last row and it asks for the row beyond.
    if (y < 0 || y >= image.height())
        return {};
    return runs(image.width(), colour, [&](int x) { return image.pixel(x, y); });
}

std::vector<Stroke> verticalStrokes(const QImage &image, const QColor &colour, int minRows,
                                    int firstRow, int lastRow)
{
    if (lastRow < 0 || lastRow >= image.height())
        lastRow = image.height() - 1;
    firstRow = std::max(firstRow, 0);
    std::vector<Stroke> strokes;
    for (int x = 0; x < image.width(); ++x) {
        // An empty run of length 0, which any real run beats. A run wholly outside the band also
        // loses: rows 2..4 with firstRow 10 become 10..4, of length -5.
        Run longest{0, -1};
        for (const Run &run : columnRuns(image, x, colour)) {
            const Run inside{std::max(run.from, firstRow), std::min(run.to, lastRow)};
            if (inside.length() > longest.length())
                longest = inside;
        }
        if (longest.length() < minRows)
            continue;
        // Only a stroke ending in the column just before is extended, so one blank column
        // separates two strokes, while two marks that touch become a single wide one.
        if (!strokes.empty() && strokes.back().right == x - 1) {
            Stroke &s = strokes.back();
            s.right = x;
            s.top = std::min(s.top, longest.from);
            s.bottom = std::max(s.bottom, longest.to);
        } else {
            strokes.push_back(Stroke{x, x, longest.from, longest.to});
        }
    }
    return strokes;
}

QStringList divisionProblems(const QImage &image, const DivisionSet &set)
{
    const int thick = thickness(image);
    const int firstRow = std::max(dev(set.band.top, image), 0);
    // The band's end is exclusive: an end on device row 20 makes row 19 the last one searched.
    const int lastRow = set.band.end < 0 ? image.height() - 1
                                         : std::min(dev(set.band.end, image), image.height()) - 1;
    // With minTwips 60 at a ratio of 1.5 a run needs 60 / 15 * 1.5 = 6 rows. Without a minimum,
    // thick + 1 rows are needed, one more than a horizontal axis gives.
    const int minRows =
        set.band.minTwips > 0
            ? std::max(1, int(std::ceil(set.band.minTwips / 15 * image.devicePixelRatio())))
            : thick + 1;
    const std::vector<Stroke> found =
        verticalStrokes(image, set.colour, minRows, firstRow, lastRow);

    QStringList problems;
    if (set.expected.size() != set.count)
        problems << QStringLiteral("%1 divisions listed, the scale has %2")
                        .arg(set.expected.size())
                        .arg(set.count);
    if (int(found.size()) != set.count)
        problems << QStringLiteral("%1 strokes, the scale has %2").arg(found.size()).arg(set.count);

    // Each stroke can answer for one division only, so two expected divisions on the same place
    // need two strokes.
    std::vector<bool> matched(found.size(), false);
    for (const Division &d : set.expected) {
        const int x = dev(d.x, image);
        // The nearest device pixel, or either one where the exact place lies so
        // close to halfway that single precision may round it the other way.
        const double exact = d.x / toolkit::TwipsPerPixel * image.devicePixelRatio();
        // An exact place of 20.496 is 0.004 from halfway and allows one column either way; 20.3 is
        // 0.2 from it and must match exactly.
        const int tolerance = std::abs(exact - std::floor(exact) - 0.5) < 0.01 ? 1 : 0;
        int best = -1;
        // Takes the nearest stroke still free; on a tie the left one stays, because a later stroke
        // must be strictly nearer.
        for (int i = 0; i < int(found.size()); ++i) {
            const int off = std::abs(found[i].left - x);
            if (!matched[i] && off <= tolerance &&
                (best < 0 || off < std::abs(found[best].left - x)))
                best = i;
        }
        if (best < 0) {
            problems << QStringLiteral("no division at x %1 (device %2)").arg(twips(d.x)).arg(x);
            continue;
        }
        matched[best] = true;
        const Stroke &s = found[best];
        const int top = std::max(dev(d.top, image), firstRow);
        // A bottom on device row 40 with strokes 2 thick ends on row 41. Both ends are clipped to
        // the band because verticalStrokes clips its runs there too; otherwise a division reaching
        // beyond the band would be reported as too short.
        const int bottom = std::min(dev(d.bottom, image) + thick - 1, lastRow);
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

QStringList axisProblems(const QImage &image, const Axis &axis)
{
    const int row = dev(axis.y, image), thick = thickness(image);
    // The end point is itself a stroke wide: with the end on column 300 and a thickness of 2, the
    // axis runs to column 301.
    const int first = dev(axis.from, image), last = dev(axis.to, image) + thick - 1;
    QStringList problems;
    int own = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, row);
        const bool inside = x >= first && x <= last;
        if (isColour(pixel, axis.colour)) {
            ++own;
            // A crossing colour is accepted only between the ends; beyond them just the axis's own
            // colour is a problem, and other colours are ignored.
            if (!inside)
                problems << QStringLiteral("axis colour beyond its ends at column %1").arg(x);
        } else if (inside && std::none_of(axis.crossing.begin(), axis.crossing.end(),
                                          [&](const QColor &c) { return isColour(pixel, c); })) {
            problems << QStringLiteral("axis broken at column %1").arg(x);
        }
    }
    // For an axis covering 101 columns the limit is 50, so 49 columns of its own colour are too
    // few. This catches an axis hidden almost entirely under crossing colours, which the column
    // check lets pass.
    if (own < (last - first + 1) / 2)
        problems << QStringLiteral("only %1 columns of the axis in its colour").arg(own);
    // The rows directly above and below the stroke may show some of the colour, as where divisions
    // of the same colour meet the axis. With 200 own columns, 99 in a neighbouring row pass and
    // 100 are reported.
    for (int beside : {row - 1, row + thick}) {
        int count = 0;
        for (const Run &run : rowRuns(image, beside, axis.colour))
            count += run.length();
        if (count >= own / 2)
            problems << QStringLiteral("row %1 also shows the axis colour").arg(beside);
    }
    return problems;
}

QRect strokeArea(const QImage &image, double x1, double y1, double x2, double y2)
{
    const int thick = thickness(image);
    // The end points may come in either order. A QRect built from two points includes both
    // corners, so a vertical stroke 1 thick on column 10 covers 10..10, and 9..11 once widened.
    const QRect covered(
        QPoint(dev(std::min(x1, x2), image), dev(std::min(y1, y2), image)),
        QPoint(dev(std::max(x1, x2), image) + thick - 1, dev(std::max(y1, y2), image) + thick - 1));
    return covered.adjusted(-1, -1, 1, 1);
}

QList<QRect> strokeAreas(const QImage &image, const Divisions &divisions)
{
    QList<QRect> areas;
    for (const Division &d : divisions)
        areas << strokeArea(image, d.x, d.top, d.x, d.bottom);
    return areas;
}

QRect axisArea(const QImage &image, const Axis &axis)
{
    return strokeArea(image, axis.from, axis.y, axis.to, axis.y);
}

QStringList strayInk(const QImage &image, const QList<QRect> &allowed)
{
    QList<QRect> stray;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(image.pixel(x, y)))
                continue;
            const bool inside = std::any_of(allowed.begin(), allowed.end(),
                                            [&](const QRect &r) { return r.contains(x, y); });
            if (inside)
                continue;
            const QRect pixel(x, y, 1, 1);
            // A pixel joins the first box within two pixels of it: a box ending at column 12 takes
            // one at column 14 in the same row, but column 15 starts a new box. Boxes are not
            // merged with each other afterwards, so one blot may be reported in several pieces.
            auto near = std::find_if(stray.begin(), stray.end(), [&](const QRect &r) {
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
    const double ax = x1 / toolkit::TwipsPerPixel * ratio, ay = y1 / toolkit::TwipsPerPixel * ratio;
    const double bx = x2 / toolkit::TwipsPerPixel * ratio, by = y2 / toolkit::TwipsPerPixel * ratio;
    // At least one step, so that a line of zero length does not divide by zero below. A line
    // spanning 30 by 40 device pixels has length 50 and is sampled at 51 points, both ends
    // included.
    const int steps = std::max(1, int(std::ceil(std::hypot(bx - ax, by - ay))));
    QStringList gaps;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const int cx = int(std::lround(ax + t * (bx - ax)));
        const int cy = int(std::lround(ay + t * (by - ay)));
        bool hit = false;
        for (int dy = -1; dy <= 1 && !hit; ++dy)
            for (int dx = -1; dx <= 1 && !hit; ++dx)
                hit = image.rect().contains(cx + dx, cy + dy) &&
                      isColour(image.pixel(cx + dx, cy + dy), colour);
        if (!hit)
            gaps << QStringLiteral("gap at (%1, %2)").arg(cx).arg(cy);
    }
    return gaps;
}

QStringList startRefusing(const toolkit::faults::Refusal &refusal)
{
    // The recorder has to exist before the start-up to catch its messages. The refusal is cleared
    // right after, so later starts run without it, but the program stays as the refused start left
    // it, for the caller to inspect.
    testsupport::MessageBoxes boxes;
    toolkit::faults::setRefusal(refusal);
    testsupport::startProgram();
    toolkit::faults::clearRefusal();
    return boxes.texts;
}

ScaleTest::ScaleTest(Scale scale) : m_scale(std::move(scale)) {}

const QImage &ScaleTest::image() const
{
    return testsupport::stripImage(m_scale.strip());
}

QStringList ScaleTest::refusalProblems(const char *control, const QString &message,
                                       const OneRefusal &refused,
                                       const DivisionSet &stillDrawn) const
{
    QStringList problems;
    const QStringList shown = startRefusing(
        shellcheck::refuseNth(refused.operation.toStdString(), refused.occurrence, control));
    // Exactly one message is accepted: none at all, or the same one twice, is a problem.
    if (shown != QStringList{message})
        problems
            << QStringLiteral("messages shown: \"%1\"").arg(shown.join(QLatin1String("\", \"")));
    // Taken only after the restart above, since strip() gives the strip of the window as last
    // started.
    const QImage &strip = image();
    const QStringList axis = axisProblems(strip, m_scale.axis);
    if (refused.axisDrawn)
        problems << axis;
    else if (axis.isEmpty())
        problems << QStringLiteral("the refused axis is drawn");
    return problems + divisionProblems(strip, stillDrawn) +
           textsShownBut(strip, m_scale.texts, refused.missingText);
}

// Qt Test runs this before the other slots, which read the strip this start-up draws; if it fails,
// they are not run.
void ScaleTest::initTestCase()
{
    testsupport::MessageBoxes boxes;
    testsupport::startProgram();
    QCOMPARE(boxes.texts, QStringList());
}

void ScaleTest::divisions_data()
{
    // The column name and type must agree with the QFETCH in divisions(), which runs once for each
    // row added here.
    QTest::addColumn<DivisionSet>("set");
    for (const auto &[name, set] : m_scale.divisions)
        QTest::newRow(name) << set;
}

void ScaleTest::divisions()
{
    QFETCH(DivisionSet, set);
    VERIFY_NO_PROBLEMS(divisionProblems(image(), set));
}

void ScaleTest::axis()
{
    VERIFY_NO_PROBLEMS(axisProblems(image(), m_scale.axis));
}

void ScaleTest::texts_data()
{
    QTest::addColumn<Printed>("text");
    for (const Printed &t : m_scale.texts) {
        // The size goes into the row's name only when it differs from the default of 8, which
        // keeps apart equal texts printed at different sizes.
        if (t.points == 8)
            QTest::addRow("\"%s\"", qPrintable(t.text)) << t;
        else
            QTest::addRow("\"%s\" at %g pt", qPrintable(t.text), t.points) << t;
    }
}

void ScaleTest::texts()
{
    QFETCH(Printed, text);
    VERIFY_NO_PROBLEMS(textProblems(image(), text, m_scale.texts));
}

void ScaleTest::nothingElse()
{
    const QImage &strip = image();
    // Coloured divisions need no area, as isInk passes over them; only the foreground ones can
    // count as ink.
    QList<QRect> allowed = textAreas(strip, m_scale.texts) + strokeAreas(strip, m_scale.foreground);
    allowed << axisArea(strip, m_scale.axis);
    for (const QLineF &l : m_scale.lines)
        allowed << strokeArea(strip, l.x1(), l.y1(), l.x2(), l.y2());
    VERIFY_NO_PROBLEMS(strayInk(strip, allowed));
}

} // namespace scalecheck

namespace scalecheck
{

void ScaleTest::refusedStatement_data()
{
    QTest::addColumn<OneRefusal>("refused");
    // Skipping in the data slot ends the test for a scale without refusals, so that QFETCH is not
    // reached without a row.
    if (m_scale.refusals.isEmpty())
        QSKIP("no statement of this scale is refused here");
    for (const auto &[name, refused] : m_scale.refusals)
        QTest::newRow(name) << refused;
}

void ScaleTest::refusedStatement()
{
    QFETCH(OneRefusal, refused);
    // The verifying macros return from the slot on failure, so the clean restart hangs on a scope
    // guard: it runs on every way out, and the next row or slot finds an unrefused strip.
    const auto restore = qScopeGuard([] { testsupport::startProgram(); });
    const std::string control = m_scale.strip().Name();
    // Drops the first three characters of the control's name: one called picAbc would give Abc as
    // the procedure named in the message.
    const QString procedure = QString::fromStdString(control).mid(3);
    VERIFY_NO_PROBLEMS(refusalProblems(
        control.c_str(), QStringLiteral("Error in %1()  Error number is  5").arg(procedure),
        refused, m_scale.stillDrawn));
    // refusalProblems asks of a text only that some ink shows; these texts must also match pixel
    // for pixel. The image is still that of the refused start, as the guard has not run yet.
    for (const Printed &text : m_scale.keptExactly)
        VERIFY_NO_PROBLEMS(textProblems(image(), text, m_scale.texts));
}

} // namespace scalecheck
