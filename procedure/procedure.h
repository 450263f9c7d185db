// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How every procedure of Module1 meets a failure. A procedure arms its own
// handler and runs its body as numbered statements, each through this object.
// When a statement fails, the rest of it is abandoned; the handler shows
//     <head>  Error number is  <n>
// in the message box, clears the error and goes on with the next statement.
// Inside a loop that is the next statement of the same pass.
//
// A failure while the handler itself runs (the message box refused) leaves
// the procedure and reaches the statement of the caller that called it.
//
// The procedure names the text that keeps the last message (Module1's MSG);
// the convention itself knows nothing of the procedures that use it.

#include "toolkit/checked.h"
#include "toolkit/runtimeerror.h"

#include <string>
#include <utility>

namespace Module1
{

class Procedure
{
public:
    Procedure(const char *messageHead, std::string &message)
        : m_head(messageHead), m_message(message)
    {
    }
    Procedure(const Procedure &) = delete;
    Procedure &operator=(const Procedure &) = delete;

    template <class Statement> void operator()(Statement &&statement)
    {
        try {
            std::forward<Statement>(statement)();
        } catch (const toolkit::RuntimeError &error) {
            handle(error);
        }
    }

    // For counter = first To last [Step step], 16-bit counter. The loop head
    // and each step are statements of their own: a head that fails skips the
    // loop, a step that fails (the counter overflows) leaves it.
    template <class Body>
    void loop(toolkit::Int16 &counter, long first, long last, long step, Body &&body)
    {
        bool started = false;
        (*this)([&] {
            counter = first;
            started = true;
        });
        while (started && (step > 0 ? counter <= last : counter >= last)) {
            body();
            started = false;
            (*this)([&] {
                counter += step;
                started = true;
            });
        }
    }

    // For counter = first To last Step step, double counter; the end and the
    // step are taken once, when the loop starts.
    template <class Body>
    void loop(toolkit::Double &counter, double first, double last, double step, Body &&body)
    {
        bool started = false;
        (*this)([&] {
            counter = first;
            started = true;
        });
        while (started && (step > 0 ? counter <= last : counter >= last)) {
            body();
            started = false;
            (*this)([&] {
                counter = counter + step;
                started = true;
            });
        }
    }

private:
    void handle(const toolkit::RuntimeError &error);

    const char *m_head;
    std::string &m_message;
};

} // namespace Module1
