// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace toolkit
{

// Decimal text of a number, with no blank in front.
std::string CStr(long number);

// Decimal text with one blank in front of a number that is not negative, the
// place the sign would take.
std::string Str(long number);

} // namespace toolkit
