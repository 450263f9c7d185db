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

// Hands out the Qt objects behind toolkit objects, mostly by passing a handle through asWidget,
// and finds the control behind a widget by searching down from the form.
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

namespace
{
// Tries this container's own controls first, then goes depth first into those that hold others;
// the first match ends the search.
const Control *controlWithin(const Container &container, const QWidget *widget)
{
    if (const Control *control = controlBehind(container, widget))
        return control;
    // PictureBox has Control and Container as separate bases, so only a dynamic_cast can cross
    // between them; a Label gives null and is passed over.
    for (const Control *control : container.controls())
        if (const auto *inner = dynamic_cast<const Container *>(control))
            if (const Control *found = controlWithin(*inner, widget))
                return found;
    return nullptr;
}
} // namespace

const Control *controlOf(const Form &form, const QWidget *widget)
{
    return controlWithin(form, widget);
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
    // The cast is unchecked and relies on HScrollBar's constructor attaching a QScrollBar.
    return static_cast<QScrollBar *>(asWidget(slider.widget()));
}

WidgetHandle *widgetHandle(QWidget *widget)
{
    return asHandle(widget);
}

} // namespace toolkit
