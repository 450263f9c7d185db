#pragma once

// The colours the scales give explicitly; a mark drawn without a colour takes
// the strip's foreground, black.

#include "toolkit/colour.h"

namespace Module1
{

constexpr toolkit::Colour Red = 255;            // &H000000FF&, major divisions
constexpr toolkit::Colour Blue = 0x00FF0000;    // &H00FF0000&, minor divisions
constexpr toolkit::Colour Magenta = 0x00FF00FF; // &H00FF00FF&, fine divisions
constexpr toolkit::Colour Black = 0;            // given explicitly for the lambda

} // namespace Module1
