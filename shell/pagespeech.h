// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is given for the two picture pages: their words in
// reading order (shell/pagetexts.h), joined into sentences, with a hyphen
// between letters said as a space ("far field", "E mail"), as a speech
// engine would otherwise spell out "dash".

#include <string>

namespace pagespeech
{

std::string instructions();
std::string company();

} // namespace pagespeech
