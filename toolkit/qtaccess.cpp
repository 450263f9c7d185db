// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qtaccess.h"

#include "toolkit/commandbutton.h"
#include "toolkit/form.h"
#include "toolkit/hscrollbar.h"
#include "toolkit/picturebox.h"
#include "toolkit/qtwidget.h"
#include "toolkit/retainedview.h"

#include <QPushButton>
#include <QScrollBar>

namespace toolkit
{

// Crosses between the toolkit's handles and Qt's widgets: an object's handle is cast to the widget
// it stands for, and widgetHandle goes the other way.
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

RetainedView *qtView(const PictureBox &box)
{
    // A picture box's client area is its retained view.
    return static_cast<RetainedView *>(asWidget(box.clientArea()));
}

QPushButton *qtButton(const CommandButton &button)
{
    // The cast is static, with no check at run time: the button's widget must really be a
    // QPushButton, or using the result as one is undefined.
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
