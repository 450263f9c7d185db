// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/quantities.h"

#include "nomogram/exactdecimal.h"
#include "nomogram/readingtext.h"
#include "nomogram/typedtext.h"

#include <algorithm>

namespace asking
{

using namespace Module1;

namespace
{
// Feet and inches are defined in metres exactly: 0.3048 and 0.0254. Made
// when first asked for, so that another table made at start-up can read it.
const std::vector<QuantityInfo> &infos()
{
    // The rows stand in the order of the Quantity enumerators, because infoOf takes a row by the
    // enumerator's number: Gain is 2, so it is the third row. Each row's first unit is its base
    // unit and has the factor 1. A new quantity needs its row at the same place as its enumerator.
    static const std::vector<QuantityInfo> table = {
        {Quantity::Diameter,
         "Diameter",
         "Diameter",
         "metres",
         "antenna diameter",
         "",
         "--diameter",
         "D",
         "diameter_m",
         UpperDiameterLaw,
         {{"m", "1"}, {"cm", "0.01"}, {"mm", "0.001"}, {"ft", "0.3048"}, {"in", "0.0254"}}},
        {Quantity::Frequency,
         "Frequency",
         "Frequency",
         "GHz",
         "frequency",
         "",
         "--frequency",
         "F",
         "frequency_GHz",
         UpperFrequencyLaw,
         {{"GHz", "1"}, {"MHz", "1e-3"}, {"kHz", "1e-6"}, {"Hz", "1e-9"}}},
        {Quantity::Gain,
         "Gain",
         "Gain",
         "dBi",
         "gain",
         " at the efficiency",
         "--gain",
         "G",
         "gain_dBi",
         GainLaw,
         {{"dBi", "1"}}},
        {Quantity::Beamwidth3dB,
         "3 dB beamwidth",
         "Beamwidth",
         "degrees",
         "3 dB beamwidth",
         "",
         "--beamwidth",
         "B",
         "beamwidth_3dB_deg",
         BeamwidthLaw,
         {{"deg", "1"}, {"\u00b0", "1"}}},
        {Quantity::Beamwidth10dB,
         "10 dB beamwidth",
         "Beamwidth",
         "degrees",
         "10 dB beamwidth",
         "",
         "--beamwidth-10db",
         "B",
         "beamwidth_10dB_deg",
         BeamwidthLaw,
         {{"deg", "1"}, {"\u00b0", "1"}}},
        {Quantity::Range,
         "Far-field range",
         "Far-field range",
         "metres",
         "far-field range",
         "",
         "--range",
         "R",
         "far_field_range_m",
         RangeLaw,
         {{"m", "1"}, {"km", "1000"}, {"ft", "0.3048"}}},
        {Quantity::Efficiency,
         "Efficiency",
         "Efficiency",
         "percent",
         "aperture efficiency",
         ", " + shortest(DefaultEfficiency) + " if not given",
         "--efficiency",
         "E",
         "efficiency_percent",
         EfficiencyLaw,
         {{"%", "1"}}},
    };
    return table;
}

// What from_chars would have taken for a number that is none to add up.
bool namesInfinityOrNan(const std::string &text)
{
    // The index of the first character that is no sign is also the number of signs before it: 1
    // for "-inf". Empty text, or signs alone, gives npos.
    const std::size_t signs = text.find_first_not_of("+-");
    if (signs == std::string::npos || signs > 1)
        return false;
    // Three letters are enough to catch the longer spellings too: "infinity" is cut to "inf".
    const std::string word = text.substr(signs, 3);
    return sameIgnoringCase(word, "inf") || sameIgnoringCase(word, "nan");
}
} // namespace

// The index is not checked, so the quantity must be one of the enumerators. The row lives as long
// as the program, which lets callers keep references and pointers into it.
const QuantityInfo &infoOf(Quantity quantity)
{
    return infos()[std::size_t(quantity)];
}

// The pointer leads into the table itself, so a unit can be told by its address, as readTyped does
// to see whether the base unit was meant.
const Unit *unitNamed(Quantity quantity, const std::string &symbol)
{
    const QuantityInfo &info = infoOf(quantity);
    if (symbol.empty())
        return &info.units.front();
    for (const Unit &u : info.units)
        if (sameIgnoringCase(symbol, u.symbol))
            return &u;
    return nullptr;
}

std::string unitList(Quantity quantity)
{
    const std::vector<Unit> &units = infoOf(quantity).units;
    std::string list;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // With four units the second and third follow ", " and the last " or "; a single unit
        // stands alone.
        if (i > 0)
            list += i + 1 == units.size() ? " or " : ", ";
        list += units[i].symbol;
    }
    return list;
}

std::string lowerFirst(std::string text)
{
    // Only A to Z are changed, so "3 dB beamwidth" passes through as it is.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = char(text[0] - 'A' + 'a');
    return text;
}

std::string upperFirst(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

std::string gainAt(double efficiency)
{
    return lowerFirst(infoOf(Quantity::Gain).name) + " at " + shortest(efficiency) + " %";
}

// The efficiency counts for the gain alone; for the other quantities it is ignored.
std::string nameInText(Quantity quantity, double efficiency)
{
    return quantity == Quantity::Gain ? gainAt(efficiency) : lowerFirst(infoOf(quantity).name);
}

std::string echoOf(Quantity quantity, double value)
{
    return shortest(value) + " " + baseUnitOf(quantity);
}

std::string rangeText(Quantity quantity)
{
    const QuantityInfo &info = infoOf(quantity);
    return shortest(info.law.low) + " to " + echoOf(quantity, info.law.high);
}

std::string takesText(Quantity quantity)
{
    std::string takes = "a number from " + rangeText(quantity);
    // With one unit there is no choice to list: the gain gives just "a number from 0 to 75 dBi".
    if (infoOf(quantity).units.size() > 1)
        takes += " (" + unitList(quantity) + ")";
    return takes;
}

const char *baseUnitOf(Quantity quantity)
{
    return infoOf(quantity).units.front().symbol;
}

std::string columnOf(Quantity quantity)
{
    // Skips the two dashes, with which each option in the table begins.
    return infoOf(quantity).option + 2;
}

std::optional<WrittenValue> readWritten(const std::string &typed, Quantity quantity,
                                        std::string &problem, const ReadingRules &rules)
{
    const std::string text = trimBlanks(typed);
    const int length = characters(text);
    if (length > MaxTypedCharacters) {
        problem = std::to_string(length) + " characters are too many (at most " +
                  std::to_string(MaxTypedCharacters) + ")";
        return std::nullopt;
    }
    const std::string quoted = "\"" + quoteOf(text) + "\"";
    // Tested before the number is read, so that "inf" is refused as not finite and not as no
    // number at all.
    if (namesInfinityOrNan(text)) {
        problem = quoted + " is not a finite number";
        return std::nullopt;
    }
    WrittenValue written;
    std::string number = text;
    // One character replaces one, so the count taken from this copy also fits the original text.
    // "1,5 cm" is read as 1.5, while numberText keeps "1,5".
    if (rules.decimalComma)
        std::replace(number.begin(), number.end(), ',', '.');
    const std::size_t taken = readDecimal(number, written.number);
    written.unitText = trimBlanks(text.substr(taken));
    // A unit starts with no figure or point: "1.2.3" is no number in a unit.
    if (taken == 0 ||
        (!written.unitText.empty() &&
         std::string(".,+-0123456789").find(written.unitText[0]) != std::string::npos)) {
        problem = quoted + " is not a number";
        return std::nullopt;
    }
    // A unit written beside the number wins over the one the rules supply; without either, the
    // empty text makes unitNamed give the base unit.
    written.unit = written.unitText.empty() && rules.unitWhenNone
                       ? rules.unitWhenNone
                       : unitNamed(quantity, written.unitText);
    if (!written.unit) {
        problem = quoted + " is not in " + unitList(quantity);
        return std::nullopt;
    }
    written.numberText = text.substr(0, taken);
    return written;
}

TypedValue readTyped(const std::string &typed, Quantity quantity, const ReadingRules &rules)
{
    const QuantityInfo &info = infoOf(quantity);
    TypedValue read;
    const std::string text = trimBlanks(typed);
    // Blank text is no error: problem stays empty too, so a caller tells it from a value by the
    // empty flag.
    if (text.empty()) {
        read.empty = true;
        return read;
    }
    const std::optional<WrittenValue> written = readWritten(text, quantity, read.problem, rules);
    if (!written)
        return read;
    Decimal toBase;
    readDecimal(written->unit->toBase, toBase);
    // The multiplication is done on decimals and only its result becomes a double: 1227.6 times
    // 1e-3 is 1.2276 before any rounding.
    const std::optional<double> value = nearestDouble(written->number * toBase);
    // Both ends of the scale are accepted.
    if (!value || !(*value >= info.law.low && *value <= info.law.high)) {
        // Converted, the value says why it is outside; typed in the base
        // unit, or too large or too small to hold, what was typed says it.
        const bool asTyped =
            !value || (written->unit == &info.units.front() && !rules.unitWhenNone);
        // For a frequency, "200" gives "200 is outside 0.01 to 100 GHz", but "200000 MHz" is
        // quoted and followed by "is 200 GHz, outside 0.01 to 100 GHz". Under a unitWhenNone the
        // converted value is shown as well, since the text alone may not tell its unit.
        read.problem = asTyped ? quoteOf(text) + " is"
                               : "\"" + quoteOf(text) + "\" is " + echoOf(quantity, *value) + ",";
        read.problem += " outside " + rangeText(quantity);
        return read;
    }
    // A typed -0 is taken as 0: no sign to write back.
    read.value = *value == 0 ? 0.0 : *value;
    return read;
}

} // namespace asking
