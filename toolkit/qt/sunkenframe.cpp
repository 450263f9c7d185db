// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt/sunkenframe.h"

#include "toolkit/twips.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace toolkit
{

SunkenFrame::SunkenFrame(QWidget *parent, QColor inside) : QFrame(parent), m_inside(inside)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(Width);
}

int SunkenFrame::room(double zoom)
{
    return std::max(1, int(std::lround(Width * zoom)));
}

void SunkenFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Whole device pixels from here on: the bevel's lines are one device
    // pixel wide at any ratio, and the frame's width and height are its
    // logical ones in whole device pixels, as the style takes them. At a
    // ratio like 1.5 the outermost line may then fall outside the widget, as
    // it does when the style draws it.
    const double r = devicePixelRatioF();
    painter.scale(1 / r, 1 / r);
    // As the style's own panel: Qt 6.4 (Debian 12) rounds the logical size
    // to whole device pixels, Qt 6.8 (6.8.2, Debian 13; those between are
    // untried) cuts it, a pixel less at a ratio like 1.5. Only the cut
    // is needed once no supported Qt is older than 6.8.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const int w = int(r * width()), h = int(r * height());
#else
    const int w = qRound(r * width()), h = qRound(r * height());
#endif
    // The colours of the window's present state (active, inactive, disabled),
    // as the style takes them.
    QStyleOption option;
    option.initFrom(this);
    if (w > 4 && h > 4)
        painter.fillRect(QRect(2, 2, w - 4, h - 4), m_inside);
    paintBevel(painter, QSizeF(w, h), option.palette);
}

void SunkenFrame::paintBevel(QPainter &painter, QSizeF size, const QPalette &colours)
{
    const double w = size.width(), h = size.height();
    if (w < 2 || h < 2)
        return;
    const auto edge = [&](double x, double y, double width, double height,
                          QPalette::ColorRole role) {
        painter.fillRect(QRectF(x, y, width, height), colours.color(role));
    };
    // Drawn in the style's order, so that where two edges meet the later wins.
    edge(0, 0, 1, h - 1, QPalette::Dark);
    edge(0, 0, w - 1, 1, QPalette::Dark);
    edge(0, h - 1, w, 1, QPalette::Light);
    edge(w - 1, 0, 1, h, QPalette::Light);
    if (w > 4 && h > 4) {
        edge(1, 1, 1, h - 3, QPalette::Shadow);
        edge(1, 1, w - 3, 1, QPalette::Shadow);
        edge(1, h - 2, w - 2, 1, QPalette::Midlight);
        edge(w - 2, 1, 1, h - 2, QPalette::Midlight);
    }
}

} // namespace toolkit
