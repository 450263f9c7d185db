// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qtaccess.h"

#include "toolkit/commandbutton.h"
#include "toolkit/form.h"
#include "toolkit/hscrollbar.h"
#include "toolkit/picturebox.h"

#include <QPushButton>
#include <QScrollBar>

namespace toolkit
{

QWidget *qtWidget(const Control &control)
{
    return control.widget();
}

QWidget *qtWidget(const Form &form)
{
    return form.widget();
}

QWidget *qtClientArea(const Container &container)
{
    return container.clientArea();
}

const Control *controlOf(const QWidget *widget)
{
    return Control::of(widget);
}

RetainedView *qtView(const PictureBox &box)
{
    return box.view();
}

QPushButton *qtButton(const CommandButton &button)
{
    return static_cast<QPushButton *>(button.widget());
}

QScrollBar *qtScrollBar(const HScrollBar &slider)
{
    return static_cast<QScrollBar *>(slider.widget());
}

} // namespace toolkit
