// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/setentry.h"

#include "nomogram/readingtext.h"

#include <charconv>
#include <cmath>

namespace Module1
{

namespace
{
bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int characters(const std::string &text)
{
    int count = 0;
    for (char c : text)
        count += isContinuationByte(c) ? 0 : 1;
    return count;
}

// Blanks at the ends: space, tab, and the no-break spaces U+00A0 and U+202F
// that a paste from a document brings.
std::string trim(const std::string &text)
{
    static const char *const blanks[] = {" ", "\t", "\u00a0", "\u202f"};
    std::size_t first = 0;
    std::size_t last = text.size();
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const char *blank : blanks) {
            const std::string b(blank);
            if (last - first >= b.size() && text.compare(first, b.size(), b) == 0) {
                first += b.size();
                trimmed = true;
            }
            if (last - first >= b.size() && text.compare(last - b.size(), b.size(), b) == 0) {
                last -= b.size();
                trimmed = true;
            }
        }
    }
    return text.substr(first, last - first);
}

// A copy of what was typed to quote in a message: at most 16 characters,
// control characters shown as U+FFFD.
std::string echo(const std::string &text)
{
    constexpr int Shown = 15;
    std::string shown;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!isContinuationByte(c) && ++count > Shown) {
            shown += "\u2026";
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7f ? std::string("\ufffd") : std::string(1, c);
    }
    return shown;
}

// A field's number, or the message why it cannot be taken.
std::optional<double> number(const std::string &typed, const ScaleLaw &law, const char *field,
                             std::string &message)
{
    const std::string allowed = std::string(field) + ": a number from " + significant(law.low, 1) +
                                " to " + significant(law.high, 3) + " " + law.unit + " is needed";
    const std::string text = trim(typed);
    if (text.empty()) {
        message = allowed;
        return std::nullopt;
    }
    const int length = characters(text);
    if (length > MaxTypedCharacters) {
        message = allowed + "; " + std::to_string(length) + " characters are too many (at most " +
                  std::to_string(MaxTypedCharacters) + ")";
        return std::nullopt;
    }
    double value = 0;
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ptr != end ||
        (result.ec != std::errc() && result.ec != std::errc::result_out_of_range)) {
        message = allowed + "; \"" + echo(text) + "\" is not a number";
        return std::nullopt;
    }
    if (result.ec == std::errc() && !std::isfinite(value)) {
        message = allowed + "; \"" + echo(text) + "\" is not a finite number";
        return std::nullopt;
    }
    if (result.ec != std::errc() || !(value >= law.low && value <= law.high)) {
        message = allowed + "; " + echo(text) + " is outside it";
        return std::nullopt;
    }
    return value;
}
} // namespace

std::string upperReachText()
{
    // The slider's right end gives the smallest D·f, its left end the largest.
    const double smallest = readingsAt(SliderMax, SliderMin).diameterTimesFrequency;
    const double largest = readingsAt(SliderMin, SliderMin).diameterTimesFrequency;
    return significantToward(smallest, 4, Rounding::Up) + " to " +
           significantToward(largest, 4, Rounding::Down);
}

CheckedEntry checkEntry(const TypedEntry &typed, int currentLower)
{
    CheckedEntry c;
    const std::optional<double> d =
        number(typed.diameter, UpperDiameterLaw, "Diameter", c.diameterMessage);
    const std::optional<double> f =
        number(typed.frequency, UpperFrequencyLaw, "Frequency", c.frequencyMessage);
    const std::optional<double> eta =
        trim(typed.efficiency).empty()
            ? std::optional<double>(DefaultEfficiency)
            : number(typed.efficiency, EfficiencyLaw, "Efficiency", c.efficiencyMessage);
    if (!d || !f || !eta)
        return c;
    const std::optional<int> upper = upperValueFor(*d, *f);
    if (!upper) {
        c.reachMessage = "D\u00b7f = " + significant(*d * *f, 4) +
                         " m\u00b7GHz: the upper slider reaches " + upperReachText() +
                         " m\u00b7GHz only";
        return c;
    }
    const std::optional<int> lower = lowerValueFor(*d, *f);
    c.set = TakenSet{{*d, *f, *eta}, *upper, lower.value_or(currentLower), lower.has_value()};
    c.preview = copiedText(describe(c.set->upper, c.set->lower, c.set));
    return c;
}

} // namespace Module1
