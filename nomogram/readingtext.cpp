// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/readingtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Module1
{

namespace
{
std::string fixed(double value, int decimals)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string withUnit(const std::string &number, const char *unit)
{
    return number + " " + unit;
}

const char *const Beyond = "beyond the scale";

std::string line(const char *name, const std::optional<double> &value, const char *unit)
{
    return std::string(name) + ": " + (value ? withUnit(significant(*value, 4), unit) : Beyond) +
           "\n";
}

std::string shortReading(const char *name, const std::optional<double> &value, const char *unit,
                         int figures)
{
    return std::string(name) + " " +
           (value ? withUnit(significant(*value, figures), unit) : Beyond);
}

std::string trim(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A field's number, or the message why it cannot be taken.
std::optional<double> number(const std::string &typed, const char *field, double low, double high,
                             const char *unit, std::string &message)
{
    const std::string allowed = std::string(field) + ": a number from " + significant(low, 1) +
                                " to " + significant(high, 3) + " " + unit;
    const std::string text = trim(typed);
    if (text.empty()) {
        message = allowed + " is needed";
        return std::nullopt;
    }
    double value = 0;
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec == std::errc::result_out_of_range ||
        (result.ptr == end && !std::isfinite(value))) {
        message = allowed + " is needed; \"" + text + "\" is not a finite number";
        return std::nullopt;
    }
    if (result.ec != std::errc() || result.ptr != end) {
        message = allowed + " is needed; \"" + text + "\" is not a number";
        return std::nullopt;
    }
    if (!(value >= low && value <= high)) {
        message = allowed + " is needed; " + text + " is outside it";
        return std::nullopt;
    }
    return value;
}
} // namespace

std::string significant(double value, int figures)
{
    if (value == 0 || !std::isfinite(value))
        return fixed(value, figures - 1);
    // Rounded first, so that 9.9996 to four figures gives 10.00, not 9.9996.
    int exponent = int(std::floor(std::log10(std::fabs(value))));
    const double scale = std::pow(10.0, figures - 1 - exponent);
    const double rounded = std::round(value * scale) / scale;
    exponent = int(std::floor(std::log10(std::fabs(rounded))));
    return fixed(rounded, std::max(0, figures - 1 - exponent));
}

std::string pointerText(const ScaleLaw &law, double x)
{
    const std::optional<double> value = law.valueAt(x);
    if (!value)
        return {};
    std::string number;
    if (&law == &GainLaw)
        number = fixed(*value, 1);
    else if (&law == &EfficiencyLaw)
        number = fixed(*value, 0);
    else
        number = significant(*value, 3);
    return std::string(law.name) + ": " + withUnit(number, law.unit);
}

std::string upperSliderText(const Readings &r)
{
    return shortReading("3 dB beamwidth", r.beamwidth3dB, "deg", 3) + "; " +
           shortReading("10 dB beamwidth", r.beamwidth10dB, "deg", 3) + "; " +
           shortReading("Gain at 100 %", r.gainAt100, "dBi", 3);
}

std::string lowerSliderText(const Readings &r)
{
    return shortReading("Far-field range", r.farFieldRange, "m", 3);
}

std::string copiedText(const Readings &r, const std::optional<SetEntry> &entry)
{
    std::string text;
    if (entry) {
        text += line("Diameter", entry->diameter, "m");
        text += line("Frequency", entry->frequency, "GHz");
    }
    text += line("D\u00b7f", r.diameterTimesFrequency, "m\u00b7GHz");
    text += line("3 dB beamwidth", r.beamwidth3dB, "deg");
    text += line("10 dB beamwidth", r.beamwidth10dB, "deg");
    text += line("Gain at 100 %", r.gainAt100, "dBi");
    if (entry && entry->efficiency != 100) {
        char shortest[32];
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, entry->efficiency).ptr;
        const std::string name = "Gain at " + std::string(shortest, end) + " %";
        text += line(name.c_str(), r.gainAt(entry->efficiency), "dBi");
    }
    text += line("D\u00b2\u00b7f", r.diameterSquaredTimesFrequency, "m\u00b2\u00b7GHz");
    text += line("Far-field range", r.farFieldRange, "m");
    return text;
}

CheckedEntry checkEntry(const TypedEntry &typed, int currentLower)
{
    CheckedEntry c;
    const std::optional<double> d =
        number(typed.diameter, "Diameter", UpperDiameterLaw.low, UpperDiameterLaw.high,
               UpperDiameterLaw.unit, c.diameterMessage);
    const std::optional<double> f =
        number(typed.frequency, "Frequency", UpperFrequencyLaw.low, UpperFrequencyLaw.high,
               UpperFrequencyLaw.unit, c.frequencyMessage);
    const std::optional<double> eta =
        trim(typed.efficiency).empty()
            ? std::optional<double>(DefaultEfficiency)
            : number(typed.efficiency, "Efficiency", EfficiencyLaw.low, EfficiencyLaw.high,
                     EfficiencyLaw.unit, c.efficiencyMessage);
    if (!d || !f || !eta)
        return c;
    c.entry = SetEntry{*d, *f, *eta};
    c.upper = upperValueFor(*d, *f);
    c.lower = lowerValueFor(*d, *f);
    const std::string product = significant(*d * *f, 4);
    if (!c.upper) {
        const Readings ends = readingsAt(SliderMax, SliderMin);
        const Readings otherEnd = readingsAt(SliderMin, SliderMin);
        c.reachMessage = "D\u00b7f = " + product + " m\u00b7GHz: the upper slider reaches " +
                         significant(ends.diameterTimesFrequency, 3) + " to " +
                         significant(otherEnd.diameterTimesFrequency, 3) + " m\u00b7GHz only";
        return c;
    }
    const Readings r = readingsAt(*c.upper, c.lower.value_or(currentLower));
    c.preview = copiedText(r, c.entry);
    if (!c.lower)
        c.preview += "D\u00b2\u00b7f = " + significant(*d * *d * *f, 4) +
                     " m\u00b2\u00b7GHz is beyond the lower slider: it stays where it is\n";
    return c;
}

} // namespace Module1
