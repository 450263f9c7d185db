// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/csvreader.h"

#include "answers/csvheader.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace answers
{

namespace
{
const std::string ByteOrderMark = "\xEF\xBB\xBF";

// What files that are no text begin with, and what they are.
struct Signature {
    std::string start;
    const char *what;
};
const Signature Signatures[] = {
    // Every zip archive, an .xlsx or .ods among them.
    {std::string("PK\x03\x04", 4), "it is a zip archive, as .xlsx and .ods spreadsheets are"},
    {"%PDF-", "it is a PDF document"},
    {"\x89PNG", "it is a PNG image"},
    {"\xFF\xD8\xFF", "it is a JPEG image"},
    {"GIF8", "it is a GIF image"},
    {std::string("II*\0", 4), "it is a TIFF image"},
    {std::string("MM\0*", 4), "it is a TIFF image"},
    {"\xD0\xCF\x11\xE0", "it is an Office document of before 2007, an .xls workbook perhaps"},
    {"\x7F"
     "ELF",
     "it is a program"},
    {"\x1F\x8B", "it is compressed with gzip"},
    {"\xFF\xFE", "it is UTF-16 text, as Excel's \"Unicode Text\" saves it"},
    {"\xFE\xFF", "it is UTF-16 text"},
};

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

// The records of the bytes read with this separator, the first the header.
std::vector<CsvRecord> recordsOf(const std::string &bytes, char separator, long line)
{
    CsvReader reader(bytes, separator, line);
    std::vector<CsvRecord> records;
    CsvRecord record;
    while (reader.next(record))
        records.push_back(std::move(record));
    return records;
}

// The separator under which the header names the most quantities; of
// those that tie, the one under which the most rows of the sample have as
// many cells as the header; then the one the header uses most.
char separatorMeant(const std::string &bytes, long line)
{
    const char candidates[] = {',', ';', '\t'};
    int bestNames = -1;
    std::size_t bestRows = 0;
    char best = separatorOf(bytes.substr(0, bytes.find_first_of("\r\n")));
    std::vector<char> tied;
    for (const char separator : candidates) {
        const std::vector<CsvRecord> records = recordsOf(bytes, separator, line);
        if (records.empty())
            return best;
        const int names = quantitiesNamed(records.front());
        if (names > bestNames)
            tied.clear();
        if (names >= bestNames)
            tied.push_back(separator);
        bestNames = std::max(bestNames, names);
    }
    // A header that names nothing is refused whatever its separator.
    if (tied.size() == 1 || bestNames == 0)
        return bestNames == 0 ? best : tied.front();
    bool anyRows = false;
    char byRows = best;
    for (const char separator : tied) {
        const std::vector<CsvRecord> records = recordsOf(bytes, separator, line);
        std::size_t rows = 0;
        // A separator the header does not hold splits nothing.
        if (records.front().cells.size() < 2)
            continue;
        for (std::size_t i = 1; i < records.size(); ++i)
            rows += records[i].cells.size() == records.front().cells.size();
        // The separator the header uses most keeps a tie.
        if (rows > bestRows || (rows == bestRows && rows > 0 && separator == best)) {
            bestRows = rows;
            byRows = separator;
            anyRows = true;
        }
    }
    return anyRows ? byRows : best;
}
} // namespace

CsvReader::CsvReader(std::string bytes, char separator, long line)
    : m_descriptor(-1), m_beforeWaiting([] {}), m_buffer(), m_ahead(std::move(bytes)),
      m_started(true), m_ended(true), m_separator(separator), m_line(line)
{
}

// Up to room bytes from the file, read again when a signal cuts the read
// short; none once the file has ended or failed, which is noted.
std::size_t CsvReader::readSome(char *into, std::size_t room)
{
    for (;;) {
        const ssize_t got = ::read(m_descriptor, into, room);
        if (got > 0)
            return std::size_t(got);
        if (got < 0 && errno == EINTR)
            continue;
        m_ended = true;
        m_error = got < 0 ? errno : 0;
        return 0;
    }
}

int CsvReader::fromFile()
{
    while (m_from == m_to && !m_ended) {
        m_beforeWaiting();
        m_from = 0;
        m_to = readSome(m_buffer.data(), m_buffer.size());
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
// it (a quoted cell may hold line breaks), or MaxRecordBytes of it; then
// the sample after it, and finds the separator. Its bytes are then read
// again as the first records. Byte order marks at the start are dropped,
// and a file that starts as no text does, or holds a NUL byte, is no text.
void CsvReader::readHeaderLine()
{
    m_started = true;
    std::string ahead;
    bool quoted = false;
    int c;
    int before = -1;
    while (ahead.size() <= MaxRecordBytes && (c = get()) >= 0) {
        ahead += char(c);
        if (ahead == ByteOrderMark) {
            ahead.clear();
            continue;
        }
        for (const Signature &signature : Signatures)
            if (ahead == signature.start) {
                m_notText = signature.what;
                return;
            }
        if (c == 0) {
            m_notText = "it holds NUL bytes, which no text does (a spreadsheet's own format, or "
                        "UTF-16)";
            return;
        }
        quoted = quoted != (c == '"');
        const int last = before;
        before = c;
        if (quoted || (c != '\n' && c != '\r'))
            continue;
        // Empty lines before the header are counted, not kept.
        if (ahead.find_first_not_of("\r\n") != std::string::npos)
            break;
        m_line += !(c == '\n' && last == '\r');
        ahead.clear();
    }
    m_ahead = std::move(ahead);
    m_aheadFrom = 0;
    readSample();
    m_separator = separatorMeant(m_ahead, m_line);
    m_sample = recordsOf(m_ahead, m_separator, m_line);
    if (!m_sample.empty())
        m_sample.erase(m_sample.begin());
    // A record the sample cuts short is no evidence of anything.
    const bool whole =
        m_ended || (!m_ahead.empty() && (m_ahead.back() == '\n' || m_ahead.back() == '\r'));
    if (!m_sample.empty() &&
        (!whole || m_sample.back().problem.find("not closed") != std::string::npos))
        m_sample.pop_back();
}

// What the file already holds after the header, up to MaxSampleBytes,
// taken into the bytes read ahead without waiting for more.
void CsvReader::readSample()
{
    const std::size_t header = m_ahead.size();
    m_ahead.append(m_buffer.data() + m_from, m_to - m_from);
    m_from = m_to;
    while (!m_ended && m_ahead.size() - header < MaxSampleBytes) {
        pollfd ready{m_descriptor, POLLIN, 0};
        if (::poll(&ready, 1, 0) != 1)
            break;
        const std::size_t room = MaxSampleBytes - (m_ahead.size() - header);
        std::string more(room, '\0');
        m_ahead.append(more, 0, readSome(more.data(), room));
    }
}

// The rest of a record too long to hold, to the end of its line, whatever
// the quotes say: a line break in a quoted cell no longer tells.
void CsvReader::readPast(CsvRecord &record, int last)
{
    record.cells.assign(1, std::string());
    record.problem = "the record is longer than " + std::to_string(MaxRecordBytes / 1024) +
                     " KiB; it is left unread";
    while (last >= 0 && last != '\n' && last != '\r')
        last = get();
    m_line += last == '\n' || last == '\r';
    m_afterReturn = last == '\r';
}

bool CsvReader::next(CsvRecord &record)
{
    if (!m_started) {
        readHeaderLine();
        if (!m_notText.empty())
            return false;
    }
    for (;;) {
        if (!nextRecord(record))
            return false;
        if (!m_emptyLine)
            return true;
    }
}

bool CsvReader::nextRecord(CsvRecord &record)
{
    record = CsvRecord{};
    if (m_afterReturn) {
        m_afterReturn = false;
        if (peek() == '\n')
            get();
    }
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
        if (++bytes > MaxRecordBytes && (quoted || (c != '\n' && c != '\r'))) {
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
            } else if (c == '\r' || c == '\n') {
                // A line break in a cell, however the file ends its lines.
                if (c == '\r' && peek() == '\n')
                    get();
                ++m_line;
                record.cells.back() += '\n';
            } else {
                record.cells.back() += char(c);
            }
        } else if (c == m_separator) {
            record.cells.emplace_back();
            wasQuoted = afterQuote = false;
        } else if (c == '\n' || c == '\r') {
            ++m_line;
            // An LF after the CR belongs to this line; it is read with the
            // next record, so that a lone CR does not wait for more input.
            m_afterReturn = c == '\r';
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
    if (!tooLong)
        m_encoding.take(record.cells, record.line, record.problem, record.notice);
    m_emptyLine =
        record.cells.size() == 1 && record.cells[0].empty() && !wasQuoted && record.problem.empty();
    return true;
}

} // namespace answers
