// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Asking the nomogram from any side. Two independent known quantities among
// the diameter, the frequency, the gain at an efficiency, the two beamwidths
// and the far-field range fix a dish. The solver finds the slider values that
// make the window show them, as a user would set the sliders by eye: the
// upper slider from whatever fixes D·f (the gain, a beamwidth, or the
// diameter with the frequency), the lower from whatever fixes D²·f (the
// range, or the diameter with the frequency). A diameter or a frequency not
// given is then read off the window: what stands against the one given, or,
// given neither, the diameter and the frequency that stand aligned on both
// nomograms at once. Nothing here is a formula of the physics: every step
// goes through the scales' and the sliders' laws of nomogram/reading.h.
//
// A known is taken only where the window, with the sliders set, reads it
// back as a number: that one rule narrows every range a refusal names to
// what the scales show.

#include "nomogram/quantities.h"

#include <array>
#include <optional>
#include <string>

namespace asking
{

// The knowns in their base units; the efficiency counts for the gain only,
// and is no known: it is held apart, given or not.
struct Asked {
    std::array<std::optional<double>, QuantityCount> knowns; // by Quantity; never the efficiency
    double efficiency = DefaultEfficiency;

    Asked &with(Quantity quantity, double value)
    {
        if (quantity == Quantity::Efficiency)
            efficiency = value;
        else
            knowns[std::size_t(quantity)] = value;
        return *this;
    }
};

// The dish two knowns fix. The sliders are set to whole values, the nearest
// to the places the knowns define; the dish is read at those places
// themselves, so that its diameter and frequency are the knowns' own and
// not those of a slider's step.
struct Solution {
    Quantity first; // what it came from, in the dialog's order
    Quantity second;
    int upper;
    std::optional<int> lower; // empty: the lower slider cannot reach the dish
    double diameter;          // m, at the places the knowns define
    double frequency;         // GHz
    double upperPlace;        // the upper slider's place, between two values
    double lowerPlace;        // the lower one's, where it reaches the dish
};

struct Solved {
    std::optional<Solution> solution;
    std::string refusal;             // one sentence, when there is no solution
    std::optional<Quantity> refused; // the known the refusal is about, if one
};

Solved solve(const Asked &asked);

} // namespace asking
