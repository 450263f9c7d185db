// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/csvreader.h"

#include <cerrno>
#include <unistd.h>

namespace answers
{

namespace
{
const std::string ByteOrderMark = "\xEF\xBB\xBF";
// What every zip archive, an .xlsx or .ods among them, begins with.
const std::string ZipStart = std::string("PK\x03\x04", 4);

// The separator the header line uses most outside quotes: a comma where
// it uses none, or as many of one as of another.
char separatorOf(const std::string &line)
{
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (char c : line) {
        quoted = quoted != (c == '"');
        if (quoted)
            continue;
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
    }
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}
} // namespace

int CsvReader::fromFile()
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
    }
    return m_from < m_to ? static_cast<unsigned char>(m_buffer[m_from]) : -1;
}

int CsvReader::peek()
{
    if (m_aheadFrom < m_ahead.size())
        return static_cast<unsigned char>(m_ahead[m_aheadFrom]);
    return fromFile();
}

int CsvReader::get()
{
    if (m_aheadFrom < m_ahead.size())
        return static_cast<unsigned char>(m_ahead[m_aheadFrom++]);
    const int c = fromFile();
    if (c >= 0)
        ++m_from;
    return c;
}

// Reads ahead to the end of the header, the first line with anything on
// it (a quoted cell may hold line breaks), or MaxRecordBytes of it, and
// finds its separator; its bytes are then read again as the first records.
// Byte order marks at the start are dropped, and a file that starts as a
// zip archive or holds a NUL byte is no text.
void CsvReader::readHeaderLine()
{
    m_started = true;
    std::string ahead;
    bool quoted = false;
    int c;
    while (ahead.size() <= MaxRecordBytes && (c = get()) >= 0) {
        ahead += char(c);
        if (ahead == ByteOrderMark) {
            ahead.clear();
            continue;
        }
        if (c == 0) {
            m_notText = "it holds NUL bytes, which no text does (a spreadsheet's own format, or "
                        "UTF-16)";
            return;
        }
        if (ahead == ZipStart) {
            m_notText = "it is a zip archive, as .xlsx and .ods spreadsheets are";
            return;
        }
        quoted = quoted != (c == '"');
        if (quoted || c != '\n')
            continue;
        // Empty lines before the header are counted, not kept.
        if (ahead.find_first_not_of("\r\n") != std::string::npos)
            break;
        ++m_line;
        ahead.clear();
    }
    m_separator = separatorOf(ahead);
    m_ahead = std::move(ahead);
    m_aheadFrom = 0;
}

// The rest of a record too long to hold, to the end of its line, whatever
// the quotes say: a line break in a quoted cell no longer tells.
void CsvReader::readPast(CsvRecord &record, int last)
{
    record.cells.assign(1, std::string());
    record.problem = "the record is longer than " + std::to_string(MaxRecordBytes / 1024) +
                     " KiB; it is left unread";
    while (last >= 0 && last != '\n')
        last = get();
    m_line += last == '\n';
}

bool CsvReader::next(CsvRecord &record)
{
    if (!m_started) {
        readHeaderLine();
        if (!m_notText.empty())
            return false;
    }
    for (;;) {
        record = CsvRecord{};
        record.line = m_line;
        record.cells.emplace_back();
        if (peek() < 0)
            return false;
        bool quoted = false;     // inside a quoted cell
        bool wasQuoted = false;  // the cell began with a quote
        bool afterQuote = false; // and its closing quote has been read
        std::size_t bytes = 0;
        bool tooLong = false;
        int c;
        while ((c = get()) >= 0) {
            if (++bytes > MaxRecordBytes && (quoted || c != '\n')) {
                readPast(record, c);
                tooLong = true;
                break;
            }
            if (c == 0 && record.problem.empty())
                record.problem = "a NUL byte, which no text holds";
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
            } else if (c == m_separator) {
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
        if (quoted && !tooLong)
            record.problem = "a quoted cell is not closed before the end of the file";
        if (m_error)
            return false;
        const bool emptyLine = record.cells.size() == 1 && record.cells[0].empty() && !wasQuoted &&
                               record.problem.empty();
        if (!emptyLine)
            return true;
    }
}

} // namespace answers
