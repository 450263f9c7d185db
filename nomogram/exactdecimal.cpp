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

// Gives each value one form, which comparing and testing for zero rely on: no zeros at either end
// of the digits, and zero as no digits at all. Digits 00120 with exponent -1 become 12 with
// exponent 0.
Decimal normalised(Decimal number)
{
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return Decimal{};
    number.digits.erase(0, first);
    const std::size_t last = number.digits.find_last_not_of('0');
    // Each zero cut from the end is a factor of ten, so it goes into the exponent; a zero cut from
    // the front changes nothing.
    number.exponent += long(number.digits.size() - last - 1);
    number.digits.erase(last + 1);
    return number;
}
} // namespace

// Returns how many characters the number takes, or 0 with number left untouched where no digit is
// found. "-1.50e2 m" collects the digits 150 with exponent -2 + 2 = 0, is stored as -15 with
// exponent 1, and returns 7.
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
            // The point itself is not stored; each digit after it lowers the exponent by one
            // instead. A second point ends the number, so "1.2.3" reads as 1.2.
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
        // Capping at every digit, not once at the end, keeps the intermediate product small
        // however many digits are typed.
        for (; j < text.size() && isDigit(text[j]); ++j)
            exponent = std::min(ExponentBound, exponent * 10 + (text[j] - '0'));
        if (j > digitsFrom) {
            read.exponent += negativeExponent ? -exponent : exponent;
            i = j;
        }
    }
    number = normalised(read);
    // "-0" reads as plain zero, since compare looks at the signs first and would put a negative
    // zero below zero.
    number.negative = read.negative && !number.digits.empty();
    return i;
}

Decimal operator*(const Decimal &a, const Decimal &b)
{
    if (a.digits.empty() || b.digits.empty())
        return Decimal{};
    // Schoolbook, least significant digit first.
    std::vector<int> product(a.digits.size() + b.digits.size(), 0);
    // Columns are summed without carrying: 12 times 15 gives 10, 7, 1, 0 from the lowest place up,
    // which the carrying below turns into 0, 8, 1, 0, that is 180.
    for (std::size_t i = 0; i < a.digits.size(); ++i)
        for (std::size_t j = 0; j < b.digits.size(); ++j)
            product[i + j] += (a.digits[a.digits.size() - 1 - i] - '0') *
                              (b.digits[b.digits.size() - 1 - j] - '0');
    // The top place needs no carry of its own, as a product never has more digits than its two
    // factors together.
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

namespace
{
// The digits of a number of the given sign aligned to 10^exponent, least
// significant first; exponent at most the number's own.
std::vector<int> alignedDigits(const Decimal &number, long exponent)
{
    // The gap between the exponents becomes low zeros: 12 with exponent 1, aligned to -1, gives 0,
    // 0, 2, 1. A larger exponent than the number's own would wrap round in the unsigned size.
    std::vector<int> digits(std::size_t(number.exponent - exponent), 0);
    for (auto k = number.digits.size(); k-- > 0;)
        digits.push_back(number.digits[k] - '0');
    return digits;
}

// |a| against |b|.
int compareMagnitude(const Decimal &a, const Decimal &b)
{
    if (a.digits.empty() || b.digits.empty())
        return int(!a.digits.empty()) - int(!b.digits.empty());
    // The place of the leading digit decides first.
    const long leadA = a.exponent + long(a.digits.size());
    const long leadB = b.exponent + long(b.digits.size());
    if (leadA != leadB)
        return leadA < leadB ? -1 : 1;
    // With the leading digits in the same place, text order is numeric order, even at different
    // lengths: 12 with exponent 1 is below 123 with exponent 0. Equal values compare equal only
    // because neither has trailing zeros.
    const int byDigits = a.digits.compare(b.digits);
    return byDigits < 0 ? -1 : byDigits > 0 ? 1 : 0;
}
} // namespace

Decimal operator-(const Decimal &a)
{
    Decimal negated = a;
    negated.negative = !a.negative && !a.digits.empty();
    return negated;
}

Decimal operator+(const Decimal &a, const Decimal &b)
{
    if (a.digits.empty())
        return b;
    if (b.digits.empty())
        return a;
    const long exponent = std::min(a.exponent, b.exponent);
    // The larger magnitude keeps its sign; the smaller is added or taken off.
    const bool aLarger = compareMagnitude(a, b) >= 0;
    const Decimal &large = aLarger ? a : b;
    const Decimal &small = aLarger ? b : a;
    std::vector<int> sum = alignedDigits(large, exponent);
    const std::vector<int> other = alignedDigits(small, exponent);
    const int sign = large.negative == small.negative ? 1 : -1;
    // Room for a last carry, as in 99 + 1.
    sum.push_back(0);
    // The larger magnitude reaches at least as high a place, so other is never longer than sum.
    for (std::size_t k = 0; k < other.size(); ++k)
        sum[k] += sign * other[k];
    // A place holds -10 to 19 once its neighbour's carry is in, so one step of ten is enough. For
    // 100 - 1 the places -1, 0, 1, 0 become 9, 9, 0, 0. Taking the smaller from the larger leaves
    // no borrow at the top.
    for (std::size_t k = 0; k + 1 < sum.size(); ++k) {
        if (sum[k] < 0) {
            sum[k] += 10;
            --sum[k + 1];
        } else if (sum[k] > 9) {
            sum[k] -= 10;
            ++sum[k + 1];
        }
    }
    Decimal result;
    for (auto k = sum.size(); k-- > 0;)
        result.digits += char('0' + sum[k]);
    result.exponent = exponent;
    result.negative = large.negative;
    result = normalised(result);
    // Equal magnitudes of opposite sign cancel to zero, which must not keep the minus.
    result.negative = large.negative && !result.digits.empty();
    return result;
}

int compare(const Decimal &a, const Decimal &b)
{
    if (a.negative != b.negative)
        return a.negative ? -1 : 1;
    const int magnitude = compareMagnitude(a, b);
    // Among negative numbers the larger magnitude is the lesser: -5 comes before -3.
    return a.negative ? -magnitude : magnitude;
}

Decimal decimalOf(unsigned long long whole)
{
    Decimal number;
    readDecimal(std::to_string(whole), number);
    return number;
}

Decimal roundedTo(const Decimal &number, int figures)
{
    const std::size_t kept = std::size_t(std::max(figures, 1));
    if (number.digits.size() <= kept)
        return number;
    Decimal rounded = number;
    rounded.exponent += long(number.digits.size() - kept);
    rounded.digits.erase(kept);
    if (number.digits[kept] >= '5') {
        // Carry from the last digit kept; all nines become a one before them.
        std::size_t k = kept;
        // 9996 to three figures keeps 999 with exponent 1; the nines turn to 000, a 1 goes in
        // front, and normalising leaves 1 with exponent 4, that is 10000.
        while (k > 0 && rounded.digits[k - 1] == '9')
            rounded.digits[--k] = '0';
        if (k == 0)
            rounded.digits.insert(0, 1, '1');
        else
            ++rounded.digits[k - 1];
    }
    return normalised(rounded);
}

std::string textOf(const Decimal &number)
{
    if (number.digits.empty())
        return "0";
    const std::string sign = number.negative ? "-" : "";
    const long places = long(number.digits.size());
    // Very large or small numbers would need long rows of zeros, so the digits are written as a
    // whole number with the exponent as it is: 15 with exponent 21 is "15e21", not "1.5e22".
    if (number.exponent > 20 || number.exponent + places < -20)
        return sign + number.digits + "e" + std::to_string(number.exponent);
    if (number.exponent >= 0)
        return sign + number.digits + std::string(std::size_t(number.exponent), '0');
    const long whole = places + number.exponent; // digits before the point
    if (whole > 0)
        return sign + number.digits.substr(0, std::size_t(whole)) + "." +
               number.digits.substr(std::size_t(whole));
    // Here whole is zero or negative and counts the zeros after the point: 5 with exponent -3 has
    // whole -2 and gives "0.005".
    return sign + "0." + std::string(std::size_t(-whole), '0') + number.digits;
}

std::optional<double> nearestDouble(const Decimal &number)
{
    // Zero has no digits to put before the e, so it cannot go through the parser.
    if (number.digits.empty())
        return 0.0;
    const std::string text =
        (number.negative ? "-" : "") + number.digits + "e" + std::to_string(number.exponent);
    double value = 0;
    // from_chars rounds to the nearest double and ignores the locale, so a decimal comma in force
    // cannot disturb the reading. A number too large for a double comes back as an error and gives
    // no value.
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace asking
