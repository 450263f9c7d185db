// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/readingtext.h"

#include "nomogram/exactdecimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Module1
{

using asking::infoOf;
using asking::Quantity;

namespace
{
// Turns the readings of a dish into text: the pointer and slider lines, the copied text, the
// spoken answer, the JSON and a picture's name. Numbers are rounded once by std::to_chars, and
// placeDigits then sets the decimal point. readingLines decides which readings appear, in what
// order and under which keys; copiedText, setAnswerSpoken and answerFields walk its result, and
// readingsJson writes what answerFields returns. A reading beyond its scale travels as an empty
// optional until it is written as a phrase or as null. No state is kept between calls.
std::string fixed(double value, int decimals)
{
    // Room for the largest double written out in full.
    char buffer[400];
    // A sign, 309 digits, a point and at most 40 decimals come to 351 characters, so the clamp is
    // what keeps the result within the buffer.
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

std::string keyOf(Quantity q)
{
    return infoOf(q).key;
}

std::string shortReading(const char *name, const std::optional<double> &value, const char *unit,
                         int figures)
{
    return std::string(name) + " " +
           (value ? withUnit(significant(*value, figures), unit) : Beyond);
}

// A reading of the quantity as a slider's readout gives it: three figures.
std::string shortReading(Quantity q, const std::optional<double> &value)
{
    return shortReading(infoOf(q).name, value, asking::baseUnitOf(q), 3);
}

// The digits of a correctly rounded %e conversion, placed by its exponent.
std::string placeDigits(const std::string &scientific)
{
    const bool negative = scientific[0] == '-';
    // The text must hold an 'e': the digits end there and the exponent starts after it.
    // "1.250e+01" gives the digits 1250 and the exponent 1.
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    int exponent = 0;
    // std::from_chars takes a minus sign but not a plus, so a plus is stepped over. An exponent
    // without a sign, as productText writes it, is read as well.
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1),
                    scientific.data() + scientific.size(), exponent);
    const int count = int(digits.size());
    std::string placed;
    // Three cases, by where the point falls: 2.4e-03 has it before the digits and gives 0.0024,
    // 1.23e+05 has it at or after their end and gives 123000, and 1.250e+01 has it among them and
    // gives 12.50.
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

std::string shortest(double value)
{
    char buffer[32];
    // Without a format std::to_chars picks the shorter of plain and exponent notation, so a very
    // large or small value may come out with an exponent, unlike in significant.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string significant(double value, int figures)
{
    figures = std::clamp(figures, 1, 17);
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    // Zero has no leading figure to count from, so it gets figures - 1 decimals: 0.000 for four.
    // Negative zero compares equal and loses its sign here.
    if (value == 0)
        return fixed(0.0, figures - 1);
    char buffer[40];
    // One figure stands before the point, hence figures - 1 after it. The exponent comes out after
    // rounding, so a carry is already in it: 9.996 to three figures is 1.00e+01, placed as 10.0.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, figures - 1);
    return placeDigits(std::string(buffer, result.ptr));
}

std::string significantToward(double value, int figures, Rounding rounding)
{
    const std::string nearest = significant(value, figures);
    double shown = 0;
    std::from_chars(nearest.data(), nearest.data() + nearest.size(), shown);
    // True when rounding to nearest landed on the wrong side of the value. 1.234 to three figures
    // shows 1.23, too low for Up; 1.236 shows 1.24, too high for Down.
    const bool outward = rounding == Rounding::Up ? shown < value : shown > value;
    if (!outward || !std::isfinite(value) || value == 0)
        return nearest;
    // One unit in the value's last figure, the other way.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - (figures - 1));
    // The unit comes from the value, not from the shown number, which may have carried into the
    // next decade: 9.996 rounded Down shows 10.0 first, and a step of 0.01 brings it to 9.99.
    // Going through significant again removes the binary noise of the sum.
    return significant(rounding == Rounding::Up ? shown + unit : shown - unit, figures);
}

std::string pointerText(const ScaleLaw &law, double x)
{
    const std::optional<double> value = law.valueAt(x);
    if (!value)
        return {};
    std::string number;
    // The law is recognised by its address, so the caller must pass GainLaw or EfficiencyLaw
    // itself; an equal copy would be written to three figures.
    if (&law == &GainLaw)
        number = fixed(*value, 1);
    else if (&law == &EfficiencyLaw)
        number = fixed(*value, 0);
    else
        number = significant(*value, 3);
    return std::string(infoOf(law.measures).onScale) + ": " +
           withUnit(number, asking::baseUnitOf(law.measures));
}

std::string upperSliderText(const Readings &r)
{
    // The c_str() pointer is needed only within this expression, since shortReading copies the
    // name into its own string.
    return shortReading(Quantity::Beamwidth3dB, r.beamwidth3dB) + ", " +
           shortReading(Quantity::Beamwidth10dB, r.beamwidth10dB) + ", " +
           shortReading(asking::gainAt(100).c_str(), r.gainAt100,
                        asking::baseUnitOf(Quantity::Gain), 3);
}

std::string lowerSliderText(const Readings &r)
{
    return shortReading(Quantity::Range, r.farFieldRange);
}

namespace
{
std::optional<std::string> fourFigures(const std::optional<double> &value)
{
    return value ? std::optional<std::string>(significant(*value, 4)) : std::nullopt;
}

// A Set's D·f or D²·f: the product of its diameter and frequency as their
// shortest decimals write them, exact, to four figures rounded once. Read
// off the scales at the Set's places it differs by a hair of a twip, which
// can still tip the last figure.
std::string productText(std::initializer_list<double> factors)
{
    asking::Decimal product = asking::decimalOf(1);
    for (const double factor : factors) {
        // The shortest decimal stands for the number as entered: 2.4 enters the product as 2.4,
        // not as the longer binary fraction the double holds.
        asking::Decimal decimal;
        asking::readDecimal(shortest(factor), decimal);
        product = product * decimal;
    }
    const asking::Decimal rounded = asking::roundedTo(product, 4);
    // No digits means a product of zero, which has no leading figure to place.
    if (rounded.digits.empty())
        return significant(0.0, 4);
    // As significant writes it: four figures, trailing zeros kept.
    const std::string digits = rounded.digits + std::string(4 - rounded.digits.size(), '0');
    // The exponent belongs to the last digit, so the first one's power is found from the length
    // before padding. Digits 3 with exponent 1 give a lead of 1, and "3.000e1" is placed as 30.00.
    const long lead = rounded.exponent + long(rounded.digits.size()) - 1;
    return placeDigits(digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(lead));
}
} // namespace

std::vector<ReadingLine> readingLines(const Described &d)
{
    const Readings &r = d.readings;
    std::vector<ReadingLine> lines;
    const auto addText = [&lines](std::string name, std::string key,
                                  std::optional<std::string> number, std::string unit,
                                  std::string remark = {}) {
        lines.push_back({std::move(name), std::move(key), std::nullopt, std::move(number),
                         std::move(unit), std::move(remark)});
    };
    const auto add = [&addText](std::string name, std::string key,
                                const std::optional<double> &value, std::string unit) {
        addText(std::move(name), std::move(key), fourFigures(value), std::move(unit));
    };
    // lines.back() is the line add has just appended, so the quantity must be set straight after
    // the call, before another line is added.
    const auto addQuantity = [&add, &lines](Quantity q, const std::optional<double> &value) {
        add(infoOf(q).name, keyOf(q), value, asking::baseUnitOf(q));
        lines.back().quantity = q;
    };
    const SetEntry *e = d.set ? &d.set->entry : nullptr;
    if (e) {
        addQuantity(Quantity::Diameter, e->diameter);
        addQuantity(Quantity::Frequency, e->frequency);
    }
    // After a Set the product comes from the entered numbers; without one, the scales are the only
    // source.
    addText("D\u00b7f", "d_f_m_GHz",
            e ? productText({e->diameter, e->frequency}) : fourFigures(r.diameterTimesFrequency),
            "m\u00b7GHz");
    addQuantity(Quantity::Beamwidth3dB, r.beamwidth3dB);
    addQuantity(Quantity::Beamwidth10dB, r.beamwidth10dB);
    // This line carries no quantity, so setAnswerSpoken passes over it and speaks the gain at the
    // Set's efficiency instead.
    add(asking::upperFirst(asking::gainAt(100)), "gain_at_100_percent_dBi", r.gainAt100,
        asking::baseUnitOf(Quantity::Gain));
    if (d.set) {
        const double efficiency = d.set->entry.efficiency;
        add(asking::upperFirst(asking::gainAt(efficiency)), "gain_at_efficiency_dBi",
            r.gainAt(efficiency), asking::baseUnitOf(Quantity::Gain));
        lines.back().quantity = Quantity::Gain;
        // At 100 % this would repeat the gain line above, so the text leaves it out, while
        // answerFields ignores the flag and keeps the key.
        lines.back().inText = efficiency != 100;
    }
    // Where the lower slider stayed behind, the lower nomogram shows another
    // dish: the entry's D²·f is said to lie beyond it, and no range is read.
    const bool lowerBehind = d.set && !d.set->lowerReached;
    addText("D\u00b2\u00b7f", "d2_f_m2_GHz",
            e ? productText({e->diameter, e->diameter, e->frequency})
              : fourFigures(r.diameterSquaredTimesFrequency),
            "m\u00b2\u00b7GHz", lowerBehind ? ", beyond the lower slider" : "");
    // The range scale may well give a number here, but it belongs to the place where the slider
    // stayed, not to the entered dish.
    addQuantity(Quantity::Range, lowerBehind ? std::nullopt : r.farFieldRange);
    return lines;
}

std::string copiedText(const Described &d)
{
    std::string text;
    if (d.set) {
        const SetEntry &e = d.set->entry;
        text += "Set from: " + asking::nameInText(e.first, e.efficiency) + " " +
                asking::echoOf(e.first, e.firstValue) + " and " +
                asking::nameInText(e.second, e.efficiency) + " " +
                asking::echoOf(e.second, e.secondValue) + "\n";
    }
    // The remark goes with the number, so a reading beyond its scale shows the phrase alone.
    for (const ReadingLine &l : readingLines(d))
        if (l.inText)
            text +=
                l.name + ": " + (l.number ? *l.number + " " + l.unit + l.remark : Beyond) + "\n";
    return text;
}

std::string setAnswerSpoken(const Described &d)
{
    if (!d.set)
        return {};
    const SetEntry &e = d.set->entry;
    const auto typed = [&e](Quantity q) { return e.first == q || e.second == q; };
    std::vector<std::string> found;
    const auto say = [&found](const std::string &name, const ReadingLine &line) {
        found.push_back(name + " " + (line.number ? *line.number + " " + line.unit : Beyond));
    };
    for (const ReadingLine &line : readingLines(d)) {
        const std::optional<Quantity> q = line.quantity;
        // Where the lower slider stayed behind, no range is read.
        if (!q || typed(*q) || (*q == Quantity::Range && !d.set->lowerReached))
            continue;
        // The gain is named afresh because the line's own name went through upperFirst for the
        // copied text, while here it stands within a sentence.
        say(*q == Quantity::Gain ? asking::gainAt(e.efficiency) : infoOf(*q).name, line);
    }
    std::string text;
    for (std::size_t i = 0; i < found.size(); ++i)
        text += (i ? ", " : "") + found[i];
    text += ".";
    if (!d.set->lowerReached)
        text += " Lower slider beyond reach.";
    return text;
}

std::vector<AnswerField> answerFields(const Described &d)
{
    std::vector<AnswerField> fields;
    if (d.set) {
        fields.push_back({keyOf(Quantity::Efficiency), shortest(d.set->entry.efficiency)});
        fields.push_back({"lower_slider_reached", d.set->lowerReached ? "true" : "false"});
    }
    // The lines are a temporary that lives as long as the loop, so their strings can be moved out.
    for (ReadingLine &line : readingLines(d))
        fields.push_back({std::move(line.key), std::move(line.number)});
    return fields;
}

std::vector<std::string> answerKeys()
{
    // The keys do not depend on the dish: any Set lists them.
    const SetEntry entry{Quantity::Diameter,       1, Quantity::Frequency, 1, 1, 1,
                         asking::DefaultEfficiency};
    // The keys depend on whether there is a Set, not on its numbers, so a made-up one run through
    // answerFields keeps this list in step with the JSON.
    const Described any{
        readingsAt(StartUpValue, StartUpValue),
        TakenSet{entry, StartUpValue, StartUpValue, true, StartUpValue, StartUpValue}};
    std::vector<std::string> keys;
    for (const AnswerField &field : answerFields(any))
        keys.push_back(field.key);
    return keys;
}

std::string readingsJson(const Described &d)
{
    std::string json = "{\n";
    if (d.set) {
        const SetEntry &e = d.set->entry;
        json += "  \"set_from\": {\"" + std::string(infoOf(e.first).key) +
                "\": " + shortest(e.firstValue) + ", \"" + infoOf(e.second).key +
                "\": " + shortest(e.secondValue);
        // Efficiency bears on what was asked only when a gain was given; otherwise it appears just
        // among the answer's fields.
        if (e.first == Quantity::Gain || e.second == Quantity::Gain)
            json += ", \"" + keyOf(Quantity::Efficiency) + "\": " + shortest(e.efficiency);
        json += "},\n";
    }
    const std::vector<AnswerField> fields = answerFields(d);
    // Values go in without quotes, so true, false and the numbers keep their JSON types. The last
    // field gets no comma, which JSON would reject.
    for (std::size_t i = 0; i < fields.size(); ++i)
        json += "  \"" + fields[i].key + "\": " + fields[i].value.value_or("null") +
                (i + 1 < fields.size() ? ",\n" : "\n");
    return json + "}\n";
}

namespace
{
// Four significant figures with the trailing zeros and point dropped: a
// name says 2.4, not 2.400.
std::string shortNumber(double value)
{
    std::string text = significant(value, 4);
    // Without a point the zeros count: 1200 must stay 1200. With one, 2.400 becomes 2.4, and 12.00
    // becomes "12." and then loses its point.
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
