// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/exactdecimal.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace asking
{

namespace
{
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An exponent past any double's is held at this size, so that a typed
// 1e999999999999 cannot overflow the sum of two exponents.
constexpr long ExponentBound = 100000;

Decimal normalised(Decimal number)
{
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return Decimal{};
    number.digits.erase(0, first);
    const std::size_t last = number.digits.find_last_not_of('0');
    number.exponent += long(number.digits.size() - last - 1);
    number.digits.erase(last + 1);
    return number;
}
} // namespace

std::size_t readDecimal(const std::string &text, Decimal &number)
{
    Decimal read;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        read.negative = text[i++] == '-';
    bool anyDigit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            read.digits += text[i];
            anyDigit = true;
            if (point)
                --read.exponent;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;
    // An exponent only where digits follow the e: "2e" is 2 and a unit "e".
    std::size_t j = i;
    if (j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
        ++j;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            negativeExponent = text[j++] == '-';
        long exponent = 0;
        const std::size_t digitsFrom = j;
        for (; j < text.size() && isDigit(text[j]); ++j)
            exponent = std::min(ExponentBound, exponent * 10 + (text[j] - '0'));
        if (j > digitsFrom) {
            read.exponent += negativeExponent ? -exponent : exponent;
            i = j;
        }
    }
    number = normalised(read);
    number.negative = read.negative && !number.digits.empty();
    return i;
}

Decimal operator*(const Decimal &a, const Decimal &b)
{
    if (a.digits.empty() || b.digits.empty())
        return Decimal{};
    // Schoolbook, least significant digit first.
    std::vector<int> product(a.digits.size() + b.digits.size(), 0);
    for (std::size_t i = 0; i < a.digits.size(); ++i)
        for (std::size_t j = 0; j < b.digits.size(); ++j)
            product[i + j] += (a.digits[a.digits.size() - 1 - i] - '0') *
                              (b.digits[b.digits.size() - 1 - j] - '0');
    for (std::size_t k = 0; k + 1 < product.size(); ++k) {
        product[k + 1] += product[k] / 10;
        product[k] %= 10;
    }
    Decimal result;
    for (auto k = product.size(); k-- > 0;)
        result.digits += char('0' + product[k]);
    result.exponent = a.exponent + b.exponent;
    result.negative = a.negative != b.negative;
    return normalised(result);
}

std::optional<double> nearestDouble(const Decimal &number)
{
    if (number.digits.empty())
        return 0.0;
    const std::string text =
        (number.negative ? "-" : "") + number.digits + "e" + std::to_string(number.exponent);
    double value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace asking
