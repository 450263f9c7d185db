// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/control.h"

#include "toolkit/qt/announcing.h"
#include "toolkit/faults.h"
#include "toolkit/qt/widget.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace toolkit
{

// Ties a named control to its container and to the Qt widget that shows it. Construction only
// lists the control with the container; attach() must supply the widget before any method that
// touches it is called. Places are kept in twips, and placeWidget() works out the pixels afresh
// from them at the current zoom.
Control::Control(Container &container, std::string name)
    : m_container(container), m_name(std::move(name))
{
    container.m_controls.push_back(this);
}

Control::~Control()
{
    // The container must outlive its controls, since its list is changed here.
    std::vector<Control *> &siblings = m_container.m_controls;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
}

// Only the control's own widget matches; one nested inside it gives null.
const Control *controlBehind(const Container &container, const QWidget *widget)
{
    for (const Control *control : container.controls())
        if (asWidget(control->widget()) == widget)
            return control;
    return nullptr;
}

void Control::attach(WidgetHandle *widget, const TwipRect &place)
{
    m_widget = widget;
    QWidget *const w = asWidget(widget);
    m_place = place;
    m_left = float(place.left);
    w->setObjectName(QString::fromStdString(m_name));
    placeWidget();
}

void Control::placeWidget()
{
    // The left edge comes from m_left, not m_place, so setLeft() must update it first.
    const PixelRect at = controlPlace({m_left, m_place.top, m_place.width, m_place.height}, zoom());
    asWidget(m_widget)->setGeometry(at.left, at.top, at.width, at.height);
}

void Control::setLeft(float twips)
{
    // Comes before the comparison, so setting an unchanged value is performed too.
    faults::perform("Left", m_name);
    if (twips == m_left)
        return;
    m_left = twips;
    m_place.left = twips;
    placeWidget();
}

bool Control::Visible() const
{
    // isVisible() would also be false while the window itself is not shown.
    return !asWidget(m_widget)->isHidden();
}

bool Control::hasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    // isAncestorOf() is false for the widget itself, hence both tests.
    return focus && (focus == asWidget(m_widget) || asWidget(m_widget)->isAncestorOf(focus));
}

void Control::setVisible(bool visible)
{
    faults::perform("Visible", m_name);
    asWidget(m_widget)->setVisible(visible);
}

void Control::setAccessibleText(const std::string &name, const std::string &description)
{
    // Worded for a speech engine, as every text a screen reader is given.
    QWidget *const w = asWidget(m_widget);
    w->setAccessibleName(speakable(name));
    w->setAccessibleDescription(speakable(description));
}

} // namespace toolkit
