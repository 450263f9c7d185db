// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the Set dialog makes of its fields as typed: for each field why it
// cannot be taken, a note on the whole entry (two quantities are needed,
// independent ones, within what the window can show), what taking it would
// do to the sliders, what each empty field would read, and the readings it
// would give, in exactly the text Copy readings gives once it is taken.
//
// What was typed is never changed: a field is read after trimming blanks at
// its ends, and where a message quotes it, it quotes a shortened copy.

#include "nomogram/described.h"
#include "nomogram/quantities.h"

#include <array>
#include <string>

namespace asking
{

// The fields as typed, by Quantity; an empty efficiency is taken as 55 %.
using TypedEntry = std::array<std::string, QuantityCount>;

struct CheckedEntry {
    std::array<std::string, QuantityCount> messages;     // empty where the field can be taken
    std::array<std::string, QuantityCount> placeholders; // what an empty field would read
    std::string note;                                    // why the entry as a whole cannot be taken
    std::optional<Module1::TakenSet> set;                // what taking it would do
    std::string preview;

    bool acceptable() const { return set.has_value(); }
};

// currentLower is where the lower slider stands: it stays there when it
// cannot reach the dish. Where the person writes a decimal comma (the mark
// of their locale, which the window asks of the toolkit), "1,2" is 1.2.
CheckedEntry checkEntry(const TypedEntry &typed, int currentLower, bool decimalComma);

// What a field takes, for its accessible description.
std::string fieldDescription(Quantity quantity);

} // namespace asking
