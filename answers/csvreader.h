// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Records of a CSV file (RFC 4180) read one at a time from a file
// descriptor, so that a file of any length is answered in constant memory
// and a pipe is answered as it is written. Cells are separated by commas and
// records by CRLF or LF; a cell in double quotes may hold commas, line breaks
// and quotes doubled. A UTF-8 byte order mark before the first record is
// dropped.

#include <functional>
#include <string>
#include <vector>

namespace answers
{

struct CsvRecord {
    std::vector<std::string> cells;
    long line = 0;       // where the record starts in the file, from 1
    std::string problem; // why its quoting cannot be read, if it cannot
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
    // file or where it cannot be read (then error() is its errno).
    bool next(CsvRecord &record);
    int error() const { return m_error; }

private:
    int get(); // a byte, or -1 at the end or on an error
    int peek();

    int m_descriptor;
    std::function<void()> m_beforeWaiting;
    std::vector<char> m_buffer = std::vector<char>(65536);
    std::size_t m_from = 0;
    std::size_t m_to = 0;
    bool m_started = false;
    bool m_ended = false;
    int m_error = 0;
    long m_line = 1;
};

} // namespace answers
