// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The widget in a WidgetHandle of control.h, and the handle of a widget, for
// the toolkit's own sources: a handle is the widget's own address under a
// type the layers above cannot complete, so that they can pass it on but
// never reach Qt through it. Turning one into the other costs nothing.

#include "toolkit/control.h"

class QWidget;

namespace toolkit
{

class PictureBox;
class RetainedView;

inline QWidget *asWidget(WidgetHandle *handle)
{
    return static_cast<QWidget *>(static_cast<void *>(handle));
}

inline WidgetHandle *asHandle(QWidget *widget)
{
    return static_cast<WidgetHandle *>(static_cast<void *>(widget));
}

// The control of the container's own behind a widget, or null: how a
// picture of a page finds what stands on it.
const Control *controlBehind(const Container &container, const QWidget *widget);

// The retained drawing of a picture box: its client area.
RetainedView *retainedView(const PictureBox &box);

} // namespace toolkit
