// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Positions and sizes are twips: 1440 to the logical inch, so 15 to a logical
// pixel at 96 dpi. Qt's device pixel ratio carries the rest, and a position
// with a fraction goes to the nearest device pixel.

#include <cmath>

namespace toolkit
{

constexpr double TwipsPerPixel = 15.0;

inline int toPixels(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

inline int toDevicePixels(double twips, double devicePixelRatio)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel * devicePixelRatio));
}

inline double toTwips(double pixels)
{
    return pixels * TwipsPerPixel;
}

// Screen fonts are sized for 96 logical dpi whatever the screen says, so the
// text keeps its place against the scales.
inline int pointsToPixels(double points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

} // namespace toolkit
