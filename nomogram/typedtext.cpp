// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/typedtext.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace asking
{

// Steps from character to character by the length utf8LengthAt finds, and by one byte where it
// finds none, so the loop moves on even over broken text. shownPrefix steps the same way, so a
// count taken here fits what is shown.
int characters(const std::string &text)
{
    // A byte that is no UTF-8 counts as one, as it is shown as one.
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const std::size_t length = utf8LengthAt(text, i);
        i += length == 0 ? 1 : length;
    }
    return count;
}

std::string trimBlanks(const std::string &text)
{
    // The no-break spaces take two and three bytes in UTF-8, so blanks are compared as strings,
    // not byte by byte.
    static constexpr std::string_view blanks[] = {" ", "\t", "\u00a0", "\u202f"};
    const std::string_view whole(text);
    std::size_t first = 0;
    std::size_t last = text.size();
    // Goes round until a pass takes nothing, since blanks may be mixed. Before "\t 5", the first
    // pass takes the tab, the second the space and the third ends the loop. Text of blanks alone
    // comes out empty.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view blank : blanks) {
            if (last - first >= blank.size() && whole.substr(first, blank.size()) == blank) {
                first += blank.size();
                trimmed = true;
            }
            // The length is tested again because the front may just have taken the last blank: for
            // " " nothing is left here, and last must not pass below first.
            if (last - first >= blank.size() &&
                whole.substr(last - blank.size(), blank.size()) == blank) {
                last -= blank.size();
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
        // Only ASCII bytes are folded, any other must match exactly, so a locale cannot alter part
        // of a UTF-8 sequence.
        if (x != y && !(x < 0x80 && y < 0x80 && std::tolower(x) == std::tolower(y)))
            return false;
    }
    return true;
}

std::size_t utf8LengthAt(const std::string &text, std::size_t i)
{
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // A sequence cut off by the end of the text counts as none, which also keeps the reads below
    // inside the text.
    if (length == 0 || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) > 0x9F) ||
        (lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) > 0x8F))
        return 0;
    return length;
}

namespace
{
// The first count characters of the text, control characters made U+FFFD
// but for those kept.
std::string shownPrefix(const std::string &text, int count, const char *kept)
{
    std::string shown;
    int taken = 0;
    for (std::size_t i = 0; i < text.size() && taken < count; ++taken) {
        const std::size_t length = utf8LengthAt(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        // U+0080 to U+009F are C2 80 to C2 9F.
        const bool control =
            lead < 0x20 || lead == 0x7F ||
            (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0);
        // strchr also finds the zero that ends kept, so a NUL is tested by itself; otherwise it
        // would pass as a kept character.
        if (length == 0 || (control && (text[i] == 0 || !std::strchr(kept, text[i]))))
            shown += "\ufffd";
        else
            shown.append(text, i, length);
        i += length == 0 ? 1 : length;
    }
    return shown;
}
} // namespace

std::string visiblePrefix(const std::string &text, int count)
{
    return shownPrefix(text, count, "");
}

std::string wholeCell(const std::string &text)
{
    return shownPrefix(text, characters(text), "\n\t");
}

std::string quoteOf(const std::string &text)
{
    constexpr int Shown = 15;
    // Text of 15 characters is quoted whole, while one of 16 is cut to 15 and the ellipsis.
    if (characters(text) <= Shown)
        return visiblePrefix(text, Shown);
    return visiblePrefix(text, Shown) + "\u2026";
}

std::string echoedCell(const std::string &text)
{
    // Most cells are short and printable ASCII: as they are.
    if (text.size() <= std::size_t(MaxTypedCharacters) &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        return text;
    // Text of more than 32 bytes may still have at most 32 characters, so they are counted before
    // any cut. With 33 characters, 31 and the ellipsis remain.
    if (characters(text) <= MaxTypedCharacters)
        return visiblePrefix(text, MaxTypedCharacters);
    return visiblePrefix(text, MaxTypedCharacters - 1) + "\u2026";
}

} // namespace asking
