// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/numbertext.h"

namespace toolkit
{

std::string CStr(long number)
{
    return std::to_string(number);
}

std::string Str(long number)
{
    return number < 0 ? std::to_string(number) : " " + std::to_string(number);
}

} // namespace toolkit
