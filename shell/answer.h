// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The readings for two quantities given on the command line, answered
// without a window: the very text Copy readings puts on the clipboard once
// the same entry is set in the window, or the same readings as JSON.

#include "nomogram/quantities.h"

#include <array>
#include <string>

namespace Module1
{

struct AnswerAsked {
    std::array<std::string, QuantityCount> typed; // by Quantity, as given
    std::array<bool, QuantityCount> given{};
    bool json = false;
};

// Prints the answer on standard output (status 0), or one line on standard
// error naming the option and what it takes, or why the two quantities give
// no dish (status 2).
int answer(const AnswerAsked &asked);

} // namespace Module1
