// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of a strip: where each printed label's ink stands, compared with
// the same text printed alone at its place.

#include "support/scalecheck.h"

#include "toolkit/fontrequest.h"
#include "toolkit/qt/fonts.h"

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
// Texts printed at their places on a strip-coloured scratch image the
// strip's size, each as RetainedView::draw prints it: to the device pixel of
// its CurrentX and CurrentY, through a painter scaled by the ratio, from there
// divided by the ratio. That place, taken back to logical pixels, has a
// fraction at a ratio like 1.5; the font engine cuts it down to 64ths of a
// logical pixel and puts the letters on the device pixel at or before it, so
// one device pixel further left than at a place without one ("Antenna
// Diameter" at device column 260 has ink from 259, at 261 from 261): only the
// same numbers through the same painter give the same pixels. So the scratch
// is not moved or cropped; its origin is the strip's.
QImage printedAt(const Texts &texts, const QImage &strip)
{
    const double ratio = strip.devicePixelRatio();
    QImage scratch(strip.size(), QImage::Format_RGB32);
    scratch.fill(QColor(192, 255, 192));
    QPainter painter(&scratch);
    painter.setPen(Qt::black);
    painter.scale(ratio, ratio);
    for (const Printed &printed : texts) {
        toolkit::FontRequest request;
        request.points = printed.points;
        const QFont font = toolkit::makeFont(request);
        painter.setFont(font);
        const QFontMetricsF onImage(font, &scratch);
        const int x = dev(printed.x, strip), y = dev(printed.y, strip);
        painter.drawText(QPointF(x / ratio, y / ratio + onImage.ascent()), printed.text);
    }
    return scratch;
}

bool samePlace(const Printed &a, const Printed &b)
{
    return a.text == b.text && a.x == b.x && a.y == b.y;
}

// The ink of a text printed alone at its place, where the strip would show
// it: within the rows and columns its font can reach from its place (with room
// for bearings beyond the advance), clipped to the strip as the strip clips it.
QRect aloneInk(const QImage &scratch, const Printed &printed, const QImage &strip)
{
    toolkit::FontRequest request;
    request.points = printed.points;
    const QFontMetricsF metrics(toolkit::makeFont(request));
    const double ratio = strip.devicePixelRatio();
    const int room = int(std::ceil(metrics.height() * ratio));
    const QRect reach(dev(printed.x, strip) - room, dev(printed.y, strip) - room,
                      int(std::ceil(metrics.horizontalAdvance(printed.text) * ratio)) + 2 * room,
                      int(std::ceil(metrics.height() * ratio)) + 2 * room);
    return inkBox(scratch, reach);
}

// How the strip's ink matches the texts printed at their places: the shift
// of the strip (device pixels, up to reach each way) at which the two agree
// best within the text's own ink box, and how many pixels still differ there.
struct TextMatch {
    int dx;
    int dy;
    int differing;
};

TextMatch matchText(const QImage &image, const Printed &printed, const Texts &others, int reach)
{
    // Only the text's own box counts: another text may stand right next to it.
    const QRect area = textInk(image, printed);
    // Where the edges of two texts' letters meet, as where a parenthesis of
    // the gain scale's title reaches down to the top of " 40", both blend
    // into one pixel, dark enough to count as ink when neither alone is: so
    // the text is compared with every text printed at its place.
    Texts all{printed};
    for (const Printed &t : others) {
        if (!samePlace(t, printed))
            all << t;
    }
    const QImage printedAll = printedAt(all, image);
    const auto inkAt = [&](int x, int y) {
        return image.rect().contains(x, y) && isInk(image.pixel(x, y));
    };
    TextMatch best{0, 0, -1};
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            int differing = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (isInk(printedAll.pixel(x, y)) != inkAt(x + dx, y + dy))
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

QString corners(const QRect &r)
{
    return QStringLiteral("%1,%2..%3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}
} // namespace

QRect textInk(const QImage &image, const Printed &printed)
{
    return aloneInk(printedAt({printed}, image), printed, image);
}

QRect inkAround(const QImage &image, const Printed &printed, const Texts &others)
{
    const int margin = 3;
    const QRect own = textInk(image, printed);
    QList<QRect> theirs;
    for (const Printed &t : others) {
        if (!samePlace(t, printed))
            theirs << textInk(image, t);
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
    const TextMatch match = matchText(image, printed, others, 2);
    if (match.dx != 0 || match.dy != 0 || match.differing != 0)
        problems << QStringLiteral("\"%1\" matches its ink best %2, %3 pixels off its place, "
                                   "with %4 pixels differing")
                        .arg(printed.text)
                        .arg(match.dx)
                        .arg(match.dy)
                        .arg(match.differing);
    const QRect ink = inkAround(image, printed, others);
    const QRect alone = textInk(image, printed);
    if (ink != alone)
        problems << QStringLiteral("\"%1\" has ink %2, alone it would have %3")
                        .arg(printed.text, corners(ink), corners(alone));
    const int place = dev(printed.x, image);
    const int bearing = ink.left() - place;
    // Where the font engine puts the letters a device pixel left of their
    // place (see printedAt), the first one's ink may start there, no further.
    const double ratio = image.devicePixelRatio();
    const int lead = place - int(std::floor(std::trunc(place / ratio * 64) / 64 * ratio));
    if (!printed.text.startsWith(QLatin1Char(' ')) &&
        (bearing < -lead || bearing > 2 * thickness(image)))
        problems << QStringLiteral("\"%1\" starts %2 pixels right of its CurrentX")
                        .arg(printed.text)
                        .arg(bearing);
    return problems;
}

QStringList textsShownBut(const QImage &image, const Texts &texts, const QString &missing)
{
    QStringList problems;
    for (const Printed &t : texts) {
        const QRect area = textInk(image, t).adjusted(-1, -1, 1, 1);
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
        areas << textInk(image, t).adjusted(-1, -1, 1, 1);
    return areas;
}

} // namespace scalecheck
