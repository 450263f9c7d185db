// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The style's own measures at the zoom of the window they are measured for
// (windowZoom): the sliders' arrow buttons
// and the least length of their thumbs, frames, margins and icons grow with
// the controls they belong to, and so do the arrows drawn in a slider's
// arrow buttons. At actual size every measure is the style's own, so the
// window is drawn as without it.

#include <QProxyStyle>

namespace toolkit
{

class ZoomStyle : public QProxyStyle
{
public:
    // The style of that name, as QStyleFactory makes it, zoomed.
    explicit ZoomStyle(const QString &base) : QProxyStyle(base) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
};

} // namespace toolkit
