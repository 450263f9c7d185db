// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Positions and sizes are twips: 1440 to the logical inch, so 15 to a logical
// pixel at 96 dpi and 100 % zoom. The window's zoom scales that, here and
// nowhere else (toolkit/zoom.h); Qt's device pixel ratio carries the rest,
// and a position with a fraction goes to the nearest device pixel.

#include <cmath>

namespace toolkit
{

constexpr double TwipsPerPixel = 15.0;

// The window's zoom as a factor, 1 at actual size.
double zoom();

// Logical pixels on screen at the window's zoom: the whole pixels of 100 %
// scaled, as a screen of that ratio scales them, so that at 200 % a control
// covers the very pixels it covers at ratio 2.
inline int toPixels(double twips)
{
    return static_cast<int>(std::lround(std::lround(twips / TwipsPerPixel) * zoom()));
}

// Device pixels at scale device pixels to a logical pixel at actual size: the
// screen's ratio times the zoom for the window, a picture's own ratio for a
// picture.

inline int toDevicePixels(double twips, double scale)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel * scale));
}

// Twips of a length in logical pixels at 100 %.
inline double toTwips(double pixels)
{
    return pixels * TwipsPerPixel;
}

// Twips of a length in logical pixels on screen, at the window's zoom.
inline double screenToTwips(double pixels)
{
    return pixels * TwipsPerPixel / zoom();
}

// Screen fonts are sized for 96 logical dpi whatever the screen says, so the
// text keeps its place against the scales.
inline int pointsToPixels(double points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

} // namespace toolkit
