#include "support/scalecheck.h"

#include "toolkit/fonts.h"
#include "toolkit/fontspec.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace scalecheck
{

int dev(double twips, const QImage &image)
{
    return int(std::lround(twips / 15.0 * image.devicePixelRatio()));
}

int thickness(const QImage &image)
{
    return std::max(1, int(std::lround(image.devicePixelRatio())));
}

bool isColour(QRgb pixel, const QColor &colour)
{
    return qRed(pixel) == colour.red() && qGreen(pixel) == colour.green() &&
           qBlue(pixel) == colour.blue();
}

bool isInk(QRgb pixel)
{
    return qRed(pixel) < 128 && qGreen(pixel) < 128 && qBlue(pixel) < 128;
}

namespace
{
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
} // namespace

std::vector<Run> columnRuns(const QImage &image, int x, const QColor &colour)
{
    if (x < 0 || x >= image.width())
        return {};
    return runs(image.height(), colour, [&](int y) { return image.pixel(x, y); });
}

std::vector<Run> rowRuns(const QImage &image, int y, const QColor &colour)
{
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
        Run longest{0, -1};
        for (const Run &run : columnRuns(image, x, colour)) {
            const Run inside{std::max(run.from, firstRow), std::min(run.to, lastRow)};
            if (inside.length() > longest.length())
                longest = inside;
        }
        if (longest.length() < minRows)
            continue;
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

const Stroke *strokeNear(const std::vector<Stroke> &strokes, int x, int tolerance)
{
    const Stroke *best = nullptr;
    for (const Stroke &s : strokes) {
        if (std::abs(s.left - x) <= tolerance &&
            (!best || std::abs(s.left - x) < std::abs(best->left - x)))
            best = &s;
    }
    return best;
}

QRect inkBox(const QImage &image, const QRect &area)
{
    const QRect inside = area.intersected(image.rect());
    QRect box;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (isInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

namespace
{
// A text printed on a strip-coloured scratch image with room around it; the
// print point is at (margin, margin).
struct Scratch {
    QImage image;
    int margin;
};

Scratch printed(const QString &text, double points, double ratio)
{
    toolkit::FontSpec spec;
    spec.points = points;
    const QFont font = toolkit::makeFont(spec);
    const QFontMetricsF metrics(font);
    // Room on every side for bearings that reach outside the advance.
    const int margin = int(std::ceil(metrics.height() * ratio));
    QImage scratch(int(std::ceil(metrics.horizontalAdvance(text) * ratio)) + 2 * margin,
                   int(std::ceil(metrics.height() * ratio)) + 2 * margin, QImage::Format_RGB32);
    scratch.fill(QColor(192, 255, 192));
    {
        QPainter painter(&scratch);
        painter.setPen(Qt::black);
        painter.scale(ratio, ratio);
        painter.setFont(font);
        const QFontMetricsF onImage(font, &scratch);
        painter.drawText(QPointF(margin / ratio, margin / ratio + onImage.ascent()), text);
    }
    return Scratch{scratch, margin};
}
} // namespace

QRect textInk(const QString &text, double points, double ratio)
{
    const Scratch s = printed(text, points, ratio);
    return inkBox(s.image, s.image.rect()).translated(-s.margin, -s.margin);
}

QRect inkAround(const QImage &image, const QString &text, double points, double currentX,
                double currentY, int margin)
{
    const QRect expected = textInk(text, points, image.devicePixelRatio())
                               .translated(dev(currentX, image), dev(currentY, image));
    return inkBox(image, expected.adjusted(-margin, -margin, margin, margin));
}

QString compareStrokes(const QImage &image, const QColor &colour,
                       const std::vector<Division> &expected, int firstRow, int lastRow,
                       int minRows)
{
    const int thick = thickness(image);
    const std::vector<Stroke> strokes =
        verticalStrokes(image, colour, minRows > 0 ? minRows : thick + 1, firstRow, lastRow);
    std::vector<bool> matched(strokes.size(), false);
    QStringList differences;
    for (const Division &d : expected) {
        const int x = dev(d.x, image);
        // The nearest device pixel, or either one where the exact place lies
        // so close to halfway that single precision may round it the other way.
        const double exact = d.x / 15.0 * image.devicePixelRatio();
        const Stroke *s = strokeNear(strokes, x, std::abs(exact - std::floor(exact) - 0.5) < 0.01);
        if (!s) {
            differences << QStringLiteral("no stroke near x %1 (device %2)").arg(d.x).arg(x);
            continue;
        }
        matched[std::size_t(s - strokes.data())] = true;
        const int top = std::max(dev(d.top, image), firstRow);
        const int bottom = std::min(dev(d.bottom, image) + thick - 1, image.height() - 1);
        if (s->right - s->left + 1 != thick || s->top != top || s->bottom != bottom) {
            differences << QStringLiteral("at x %1: columns %2..%3, rows %4..%5; expected "
                                          "columns %6..%7, rows %8..%9")
                               .arg(d.x)
                               .arg(s->left)
                               .arg(s->right)
                               .arg(s->top)
                               .arg(s->bottom)
                               .arg(x)
                               .arg(x + thick - 1)
                               .arg(top)
                               .arg(bottom);
        }
    }
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (!matched[i]) {
            differences << QStringLiteral("unexpected stroke at columns %1..%2, rows %3..%4")
                               .arg(strokes[i].left)
                               .arg(strokes[i].right)
                               .arg(strokes[i].top)
                               .arg(strokes[i].bottom);
        }
    }
    return differences.join(QLatin1String("; "));
}

TextMatch matchText(const QImage &image, const QString &text, double points, double currentX,
                    double currentY, int reach)
{
    const Scratch s = printed(text, points, image.devicePixelRatio());
    // Only the text's own box counts: another text may stand right next to it.
    const QRect area = inkBox(s.image, s.image.rect());
    const int x0 = dev(currentX, image) - s.margin, y0 = dev(currentY, image) - s.margin;
    const auto inkAt = [&](int x, int y) {
        return image.rect().contains(x, y) && isInk(image.pixel(x, y));
    };
    TextMatch best{0, 0, -1};
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            int differing = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const bool want = s.image.rect().contains(x, y) && isInk(s.image.pixel(x, y));
                    if (want != inkAt(x + x0 + dx, y + y0 + dy))
                        ++differing;
                }
            }
            if (best.differing < 0 || differing < best.differing ||
                (differing == best.differing &&
                 std::abs(dx) + std::abs(dy) < std::abs(best.dx) + std::abs(best.dy)))
                best = TextMatch{dx, dy, differing};
        }
    }
    return best;
}

QString strayInk(const QImage &image, const std::vector<Printed> &texts, double points,
                 int firstRow, int lastRow)
{
    if (lastRow < 0 || lastRow >= image.height())
        lastRow = image.height() - 1;
    QRegion printed;
    for (const Printed &t : texts) {
        printed += textInk(t.text, points, image.devicePixelRatio())
                       .translated(dev(t.x, image), dev(t.y, image))
                       .adjusted(-1, -1, 1, 1);
    }
    for (int y = std::max(firstRow, 0); y <= lastRow; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y)) && !printed.contains(QPoint(x, y)))
                return QStringLiteral("ink at column %1, row %2").arg(x).arg(y);
        }
    }
    return QString();
}

QString compareAxis(const QImage &image, const QColor &colour, double y, double fromX, double toX,
                    const std::vector<QColor> &crossing)
{
    const int row = dev(y, image), thick = thickness(image);
    const int first = dev(fromX, image), last = dev(toX, image) + thick - 1;
    QStringList differences;
    int own = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, row);
        const bool inside = x >= first && x <= last;
        if (isColour(pixel, colour)) {
            ++own;
            if (!inside)
                differences << QStringLiteral("axis colour outside the axis at column %1").arg(x);
        } else if (inside && std::none_of(crossing.begin(), crossing.end(),
                                          [&](const QColor &c) { return isColour(pixel, c); })) {
            differences << QStringLiteral("gap in the axis at column %1").arg(x);
        }
    }
    if (own < (last - first + 1) / 2)
        differences << QStringLiteral("only %1 columns of the axis in its colour").arg(own);
    for (int beside : {row - 1, row + thick}) {
        int count = 0;
        for (const Run &run : rowRuns(image, beside, colour))
            count += run.length();
        if (count >= own / 2)
            differences << QStringLiteral("row %1 also shows the axis colour").arg(beside);
    }
    return differences.join(QLatin1String("; "));
}

} // namespace scalecheck
