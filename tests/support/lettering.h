// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lettering a widget shows, found in a grab of it: what the zoom tests
// measure of labels, buttons and what opens over the window.

#include <QImage>
#include <QRect>

class QWidget;

namespace lettering
{

// The box of what shown holds far from its most common colour (or, black,
// of its near-black pixels alone), inside margin pixels of each edge.
QRect inkBox(const QImage &shown, int margin, bool black);

// A button's letters are black on a shaded face inside a bevel; a label is
// taken whole.
bool isButton(const QWidget *widget);
// The margin that leaves a button's bevel and shading out at zoom.
int bevelMargin(const QWidget *widget, double zoom);

} // namespace lettering
