// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The colours the scales give explicitly; a mark drawn without a colour takes
// the strip's foreground, black.

#include "toolkit/colour.h"

namespace Module1
{

constexpr toolkit::Colour Red = toolkit::rgb(255, 0, 0);       // major divisions
constexpr toolkit::Colour Blue = toolkit::rgb(0, 0, 255);      // minor divisions
constexpr toolkit::Colour Magenta = toolkit::rgb(255, 0, 255); // fine divisions
constexpr toolkit::Colour Black = toolkit::rgb(0, 0, 0);       // given explicitly for the lambda

} // namespace Module1
