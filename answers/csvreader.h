// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Records of a CSV file read one at a time from a file descriptor, so that
// a file of any length is answered in constant memory and a pipe is
// answered as it is written. The file is read as spreadsheets write it:
// RFC 4180 with commas, or semicolons or tabs (LibreOffice and Excel in
// countries that write a decimal comma, and a copied range), the separator
// the one under which the header names quantities; records end with LF,
// CRLF or a lone CR (old Mac exports); a cell in double quotes may hold
// separators, line breaks (handed on as LF) and quotes doubled. Byte order
// marks before the first record are dropped, however the reads split them;
// the cells are handed on as UTF-8, from Windows-1252 where the file is not
// UTF-8 (answers/encoding.h).
//
// No record is held longer than MaxRecordBytes: a longer one is read past
// to the end of its line and given as a problem, so that no input, however
// long its lines, makes the reader grow. After the header the reader looks
// ahead at what the file already holds, up to MaxSampleBytes, never waiting
// for more: a sample of the rows to come, which tells the separator where
// the header leaves it open and the decimal mark the rows write.

#include "answers/encoding.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace answers
{

constexpr std::size_t MaxRecordBytes = 65536;
constexpr std::size_t MaxSampleBytes = 65536;

struct CsvRecord {
    std::vector<std::string> cells;
    long line = 0;       // where the record starts in the file, from 1
    std::string problem; // why it cannot be read, if it cannot
    std::string notice;  // a word to say once before it is answered
};

class CsvReader
{
public:
    // beforeWaiting runs each time the reader is about to wait for more of
    // the file: what was answered so far can be sent on first.
    CsvReader(int descriptor, std::function<void()> beforeWaiting)
        : m_descriptor(descriptor), m_beforeWaiting(std::move(beforeWaiting))
    {
    }
    // The records of bytes already read, with this separator, the first
    // starting at line.
    CsvReader(std::string bytes, char separator, long line);

    // The next record that is not an empty line; false at the end of the
    // file, where it cannot be read (then error() is its errno), and where
    // its first record shows it is no text (then notText() says why).
    bool next(CsvRecord &record);
    int error() const { return m_error; }
    const std::string &notText() const { return m_notText; }
    // ',', ';' or '\t', as the header line has it.
    char separator() const { return m_separator; }
    // The whole records after the header that the file held when the
    // header was read, up to MaxSampleBytes of them.
    const std::vector<CsvRecord> &sample() const { return m_sample; }

private:
    int get(); // a byte, or -1 at the end or on an error
    int peek();
    int fromFile();
    std::size_t readSome(char *into, std::size_t room);
    void readHeaderLine();
    void readSample();
    void readPast(CsvRecord &record, int last);
    bool nextRecord(CsvRecord &record);

    int m_descriptor;
    std::function<void()> m_beforeWaiting;
    std::vector<char> m_buffer = std::vector<char>(65536);
    std::size_t m_from = 0;
    std::size_t m_to = 0;
    // The header line, read ahead to find its separator, then read again.
    std::string m_ahead;
    std::size_t m_aheadFrom = 0;
    std::vector<CsvRecord> m_sample;
    FileEncoding m_encoding;
    bool m_started = false;
    bool m_ended = false;
    bool m_emptyLine = false;   // the last record read was an empty line
    bool m_afterReturn = false; // a CR ended the last line: an LF after it is its part
    int m_error = 0;
    std::string m_notText;
    char m_separator = ',';
    long m_line = 1;
};

} // namespace answers
