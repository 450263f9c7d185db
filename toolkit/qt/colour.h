// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's colours as Qt's, for the toolkit's own sources.

#include "toolkit/colour.h"

#include <QColor>

namespace toolkit
{

inline QColor toQColor(Colour c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

} // namespace toolkit
