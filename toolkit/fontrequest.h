// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace toolkit
{

// A font as the window's layout names it; the toolkit's default user-interface
// font unless told otherwise.
struct FontRequest {
    std::string family = "MS Sans Serif";
    double points = 8.25;
    bool italic = false;
    bool bold = false;
};

} // namespace toolkit
