// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/decimalevidence.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace asking
{

namespace
{
enum class Mark { Point, Comma, Blank };

// The number at the start of a text, cut into its runs of digits and the
// marks between them: "1.234,5 m" is 1 . 234 , 5 and then " m".
struct Scanned {
    std::string sign;
    std::vector<std::string> runs; // the first is empty where a mark starts the number
    std::vector<Mark> marks;       // marks[i] stands between runs[i] and runs[i + 1]
    std::string exponent;          // "e-3", or empty
    std::size_t length = 0;        // 0: no number starts the text
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string digitsAt(const std::string &text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return text.substr(at, end - at);
}

// The mark at text[at] and its length in bytes; 0 where there is none.
std::size_t markAt(const std::string &text, std::size_t at, Mark &mark)
{
    static constexpr std::string_view blanks[] = {" ", "\u00a0", "\u202f", "\u2019"};
    if (at >= text.size())
        return 0;
    if (text[at] == '.' || text[at] == ',') {
        mark = text[at] == '.' ? Mark::Point : Mark::Comma;
        return 1;
    }
    for (const std::string_view blank : blanks)
        if (std::string_view(text).substr(at, blank.size()) == blank) {
            mark = Mark::Blank;
            return blank.size();
        }
    return 0;
}

Scanned scan(const std::string &text)
{
    Scanned s;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        s.sign = text[at++];
    s.runs.push_back(digitsAt(text, at));
    at += s.runs[0].size();
    for (;;) {
        Mark mark = Mark::Blank;
        const std::size_t length = markAt(text, at, mark);
        if (length == 0)
            break;
        const std::string run = digitsAt(text, at + length);
        // A blank groups only three digits, and never starts a number:
        // "12 GHz" is 12 in GHz.
        if (run.empty() || (mark == Mark::Blank && (run.size() != 3 || s.runs.front().empty())))
            break;
        s.marks.push_back(mark);
        s.runs.push_back(run);
        at += length + run.size();
    }
    if (s.runs.front().empty() && s.marks.empty())
        return s;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t end = at + 1;
        if (end < text.size() && (text[end] == '+' || text[end] == '-'))
            ++end;
        const std::string digits = digitsAt(text, end);
        if (!digits.empty()) {
            s.exponent = text.substr(at, end + digits.size() - at);
            at = end + digits.size();
        }
    }
    s.length = at;
    return s;
}

DecimalMark asDecimalMark(Mark mark)
{
    return mark == Mark::Point ? DecimalMark::Point : DecimalMark::Comma;
}

// What the rule of the header says of a scanned number: the mark it shows,
// and which of its marks is the decimal one (-1: none); or that it reads
// two ways, or that it is no number the rule knows.
struct Classified {
    bool known = true;
    bool twoWays = false;
    DecimalMark shows = DecimalMark::Unknown;
    int decimal = -1;
};

// Whether the runs after the marks of this kind are groups of three, after
// a first group of one to three digits not starting with 0.
bool groupsOfThree(const Scanned &s, Mark kind)
{
    const std::string &first = s.runs.front();
    if (first.empty() || first.size() > 3 || first[0] == '0')
        return false;
    for (std::size_t i = 0; i < s.marks.size(); ++i)
        if (s.marks[i] == kind && s.runs[i + 1].size() != 3)
            return false;
    return true;
}

Classified classify(const Scanned &s)
{
    Classified c;
    std::vector<int> decimalMarks; // the points and commas, in order
    for (std::size_t i = 0; i < s.marks.size(); ++i)
        if (s.marks[i] != Mark::Blank)
            decimalMarks.push_back(int(i));
    if (decimalMarks.empty())
        return c;
    const int last = decimalMarks.back();
    const Mark kind = s.marks[std::size_t(last)];
    const auto ofKind = std::size_t(std::count(s.marks.begin(), s.marks.end(), kind));
    const Mark other = kind == Mark::Point ? Mark::Comma : Mark::Point;
    const bool hasOther = std::find(s.marks.begin(), s.marks.end(), other) != s.marks.end();
    const bool hasBlank = std::find(s.marks.begin(), s.marks.end(), Mark::Blank) != s.marks.end();
    if (s.runs.front().empty() || hasOther) {
        // ".5", or both marks: the last is the decimal one, the other groups.
        c.known = ofKind == 1 && (!hasOther || groupsOfThree(s, other));
        c.shows = asDecimalMark(kind);
        c.decimal = last;
    } else if (ofKind > 1) {
        c.known = groupsOfThree(s, kind);
        c.shows = asDecimalMark(other);
    } else if (s.runs[std::size_t(last) + 1].size() == 3 && groupsOfThree(s, kind) && !hasBlank &&
               s.exponent.empty()) {
        c.twoWays = true;
        c.decimal = last;
    } else {
        c.shows = asDecimalMark(kind);
        c.decimal = last;
    }
    return c;
}

// The number with a point at the decimal mark (none where decimal is -1)
// and no grouping.
std::string written(const Scanned &s, int decimal)
{
    std::string number = s.sign + s.runs.front();
    for (std::size_t i = 0; i < s.marks.size(); ++i)
        number += (int(i) == decimal ? "." : "") + s.runs[i + 1];
    return number + s.exponent;
}
} // namespace

const char *markName(DecimalMark mark)
{
    return mark == DecimalMark::Comma ? "decimal comma" : "decimal point";
}

MarkedNumber readMarks(const std::string &text, DecimalMark mark)
{
    MarkedNumber read;
    read.plain = text;
    const Scanned s = scan(text);
    const Classified c = classify(s);
    if (s.length == 0 || !c.known)
        return read;
    read.shows = c.shows;
    const std::string rest = text.substr(s.length);
    if (c.twoWays) {
        const DecimalMark written_ = asDecimalMark(s.marks[std::size_t(c.decimal)]);
        if (mark != DecimalMark::Unknown) {
            read.plain = written(s, mark == written_ ? c.decimal : -1) + rest;
            return read;
        }
        read.kind = MarkedNumber::TwoWays;
        read.asGrouped = written(s, -1);
        std::string decimal = written(s, c.decimal);
        decimal.erase(decimal.find_last_not_of('0') + 1);
        if (decimal.back() == '.')
            decimal.pop_back();
        read.asDecimal = decimal;
        // With the other mark, and never three figures after it.
        std::string plainly = decimal;
        const std::size_t point = plainly.find('.');
        if (point != std::string::npos) {
            plainly[point] = written_ == DecimalMark::Point ? ',' : '.';
            if (plainly.size() - point - 1 == 3)
                plainly += '0';
        }
        read.plainly = plainly;
        return read;
    }
    if (c.shows != DecimalMark::Unknown && mark != DecimalMark::Unknown && mark != c.shows) {
        read.kind = MarkedNumber::Contradicts;
        return read;
    }
    read.plain = written(s, c.decimal) + rest;
    return read;
}

} // namespace asking
