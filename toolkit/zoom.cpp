// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/zoom.h"

#include "toolkit/twips.h"

#include <algorithm>
#include <iterator>

namespace toolkit
{

namespace
{
int s_percent = ActualSize;
double s_factor = 1.0;
} // namespace

double zoom()
{
    return s_factor;
}

int zoomPercent()
{
    return s_percent;
}

void setZoomPercent(int percent)
{
    s_percent = percent;
    s_factor = percent / 100.0;
}

bool isZoomStep(int percent)
{
    return std::find(std::begin(ZoomSteps), std::end(ZoomSteps), percent) != std::end(ZoomSteps);
}

int zoomStepIn(int percent)
{
    const auto next = std::upper_bound(std::begin(ZoomSteps), std::end(ZoomSteps), percent);
    return next == std::end(ZoomSteps) ? 0 : *next;
}

int zoomStepOut(int percent)
{
    const auto next = std::lower_bound(std::begin(ZoomSteps), std::end(ZoomSteps), percent);
    return next == std::begin(ZoomSteps) ? 0 : *(next - 1);
}

} // namespace toolkit
