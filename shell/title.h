// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Module1
{

// The application's title, which every message box carries.
constexpr char ApplicationTitle[] = "Tovrin 2.2";

} // namespace Module1
