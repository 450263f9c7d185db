// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sunken frame of a picture box: two device pixels of bevel, dark and
// shadow above and to the left, light and midlight below and to the right,
// as the style draws a sunken window panel.
//
// The style draws each edge as a stroked line, which the raster engine
// splits into one span a pixel and, for an edge of a window's length, hands
// to a pool of threads. Filled as rectangles of whole device pixels, the
// same bevel costs a few stores a row.

#include <QColor>
#include <QFrame>
#include <QPalette>
#include <QSizeF>

class QPainter;

namespace toolkit
{

class SunkenFrame : public QFrame
{
public:
    // The room the frame takes on each side, in logical pixels; the bevel
    // itself is two device pixels at any ratio.
    static constexpr int Width = 2;
    // That room at a window's zoom.
    static int room(double zoom);

    // inside is the colour of what the frame holds: where the bevel, two
    // device pixels, is narrower than the room kept for it (zoomed, or on
    // a screen of a higher ratio), the rest of the room shows that colour,
    // not the window's behind the frame.
    SunkenFrame(QWidget *parent, QColor inside);

    // The bevel of a frame size big, each of its lines one unit of painter
    // wide: a device pixel in the window, a logical pixel in a picture.
    static void paintBevel(QPainter &painter, QSizeF size, const QPalette &colours);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_inside;
};

} // namespace toolkit
