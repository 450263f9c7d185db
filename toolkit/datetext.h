// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Today's date as text, and date texts formatted by a picture such as
// "d mmm yyyy" (d, dd: day; m, mm: month number; mmm, mmmm: short and long
// month name; yy, yyyy: year), both in the system's language.

#include <string>

namespace toolkit
{

// Today's date in the system's short date form.
std::string DateText();

// A date text, as DateText gives it, written out by the picture. An empty
// text stays empty; any other text that is not a date fails.
std::string Format(const std::string &dateText, const std::string &picture);

// Lets a test fix what "today" is; year 0 returns to the clock.
void setTodayForTesting(int year, int month, int day);

} // namespace toolkit
