// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's zoom, as the steps a viewer offers. Everything on screen
// follows it through twips.h: a control's place and size, its font, and the
// device pixels a strip's marks are rasterised at. Nothing else of the
// program sees it, so every reading, picture and file stays as at 100 %.

namespace toolkit
{

constexpr int ZoomSteps[] = {50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
constexpr int ActualSize = 100;

bool isZoomStep(int percent);
// The step after (or before) percent, or 0 where there is none.
int zoomStepIn(int percent);
int zoomStepOut(int percent);

// The zoom now in percent; the factor twips.h scales by is zoom() in twips.h.
int zoomPercent();
// A window on screen is zoomed by Form::setZoom, which places every control
// again at once; set here before the window is made, it is its first zoom,
// stepped down where the window would not fit the screen.
void setZoomPercent(int percent);

} // namespace toolkit
