// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where one loop prints several labels, the text for the loop's I-th pass is
// picked by comparing I with 0, 1, 2 ... in turn, one statement each.

#include "nomogram/module1.h"
#include "procedure/procedure.h"

#include <cstddef>

namespace Module1
{

template <std::size_t N> void chooseLabel(Procedure &statement, const char *const (&texts)[N])
{
    for (std::size_t k = 0; k < N; ++k)
        statement([&texts, k] {
            if (I == int(k))
                LBL = texts[k];
        });
}

} // namespace Module1
