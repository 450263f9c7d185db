// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/csvreader.h"

#include <cerrno>
#include <unistd.h>

namespace answers
{

int CsvReader::peek()
{
    while (m_from == m_to && !m_ended) {
        m_beforeWaiting();
        const ssize_t got = ::read(m_descriptor, m_buffer.data(), m_buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            m_ended = true;
            m_error = got < 0 ? errno : 0;
            break;
        }
        m_from = 0;
        m_to = std::size_t(got);
        if (!m_started) {
            m_started = true;
            // A byte order mark, as some editors write one, is no cell's
            // text. A read that splits it is too short to bother with here.
            if (m_to >= 3 && m_buffer[0] == '\xEF' && m_buffer[1] == '\xBB' &&
                m_buffer[2] == '\xBF')
                m_from = 3;
        }
    }
    return m_from < m_to ? static_cast<unsigned char>(m_buffer[m_from]) : -1;
}

int CsvReader::get()
{
    const int c = peek();
    if (c >= 0)
        ++m_from;
    return c;
}

bool CsvReader::next(CsvRecord &record)
{
    for (;;) {
        record = CsvRecord{};
        record.line = m_line;
        record.cells.emplace_back();
        if (peek() < 0)
            return false;
        bool quoted = false;     // inside a quoted cell
        bool wasQuoted = false;  // the cell began with a quote
        bool afterQuote = false; // and its closing quote has been read
        int c;
        while ((c = get()) >= 0) {
            if (quoted) {
                if (c == '"' && peek() == '"') {
                    get();
                    record.cells.back() += '"';
                } else if (c == '"') {
                    quoted = false;
                    afterQuote = true;
                } else {
                    m_line += c == '\n';
                    record.cells.back() += char(c);
                }
            } else if (c == ',') {
                record.cells.emplace_back();
                wasQuoted = afterQuote = false;
            } else if (c == '\n') {
                ++m_line;
                break;
            } else if (c == '\r' && peek() == '\n') {
                get();
                ++m_line;
                break;
            } else if (c == '"' && record.cells.back().empty() && !wasQuoted) {
                quoted = wasQuoted = true;
            } else {
                if ((afterQuote || c == '"') && record.problem.empty())
                    record.problem = afterQuote ? "text after a quoted cell's closing quote"
                                                : "a quote inside a cell that is not in quotes";
                record.cells.back() += char(c);
            }
        }
        if (quoted)
            record.problem = "a quoted cell is not closed before the end of the file";
        if (m_error)
            return false;
        const bool emptyLine = record.cells.size() == 1 && record.cells[0].empty() && !wasQuoted;
        if (!emptyLine)
            return true;
    }
}

} // namespace answers
