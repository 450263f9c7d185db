// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is given for the two picture pages: their words in
// reading order (shell/pagetexts.h), joined into sentences. The marks a
// speech engine would name ("Telephone: 555-0142") become words or pauses
// where the page is given them, as every control's accessible text does
// (toolkit::Control::setAccessibleText).

#include <string>

namespace pagespeech
{

std::string instructions();
std::string company();

} // namespace pagespeech
