// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/commandbutton.h"

#include "toolkit/events.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/colour.h"
#include "toolkit/qt/widget.h"
#include "toolkit/twips.h"

#include <QKeyEvent>
#include <QPushButton>

namespace toolkit
{

namespace
{
// A button the keyboard presses with Return and Enter as well as Space:
// outside a dialog Qt's takes Space alone, and a person who tabbed to it
// presses Return.
class PressedButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            animateClick();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};
} // namespace

CommandButton::CommandButton(Container &parent, std::string name, const TwipRect &place,
                             const std::string &caption, Colour face)
    : Control(parent, std::move(name))
{
    auto *button = new PressedButton(asWidget(parent.clientArea()));
    button->setText(QString::fromStdString(caption));
    button->setFont(zoomedFont(*this));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, toQColor(face));
    button->setPalette(palette);
    button->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button, &QPushButton::clicked, button, [this] { runHandler(m_click); });
    attach(asHandle(button), place);
}

void CommandButton::followZoom()
{
    asWidget(widget())->setFont(zoomedFont(*this));
    placeWidget();
}

} // namespace toolkit
