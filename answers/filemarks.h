// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The decimal mark of a file's rows, as its author writes it: decided once
// for the file by the first cell of a quantity's column that shows one
// (asking::readMarks states the rule; the columns carried through are no
// evidence), from what has been read so far, the reader's sample of the
// rows to come included. A cell that still reads two ways ("1.500") is
// refused with both readings, and one that shows the other mark is refused
// naming the line that decided.

#include "answers/csvheader.h"
#include "answers/csvreader.h"
#include "nomogram/decimalevidence.h"

#include <string>

namespace answers
{

class FileMarks
{
public:
    explicit FileMarks(const FileHeader &header) : m_header(header) {}

    // Takes the evidence of a record's cells.
    void observe(const CsvRecord &record);

    struct Cell {
        std::string plain;   // the cell as the program writes a number: "1500.5 m"
        std::string problem; // why it cannot be read: it reads two ways, or
                             // shows the other mark
    };
    // A cell of a quantity's column read with the mark decided.
    Cell read(const std::string &cell);

    // What to say once on standard error, where the mark was taken: a
    // decimal comma, or a mark that decided a cell that reads two ways.
    std::string notice();

private:
    const FileHeader &m_header;
    asking::DecimalMark m_mark = asking::DecimalMark::Unknown;
    long m_line = 0;     // the line that decided it
    std::string m_shown; // and the cell that shows it
    bool m_needed = false;
    bool m_said = false;
};

} // namespace answers
