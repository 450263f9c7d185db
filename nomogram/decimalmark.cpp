// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/decimalmark.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <langinfo.h>
#include <locale.h>

namespace asking
{

bool localeWritesDecimalComma()
{
    const char *name = nullptr;
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value && *value) {
            name = value;
            break;
        }
    }
    if (!name)
        return false;
    // Read afresh each time, without touching the program's own locale.
    const locale_t numbers = newlocale(LC_NUMERIC_MASK, name, locale_t(nullptr));
    if (!numbers)
        return false;
    const bool comma = std::strcmp(nl_langinfo_l(RADIXCHAR, numbers), ",") == 0;
    freelocale(numbers);
    return comma;
}

} // namespace asking
