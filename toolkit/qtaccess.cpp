// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qtaccess.h"

#include "toolkit/commandbutton.h"
#include "toolkit/hscrollbar.h"

#include <QPushButton>
#include <QScrollBar>

namespace toolkit
{

QPushButton *qtButton(const CommandButton &button)
{
    return static_cast<QPushButton *>(button.widget());
}

QScrollBar *qtScrollBar(const HScrollBar &slider)
{
    return static_cast<QScrollBar *>(slider.widget());
}

} // namespace toolkit
