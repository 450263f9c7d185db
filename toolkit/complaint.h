// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program says on standard error: one line, its name first, as
// Unix tools write theirs ("dravicon: cannot read 'links.csv': ..."), so
// that a script's log says who spoke.

#include <string>

namespace toolkit
{

// The line, ending in a line break.
std::string complaintLine(const std::string &what);

// Writes the line on standard error.
void complain(const std::string &what);

} // namespace toolkit
