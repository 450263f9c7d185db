// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The readings as numbers on the Nomogram page: the value under the pointer
// over each strip, a slider's readings by its thumb and to a screen reader,
// and the page's commands Copy readings (Ctrl+C) and Set diameter and
// frequency... (Ctrl+G).

namespace Module1
{

class Tovrin;

void addReadouts(Tovrin &w);

} // namespace Module1
