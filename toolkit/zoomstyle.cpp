// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/zoomstyle.h"

#include "toolkit/windowzoom.h"

#include <cmath>

namespace toolkit
{

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    // A negative measure means "the style decides": it is no length.
    if (own <= 0)
        return own;
    return std::max(1, static_cast<int>(std::lround(own * windowZoom(widget))));
}

} // namespace toolkit
