// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sliders' handlers: each sets the Left of its sliding strips from the
// slider's value alone, so the strips follow the thumb and return exactly to
// any earlier place. Change and Scroll do the same work.

namespace Module1
{

void scrSCROLL_Change();
void scrSCROLL_Scroll();
void scrSCROLL2_Change();
void scrSCROLL2_Scroll();

} // namespace Module1
