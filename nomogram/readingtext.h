// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The readings as texts: the value under the pointer on a strip, the readings
// a slider sets, the readings to copy, and what the Set dialog makes of an
// entry. Numbers are written in C notation (a decimal point, no thousands
// separator) whatever the user's locale.

#include "nomogram/reading.h"

#include <optional>
#include <string>

namespace Module1
{

// The number to so many significant figures, trailing zeros kept.
std::string significant(double value, int figures);

// The value at x in the strip as its scale shows it, with its unit: three
// significant figures, gain to a tenth of a dBi, efficiency to the whole per
// cent; empty where x lies beyond the scale's drawn part.
std::string pointerText(const ScaleLaw &law, double x);

// What a slider sets: the upper one the beamwidths and the gain at 100 %, the
// lower one the far-field range. One line, for a tooltip and a screen reader.
std::string upperSliderText(const Readings &r);
std::string lowerSliderText(const Readings &r);

// An entry of the Set dialog once taken: what was asked for.
struct SetEntry {
    double diameter;   // m
    double frequency;  // GHz
    double efficiency; // %
};

// One reading a line, "Name: number unit", four significant figures; a
// reading beyond its scale says so. After a Set also the entry's diameter,
// frequency and the gain at its efficiency.
std::string copiedText(const Readings &r, const std::optional<SetEntry> &entry);

// The Set dialog's fields as typed.
struct TypedEntry {
    std::string diameter;
    std::string frequency;
    std::string efficiency; // empty: 55
};

// What an entry gives: a message for each field that cannot be taken (empty
// when it can), a message when the upper slider cannot reach the entry, and
// the preview of the readings it would give.
struct CheckedEntry {
    std::string diameterMessage;
    std::string frequencyMessage;
    std::string efficiencyMessage;
    std::string reachMessage;
    std::optional<SetEntry> entry; // when every field can be taken
    std::optional<int> upper;      // slider values it sets
    std::optional<int> lower;      // empty: the lower slider stays
    std::string preview;

    bool acceptable() const { return entry && upper; }
};

constexpr double DefaultEfficiency = 55;

// currentLower is where the lower slider stands, for the preview of an entry
// it cannot reach.
CheckedEntry checkEntry(const TypedEntry &typed, int currentLower);

} // namespace Module1
