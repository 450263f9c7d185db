// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qtaccess.h"

#include "toolkit/hscrollbar.h"

#include <QScrollBar>

namespace toolkit
{

QScrollBar *qtScrollBar(const HScrollBar &slider)
{
    return static_cast<QScrollBar *>(slider.widget());
}

} // namespace toolkit
