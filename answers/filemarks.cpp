// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/filemarks.h"

#include "nomogram/typedtext.h"

namespace answers
{

using namespace asking;

void FileMarks::observe(const CsvRecord &record)
{
    // The first mark found holds for good, and a record with a problem is no evidence.
    if (m_mark != DecimalMark::Unknown || !record.problem.empty())
        return;
    // A row may have fewer or more cells than the header, so both lengths bound the loop.
    for (std::size_t i = 0; i < m_header.columns.size() && i < record.cells.size(); ++i) {
        if (!m_header.columns[i].quantity)
            continue;
        const std::string cell = trimBlanks(record.cells[i]);
        // Read without a mark given, so that the cell speaks only for itself.
        const DecimalMark shows = readMarks(cell, DecimalMark::Unknown).shows;
        if (shows == DecimalMark::Unknown)
            continue;
        m_mark = shows;
        m_line = record.line;
        m_shown = cell;
        // The program writes a point: a comma is news.
        m_needed = m_needed || shows == DecimalMark::Comma;
        // The leftmost cell that shows a mark decides; others in the same row are not weighed
        // here, but read() refuses one that contradicts it.
        return;
    }
}

FileMarks::Cell FileMarks::read(const std::string &cell)
{
    const std::string text = trimBlanks(cell);
    // Until observe() has found a mark this is Unknown, and a cell such as "1.500" is refused as
    // reading two ways.
    const MarkedNumber read = readMarks(text, m_mark);
    const std::string quoted = "\"" + quoteOf(text) + "\"";
    switch (read.kind) {
    case MarkedNumber::TwoWays:
        return {text, quoted + " reads as " + read.asDecimal + " or as " + read.asGrouped +
                          ": write " + read.asGrouped + " or " + read.plainly};
    case MarkedNumber::Contradicts:
        return {text, quoted + " is written with a " + markName(read.shows) + ", but line " +
                          std::to_string(m_line) + " writes a " + markName(m_mark) + " (\"" +
                          quoteOf(m_shown) + "\")"};
    case MarkedNumber::Plain:
        break;
    }
    // A cell that read two ways without the mark needed it.
    if (readMarks(text, DecimalMark::Unknown).kind == MarkedNumber::TwoWays)
        m_needed = true;
    return {read.plain, {}};
}

std::string FileMarks::notice()
{
    // m_needed is set only once a mark is decided, so the line and cell named below are filled in
    // by then. Until it is set the answer is empty and m_said stays false, so a later call can
    // still give the notice.
    if (!m_needed || m_said)
        return {};
    m_said = true;
    return std::string("numbers read with a ") + markName(m_mark) + ", as line " +
           std::to_string(m_line) + " writes \"" + quoteOf(m_shown) + "\"";
}

} // namespace answers
