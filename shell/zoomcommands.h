// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The page's zoom commands: Zoom In (Ctrl++, Ctrl+=, Ctrl+wheel away), Zoom
// Out (Ctrl+-, Ctrl+wheel towards) and Actual Size (Ctrl+0), step by step
// through the zoom steps, never past what the screen holds. The zoom is the
// window's alone: it is neither read from nor written anywhere.

#include "toolkit/readingaids.h"

#include <string>
#include <vector>

namespace toolkit
{
class Form;
}

namespace shell
{

std::vector<toolkit::PageCommand> zoomCommands(toolkit::Form &form);
// The zoom commands' keys, to be read out: "Zoom In, Ctrl++. ...".
std::string zoomKeys(toolkit::Form &form);

// The window at percent, one of the zoom steps, and the step said to a
// screen reader.
void zoomTo(toolkit::Form &form, int percent);

} // namespace shell
