// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/described.h"

namespace Module1
{

Described describe(int upper, int lower, const std::optional<TakenSet> &lastSet)
{
    Described d{readingsAt(upper, lower), std::nullopt};
    if (lastSet && lastSet->upper == upper && lastSet->lower == lower)
        d.set = lastSet;
    return d;
}

} // namespace Module1
