// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A quantity option's value as the entries it stands for: one value, a list
// "a,b,c", or a range "start:stop:step" with both ends included where the
// steps meet them. A unit may follow each value, or once the last value, for
// those written without one: "2400:2500:10MHz", "60cm,90cm,1.2m", "1,2,3ft".
// The steps are taken on the decimal texts, so that 0.1 steps land on 0.3
// and not beside it; each entry is then a text as a person would type it.

#include "nomogram/exactdecimal.h"
#include "nomogram/quantities.h"

#include <cstddef>
#include <string>
#include <vector>

namespace answers
{

// More entries than this, in one range or in every combination of the
// options swept, are refused before any is answered.
constexpr std::size_t MaxEntries = 1000000;

// "1,000,000": a count as a message writes it.
std::string withThousands(std::size_t count);

struct SweepRead;
SweepRead readSweep(const std::string &typed, asking::Quantity quantity);

class Sweep
{
public:
    std::size_t count() const;
    // The k-th entry's text, as typed: "2410MHz".
    std::string at(std::size_t k) const;

private:
    friend struct SweepMaker;
    std::vector<std::string> m_items; // a list's entries, or the one value
    // A range: start + k·step in the unit written.
    asking::Decimal m_start;
    asking::Decimal m_step;
    std::size_t m_rangeCount = 0;
    std::string m_unit;
};

struct SweepRead {
    Sweep sweep;
    std::string refusal; // why the value is not one, a list or a range
};

// Refuses a list item or a range's value that the one reader of typed values
// refuses (asking::readWritten), a step of zero or one that leads away from
// the stop, and a range of more than MaxEntries entries. Whether each
// entry lies on the scale is for the entry to say.
SweepRead readSweep(const std::string &typed, asking::Quantity quantity);

} // namespace answers
