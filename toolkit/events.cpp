// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/events.h"

#include "toolkit/complaint.h"

#include <cstdlib>
#include <new>
#include <string>

namespace toolkit
{

void endProgram(const RuntimeError &error)
{
    complain("run-time error " + std::to_string(error.number));
    std::_Exit(EXIT_FAILURE);
}

void runHandler(const std::function<void()> &handler)
{
    if (!handler)
        return;
    // Nothing may cross Qt's event loop, which is not built to carry an
    // exception; whatever a handler throws ends the program with its report.
    try {
        handler();
    } catch (const RuntimeError &error) {
        endProgram(error);
    } catch (const std::bad_alloc &) {
        endProgram(RuntimeError{int(ErrorNumber::OutOfMemory)});
    } catch (...) {
        endProgram(RuntimeError{int(ErrorNumber::InternalError)});
    }
}

} // namespace toolkit
