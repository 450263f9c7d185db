// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The quantities one can ask the nomogram from, as a user types them: a
// number with an optional unit, blanks allowed between, the unit's case
// ignored. A value is taken in its quantity's base unit (m, GHz, dBi, deg,
// m, %), converted from the unit typed on the decimal text itself, so that
// "1227.6 MHz" is the double nearest 1.2276 GHz and is written back as
// 1.2276, and must lie on the scale the window draws it on.

#include "nomogram/reading.h"

#include <optional>
#include <string>
#include <vector>

namespace asking
{

// In the order the Set dialog lists them.
enum class Quantity { Diameter, Frequency, Gain, Beamwidth3dB, Beamwidth10dB, Range, Efficiency };
constexpr int QuantityCount = 7;

// Taken when no efficiency is given: the dialog's empty field and the
// command line without --efficiency.
constexpr double DefaultEfficiency = 55;

// A unit: a value in it is value · toBase in the base unit, toBase an exact
// decimal, so that the conversion is exact and the value rounds once.
struct Unit {
    const char *symbol;
    const char *toBase;
};

struct QuantityInfo {
    Quantity quantity;
    const char *name;             // as a field and a reading name it: "3 dB beamwidth"
    const char *option;           // the command line's: "--beamwidth"
    const char *key;              // its JSON key, naming the base unit: "beamwidth_3dB_deg"
    const Module1::ScaleLaw &law; // the scale it is read on; its drawn range is the range taken
    std::vector<Unit> units;      // the base unit first: it is taken when none is typed
};

const QuantityInfo &infoOf(Quantity quantity);

// The quantity's unit a symbol names, its case ignored; the base unit for an
// empty symbol; null where it names none of them.
const Unit *unitNamed(Quantity quantity, const std::string &symbol);

// "GHz, MHz, kHz or Hz"
std::string unitList(Quantity quantity);

// What a typed text says of a quantity.
struct TypedValue {
    bool empty = false;          // nothing but blanks was typed
    std::optional<double> value; // in the base unit, when it can be taken
    std::string problem;         // why not: "\"12 m\" is not in GHz, MHz, kHz or Hz"
};
TypedValue readTyped(const std::string &typed, Quantity quantity);

// A value in its base unit as it is written back: the shortest decimal that
// reads as the same double, and the unit ("1.2276 GHz").
std::string echoOf(Quantity quantity, double value);

// The range a quantity is taken in: "0.01 to 100 GHz".
std::string rangeText(Quantity quantity);

// What a field or an option takes: "a number from 0.01 to 100 GHz (GHz,
// MHz, kHz or Hz)".
std::string takesText(Quantity quantity);

} // namespace asking
