// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A colour is written rgb(red, green, blue) and held as one value with the
// blue, green and red bytes from high to low (0x00BBGGRR).

#include <cstdint>

namespace toolkit
{

using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue)
{
    return Colour(red) | Colour(green) << 8 | Colour(blue) << 16;
}
constexpr int redOf(Colour c)
{
    return int(c & 0xFF);
}
constexpr int greenOf(Colour c)
{
    return int(c >> 8 & 0xFF);
}
constexpr int blueOf(Colour c)
{
    return int(c >> 16 & 0xFF);
}

} // namespace toolkit
