// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The zoom steps a viewer offers. The zoom in force is the window's
// (Form::zoomPercent), handed to its controls through their containers; it
// enters where twips become pixels (twips.h), so every reading, picture and
// file stays as at 100 %.

namespace toolkit
{

constexpr int ZoomSteps[] = {50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
constexpr int ActualSize = 100;

bool isZoomStep(int percent);
// The step after (or before) percent, or 0 where there is none.
int zoomStepIn(int percent);
int zoomStepOut(int percent);

} // namespace toolkit
