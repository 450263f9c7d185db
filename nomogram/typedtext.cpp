// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/typedtext.h"

#include <cctype>

namespace asking
{

namespace
{
bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

int characters(const std::string &text)
{
    int count = 0;
    for (char c : text)
        count += isContinuationByte(c) ? 0 : 1;
    return count;
}

std::string trimBlanks(const std::string &text)
{
    static const char *const blanks[] = {" ", "\t", "\u00a0", "\u202f"};
    std::size_t first = 0;
    std::size_t last = text.size();
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const char *blank : blanks) {
            const std::string b(blank);
            if (last - first >= b.size() && text.compare(first, b.size(), b) == 0) {
                first += b.size();
                trimmed = true;
            }
            if (last - first >= b.size() && text.compare(last - b.size(), b.size(), b) == 0) {
                last -= b.size();
                trimmed = true;
            }
        }
    }
    return text.substr(first, last - first);
}

bool sameIgnoringCase(const std::string &a, const char *b)
{
    const std::string other(b);
    if (a.size() != other.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(other[i]);
        if (x != y && !(x < 0x80 && y < 0x80 && std::tolower(x) == std::tolower(y)))
            return false;
    }
    return true;
}

std::string quoteOf(const std::string &text)
{
    constexpr int Shown = 15;
    std::string shown;
    int count = 0;
    for (char c : text) {
        if (!isContinuationByte(c) && ++count > Shown) {
            shown += "\u2026";
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7f ? std::string("\ufffd") : std::string(1, c);
    }
    return shown;
}

} // namespace asking
