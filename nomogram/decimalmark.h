// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the person writes a decimal comma: the decimal point of the
// locale in force for numbers (LC_ALL, then LC_NUMERIC, then LANG), as
// the C library knows it; a point where that locale is unknown. The program
// writes points whatever the locale, and reads both where a comma cannot
// mean anything else.

namespace asking
{

bool localeWritesDecimalComma();

} // namespace asking
