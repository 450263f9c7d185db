// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/readingtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Module1
{

namespace
{
std::string fixed(double value, int decimals)
{
    // Room for the largest double written out in full.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, std::clamp(decimals, 0, 40));
    if (result.ec != std::errc())
        return significant(value, 17);
    return std::string(buffer, result.ptr);
}

std::string withUnit(const std::string &number, const char *unit)
{
    return number + " " + unit;
}

const char *const Beyond = "beyond the scale";

std::string line(const std::string &name, const std::optional<double> &value, const char *unit)
{
    return name + ": " + (value ? withUnit(significant(*value, 4), unit) : Beyond) + "\n";
}

std::string shortReading(const char *name, const std::optional<double> &value, const char *unit,
                         int figures)
{
    return std::string(name) + " " +
           (value ? withUnit(significant(*value, figures), unit) : Beyond);
}

std::string shortest(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The digits of a correctly rounded %e conversion, placed by its exponent.
std::string placeDigits(const std::string &scientific)
{
    const bool negative = scientific[0] == '-';
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    int exponent = 0;
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1),
                    scientific.data() + scientific.size(), exponent);
    const int count = int(digits.size());
    std::string placed;
    if (exponent < 0)
        placed = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    else if (exponent + 1 >= count)
        placed = digits + std::string(std::size_t(exponent + 1 - count), '0');
    else
        placed = digits.substr(0, std::size_t(exponent + 1)) + "." +
                 digits.substr(std::size_t(exponent + 1));
    return negative ? "-" + placed : placed;
}
} // namespace

std::string significant(double value, int figures)
{
    figures = std::clamp(figures, 1, 17);
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0)
        return fixed(0.0, figures - 1);
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, figures - 1);
    return placeDigits(std::string(buffer, result.ptr));
}

std::string significantToward(double value, int figures, Rounding rounding)
{
    const std::string nearest = significant(value, figures);
    double shown = 0;
    std::from_chars(nearest.data(), nearest.data() + nearest.size(), shown);
    const bool outward = rounding == Rounding::Up ? shown < value : shown > value;
    if (!outward || !std::isfinite(value) || value == 0)
        return nearest;
    // One unit in the value's last figure, the other way.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - (figures - 1));
    return significant(rounding == Rounding::Up ? shown + unit : shown - unit, figures);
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

std::string copiedText(const Described &d)
{
    const Readings &r = d.window;
    std::string text;
    if (d.set) {
        text += line("Diameter", d.set->entry.diameter, "m");
        text += line("Frequency", d.set->entry.frequency, "GHz");
    }
    text += line("D\u00b7f", r.diameterTimesFrequency, "m\u00b7GHz");
    text += line("3 dB beamwidth", r.beamwidth3dB, "deg");
    text += line("10 dB beamwidth", r.beamwidth10dB, "deg");
    text += line("Gain at 100 %", r.gainAt100, "dBi");
    if (d.set && d.set->entry.efficiency != 100) {
        const double efficiency = d.set->entry.efficiency;
        text += line("Gain at " + shortest(efficiency) + " %", r.gainAt(efficiency), "dBi");
    }
    if (d.set && !d.set->lowerReached) {
        // The lower nomogram shows another dish: the entry's own D²·f, and
        // no range, since none can be read for it.
        const SetEntry &e = d.set->entry;
        text +=
            "D\u00b2\u00b7f: " +
            withUnit(significant(e.diameter * e.diameter * e.frequency, 4), "m\u00b2\u00b7GHz") +
            ", beyond the lower slider\n";
        text += line("Far-field range", std::nullopt, "m");
    } else {
        text += line("D\u00b2\u00b7f", r.diameterSquaredTimesFrequency, "m\u00b2\u00b7GHz");
        text += line("Far-field range", r.farFieldRange, "m");
    }
    return text;
}

namespace
{
// Four significant figures with the trailing zeros and point dropped: a
// name says 2.4, not 2.400.
std::string shortNumber(double value)
{
    std::string text = significant(value, 4);
    if (text.find('.') != std::string::npos && text.find('e') == std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}
} // namespace

std::string pictureName(const Described &d)
{
    if (!d.set)
        return "nomogram";
    return "nomogram-" + shortNumber(d.set->entry.diameter) + "m-" +
           shortNumber(d.set->entry.frequency) + "GHz";
}

} // namespace Module1
