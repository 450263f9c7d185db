// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/commandbutton.h"

#include "toolkit/events.h"
#include "toolkit/fonts.h"
#include "toolkit/qtcolour.h"
#include "toolkit/twips.h"

#include <QPushButton>

namespace toolkit
{

// The widget is created as a child of the container's client area, so Qt ties its lifetime to that
// parent.
CommandButton::CommandButton(Container &parent, std::string name, const TwipRect &place,
                             const std::string &caption, Colour face)
    : Control(parent, std::move(name)), m_button(new QPushButton(parent.clientArea()))
{
    m_button->setText(QString::fromStdString(caption));
    m_button->setFont(zoomedFont(*this));
    QPalette palette = m_button->palette();
    palette.setColor(QPalette::Button, toQColor(face));
    m_button->setPalette(palette);
    m_button->setFocusPolicy(Qt::StrongFocus);
    // m_click is read at each press, so onClick may set or replace the handler after construction.
    // Until one is set, a press does nothing, because runHandler returns on an empty function.
    QObject::connect(m_button, &QPushButton::clicked, m_button, [this] { runHandler(m_click); });
    attach(m_button, place);
}

void CommandButton::followZoom()
{
    m_button->setFont(zoomedFont(*this));
    placeWidget();
}

} // namespace toolkit
