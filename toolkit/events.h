// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Event handlers of the window have no error handler of their own: a failure
// in one ends the program with the toolkit's own report. A handler that runs
// because a procedure wrote a property (a slider's Value) is part of that
// procedure's statement instead, and its failure goes back to the writer.

#include "toolkit/runtimeerror.h"

#include <functional>

namespace toolkit
{

[[noreturn]] void endProgram(const RuntimeError &error);

// Runs a handler for an event that came from the user or the system; any
// exception it lets out, not only a RuntimeError, ends the program.
void runHandler(const std::function<void()> &handler);

} // namespace toolkit
