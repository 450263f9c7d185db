// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/quantities.h"

#include "nomogram/readingtext.h"
#include "nomogram/typedtext.h"

#include <charconv>
#include <cmath>

namespace Module1
{

namespace
{
// Feet and inches are defined in metres exactly: 0.3048 and 0.0254.
const QuantityInfo Infos[QuantityCount] = {
    {Quantity::Diameter,
     "Diameter",
     "--diameter",
     "diameter_m",
     UpperDiameterLaw,
     {{"m", 1, 1}, {"cm", 1, 100}, {"mm", 1, 1000}, {"ft", 3048, 10000}, {"in", 254, 10000}}},
    {Quantity::Frequency,
     "Frequency",
     "--frequency",
     "frequency_GHz",
     UpperFrequencyLaw,
     {{"GHz", 1, 1}, {"MHz", 1, 1e3}, {"kHz", 1, 1e6}, {"Hz", 1, 1e9}}},
    {Quantity::Gain, "Gain", "--gain", "gain_dBi", GainLaw, {{"dBi", 1, 1}}},
    {Quantity::Beamwidth3dB,
     "3 dB beamwidth",
     "--beamwidth",
     "beamwidth_3dB_deg",
     BeamwidthLaw,
     {{"deg", 1, 1}, {"\u00b0", 1, 1}}},
    {Quantity::Beamwidth10dB,
     "10 dB beamwidth",
     "--beamwidth-10db",
     "beamwidth_10dB_deg",
     BeamwidthLaw,
     {{"deg", 1, 1}, {"\u00b0", 1, 1}}},
    {Quantity::Range,
     "Far-field range",
     "--range",
     "far_field_range_m",
     RangeLaw,
     {{"m", 1, 1}, {"km", 1000, 1}, {"ft", 3048, 10000}}},
    {Quantity::Efficiency,
     "Efficiency",
     "--efficiency",
     "efficiency_percent",
     EfficiencyLaw,
     {{"%", 1, 1}}},
};

bool sameIgnoringCase(const std::string &a, const char *b)
{
    const std::string other(b);
    if (a.size() != other.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(other[i]);
        if (x != y && !(x < 0x80 && y < 0x80 && std::tolower(x) == std::tolower(y)))
            return false;
    }
    return true;
}

} // namespace

const QuantityInfo &infoOf(Quantity quantity)
{
    return Infos[int(quantity)];
}

std::string unitList(Quantity quantity)
{
    const std::vector<Unit> &units = infoOf(quantity).units;
    std::string list;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (i > 0)
            list += i + 1 == units.size() ? " or " : ", ";
        list += units[i].symbol;
    }
    return list;
}

std::string rangeText(Quantity quantity)
{
    const QuantityInfo &info = infoOf(quantity);
    return significant(info.law.low, 1) + " to " + significant(info.law.high, 3) + " " +
           info.units.front().symbol;
}

std::string takesText(Quantity quantity)
{
    std::string takes = "a number from " + rangeText(quantity);
    if (infoOf(quantity).units.size() > 1)
        takes += " (" + unitList(quantity) + ")";
    return takes;
}

TypedValue readTyped(const std::string &typed, Quantity quantity)
{
    const QuantityInfo &info = infoOf(quantity);
    TypedValue read;
    const std::string text = trimBlanks(typed);
    if (text.empty()) {
        read.empty = true;
        return read;
    }
    const int length = characters(text);
    if (length > MaxTypedCharacters) {
        read.problem = std::to_string(length) + " characters are too many (at most " +
                       std::to_string(MaxTypedCharacters) + ")";
        return read;
    }
    const std::string quoted = "\"" + quoteOf(text) + "\"";
    double number = 0;
    const char *end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    const std::string unitTyped = trimBlanks(std::string(parsed.ptr, end));
    const bool numberRead = parsed.ec == std::errc() || parsed.ec == std::errc::result_out_of_range;
    if (!numberRead || std::string(".,0123456789").find(unitTyped.empty() ? 'x' : unitTyped[0]) !=
                           std::string::npos) {
        read.problem = quoted + " is not a number";
        return read;
    }
    const Unit *unit = unitTyped.empty() ? &info.units.front() : nullptr;
    for (const Unit &u : info.units)
        if (!unit && sameIgnoringCase(unitTyped, u.symbol))
            unit = &u;
    if (!unit) {
        read.problem = quoted + " is not in " + unitList(quantity);
        return read;
    }
    if (parsed.ec == std::errc() && !std::isfinite(number)) {
        read.problem = quoted + " is not a finite number";
        return read;
    }
    const double value = number * unit->numerator / unit->denominator;
    if (parsed.ec != std::errc() || !(value >= info.law.low && value <= info.law.high)) {
        // Converted, the value says why it is outside; typed in the base
        // unit, or too large to hold, what was typed says it.
        const bool converted =
            !unitTyped.empty() && unit != &info.units.front() && parsed.ec == std::errc();
        read.problem =
            (converted ? quoted + " is " + shortest(value) + " " + info.units.front().symbol + ","
                       : quoteOf(text) + " is") +
            " outside " + rangeText(quantity);
        return read;
    }
    read.value = value;
    return read;
}

} // namespace Module1
