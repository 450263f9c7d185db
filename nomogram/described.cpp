// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/described.h"

namespace Module1
{

// Both knowns are dereferenced unchecked, so asked must hold a value for a.first and for a.second.
TakenSet takenSet(const asking::Asked &asked, const asking::Solution &a, int currentLower)
{
    const SetEntry entry{a.first,         *asked.knowns[std::size_t(a.first)],
                         a.second,        *asked.knowns[std::size_t(a.second)],
                         a.diameter,      a.frequency,
                         asked.efficiency};
    // Where the solution has no lower value, currentLower serves as both value and place, so
    // describe then reads the lower side at a whole slider value.
    const int lower = a.lower.value_or(currentLower);
    return {entry,        a.upper,
            lower,        a.lower.has_value(),
            a.upperPlace, a.lower ? a.lowerPlace : double(lower)};
}

Described describe(int upper, int lower, const std::optional<TakenSet> &lastSet)
{
    // Only the two values are compared, so a slider moved away and back matches again.
    if (lastSet && lastSet->upper == upper && lastSet->lower == lower)
        return {readingsAt(lastSet->upperPlace, lastSet->lowerPlace), lastSet};
    return {readingsAt(upper, lower), std::nullopt};
}

} // namespace Module1
