// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The quantities the nomogram shows and can be asked from. What each is
// called, typed in and written as is described once, in
// nomogram/quantities.cpp; a scale's law names the quantity it measures.

namespace asking
{

// In the order the Set dialog lists them.
enum class Quantity { Diameter, Frequency, Gain, Beamwidth3dB, Beamwidth10dB, Range, Efficiency };
constexpr int QuantityCount = 7;

} // namespace asking
