// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Records of a CSV file read one at a time from a file descriptor, so that
// a file of any length is answered in constant memory and a pipe is
// answered as it is written. The file is read as spreadsheets write it:
// RFC 4180 with commas, or semicolons or tabs (LibreOffice and Excel in
// countries that write a decimal comma, and a copied range), the separator
// found from the header line; records end with CRLF or LF; a cell in double
// quotes may hold separators, line breaks and quotes doubled. Byte order
// marks before the first record are dropped, however the reads split them.
//
// No record is held longer than MaxRecordBytes: a longer one is read past
// to the end of its line and given as a problem, so that no input, however
// long its lines, makes the reader grow.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace answers
{

constexpr std::size_t MaxRecordBytes = 65536;

struct CsvRecord {
    std::vector<std::string> cells;
    long line = 0;       // where the record starts in the file, from 1
    std::string problem; // why it cannot be read, if it cannot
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

    // The next record that is not an empty line; false at the end of the
    // file, where it cannot be read (then error() is its errno), and where
    // its first record shows it is no text (then notText() says why).
    bool next(CsvRecord &record);
    int error() const { return m_error; }
    const std::string &notText() const { return m_notText; }
    // ',', ';' or '\t', as the header line has it.
    char separator() const { return m_separator; }

private:
    int get(); // a byte, or -1 at the end or on an error
    int peek();
    int fromFile();
    void readHeaderLine();
    void readPast(CsvRecord &record, int last);

    int m_descriptor;
    std::function<void()> m_beforeWaiting;
    std::vector<char> m_buffer = std::vector<char>(65536);
    std::size_t m_from = 0;
    std::size_t m_to = 0;
    // The header line, read ahead to find its separator, then read again.
    std::string m_ahead;
    std::size_t m_aheadFrom = 0;
    bool m_started = false;
    bool m_ended = false;
    int m_error = 0;
    std::string m_notText;
    char m_separator = ',';
    long m_line = 1;
};

} // namespace answers
