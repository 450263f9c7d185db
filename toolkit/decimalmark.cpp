// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/decimalmark.h"

#include <langinfo.h>
#include <locale.h>

namespace toolkit
{

std::string localeDecimalMark()
{
    // The locale the environment names for numbers, in the C library's own
    // order (LC_ALL, LC_NUMERIC, LANG), made apart from the program's own
    // locale, which it leaves as it is.
    const locale_t numbers = newlocale(LC_NUMERIC_MASK, "", locale_t(nullptr));
    if (!numbers)
        return ".";
    std::string mark = nl_langinfo_l(RADIXCHAR, numbers);
    freelocale(numbers);
    return mark.empty() ? "." : mark;
}

} // namespace toolkit
