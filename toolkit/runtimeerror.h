// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The run-time error state of the program. A failing statement throws a
// RuntimeError carrying a positive number; a procedure's handler reads it from
// Err, reports it and clears it (see procedure/procedure.h).

namespace toolkit
{

// One number per kind of failure, so that a message names what went wrong.
enum class ErrorNumber : int {
    OperationRefused = 5,    // the toolkit refused an operation
    IntegerOverflow = 6,     // a 16-bit integer left -32768..32767
    OutOfMemory = 7,         // memory could not be had
    SubscriptOutOfRange = 9, // a table index outside its bounds
    FloatingPointFault = 11, // NaN, infinity or division by zero stored or passed on
    DateNotRecognised = 13,  // a date text that could not be read back as a date
    InternalError = 51,      // anything else thrown inside the program
};

struct RuntimeError {
    int number;
};

[[noreturn]] void raise(ErrorNumber number);

// The program's one error object: the number of the last error, 0 when clear.
class ErrObject
{
public:
    int Number() const { return m_number; }
    void setNumber(int number) { m_number = number; }
    void Clear() { m_number = 0; }

private:
    int m_number = 0;
};

ErrObject &Err();

} // namespace toolkit
