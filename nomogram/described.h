// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What one text of readings describes. Numbers of two different dishes never
// stand in one text: a text describes either what the window shows, or the
// dish the last Set entered, and then only while both sliders stand where
// that Set left them. The Set's dish is read where its quantities put the
// sliders exactly, between the values the sliders were set to, so that a
// reading is not that of a slider's step: 2.4 m at 4 GHz is 9.600 m·GHz,
// where the upper slider's nearest value reads 9.599. Where the lower
// slider could not reach the entry, the lower nomogram does not show that
// dish, and its readings are reported as beyond the lower slider instead
// of the lower slider's own.

#include "nomogram/quantities.h"
#include "nomogram/reading.h"
#include "nomogram/solver.h"

#include <optional>

namespace Module1
{

// A Set once taken: the two quantities it was asked from, as asked, in
// their base units, and the dish they gave as the window shows it.
struct SetEntry {
    asking::Quantity first;
    double firstValue;
    asking::Quantity second;
    double secondValue;
    double diameter;   // m
    double frequency;  // GHz
    double efficiency; // %
};

// A Set as the sliders took it.
struct TakenSet {
    SetEntry entry;
    int upper;         // the upper slider's value it set
    int lower;         // where the lower slider stood after it
    bool lowerReached; // whether the lower slider was set to the entry too
    double upperPlace; // where the entry puts the upper slider, between values
    double lowerPlace; // the same for the lower slider; lower where not reached
};

struct Described {
    Readings readings;           // at the sliders' values, or at the Set's places
    std::optional<TakenSet> set; // the entry the text names, if any
};

// The Set a solution is taken as, its knowns as asked; where the lower
// slider cannot reach the dish it stays at currentLower.
TakenSet takenSet(const asking::Asked &asked, const asking::Solution &solution, int currentLower);

// The one rule: the last Set is described while both sliders stand where it
// left them; otherwise the window alone.
Described describe(int upper, int lower, const std::optional<TakenSet> &lastSet);

} // namespace Module1
