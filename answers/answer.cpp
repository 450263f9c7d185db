// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/answer.h"

#include "nomogram/described.h"
#include "nomogram/solver.h"

namespace answers
{

using namespace asking;
using namespace Module1;

Reply replyTo(const AnswerAsked &asked, Naming naming)
{
    const auto nameOf = [naming](Quantity q) {
        return naming == Naming::Option ? std::string(infoOf(q).option) : columnOf(q);
    };
    Asked knowns;
    for (int i = 0; i < QuantityCount; ++i) {
        if (!asked.given[std::size_t(i)])
            continue;
        const auto q = Quantity(i);
        const TypedValue read =
            readTyped(asked.typed[std::size_t(i)], q, asked.rules[std::size_t(i)]);
        const std::string takes = nameOf(q) + " takes " + takesText(q);
        if (read.empty)
            return {{}, takes + "; it was given none"};
        if (!read.value)
            return {{}, takes + "; " + read.problem};
        knowns.with(q, *read.value);
    }
    const Solved solved = solve(knowns);
    if (!solved.solution)
        return {{},
                solved.refused ? nameOf(*solved.refused) + ": " + solved.refusal : solved.refusal};
    // Where the lower slider cannot reach the dish it stays where start-up
    // put it, as after a Set in the window; the text does not depend on it.
    const TakenSet set = takenSet(knowns, *solved.solution, StartUpValue);
    return {describe(set.upper, set.lower, set), {}};
}

} // namespace answers
