// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/events.h"

#include <cstdio>
#include <cstdlib>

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
    try {
        handler();
    } catch (const RuntimeError &error) {
        endProgram(error);
    }
}

} // namespace toolkit
