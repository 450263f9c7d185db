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

namespace answers
{

struct AnswerAsked {
    std::array<std::string, asking::QuantityCount> typed; // by Quantity, as given
    std::array<bool, asking::QuantityCount> given{};
    std::array<asking::ReadingRules, asking::QuantityCount> rules{}; // how each is read
};

// How a refusal names a quantity: as the option that gave it
// ("--frequency"), or as the column of a file ("frequency").
enum class Naming { Option, Column };

// One entry answered: what the text of readings describes, or the line that
// refuses it, naming the quantity and what it takes, or why the quantities
// give no dish.
struct Reply {
    std::optional<Module1::Described> described;
    std::string refusal; // empty when described is there
};

Reply replyTo(const AnswerAsked &asked, Naming naming = Naming::Option);

} // namespace answers
