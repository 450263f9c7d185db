// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of a strip: where each printed label's ink stands, compared with
// the same text printed alone at its place.

#include "support/scalecheck.h"

#include "toolkit/fontrequest.h"
#include "toolkit/fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace scalecheck
{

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
// A text printed alone on a strip-coloured scratch image with room around it;
// the print point is at (margin, margin).
struct Scratch {
    QImage image;
    int margin;
};

Scratch printedAlone(const QString &text, double points, double ratio)
{
    toolkit::FontRequest request;
    request.points = points;
    const QFont font = toolkit::makeFont(request);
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

// How the strip's ink matches a text printed alone at its place: the shift
// of the strip (device pixels, up to reach each way) at which the two agree
// best, and how many pixels of the text's ink box still differ there.
struct TextMatch {
    int dx;
    int dy;
    int differing;
};

TextMatch matchText(const QImage &image, const Printed &printed, int reach)
{
    const Scratch s = printedAlone(printed.text, printed.points, image.devicePixelRatio());
    // Only the text's own box counts: another text may stand right next to it.
    const QRect area = inkBox(s.image, s.image.rect());
    const int x0 = dev(printed.x, image) - s.margin, y0 = dev(printed.y, image) - s.margin;
    const auto inkAt = [&](int x, int y) {
        return image.rect().contains(x, y) && isInk(image.pixel(x, y));
    };
    TextMatch best{0, 0, -1};
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            int differing = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (isInk(s.image.pixel(x, y)) != inkAt(x + x0 + dx, y + y0 + dy))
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

QRect placedInk(const QImage &image, const Printed &printed)
{
    return textInk(printed.text, printed.points, image.devicePixelRatio())
        .translated(dev(printed.x, image), dev(printed.y, image));
}

QString corners(const QRect &r)
{
    return QStringLiteral("%1,%2..%3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}
} // namespace

QRect textInk(const QString &text, double points, double ratio)
{
    const Scratch s = printedAlone(text, points, ratio);
    return inkBox(s.image, s.image.rect()).translated(-s.margin, -s.margin);
}

QRect inkAround(const QImage &image, const Printed &printed, const Texts &others)
{
    const int margin = 3;
    const QRect own = placedInk(image, printed);
    QList<QRect> theirs;
    for (const Printed &t : others) {
        if (t.text != printed.text || t.x != printed.x || t.y != printed.y)
            theirs << placedInk(image, t);
    }
    const QRect area = own.adjusted(-margin, -margin, margin, margin).intersected(image.rect());
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool excused = std::any_of(theirs.begin(), theirs.end(),
                                             [&](const QRect &r) { return r.contains(x, y); });
            if (!excused && isInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QStringList textProblems(const QImage &image, const Printed &printed, const Texts &others)
{
    QStringList problems;
    const TextMatch match = matchText(image, printed, 2);
    if (match.dx != 0 || match.dy != 0 || match.differing != 0)
        problems << QStringLiteral("\"%1\" matches its ink best %2, %3 pixels off its place, "
                                   "with %4 pixels differing")
                        .arg(printed.text)
                        .arg(match.dx)
                        .arg(match.dy)
                        .arg(match.differing);
    const QRect ink = inkAround(image, printed, others);
    const QRect alone = placedInk(image, printed);
    if (ink != alone)
        problems << QStringLiteral("\"%1\" has ink %2, alone it would have %3")
                        .arg(printed.text, corners(ink), corners(alone));
    const int bearing = ink.left() - dev(printed.x, image);
    if (!printed.text.startsWith(QLatin1Char(' ')) &&
        (bearing < 0 || bearing > 2 * thickness(image)))
        problems << QStringLiteral("\"%1\" starts %2 pixels right of its CurrentX")
                        .arg(printed.text)
                        .arg(bearing);
    return problems;
}

QStringList textsShownBut(const QImage &image, const Texts &texts, const QString &missing)
{
    QStringList problems;
    for (const Printed &t : texts) {
        const QRect area = placedInk(image, t).adjusted(-1, -1, 1, 1);
        const bool shows = !inkBox(image, area).isNull();
        if (shows && t.text == missing)
            problems << QStringLiteral("\"%1\" still shows").arg(t.text);
        else if (!shows && t.text != missing)
            problems << QStringLiteral("\"%1\" does not show").arg(t.text);
    }
    return problems;
}

QList<QRect> textAreas(const QImage &image, const Texts &texts)
{
    QList<QRect> areas;
    for (const Printed &t : texts)
        areas << placedInk(image, t).adjusted(-1, -1, 1, 1);
    return areas;
}

} // namespace scalecheck
