#include "support/scalecheck.h"

#include "toolkit/fonts.h"
#include "toolkit/fontspec.h"

#include <QFontMetricsF>
#include <QPainter>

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

QRect textInk(const QString &text, double points, double ratio)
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
    return inkBox(scratch, scratch.rect()).translated(-margin, -margin);
}

QRect inkAround(const QImage &image, const QString &text, double points, double currentX,
                double currentY, int margin)
{
    const QRect expected = textInk(text, points, image.devicePixelRatio())
                               .translated(dev(currentX, image), dev(currentY, image));
    return inkBox(image, expected.adjusted(-margin, -margin, margin, margin));
}

} // namespace scalecheck
