// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The zoom for what Qt lays out itself, the style's measures and what opens
// over the window: that of the window a widget is in, or for one in no window
// of the program's (a tooltip, a message box), of the window made last. With
// no window left it is actual size; the zoom is never kept beyond its window.

class QWidget;

namespace toolkit
{

double windowZoom(const QWidget *widget);

} // namespace toolkit
