// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every operation the program asks of the toolkit passes through perform()
// first. It counts the operations and, when a test has installed a refusal,
// lets that test make any single operation fail as a refused one. Unused, it
// costs an increment and a test of an empty function.

#include <functional>
#include <string_view>

namespace toolkit::faults
{

struct Operation {
    long ordinal;             // 1 for the first operation since the last reset
    std::string_view name;    // "PSet", "Line", "Left", "MsgBox", ...
    std::string_view control; // "picPICC", "scrSCROLL", ... or empty
};

using Refusal = std::function<bool(const Operation &)>;

// Throws a refused-operation error when the installed refusal says so.
void perform(std::string_view name, std::string_view control = {});

void setRefusal(Refusal refusal);
void clearRefusal();
void resetCount();

} // namespace toolkit::faults
