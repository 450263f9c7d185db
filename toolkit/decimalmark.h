// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The decimal mark the person writes numbers with: the one of their
// locale for numbers, as the platform knows it. The program writes points
// whatever it is, and reads a comma where it cannot mean anything else;
// nothing above the toolkit asks the environment which it is.

#include <string>

namespace toolkit
{

// "," or "." (or the mark of a locale that writes another), read afresh at
// each call; "." where the locale is unknown or none is set.
std::string localeDecimalMark();

} // namespace toolkit
