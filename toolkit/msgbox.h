// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace toolkit
{

// Shows text in a modal box with OK and Cancel, titled with the application's
// title, without an icon, and waits for either button. The answer is not used.
void MsgBox(const std::string &text);

// The title every message box carries.
void setApplicationTitle(const std::string &title);

} // namespace toolkit
