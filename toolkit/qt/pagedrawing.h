// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A page of the window as a drawing for paper and reports: the framed page
// with what stands on it at this moment, in the window's stacking order, and
// lines of text beneath it on white. Strips are replayed from their retained
// marks at their place in twips, labels drawn by the style as the window
// draws them; sliders and other controls are left out, as they are for
// working the page, not part of what it shows.
//
// The unit is the logical pixel, 1/96 inch: a twip is 1/15 of it, 1/20 of a
// point, so that a vector painter at 96 dots an inch gives the true size.
// The raster drawing follows the window's own rounding at the ratio asked
// for: each strip is its image rasterised afresh at that ratio and set down
// on the device pixel the window would set it, the frame's bevel is whole
// device pixels.

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

class QLabel;
class QPainter;

namespace toolkit
{

class Label;
class PictureBox;

class PageDrawing
{
public:
    PageDrawing(const PictureBox &page, const QString &textBeneath);

    // In logical pixels; the page itself is its place's size in twips.
    QSizeF size() const;
    QSizeF pageSize() const;

    // Through a painter whose unit is the logical pixel.
    void paint(QPainter &painter) const;
    // At a device pixel ratio, the page as the window shows it there.
    QImage raster(double ratio) const;

private:
    void paintPage(QPainter &painter, double ratio) const;
    void paintStrip(QPainter &painter, const PictureBox &strip, double ratio,
                    const QRectF &shown) const;
    void paintLabel(QPainter &painter, const Label &control, const QLabel &label, double ratio,
                    const QRectF &shown) const;
    void paintTextBeneath(QPainter &painter, double top) const;

    const PictureBox &m_page;
    QStringList m_lines;
};

} // namespace toolkit
