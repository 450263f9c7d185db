// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/zoom.h"

#include <algorithm>
#include <iterator>

namespace toolkit
{

bool isZoomStep(int percent)
{
    return std::find(std::begin(ZoomSteps), std::end(ZoomSteps), percent) != std::end(ZoomSteps);
}

int zoomStepIn(int percent)
{
    // This search and the one in zoomStepOut need ZoomSteps in ascending order. A percent between
    // steps works too: 105 gives 110.
    const auto next = std::upper_bound(std::begin(ZoomSteps), std::end(ZoomSteps), percent);
    return next == std::end(ZoomSteps) ? 0 : *next;
}

int zoomStepOut(int percent)
{
    // Finds the first step not below percent, so the one before it is strictly smaller: 105 gives
    // 100, 100 gives 90, 50 gives 0.
    const auto next = std::lower_bound(std::begin(ZoomSteps), std::end(ZoomSteps), percent);
    return next == std::begin(ZoomSteps) ? 0 : *(next - 1);
}

} // namespace toolkit
