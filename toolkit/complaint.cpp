// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/complaint.h"

#include <cstdio>

namespace toolkit
{

std::string complaintLine(const std::string &what)
{
    return "dravicon: " + what + "\n";
}

void complain(const std::string &what)
{
    const std::string line = complaintLine(what);
    // Writing by length rather than as a format leaves percent signs in the message as they are.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace toolkit
