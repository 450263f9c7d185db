// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/standardoutput.h"

#include "answers/status.h"
#include "toolkit/complaint.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace answers
{

void StandardOutput::put(const std::string &text)
{
    // The first failure is final, which also keeps its reason from being overwritten.
    if (m_failed)
        return;
    // Cleared so that a reason left by some earlier call is not taken for this one's; if it stays
    // 0, finish() says only that the write failed.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        m_failed = true;
        m_reason = errno;
    }
}

void StandardOutput::flush()
{
    if (m_failed)
        return;
    errno = 0;
    if (std::fflush(stdout) != 0) {
        m_failed = true;
        m_reason = errno;
    }
}

int StandardOutput::finish()
{
    // Must come before the test: text that fwrite only buffered may fail first here.
    flush();
    if (!m_failed)
        return Answered;
    toolkit::complain(std::string("cannot write to standard output: ") +
                      (m_reason ? std::strerror(m_reason) : "the write failed"));
    return NotWritten;
}

int writeOut(const std::string &text)
{
    StandardOutput out;
    out.put(text);
    return out.finish();
}

} // namespace answers
