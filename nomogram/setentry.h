// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the Set dialog makes of the fields as typed: for each field why it
// cannot be taken, whether the upper slider can reach the entry, what taking
// it would do to the sliders, and the readings it would give, in exactly the
// text Copy readings gives once it is taken.
//
// What was typed is never changed: a field is read after trimming blanks
// (spaces, tabs and non-breaking spaces) at its ends, and where a message
// quotes it, it quotes a shortened copy.

#include "nomogram/described.h"

#include <string>

namespace Module1
{

struct TypedEntry {
    std::string diameter;
    std::string frequency;
    std::string efficiency; // empty: DefaultEfficiency
};

constexpr double DefaultEfficiency = 55;
// Longer than any number anyone types, and short enough to quote.
constexpr int MaxTypedCharacters = 32;

struct CheckedEntry {
    std::string diameterMessage; // empty when the field can be taken
    std::string frequencyMessage;
    std::string efficiencyMessage;
    std::string reachMessage;    // when the upper slider cannot reach the entry
    std::optional<TakenSet> set; // what taking it would do
    std::string preview;

    bool acceptable() const { return set.has_value(); }
};

// currentLower is where the lower slider stands: it stays there when it
// cannot reach the entry.
CheckedEntry checkEntry(const TypedEntry &typed, int currentLower);

// The ends of D·f the upper slider reaches, in m·GHz, as the reach message
// names them: rounded inward, so that an entry at either is taken.
std::string upperReachText();

} // namespace Module1
