// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/readings.h"

#include "support/testsupport.h"
#include "toolkit/qt/access.h"
#include "toolkit/twips.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace readings
{

namespace
{
using Module1::NomogramPanel;

// These are compared exactly with the grabbed pixels, so a blended or slightly different shade
// counts as no division.
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Magenta(255, 0, 255);
const QColor Black(0, 0, 0);
const QColor Purple(192, 0, 192);

// NaN compares false with everything, itself included, so a failed reading cannot pass for a value
// that equals or lies below another.
constexpr double Nothing = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Multiplies each mantissa by each decade start, one decade after the other: over({2, 3}, {0.1,
// 1}) gives 0.2, 0.3, 2, 3.
std::vector<double> over(const std::vector<double> &mantissas,
                         const std::vector<double> &decadeStarts)
{
    std::vector<double> values;
    for (double start : decadeStarts)
        for (double m : mantissas)
            values.push_back(m * start);
    return values;
}

// Joins two lists end to end, without sorting or removing duplicates; a is a copy, so the caller's
// list stays as it was.
std::vector<double> operator+(std::vector<double> a, const std::vector<double> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<double> Minor{2, 3, 4, 5, 6, 7, 8, 9};
// The fine divisions of a decade; the beamwidth scale's part decade below
// 0.1 degrees has only the second group.
const std::vector<double> FineLow{1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.2, 2.4, 2.6, 2.8};
const std::vector<double> FineHigh{3.2, 3.4, 3.6, 3.8, 4.5, 5.6};
// Built from the two lists above at start-up. Objects in one source file are initialised in the
// order they stand, so these lists must stay above Fine and above the scales that copy them.
const std::vector<double> Fine = FineLow + FineHigh;

// With fives true gives 0, 5, ... 75, with false the whole values between them, so that no value
// belongs to two colours.
std::vector<double> wholeDecibels(bool fives)
{
    std::vector<double> values;
    for (int dbi = 0; dbi <= 75; ++dbi)
        if ((dbi % 5 == 0) == fives)
            values.push_back(dbi);
    return values;
}

QWidget *windowWidget()
{
    return toolkit::qtWidget(Module1::tovrin().form);
}

// Where the strip's image stands in the window: the widget's place, plus
// where the image starts inside the widget (a device pixel on, at ratio 2,
// for a strip at a fractional place).
QPoint originInWindow(const toolkit::PictureBox &box, double ratio, QStringList &problems)
{
    // Multiplying a QPoint by the ratio rounds to whole device pixels, the unit of the grabbed
    // image. When the image is not found, the widget's corner is still returned, so callers go on
    // and the problem list tells why their results may be off.
    const QPoint widget = toolkit::qtWidget(box)->mapTo(windowWidget(), QPoint(0, 0)) * ratio;
    if (const std::optional<QPoint> at = testsupport::imageInWidget(box))
        return widget + *at;
    problems
        << QStringLiteral("%1 does not show its image").arg(QString::fromStdString(box.Name()));
    return widget;
}

bool isColour(const QImage &image, int x, int y, const QColor &colour)
{
    // The bounds test comes first because pixel() must not be asked outside the image. Alpha is
    // left out, as QColor built from a QRgb is opaque.
    return image.rect().contains(x, y) && QColor(image.pixel(x, y)).rgb() == colour.rgb();
}

// The measure that is proportional to distance along the strip: equal steps of it cover equal
// widths. On a logarithmic scale the value must be above zero.
double position(const Scale &scale, double value)
{
    return scale.logarithmic ? std::log10(value) : value;
}

double valueAt(const Scale &scale, double position)
{
    return scale.logarithmic ? std::pow(10.0, position) : position;
}

// Whether the scale divides anywhere strictly between two of its values.
bool divisionBetween(const Scale &scale, double a, double b)
{
    // The values may come in either order, as some scales fall from left to right. The 1e-9 margin
    // keeps the two ends themselves out, even where a product such as 3 * 0.1 differs from 0.3 in
    // its last bits.
    const double low = std::min(position(scale, a), position(scale, b)) + 1e-9;
    const double high = std::max(position(scale, a), position(scale, b)) - 1e-9;
    for (const Kind &kind : scale.kinds)
        for (double v : kind.values)
            if (position(scale, v) > low && position(scale, v) < high)
                return true;
    return false;
}

// Only neighbours in the shown list belong here: between 2 and 4 on a scale that also divides at
// 3, the picture has lost a division.
void noteGap(const Scale &scale, const Division &a, const Division &b, QStringList &problems)
{
    if (divisionBetween(scale, a.value, b.value))
        problems << QStringLiteral("%1: no division shown between %2 and %3")
                        .arg(QString::fromStdString((Module1::tovrin().*scale.strip).Name()))
                        .arg(a.value)
                        .arg(b.value);
}
} // namespace

// Values fall from left to right: 10 stands at 4600 - 2000 = 2600 twips, 1 at 4600. A decade is
// 2000 twips wide.
const Scale UpperDiameter{&NomogramPanel::picPICA,
                          [](double metres) { return 4600 - 2000 * std::log10(metres); },
                          true,
                          565,
                          585,
                          {{Red, {0.1, 1, 10, 100}},
                           {Blue, over(Minor, {0.1, 1, 10})},
                           {Magenta, over(Fine, {0.1, 1, 10})}}};

// Values rise from left to right, from 0.01 at 300 twips to 100 at 8300.
const Scale UpperFrequency{&NomogramPanel::picPICB,
                           [](double ghz) { return 4300 + 2000 * std::log10(ghz); },
                           true,
                           40,
                           85,
                           {{Red, {0.01, 0.1, 1, 10, 100}},
                            {Blue, over(Minor, {0.01, 0.1, 1, 10})},
                            {Black, over(Fine, {0.01, 0.1, 1, 10})}}};

// The part decade begins at 0.03, at about 7446 twips, and has no red division at 0.01.
const Scale Beamwidth{&NomogramPanel::picPICC,
                      [](double degrees) { return 4400 - 2000 * std::log10(degrees); },
                      true,
                      40,
                      85,
                      {{Red, {0.1, 1, 10, 100}},
                       {Blue, over(Minor, {0.1, 1, 10}) + over({3, 4, 5, 6, 7, 8, 9}, {0.01})},
                       {Black, over(FineLow, {0.1, 1, 10}) + over(FineHigh, {0.01, 0.1, 1, 10})}}};

// The linear scale: 0 stands at 450 twips and 75 at 7950, with 100 twips between divisions.
const Scale Gain{&NomogramPanel::picPICD,
                 [](double dbi) { return 450 + 100 * dbi; },
                 false,
                 490,
                 555,
                 {{Red, wholeDecibels(true)}, {Black, wholeDecibels(false)}}};

// One decade only, from 10 at 200 twips to 100 at 1200, without fine divisions.
const Scale Efficiency{&NomogramPanel::picPICE,
                       [](double percent) { return 1000 * std::log10(percent) - 800; },
                       true,
                       20,
                       85,
                       {{Red, {10, 100}}, {Blue, over(Minor, {10})}}};

// Four decades that fall from left to right: 1 stands at 8600 twips, 10000 at 600.
const Scale Range{&NomogramPanel::picPICF,
                  [](double metres) { return 8600 - 2000 * std::log10(metres); },
                  true,
                  40,
                  85,
                  {{Red, {1, 10, 100, 1000, 10000}},
                   {Blue, over(Minor, {1, 10, 100, 1000})},
                   {Black, over(Fine, {1, 10, 100, 1000})}}};

// The same law, rows and values as UpperDiameter, but the fine divisions are black instead of
// magenta.
const Scale LowerDiameter{&NomogramPanel::picPICG,
                          [](double metres) { return 4600 - 2000 * std::log10(metres); },
                          true,
                          565,
                          585,
                          {{Red, {0.1, 1, 10, 100}},
                           {Blue, over(Minor, {0.1, 1, 10})},
                           {Black, over(Fine, {0.1, 1, 10})}}};

// A decade is only 1000 twips wide here, half that of UpperFrequency, and has four fine divisions.
const Scale LowerFrequency{&NomogramPanel::picPICH,
                           [](double ghz) { return 2300 + 1000 * std::log10(ghz); },
                           true,
                           40,
                           85,
                           {{Red, {0.01, 0.1, 1, 10, 100}},
                            {Blue, over(Minor, {0.01, 0.1, 1, 10})},
                            {Black, over({1.2, 1.4, 1.6, 1.8}, {0.01, 0.1, 1, 10})}}};

Window grabWindow()
{
    Window w;
    w.image = testsupport::grabWindow();
    w.ratio = w.image.devicePixelRatio();
    QWidget *panel = toolkit::qtClientArea(Module1::tovrin().picPIC);
    // The panel is scaled to device pixels like the image. QRect's right() is its last column, not
    // the one past it, and the loops in divisionsShown count on that.
    w.panel = QRect(panel->mapTo(windowWidget(), QPoint(0, 0)) * w.ratio, panel->size() * w.ratio);
    return w;
}

std::vector<Division> divisionsShown(const Window &w, const Scale &scale, QStringList &problems)
{
    const toolkit::PictureBox &box = Module1::tovrin().*scale.strip;
    const QString name = QString::fromStdString(box.Name());
    const QPoint origin = originInWindow(box, w.ratio, problems);
    // One logical pixel in device pixels, never below one: at ratio 1.5 a stroke must be 2 wide.
    const int thick = std::max(1, int(std::lround(w.ratio)));
    const int top = origin.y() + toolkit::toDevicePixels(scale.bandTop, w.ratio);
    const int bottom = origin.y() + toolkit::toDevicePixels(scale.bandBottom, w.ratio);
    // Only columns inside both the strip's image and the panel are searched. If the strip has slid
    // out of the panel altogether, first lies past last and nothing is read.
    const int first = std::max(origin.x(), w.panel.left());
    const int last =
        std::min(origin.x() + testsupport::stripImage(box).width() - 1, w.panel.right());
    // One pixel of another colour anywhere in the band rules a column out, which keeps labels and
    // marks from passing for divisions. The band must hold at least one row, or the first kind
    // would match everywhere.
    const auto kindAt = [&](int x) {
        for (std::size_t k = 0; k < scale.kinds.size(); ++k) {
            bool all = true;
            for (int y = top; y <= bottom && all; ++y)
                all = isColour(w.image, x, y, scale.kinds[k].colour);
            if (all)
                return int(k);
        }
        return -1;
    };
    std::vector<Division> found;
    for (int x = first; x <= last;) {
        const int kind = kindAt(x);
        if (kind < 0) {
            ++x;
            continue;
        }
        int end = x;
        while (end < last && kindAt(end + 1) == kind)
            ++end;
        // On the left, only a strip that begins before the panel can be cut, so a stroke at the
        // strip's own first column is still read. On the right, a stroke touching the panel's last
        // column is passed over in either case.
        if ((x == first && first > origin.x()) || (end == last && last == w.panel.right())) {
            x = end + 1; // cut by the panel's edge: not read
            continue;
        }
        const double stripColumn = x - origin.x();
        const Kind &k = scale.kinds[std::size_t(kind)];
        // How far, in device pixels, a value's exact place lies from the stroke's first column,
        // both counted from the strip's origin.
        const auto distance = [&](double v) {
            return std::abs(scale.x(v) / toolkit::TwipsPerPixel * w.ratio - stripColumn);
        };
        // Only values of the stroke's own colour are candidates, so a division drawn in the wrong
        // colour is reported even if it stands at a true place. Each kind needs at least one
        // value.
        const double nearest =
            *std::min_element(k.values.begin(), k.values.end(),
                              [&](double a, double b) { return distance(a) < distance(b); });
        if (end - x + 1 != thick) {
            problems << QStringLiteral("%1: a stroke %2 device pixels wide at strip column %3")
                            .arg(name)
                            .arg(end - x + 1)
                            .arg(stripColumn);
        } else if (distance(nearest) > 0.51) {
            // A division stands in the device pixel nearest its place (a
            // hundredth more for single precision).
            problems << QStringLiteral("%1: a %2 division at strip column %3 (x %4 twips), "
                                       "where the scale has none")
                            .arg(name, k.colour.name())
                            .arg(stripColumn)
                            .arg(toolkit::toTwips(stripColumn / w.ratio));
        } else {
            // The column is kept in window coordinates, so divisions of different strips can be
            // compared directly. The value is the scale's own, not one measured from the picture.
            found.push_back(Division{x, nearest});
        }
        x = end + 1;
    }
    return found;
}

// Expects shown ordered left to right, as divisionsShown returns it.
double readAt(const std::vector<Division> &shown, const Scale &scale, double column,
              QStringList &problems)
{
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].column == column)
            return shown[i].value;
        if (i + 1 < shown.size() && shown[i].column < column && column < shown[i + 1].column) {
            const Division &a = shown[i], &b = shown[i + 1];
            noteGap(scale, a, b, problems);
            // Halfway between 2 and 3 a logarithmic scale reads about 2.45, the square root of 6,
            // where a linear one would read 2.5.
            const double t = (column - a.column) / (b.column - a.column);
            const double pa = position(scale, a.value), pb = position(scale, b.value);
            return valueAt(scale, pa + t * (pb - pa));
        }
    }
    problems << QStringLiteral("%1: no divisions shown around column %2")
                    .arg(QString::fromStdString((Module1::tovrin().*scale.strip).Name()))
                    .arg(column);
    return Nothing;
}

// The inverse of readAt: it interpolates in position and gives a column that may be fractional.
double columnOf(const std::vector<Division> &shown, const Scale &scale, double value,
                QStringList &problems)
{
    if (shown.empty()) {
        problems << QStringLiteral("%1: no divisions shown")
                        .arg(QString::fromStdString((Module1::tovrin().*scale.strip).Name()));
        return Nothing;
    }
    const double p = position(scale, value);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const double pa = position(scale, shown[i].value);
        if (std::abs(pa - p) < 1e-9)
            return shown[i].column;
        if (i + 1 < shown.size()) {
            const double pb = position(scale, shown[i + 1].value);
            // The product is negative just when p lies strictly between the two, whether the scale
            // rises or falls. With 3 at column 100 and 2 at column 120, the value 2.5 is 0.45 of
            // the way along, at about column 109.
            if ((p - pa) * (p - pb) < 0) {
                noteGap(scale, shown[i], shown[i + 1], problems);
                return shown[i].column +
                       (p - pa) / (pb - pa) * (shown[i + 1].column - shown[i].column);
            }
        }
    }
    const double leftmost = position(scale, shown.front().value);
    const double rightmost = position(scale, shown.back().value);
    // The second factor tells which way the scale runs. If it falls from 100 to 1, then 1000 gives
    // (3 - 2) * (0 - 2) = -2 and so lies to the left.
    return (p - leftmost) * (rightmost - leftmost) < 0 ? -Infinity : Infinity;
}

void setAgainst(toolkit::HScrollBar &slider, const Scale &moving, double movingValue,
                const Scale &fixed, double fixedValue, QStringList &problems)
{
    constexpr int Steps = 32767 / 10;
    // Each call moves the slider and grabs the window anew, so the slider is left at the last step
    // tried and a fault in the picture may be noted many times. A moving value out of sight gives
    // an infinite offset whose sign still steers the search, provided the fixed value's column is
    // finite.
    const auto offset = [&](int step) {
        slider.setValue(10 * step);
        const Window w = grabWindow();
        return columnOf(divisionsShown(w, moving, problems), moving, movingValue, problems) -
               columnOf(divisionsShown(w, fixed, problems), fixed, fixedValue, problems);
    };
    // The offset grows with the slider's value: halve the steps to the one
    // at which the moving value first stands at or right of the fixed one.
    int low = 0, high = Steps;
    // Steps 0 and 3276 are taken as lying on either side of the goal without being tried first.
    // The range halves each round, so 12 rounds at most are needed.
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (offset(middle) < 0 ? low : high) = middle;
    }
    const double atLow = offset(low), atHigh = offset(high);
    // Compares the distances on both sides: offsets of -0.3 and 0.5 choose low, and a tie goes to
    // high.
    const int best = -atLow < atHigh ? low : high;
    const double seen = best == low ? atLow : atHigh;
    // The strips move less than a device pixel a step, so neighbouring steps
    // may show the same picture; the middle of those is the best guess.
    const auto same = [&](int step) {
        // The range is tested first, so the slider is not sent past its steps and both walks below
        // must end. The tolerance only absorbs rounding in interpolated columns.
        return step >= 0 && step <= Steps && std::abs(offset(step) - seen) < 1e-6;
    };
    int first = best, last = best;
    while (same(first - 1))
        --first;
    while (same(last + 1))
        ++last;
    // This also undoes the moves made by the probes. Steps 1200 to 1203 give 1201, so the slider
    // ends at 12010.
    slider.setValue(10 * ((first + last) / 2));
}

Mark markShown(const Window &w, const toolkit::Label &mark, const Scale &below,
               QStringList &problems)
{
    // The device pixel row directly above the strip's image, where the mark meets the scale it
    // points at.
    const int row = originInWindow(Module1::tovrin().*below.strip, w.ratio, problems).y() - 1;
    const int placed = int(
        std::lround(toolkit::qtWidget(mark)->mapTo(windowWidget(), QPoint(0, 0)).x() * w.ratio));
    // The mark is looked for up to 4 device pixels either side of the label's rounded place, so
    // that small shifts in drawing do not lose it.
    int left = placed - 4;
    while (left <= placed + 4 && !isColour(w.image, left, row, Purple))
        ++left;
    int right = left;
    // Stops at the image's edge too, since isColour is false outside it.
    while (isColour(w.image, right, row, Purple))
        ++right;
    // left passes the limit only when no purple column was found. A Mark is returned even then, so
    // its columns mean something only if no problem was added.
    if (left > placed + 4)
        problems << QStringLiteral("%1 is not shown").arg(QString::fromStdString(mark.Name()));
    return Mark{left, right};
}

} // namespace readings
