// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/events.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace toolkit
{

void endProgram(const RuntimeError &error)
{
    std::fprintf(stderr, "dravicon: run-time error %d\n", error.number);
    std::fflush(stderr);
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
