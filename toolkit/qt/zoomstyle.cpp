// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt/zoomstyle.h"
#include "toolkit/twips.h"

#include "toolkit/qt/windowzoom.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace toolkit
{

namespace
{
// While a slider's arrow buttons are drawn at a resolution of the zoom (see
// drawComplexControl), the style's measures are already zoomed by it.
thread_local bool t_zoomedByResolution = false;
} // namespace

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    // A negative measure means "the style decides": it is no length.
    if (own <= 0 || t_zoomedByResolution)
        return own;
    return std::max(1, static_cast<int>(std::lround(own * windowZoom(widget))));
}

// The style sizes the arrow in a slider's button by the resolution its
// option's font metrics are for, at most 8 pixels at 96 dpi, however large
// the button. The slider is drawn as ever but for its two arrow buttons,
// which are then drawn within their own places as at a resolution of 96 dpi
// times the zoom, where the style's measures are the zoomed ones.
void ZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    const double zoom = windowZoom(widget);
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    const SubControls buttons = SC_ScrollBarAddLine | SC_ScrollBarSubLine;
    if (control != CC_ScrollBar || !slider || zoom == 1.0 || !(slider->subControls & buttons)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider rest = *slider;
    rest.subControls &= ~buttons;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);

    QImage resolution(1, 1, QImage::Format_ARGB32);
    const int dotsPerMetre = int(std::lround(LogicalDpi * zoom / 0.0254));
    resolution.setDotsPerMeterX(dotsPerMetre);
    resolution.setDotsPerMeterY(dotsPerMetre);
    for (SubControl button : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
        if (!(slider->subControls & button))
            continue;
        const QRect place = subControlRect(control, slider, button, widget);
        QStyleOptionSlider alone = *slider;
        alone.subControls = button;
        alone.fontMetrics = QFontMetrics(widget ? widget->font() : QFont(), &resolution);
        painter->save();
        painter->setClipRect(place, Qt::IntersectClip);
        t_zoomedByResolution = true;
        QProxyStyle::drawComplexControl(control, &alone, painter, widget);
        t_zoomedByResolution = false;
        painter->restore();
    }
}

} // namespace toolkit
