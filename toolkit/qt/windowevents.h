// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one watcher of a window's own events: an event filter on the window's
// QWindow, made with the window and watching from its first show. It sees
// an event of the window before the widget it is for does, and nothing of
// any other window or popup. Through it come the frame's arrival and Ctrl
// with the wheel.

#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>
#include <vector>

class QWidget;
class QWindow;

namespace toolkit
{

class WindowEvents : public QObject
{
public:
    // A child of the window, which it goes with.
    explicit WindowEvents(QWidget *window);

    // The watcher of the window a widget is in, or null where it has none.
    static WindowEvents *of(const QWidget *widget);

    // Watches the window's QWindow from now on: as the window shows, when
    // it has one.
    void watch();

    // Calls framed once, when the window manager has framed the shown
    // window: the frame's extents come in the same moment as the window
    // manager maps the window, which the window hears of as its first
    // exposure, before anything of it is drawn.
    void whenFramed(std::function<void()> framed);

    // Ctrl with the wheel turned anywhere in the window goes to take, with
    // its angle (120 a notch, away from the user positive), while owner
    // lives; a turn take answers true for goes on to no widget, so that a
    // slider under the pointer stays where it is.
    void onCtrlWheel(QObject *owner, std::function<bool(int angle)> take);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Wheel {
        QPointer<QObject> owner;
        std::function<bool(int)> take;
    };
    QWidget *m_window;
    QWindow *m_watched = nullptr;
    std::function<void()> m_framed;
    std::vector<Wheel> m_wheels;
};

// What the window manager's frame adds to the window's size: nothing until
// the shown window is framed, and nothing for a widget in no window.
QSize frameExtent(const QWidget *window);

} // namespace toolkit
