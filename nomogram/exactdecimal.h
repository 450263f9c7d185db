// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A number as a person writes it, kept in decimal: digits · 10^exponent.
// A typed value is converted to its base unit in this form, where moving the
// point and multiplying by 0.3048 are exact, and becomes a double once, so
// that the double is the one nearest the decimal and is written back as it.

#include <cstddef>
#include <optional>
#include <string>

namespace asking
{

struct Decimal {
    bool negative = false;
    std::string digits; // without leading zeros; empty for zero
    long exponent = 0;
};

// Reads the number at the start of the text: a sign, digits with at most one
// point among them, and an exponent (e or E, a sign, digits). Returns how
// many characters it takes, 0 where no number starts there.
std::size_t readDecimal(const std::string &text, Decimal &number);

Decimal operator*(const Decimal &a, const Decimal &b);
Decimal operator+(const Decimal &a, const Decimal &b);
Decimal operator-(const Decimal &a);
int compare(const Decimal &a, const Decimal &b); // -1, 0 or 1
Decimal decimalOf(unsigned long long whole);

// The number to at most so many significant figures (at least 1), rounded
// once, half away from zero: 9.59995 to four figures is 9.600.
Decimal roundedTo(const Decimal &number, int figures);

// The number written with a point where it has one, as a person writes it
// ("2410", "0.25", "-3"); past twenty places either way of the point, with
// an exponent, which readDecimal reads back ("1e-30").
std::string textOf(const Decimal &number);

// The double nearest the number; empty where it is beyond a double's range
// either way (too large, or too small to be told from zero). Zero is +0.
std::optional<double> nearestDouble(const Decimal &number);

} // namespace asking
