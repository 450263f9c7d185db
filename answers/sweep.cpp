// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/sweep.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace answers
{

using namespace asking;

// Makes the sweeps readSweep reads: the one way into a Sweep.
struct SweepMaker {
    static SweepRead one(const std::string &typed)
    {
        SweepRead read;
        read.sweep.m_items = {typed};
        return read;
    }

    static SweepRead list(const std::vector<WrittenValue> &parts)
    {
        SweepRead read;
        for (const WrittenValue &part : parts)
            read.sweep.m_items.push_back(part.numberText + part.unitText);
        return read;
    }

    static SweepRead range(const Decimal &start, const Decimal &step, std::size_t count,
                           const std::string &unit)
    {
        SweepRead read;
        read.sweep.m_start = start;
        read.sweep.m_step = step;
        read.sweep.m_rangeCount = count;
        read.sweep.m_unit = unit;
        return read;
    }

    static SweepRead refused(std::string refusal)
    {
        SweepRead read;
        read.refusal = std::move(refusal);
        return read;
    }
};

namespace
{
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

// Each part read as a single value is, or why the first that cannot be is
// not: "list item 2: \"abc\" is not a number". Parts written without a
// unit take the one written after the last.
std::optional<std::vector<WrittenValue>> readParts(const std::vector<std::string> &written,
                                                   Quantity quantity, const std::string &partName,
                                                   std::string &refusal)
{
    std::vector<WrittenValue> parts;
    for (std::size_t i = 0; i < written.size(); ++i) {
        std::string problem;
        std::optional<WrittenValue> part = readWritten(written[i], quantity, problem);
        if (!part) {
            refusal = partName + " " + std::to_string(i + 1) + ": " + problem;
            return std::nullopt;
        }
        parts.push_back(std::move(*part));
    }
    for (WrittenValue &part : parts) {
        if (part.unitText.empty()) {
            part.unitText = parts.back().unitText;
            part.unit = parts.back().unit;
        }
    }
    return parts;
}

bool beyond(const Decimal &value, const Decimal &stop, bool rising)
{
    const int order = compare(value, stop);
    return rising ? order > 0 : order < 0;
}

// How many entries from start to stop by step, both ends included where the
// steps meet them; more than MaxEntries where there are more.
std::size_t entriesOf(const Decimal &start, const Decimal &stop, const Decimal &step)
{
    const Decimal span = stop + -start;
    // A start at the stop is one entry, whatever the step.
    if (span.digits.empty())
        return 1;
    // The span and the step moved by one power of ten, the step's, so that
    // values past a double's range (1e400:2e400:1e399) still divide.
    Decimal spanScaled = span;
    Decimal stepScaled = step;
    const long shift = step.exponent + long(step.digits.size());
    spanScaled.exponent -= shift;
    stepScaled.exponent -= shift;
    const std::optional<double> spanValue = nearestDouble(spanScaled);
    const std::optional<double> stepValue = nearestDouble(stepScaled);
    // The doubles give the count to within one.
    const double steps =
        spanValue && stepValue ? std::floor(*spanValue / *stepValue) : double(HUGE_VAL);
    if (!(steps < double(MaxEntries) + 2))
        return MaxEntries + 1;
    // The estimate, made exact: the last step that does not pass the stop.
    std::size_t last = std::size_t(std::max(0.0, steps));
    const bool rising = !step.negative;
    while (last > 0 && beyond(start + decimalOf(last) * step, stop, rising))
        --last;
    while (!beyond(start + decimalOf(last + 1) * step, stop, rising))
        ++last;
    return last + 1;
}

SweepRead readRange(std::vector<WrittenValue> parts, Quantity quantity)
{
    if (parts.size() != 3)
        return SweepMaker::refused("a range is written start:stop:step, not with " +
                                   std::to_string(parts.size()) + " values");
    // Steps are taken in the unit written, or in the base unit where the
    // three are written in different ones.
    const bool oneUnit = parts[0].unit == parts[1].unit && parts[1].unit == parts[2].unit;
    if (!oneUnit) {
        for (WrittenValue &part : parts) {
            Decimal toBase;
            readDecimal(part.unit->toBase, toBase);
            part.number = part.number * toBase;
        }
    }
    const Decimal &start = parts[0].number;
    const Decimal &stop = parts[1].number;
    const Decimal &step = parts[2].number;
    if (step.digits.empty())
        return SweepMaker::refused("the range's step is zero");
    const Decimal span = stop + -start;
    if (!span.digits.empty() && span.negative != step.negative)
        return SweepMaker::refused(
            std::string("the range's step leads away from its stop: it must be ") +
            (span.negative ? "negative" : "positive"));
    const std::size_t count = entriesOf(start, stop, step);
    if (count > MaxEntries)
        return SweepMaker::refused("the range gives more than " + withThousands(MaxEntries) +
                                   " entries");
    return SweepMaker::range(start, step, count,
                             oneUnit ? parts[2].unitText : std::string(baseUnitOf(quantity)));
}
} // namespace

std::string withThousands(std::size_t count)
{
    std::string digits = std::to_string(count);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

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
    const bool list = typed.find(',') != std::string::npos;
    const bool range = typed.find(':') != std::string::npos;
    // One value is left as typed for the entry to read.
    if (!list && !range)
        return SweepMaker::one(typed);
    std::string refusal;
    std::optional<std::vector<WrittenValue>> parts =
        readParts(splitAt(typed, list ? ',' : ':'), quantity,
                  list ? "list item" : "the range's value", refusal);
    if (!parts)
        return SweepMaker::refused(refusal);
    return list ? SweepMaker::list(*parts) : readRange(std::move(*parts), quantity);
}

} // namespace answers
