// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Calls back once, when a window manager has put its frame round a shown
// window. Under X11 the frame is known only once the window manager has
// taken the window on, after it is shown: before that a window's frame
// geometry is its own. Where no window manager frames the window the call
// never comes, and nothing needs it.

#include <functional>

class QWidget;

namespace toolkit
{

void whenFramed(QWidget *window, std::function<void()> framed);

} // namespace toolkit
