// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a run that answers without a window ends, as the manual page lists it.

namespace answers
{

constexpr int Answered = 0;
constexpr int NotRead = 1;    // the file given could not be read
constexpr int Refused = 2;    // what was asked, or an entry of it, was refused
constexpr int NotWritten = 3; // standard output did not take it all

} // namespace answers
