// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt/framearrival.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace toolkit
{

namespace
{
// Watches the window's own events: the frame's extents come in the same
// moment as the window manager maps the window, which the window hears of as
// its first exposure, before anything of it is drawn.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget *window, std::function<void()> framed)
        : QObject(window->windowHandle()), m_window(window), m_framed(std::move(framed))
    {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) &&
            m_window->frameGeometry() != m_window->geometry()) {
            // Gone before the call, which may resize the window.
            m_window->windowHandle()->removeEventFilter(this);
            deleteLater();
            m_framed();
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_framed;
};
} // namespace

void whenFramed(QWidget *window, std::function<void()> framed)
{
    if (window->windowHandle())
        new FrameWatch(window, std::move(framed));
}

} // namespace toolkit
