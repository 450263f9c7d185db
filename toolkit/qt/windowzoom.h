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

// While one lives, what is made is made as at actual size: every window's
// zoom reads 100 % and the text over the windows is at 100 %, as Qt lays out
// a dialog for good when it is made. The zoom is as before once it goes.
class MadeAtActualSize
{
public:
    MadeAtActualSize();
    ~MadeAtActualSize();
    MadeAtActualSize(const MadeAtActualSize &) = delete;
    MadeAtActualSize &operator=(const MadeAtActualSize &) = delete;
};

} // namespace toolkit
