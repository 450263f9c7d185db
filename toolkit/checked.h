// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Value types that carry the program's arithmetic rules, so that procedures
// read like plain arithmetic and a bad value fails the statement that stores
// it: a double that refuses to hold NaN or infinity, a 16-bit signed integer
// that refuses to overflow, and a fixed table that refuses indices outside it.

#include "toolkit/runtimeerror.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace toolkit
{

// Passing a result on counts as storing it: the same check.
inline double checkedValue(double value)
{
    if (!std::isfinite(value))
        raise(ErrorNumber::FloatingPointFault);
    return value;
}

// Quotient that fails on a zero divisor instead of yielding infinity or NaN.
inline double divide(double dividend, double divisor)
{
    if (divisor == 0.0)
        raise(ErrorNumber::FloatingPointFault);
    return checkedValue(dividend / divisor);
}

class Double
{
public:
    Double() = default;
    Double(double value) : m_value(checkedValue(value)) {}
    Double &operator=(double value)
    {
        m_value = checkedValue(value);
        return *this;
    }
    operator double() const { return m_value; }

private:
    double m_value = 0.0;
};

class Int16
{
public:
    Int16() = default;
    Int16(long value) : m_value(narrow(value)) {}
    Int16 &operator=(long value)
    {
        m_value = narrow(value);
        return *this;
    }
    operator int() const { return m_value; }
    Int16 &operator+=(long step) { return *this = long(m_value) + step; }
    Int16 &operator++() { return *this += 1; }

    static std::int16_t narrow(long value)
    {
        if (value < INT16_MIN || value > INT16_MAX)
            raise(ErrorNumber::IntegerOverflow);
        return static_cast<std::int16_t>(value);
    }

private:
    std::int16_t m_value = 0;
};

// Integer products of 16-bit operands stay 16-bit.
inline Int16 operator*(Int16 a, Int16 b)
{
    return Int16(long(int(a)) * long(int(b)));
}

template <int Lowest, int Highest> class BoundedTable
{
public:
    Double &operator()(long index) { return m_entries[slot(index)]; }
    const Double &operator()(long index) const { return m_entries[slot(index)]; }

private:
    static std::size_t slot(long index)
    {
        if (index < Lowest || index > Highest)
            raise(ErrorNumber::SubscriptOutOfRange);
        return static_cast<std::size_t>(index - Lowest);
    }
    std::array<Double, Highest - Lowest + 1> m_entries{};
};

} // namespace toolkit
