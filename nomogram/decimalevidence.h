// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a written number shows of its writer's decimal mark, the one rule
// for it. Spreadsheets write numbers in their language: 1.5 or 1,5, and
// 1500 grouped as 1,500, 1.500, 1 500 (also a no-break space, U+202F or
// U+2019). So:
//
// - a comma or a point followed by other than exactly three digits ("0,75",
//   "1.2", "1.5000") is the decimal mark, as is the one that comes last in
//   a number holding both ("1.234,5", "1,234.5"), or one that starts the
//   number (".5"), ends a first group of more than three digits ("1234.567")
//   or follows a lone 0 ("0,500"); the other mark then groups thousands;
// - the same mark twice or more ("1,234,567") groups thousands, so the
//   other is the decimal mark;
// - a blank groups thousands, and shows nothing of the mark;
// - "1.500" and "1,500" show nothing either: each reads as 1.5 or as 1500,
//   as the writer's other numbers decide.

#include <cstddef>
#include <string>

namespace asking
{

enum class DecimalMark { Unknown, Point, Comma };

// How a text with a number at its start reads where the writer's decimal
// mark is the one given (Unknown where nothing has shown it yet).
struct MarkedNumber {
    enum Kind {
        Plain,       // read: plain holds it
        TwoWays,     // "1.500" with the mark unknown: asDecimal or asGrouped
        Contradicts, // the number shows the other mark ("1,5" where the point is known)
    } kind = Plain;
    DecimalMark shows = DecimalMark::Unknown; // the mark the number shows by itself
    // The text with its number written as the program writes one: a point
    // for the decimal mark, no grouping, the rest (a unit) as it is; the
    // text unchanged where its start is no number the rule knows.
    std::string plain;
    std::string asDecimal; // for TwoWays: "1.5" and "1500"
    std::string asGrouped;
    std::string plainly; // for TwoWays, the decimal reading written so that it
                         // reads one way: "1,5" for "1.500"
};

MarkedNumber readMarks(const std::string &text, DecimalMark mark);

const char *markName(DecimalMark mark); // "decimal point", "decimal comma"

} // namespace asking
