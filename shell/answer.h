// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The readings for quantities given on the command line or in a row of a
// file, answered without a window: the very readings Copy readings gives
// once the same entry is set in the window.

#include "nomogram/described.h"
#include "nomogram/quantities.h"

#include <array>
#include <optional>
#include <string>

namespace asking
{

struct AnswerAsked {
    std::array<std::string, QuantityCount> typed; // by Quantity, as given
    std::array<bool, QuantityCount> given{};
};

// How a refusal names a quantity: as the option that gave it
// ("--frequency"), or as the column of a file ("frequency").
enum class Naming { Option, Column };

// A quantity's name as a file's header writes it: its option without the
// dashes.
std::string columnOf(Quantity quantity);

// One entry answered: what the text of readings describes, or the line that
// refuses it, naming the quantity and what it takes, or why the quantities
// give no dish.
struct Reply {
    std::optional<Module1::Described> described;
    std::string refusal; // empty when described is there
};

Reply replyTo(const AnswerAsked &asked, Naming naming = Naming::Option);

// Exit statuses, as the manual page lists them.
constexpr int Answered = 0;
constexpr int NotRead = 1;
constexpr int Refused = 2;
constexpr int NotWritten = 3;

// Writes the text on standard output whole: Answered, or NotWritten after
// one line on standard error naming the reason.
int writeOut(const std::string &text);

// The line on standard error that names what the program could not do.
void complain(const std::string &what);

// Says on standard error that standard output took not all it was given,
// and why (an errno, 0 where none is known): NotWritten.
int notWritten(int reason);

} // namespace asking
