// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The procedures of Module1 that start the program (see nomogram/module1.h
// for the shared variables and the drawing procedures).
//
//   MAIN     loads the window, at a zoom (--zoom) or actual size, fills the
//            date, draws the scales and sets the sliders (shell/main.cpp)
//   head     builds the date text (shell/head.cpp)

#include "toolkit/zoom.h"

namespace Module1
{

void MAIN(int zoomPercent = toolkit::ActualSize);
void head();

} // namespace Module1
