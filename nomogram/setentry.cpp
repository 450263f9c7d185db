// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/setentry.h"

#include "nomogram/readingtext.h"
#include "nomogram/solver.h"
#include "nomogram/typedtext.h"

namespace asking
{

using namespace Module1;

namespace
{
// Checks the entry of the Set dialog and gathers all it shows in answer. checkEntry reads each
// field, solves for the dish only if none has a problem, and describes the window as it would then
// stand. The preview and the placeholders of empty fields come from that description, so they
// agree. readingOf needs a description that holds a Set.
std::optional<double> readingOf(Quantity q, const Described &d)
{
    const Readings &r = d.readings;
    switch (q) {
    case Quantity::Diameter:
        return d.set->entry.diameter;
    case Quantity::Frequency:
        return d.set->entry.frequency;
    case Quantity::Gain:
        return r.gainAt(d.set->entry.efficiency);
    case Quantity::Beamwidth3dB:
        return r.beamwidth3dB;
    case Quantity::Beamwidth10dB:
        return r.beamwidth10dB;
    case Quantity::Range:
        return d.set->lowerReached ? r.farFieldRange : std::nullopt;
    case Quantity::Efficiency:
        return d.set->entry.efficiency;
    }
    return std::nullopt;
}

// What an empty field would read with the entry taken, or, before there is
// an answer, the units it takes.
std::string placeholderOf(Quantity q, const std::optional<Described> &d)
{
    const std::string unit = baseUnitOf(q);
    if (!d)
        return q == Quantity::Efficiency ? echoOf(q, DefaultEfficiency) : unitList(q);
    // Tested before readingOf, which returns nothing both here and off the scale, and would lead
    // to the wrong phrase.
    if (q == Quantity::Range && !d->set->lowerReached)
        return "beyond the lower slider";
    const std::optional<double> value = readingOf(q, *d);
    return value ? significant(*value, 4) + " " + unit : "beyond the scale";
}
} // namespace

std::string fieldDescription(Quantity quantity)
{
    // Said after the field's name, and worded to be spoken: no brackets or
    // colon for a speech engine to name.
    std::string description = "A number from " + rangeText(quantity);
    if (infoOf(quantity).units.size() > 1)
        description += ", in " + unitList(quantity);
    if (quantity == Quantity::Efficiency)
        description += ", " + shortest(DefaultEfficiency) + " when empty";
    return description + ".";
}

CheckedEntry checkEntry(const TypedEntry &typed, int currentLower, bool decimalComma)
{
    CheckedEntry c;
    Asked asked;
    bool readable = true;
    const ReadingRules rules{decimalComma, nullptr};
    // The index is the quantity's own number. The loop goes on after a problem, so every faulty
    // field gets its message at once.
    for (int i = 0; i < QuantityCount; ++i) {
        const auto q = Quantity(i);
        const TypedValue read = readTyped(typed[std::size_t(i)], q, rules);
        if (!read.problem.empty()) {
            c.messages[std::size_t(i)] = std::string(infoOf(q).name) + ": " + read.problem;
            readable = false;
        } else if (read.value) {
            asked.with(q, *read.value);
        }
    }
    std::optional<Described> described;
    // With an unreadable field the note stays empty, and the field's message stands alone.
    if (readable) {
        const Solved solved = solve(asked);
        if (solved.solution) {
            c.set = takenSet(asked, *solved.solution, currentLower);
            described = describe(c.set->upper, c.set->lower, c.set);
            c.preview = copiedText(*described);
        } else {
            c.note = solved.refusal;
        }
    }
    // Runs last because it needs the solved dish; without one, described is empty and placeholders
    // fall back to units or the default efficiency. A field holding only blanks counts as empty.
    for (int i = 0; i < QuantityCount; ++i)
        if (trimBlanks(typed[std::size_t(i)]).empty())
            c.placeholders[std::size_t(i)] = placeholderOf(Quantity(i), described);
    return c;
}

} // namespace asking
