// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The quantities one can ask the nomogram from, as a user types them: a
// number with an optional unit, blanks allowed between, the unit's case
// ignored. A value is taken in its quantity's base unit (m, GHz, dBi, deg,
// m, %), converted from the unit typed on the decimal text itself, so that
// "1227.6 MHz" is the double nearest 1.2276 GHz and is written back as
// 1.2276, and must lie on the scale the window draws it on.

#include "nomogram/exactdecimal.h"
#include "nomogram/quantity.h"
#include "nomogram/reading.h"

#include <optional>
#include <string>
#include <vector>

namespace asking
{

// Taken when no efficiency is given: the dialog's empty field and the
// command line without --efficiency.
constexpr double DefaultEfficiency = 55;

// A unit: a value in it is value · toBase in the base unit, toBase an exact
// decimal, so that the conversion is exact and the value rounds once.
struct Unit {
    const char *symbol;
    const char *toBase;
};

// Everything the program calls a quantity, in one place: the dialog's
// labels, the readings' names, --help and the options, the accessible texts,
// the CSV columns and the JSON keys are all made from it. Where two texts
// differ on purpose they stand side by side here.
struct QuantityInfo {
    Quantity quantity;
    const char *name;        // as a field, a reading, a readout and a refusal name it:
                             // "Far-field range" (a screen reader is given it as words)
    const char *onScale;     // a value under the pointer on its scale: "Beamwidth", as the two
                             // beamwidths share one
    const char *unitInWords; // its base unit as a scale's description says it: "metres"
    const char *helpName;    // in --help, before its units: "antenna diameter"
    std::string helpNote;    // in --help, after its units: " at the efficiency"
    const char *option;    // the command line's: "--beamwidth"; without the dashes, a file's column
    const char *valueName; // what --help calls its value: "B"
    const char *key;       // its JSON key, naming the base unit: "beamwidth_3dB_deg"
    const Module1::ScaleLaw &law; // the scale it is read on; its drawn range is the range taken
    std::vector<Unit> units;      // the base unit first: it is taken when none is typed
};

const QuantityInfo &infoOf(Quantity quantity);

// The quantity's unit a symbol names, its case ignored; the base unit for an
// empty symbol; null where it names none of them.
const Unit *unitNamed(Quantity quantity, const std::string &symbol);

// "GHz, MHz, kHz or Hz"
std::string unitList(Quantity quantity);

// A name with its first letter made small, as it stands inside a sentence
// ("far-field range"), or capital, as it begins one.
std::string lowerFirst(std::string text);
std::string upperFirst(std::string text);

// The name a quantity goes by in a sentence: "far-field range", "gain at
// 60 %" for the gain at an efficiency; gainAt names the gain at one.
std::string nameInText(Quantity quantity, double efficiency);
std::string gainAt(double efficiency);

// "GHz"
const char *baseUnitOf(Quantity quantity);

// A quantity's name as a file's column writes it: its option without the
// dashes, "beamwidth-10db".
std::string columnOf(Quantity quantity);

// How a text is read where it was not typed into the program itself: a
// cell of a spreadsheet that writes a decimal comma, under a header that
// names the unit of cells written without one ("Diameter (cm)").
struct ReadingRules {
    bool decimalComma = false;          // a comma is the decimal point, as a point is
    const Unit *unitWhenNone = nullptr; // the base unit where null
};

// A typed value as written, before it is converted: its number in the unit
// written.
struct WrittenValue {
    Decimal number;
    std::string numberText; // as written: "2410"
    std::string unitText;   // as written, blanks trimmed; empty where none was
    const Unit *unit;       // the unit named: the base unit where none was
};

// The one reader of a value typed for a quantity, wherever it is typed: the
// Set dialog, an option, a list's item, a range's part, a file's cell. Takes
// a number with one of the quantity's units, blanks trimmed, of at most
// MaxTypedCharacters; otherwise says why not, quoting what was typed
// ("\"abc\" is not a number"). Whether the value lies on its scale is for
// readTyped to say.
std::optional<WrittenValue> readWritten(const std::string &typed, Quantity quantity,
                                        std::string &problem, const ReadingRules &rules = {});

// What a typed text says of a quantity.
struct TypedValue {
    bool empty = false;          // nothing but blanks was typed
    std::optional<double> value; // in the base unit, when it can be taken
    std::string problem;         // why not: "\"12 m\" is not in GHz, MHz, kHz or Hz"
};
TypedValue readTyped(const std::string &typed, Quantity quantity, const ReadingRules &rules = {});

// A value in its base unit as it is written back: the shortest decimal that
// reads as the same double, and the unit ("1.2276 GHz").
std::string echoOf(Quantity quantity, double value);

// The range a quantity is taken in: "0.01 to 100 GHz".
std::string rangeText(Quantity quantity);

// What a field or an option takes: "a number from 0.01 to 100 GHz (GHz,
// MHz, kHz or Hz)".
std::string takesText(Quantity quantity);

} // namespace asking
