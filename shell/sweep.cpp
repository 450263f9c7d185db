// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/sweep.h"

#include "nomogram/typedtext.h"

#include <cmath>
#include <optional>

namespace asking
{

namespace
{
// One value of a list or a range: its number and the unit written after it.
struct Part {
    std::string number; // as written
    Decimal value;
    std::string unit; // as written, blanks trimmed; may be empty
};

std::vector<std::string> splitAt(const std::string &text, char separator)
{
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The part, or why it is not a value of the quantity.
std::optional<Part> readPart(const std::string &written, Quantity quantity, std::string &problem)
{
    Part part;
    const std::string text = trimBlanks(written);
    const std::size_t taken = readDecimal(text, part.value);
    if (taken == 0) {
        problem = "\"" + quoteOf(text) + "\" is not a value";
        return std::nullopt;
    }
    part.number = text.substr(0, taken);
    part.unit = trimBlanks(text.substr(taken));
    if (!unitNamed(quantity, part.unit)) {
        problem = "\"" + quoteOf(text) + "\" is not in " + unitList(quantity);
        return std::nullopt;
    }
    return part;
}

// Parts written without a unit take the one written after the last.
void unitFromTheLast(std::vector<Part> &parts)
{
    for (Part &part : parts)
        if (part.unit.empty())
            part.unit = parts.back().unit;
}

bool beyond(const Decimal &value, const Decimal &stop, bool rising)
{
    const int order = compare(value, stop);
    return rising ? order > 0 : order < 0;
}
} // namespace

std::size_t Sweep::count() const
{
    return m_items.empty() ? m_rangeCount : m_items.size();
}

std::string Sweep::at(std::size_t k) const
{
    if (!m_items.empty())
        return m_items[k];
    return textOf(m_start + decimalOf(k) * m_step) + m_unit;
}

SweepRead readSweep(const std::string &typed, Quantity quantity)
{
    SweepRead read;
    const bool list = typed.find(',') != std::string::npos;
    const bool range = typed.find(':') != std::string::npos;
    if (!list && !range) {
        // One value, left as typed for the entry to read.
        read.sweep.m_items = {typed};
        return read;
    }
    std::string problem;
    std::vector<Part> parts;
    const std::vector<std::string> written = splitAt(typed, list ? ',' : ':');
    for (std::size_t i = 0; i < written.size(); ++i) {
        const std::optional<Part> part = readPart(written[i], quantity, problem);
        if (!part) {
            read.refusal = (list ? "list item " : "the range's value ") + std::to_string(i + 1) +
                           ": " + problem;
            return read;
        }
        parts.push_back(*part);
    }
    unitFromTheLast(parts);
    if (list) {
        for (const Part &part : parts)
            read.sweep.m_items.push_back(part.number + part.unit);
        return read;
    }
    if (parts.size() != 3) {
        read.refusal = "a range is written start:stop:step, not with " +
                       std::to_string(parts.size()) + " values";
        return read;
    }
    // Steps are taken in the unit written, or in the base unit where the
    // three are written in different ones.
    const Unit *unit = unitNamed(quantity, parts[0].unit);
    bool oneUnit = true;
    for (const Part &part : parts)
        oneUnit = oneUnit && unitNamed(quantity, part.unit) == unit;
    if (!oneUnit) {
        for (Part &part : parts) {
            Decimal toBase;
            readDecimal(unitNamed(quantity, part.unit)->toBase, toBase);
            part.value = part.value * toBase;
        }
    }
    const Decimal &start = parts[0].value;
    const Decimal &stop = parts[1].value;
    const Decimal &step = parts[2].value;
    if (step.digits.empty()) {
        read.refusal = "the range's step is zero";
        return read;
    }
    const Decimal span = stop + -start;
    if (!span.digits.empty() && span.negative != step.negative) {
        read.refusal = std::string("the range's step leads away from its stop: it must be ") +
                       (span.negative ? "negative" : "positive");
        return read;
    }
    const std::string tooMany = "the range gives more than 1,000,000 entries";
    const std::optional<double> spanValue = nearestDouble(span);
    const std::optional<double> stepValue = nearestDouble(step);
    // A start at the stop is one entry, whatever the step; otherwise the
    // doubles give the count to within one.
    const double steps = span.digits.empty()      ? 0
                         : spanValue && stepValue ? std::floor(*spanValue / *stepValue)
                                                  : HUGE_VAL;
    if (!(steps < double(MaxRangeEntries) + 2)) {
        read.refusal = tooMany;
        return read;
    }
    // The estimate, made exact: the last step that does not pass the stop.
    std::size_t last = std::size_t(std::max(0.0, steps));
    const bool rising = !step.negative;
    while (last > 0 && beyond(start + decimalOf(last) * step, stop, rising))
        --last;
    while (!beyond(start + decimalOf(last + 1) * step, stop, rising))
        ++last;
    if (last + 1 > MaxRangeEntries) {
        read.refusal = tooMany;
        return read;
    }
    read.sweep.m_start = start;
    read.sweep.m_step = step;
    read.sweep.m_rangeCount = last + 1;
    read.sweep.m_unit = oneUnit ? parts[2].unit : infoOf(quantity).units.front().symbol;
    return read;
}

} // namespace asking
