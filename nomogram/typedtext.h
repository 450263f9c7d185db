// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Text a user typed, as the program reads and quotes it. It is data: never
// changed, read after trimming blanks at its ends (spaces, tabs and the
// no-break spaces a paste from a document brings), and quoted in a message
// as a short copy with control characters made visible.

#include <string>

namespace asking
{

// Longer than any number with a unit anyone types, and short enough to quote.
constexpr int MaxTypedCharacters = 32;

std::string trimBlanks(const std::string &text);

// Characters, not bytes, of UTF-8 text.
int characters(const std::string &text);

// Whether two names are the same but for the case of ASCII letters: how a
// typed unit or a file's column name is matched.
bool sameIgnoringCase(const std::string &a, const char *b);

// At most 16 characters of the text, the last an ellipsis when it is longer.
std::string quoteOf(const std::string &text);

} // namespace asking
