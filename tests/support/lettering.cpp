// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/lettering.h"

#include <QPushButton>

#include <cmath>
#include <cstdlib>
#include <map>

namespace lettering
{

namespace
{
// Far from the ground: a letter's ink rather than a button's shading.
bool far(QRgb pixel, QRgb ground)
{
    // The three differences are summed: 50 levels in each channel make exactly 150 and still count
    // as ground, 51 make 153 and count as ink.
    return std::abs(qRed(pixel) - qRed(ground)) + std::abs(qGreen(pixel) - qGreen(ground)) +
               std::abs(qBlue(pixel) - qBlue(ground)) >
           150;
}
} // namespace

QRect inkBox(const QImage &shown, int margin, bool black)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ++counts[shown.pixel(x, y)];
    QRgb common = 0;
    int most = 0;
    // Only a greater count replaces the leader and the map ascends, so on a tie the lowest colour
    // value wins.
    for (const auto &[colour, count] : counts) {
        if (count > most) {
            most = count;
            common = colour;
        }
    }
    // Uniting a null rectangle with a pixel gives that pixel, so the box stays null when no ink is
    // found.
    QRect box;
    for (int y = margin; y < shown.height() - margin; ++y)
        for (int x = margin; x < shown.width() - margin; ++x)
            if (black ? qGray(shown.pixel(x, y)) < 64 : far(shown.pixel(x, y), common))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool isButton(const QWidget *widget)
{
    return qobject_cast<const QPushButton *>(widget);
}

int bevelMargin(const QWidget *widget, double zoom)
{
    // At zoom 1.5 the 7.5 rounds up to 8.
    return isButton(widget) ? int(std::lround(5 * zoom)) : 0;
}

} // namespace lettering
