// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt/access.h"

#include "toolkit/commandbutton.h"
#include "toolkit/form.h"
#include "toolkit/hscrollbar.h"
#include "toolkit/picturebox.h"
#include "toolkit/qt/widget.h"
#include "toolkit/qt/retainedview.h"

#include <QPushButton>
#include <QScrollBar>

namespace toolkit
{

QWidget *qtWidget(const Control &control)
{
    return asWidget(control.widget());
}

QWidget *qtWidget(const Form &form)
{
    return asWidget(form.widget());
}

QWidget *qtClientArea(const Container &container)
{
    return asWidget(container.clientArea());
}

const Control *controlOf(const QWidget *widget)
{
    return controlBehind(widget);
}

RetainedView *qtView(const PictureBox &box)
{
    return retainedView(box);
}

QPushButton *qtButton(const CommandButton &button)
{
    return static_cast<QPushButton *>(asWidget(button.widget()));
}

QScrollBar *qtScrollBar(const HScrollBar &slider)
{
    return static_cast<QScrollBar *>(asWidget(slider.widget()));
}

WidgetHandle *widgetHandle(QWidget *widget)
{
    return asHandle(widget);
}

} // namespace toolkit
