// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Qt objects behind the toolkit's own, for the tests and benchmarks alone:
// they link Qt themselves and read the real widgets. The header is in a
// folder of its own (build/layers/toolkit-qtaccess/) on no path of the layers
// above the toolkit, whose interface names no Qt type.

class QPushButton;
class QScrollBar;

namespace toolkit
{

class CommandButton;
class HScrollBar;

QPushButton *qtButton(const CommandButton &button);
QScrollBar *qtScrollBar(const HScrollBar &slider);

} // namespace toolkit
