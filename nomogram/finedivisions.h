// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fine divisions of the logarithmic scales stand at k + J/10 times the
// start of each decade: 1.1 to 1.9, 2.2 to 2.8, 3.2 to 3.8, 4.5 and 5.6. Their
// logarithms are worked out as they are drawn rather than kept in a table.

#include "nomogram/module1.h"
#include "procedure/procedure.h"
#include "toolkit/checked.h"

#include <cmath>

namespace Module1
{

// Where the fine division k + J/10 stands in its decade, as a part of it.
inline double fineLog(double k)
{
    return toolkit::divide(std::log(k + J / 10.0), std::log(10.0));
}

struct FineGroup {
    int k;
    long firstJ;
    long lastJ;
    long stepJ;
};

constexpr FineGroup FineGroups[] = {
    {1, 1, 9, 1}, {2, 2, 8, 2}, {3, 2, 8, 2}, {4, 5, 5, 1}, {5, 6, 6, 1}};

// No group reaches into a part decade.
constexpr int NoPartDecade = 10;

// Runs mark(k) for every fine division, group after group: I counts the
// decades from 0 to lastDecade, and J the tenths of the group. The groups from
// k = partDecadeFrom on start one decade earlier, at I = -1.
template <class Mark>
void fineDivisions(Procedure &statement, long lastDecade, Mark &&mark,
                   int partDecadeFrom = NoPartDecade)
{
    for (const FineGroup &group : FineGroups)
        statement.loop(I, group.k >= partDecadeFrom ? -1 : 0, lastDecade, 1, [&] {
            statement.loop(J, group.firstJ, group.lastJ, group.stepJ, [&] { mark(group.k); });
        });
}

} // namespace Module1
