// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The readings for two quantities given on the command line, answered
// without a window: the very text Copy readings puts on the clipboard once
// the same entry is set in the window, or the same readings as JSON.

#include "nomogram/quantities.h"

#include <array>
#include <string>

namespace asking
{

struct AnswerAsked {
    std::array<std::string, QuantityCount> typed; // by Quantity, as given
    std::array<bool, QuantityCount> given{};
    bool json = false;
};

// One entry answered: the readings to print, or the line that refuses it,
// naming the option and what it takes, or why the two quantities give no
// dish.
struct Reply {
    std::string readings;
    std::string refusal; // empty when the readings are there
};

Reply replyTo(const AnswerAsked &asked);

// Exit statuses, as the manual page lists them.
constexpr int Answered = 0;
constexpr int Refused = 2;
constexpr int NotWritten = 3;

// Writes the text on standard output whole: Answered, or NotWritten after
// one line on standard error naming the reason.
int writeOut(const std::string &text);

// Prints the reply: the readings on standard output, or the refusal as one
// line on standard error (Refused).
int printReply(const Reply &reply);

} // namespace asking
