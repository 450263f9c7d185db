// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/module1.h"
#include "procedure/procedure.h"

#include <cmath>

namespace Module1
{

// Fills LOGTAB(2..9) with common logarithms. An entry whose statement fails
// stays 0; the others are still filled.
void LG()
{
    MSG = "";
    Procedure statement("Error in LG()", MSG);
    statement([] { LN10 = std::log(10.0); });
    for (int k = 2; k <= 9; ++k)
        statement([k] { LOGTAB(k) = toolkit::divide(std::log(double(k)), LN10); });
}

} // namespace Module1
