// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/answer.h"

#include "nomogram/described.h"
#include "nomogram/readingtext.h"
#include "nomogram/solver.h"

#include <cstdio>

namespace Module1
{

namespace
{
// Where start-up puts the lower slider: it stays there when it cannot reach
// the dish, as after a Set in the window. The text does not depend on it.
constexpr int StartUpValue = 16380;

// Hands back the exit status, so that answer can refuse and leave in one statement.
int refuse(const std::string &line)
{
    std::fprintf(stderr, "dravicon: %s\n", line.c_str());
    return 2;
}
} // namespace

int answer(const AnswerAsked &asked)
{
    Asked knowns;
    // Goes through the quantities in their enumeration's order, so with several unreadable values
    // the refusal names the first in that order. Nothing is solved until each given one has been
    // read.
    for (int i = 0; i < QuantityCount; ++i) {
        if (!asked.given[std::size_t(i)])
            continue;
        const auto q = Quantity(i);
        const TypedValue read = readTyped(asked.typed[std::size_t(i)], q);
        const std::string takes = std::string(infoOf(q).option) + " takes " + takesText(q);
        if (read.empty)
            return refuse(takes + "; it was given none");
        if (!read.value)
            return refuse(takes + "; " + read.problem);
        if (q == Quantity::Efficiency)
            knowns.efficiency = *read.value;
        else
            knowns.with(q, *read.value);
    }
    const Solved solved = solve(knowns);
    // The refusal is led by the option's name only when the solver blames one known; otherwise the
    // sentence stands alone.
    if (!solved.answer)
        return refuse(solved.refused
                          ? std::string(infoOf(*solved.refused).option) + ": " + solved.refusal
                          : solved.refusal);
    const Answer &a = *solved.answer;
    // The two knowns can be dereferenced because the solver names as first and second quantities
    // it was given.
    const SetEntry entry{a.first,          *knowns.knowns[std::size_t(a.first)],
                         a.second,         *knowns.knowns[std::size_t(a.second)],
                         a.diameter,       a.frequency,
                         knowns.efficiency};
    // The last field tells whether the lower slider reaches the dish, so the start-up value put in
    // its place is not taken for a solved one.
    const TakenSet set{entry, a.upper, a.lower.value_or(StartUpValue), a.lower.has_value()};
    const Described described = describe(set.upper, set.lower, set);
    const std::string text = asked.json ? readingsJson(described) : copiedText(described);
    std::fputs(text.c_str(), stdout);
    // After fputs the text may still be in the buffer. Flushing here lets a failed write show in
    // the exit status, as 1, apart from the 2 of a refusal.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace Module1
