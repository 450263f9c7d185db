// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What opens over the window, tooltips, message boxes, dialogs and the
// page's context menu, is laid out by Qt and not in twips: of it the zoom
// scales the text, in the fonts Qt gives each kind at 100 %, and the layouts
// grow around it.

namespace toolkit
{

// Their fonts at zoom, the window's; those open change at once.
void zoomPopupText(double zoom);

} // namespace toolkit
