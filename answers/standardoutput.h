// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Standard output, the one way the program's answers leave it. A write that
// fails (a closed pipe, a full disk) is remembered with its reason, nothing
// more is written after it, and the run ends saying so.

#include <string>

namespace answers
{

class StandardOutput
{
public:
    void put(const std::string &text);
    // Sends what is put so far on its way: only a flush tells whether it
    // all arrived.
    void flush();
    bool failed() const { return m_failed; }
    // Flushes, and gives Answered, or NotWritten after a line on standard
    // error naming the reason.
    int finish();

private:
    bool m_failed = false;
    int m_reason = 0; // the errno of the failed write
};

// Writes the text on standard output whole, as StandardOutput::finish ends.
int writeOut(const std::string &text);

} // namespace answers
