// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt/windowevents.h"

#include <QEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace toolkit
{

// Filters the events of a window's QWindow once watch() has found one; callbacks can be registered
// earlier but hear nothing until then. Each event first checks whether the stored frame callback
// is due, then, if it is a Ctrl wheel turn, is offered to the registered takers.
WindowEvents::WindowEvents(QWidget *window) : QObject(window), m_window(window) {}

WindowEvents *WindowEvents::of(const QWidget *widget)
{
    for (QObject *child : widget->window()->children())
        if (auto *events = dynamic_cast<WindowEvents *>(child))
            return events;
    return nullptr;
}

void WindowEvents::watch()
{
    QWindow *window = m_window->windowHandle();
    // Called before the native window exists, this does nothing and can be called again later.
    if (!window || window == m_watched)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    window->installEventFilter(this);
    m_watched = window;
}

void WindowEvents::whenFramed(std::function<void()> framed)
{
    m_framed = std::move(framed);
}

void WindowEvents::onCtrlWheel(QObject *owner, std::function<bool(int angle)> take)
{
    m_wheels.push_back({owner, std::move(take)});
}

bool WindowEvents::eventFilter(QObject *, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Until a frame is there both geometries are equal, so the callback stays stored for a later
    // event.
    if (m_framed && (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) &&
        m_window->frameGeometry() != m_window->geometry()) {
        // Forgotten before the call, which may resize the window.
        const std::function<void()> framed = std::move(m_framed);
        m_framed = nullptr;
        framed();
    }
    if (type != QEvent::Wheel)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    // Asked in order of registration until one answers true; entries whose owner is gone are
    // passed over.
    for (const Wheel &w : m_wheels) {
        if (w.owner && w.take(wheel->angleDelta().y())) {
            // Taken, so that it goes on to no widget at all.
            event->accept();
            return true;
        }
    }
    return false;
}

QSize frameExtent(const QWidget *window)
{
    // A window of 800 by 600 framed to 810 by 640 gives 10 by 40.
    return window ? window->frameGeometry().size() - window->size() : QSize(0, 0);
}

} // namespace toolkit
