// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Many answers in one run: every combination of the values swept on the
// command line, or every row of a CSV file, answered in order and written as
// they come (shell/answerwriter.h). An entry that fails is reported and the
// others are still answered.

#include "nomogram/quantities.h"
#include "answers/answerwriter.h"

#include <string>
#include <utility>
#include <vector>

namespace answers
{

// The quantity options in the order given, each with its value as typed
// (one value, a list or a range: shell/sweep.h). Every combination is
// answered, the first option's values changing slowest. A value that is no
// list or range is refused in one line naming its option, before anything
// is answered.
using GivenQuantities = std::vector<std::pair<asking::Quantity, std::string>>;
int answerSweeps(const GivenQuantities &given, AnswerFormat format);

// The rows of the CSV file at path ("-" for standard input), its header
// naming the quantities as the options do without their dashes. A header
// that names something else, or a quantity twice, is refused before
// anything is answered; a row with too few or too many cells, or refused by
// the solver, gets its error and the next rows are still answered. NotRead,
// with the reason, where the file cannot be read.
int answerFile(const std::string &path, AnswerFormat format);

} // namespace answers
