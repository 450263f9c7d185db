// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Positions and sizes are twips: 1440 to the logical inch, so 15 to a logical
// pixel at 96 dpi and 100 % zoom. The zoom is the window's (Form::zoom), handed
// to each control through its container; here, and nowhere else, it turns
// twips into pixels on screen. Qt's device pixel ratio carries the rest, and a
// position with a fraction goes to the nearest device pixel.

#include <cmath>

namespace toolkit
{

// The logical resolution everything is laid out, drawn and written at: a
// screen's own dpi never enters, and a file's logical pixel is 0.75 point.
constexpr double LogicalDpi = 96.0;
constexpr double TwipsPerInch = 1440.0;
constexpr double PointsPerInch = 72.0;
constexpr double TwipsPerPixel = TwipsPerInch / LogicalDpi;
// The zoom factor of actual size.
constexpr double ActualZoom = 1.0;

struct TwipRect {
    double left;
    double top;
    double width;
    double height;
};

struct PixelRect {
    int left;
    int top;
    int width;
    int height;
};

// Logical pixels on screen at zoom (a factor, 1 at actual size): the whole
// pixels of 100 % scaled, as a screen of that ratio scales them, so that at
// 200 % a control covers the very pixels it covers at ratio 2.
inline int toPixels(double twips, double zoom)
{
    return static_cast<int>(std::lround(std::lround(twips / TwipsPerPixel) * zoom));
}

// Where a control stands in its container at zoom. Both edges are rounded,
// not the width, so that neighbours meet without gaps; but what covers a
// pixel at 100 % covers one at every zoom, where both its edges would round
// to the same pixel (the 10 dB mark, 20 twips wide, at 67 %).
inline PixelRect controlPlace(const TwipRect &place, double zoom)
{
    const auto extent = [zoom](double from, double length) {
        const int shown = toPixels(from + length, zoom) - toPixels(from, zoom);
        const bool shownAtActualSize =
            toPixels(from + length, ActualZoom) > toPixels(from, ActualZoom);
        return shownAtActualSize && shown < 1 ? 1 : shown;
    };
    return {toPixels(place.left, zoom), toPixels(place.top, zoom), extent(place.left, place.width),
            extent(place.top, place.height)};
}

// The window's client area at zoom: its own width and height, as the window
// system sizes a window, each rounded. What Zoom In offers, what it makes and
// what the window is made at are all this.
inline PixelRect windowPlace(const TwipRect &area, double zoom)
{
    return {toPixels(area.left, zoom), toPixels(area.top, zoom), toPixels(area.width, zoom),
            toPixels(area.height, zoom)};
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

// Twips of a length in logical pixels on screen at zoom.
inline double screenToTwips(double pixels, double zoom)
{
    return pixels * TwipsPerPixel / zoom;
}

// Screen fonts are sized for 96 logical dpi whatever the screen says, so the
// text keeps its place against the scales.
inline int pointsToPixels(double points)
{
    return static_cast<int>(std::lround(points * LogicalDpi / PointsPerInch));
}

} // namespace toolkit
