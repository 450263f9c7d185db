// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Text a user typed, as the program reads and quotes it. It is data: never
// changed, read after trimming blanks at its ends (spaces, tabs and the
// no-break spaces a paste from a document brings), and quoted in a message
// as a short copy with control characters made visible.

#include <cstddef>
#include <string>

namespace asking
{

// Longer than any number with a unit anyone types, and short enough to quote.
constexpr int MaxTypedCharacters = 32;

std::string trimBlanks(const std::string &text);

// Characters, not bytes, of UTF-8 text; a byte that is no UTF-8 counts as one.
int characters(const std::string &text);

// Whether two names are the same but for the case of ASCII letters: how a
// typed unit or a file's column name is matched.
bool sameIgnoringCase(const std::string &a, const char *b);

// The length of the UTF-8 sequence that starts at text[i], 0 where none
// does (a stray or overlong byte, a surrogate, a code point past U+10FFFF).
std::size_t utf8LengthAt(const std::string &text, std::size_t i);

// The first count characters of the text, made safe to show: a control
// character (C0, DEL or C1, which a terminal would obey) or a byte that is
// no UTF-8 becomes U+FFFD.
std::string visiblePrefix(const std::string &text, int count);

// At most 16 characters of the text, the last an ellipsis when it is
// longer, made safe to show: how a message quotes what was typed.
std::string quoteOf(const std::string &text);

// A cell of a file written back beside its answer: no longer than the
// longest value the reader takes, the last character an ellipsis where it
// is cut, made safe to show.
std::string echoedCell(const std::string &text);

// A cell of a file written back whole, into a file that can hold it (CSV,
// JSON): line breaks and tabs kept, any other control character, or byte
// that is no UTF-8, made U+FFFD.
std::string wholeCell(const std::string &text);

} // namespace asking
