// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Working the Nomogram page's commands as the user does: a key pressed in
// the window with the focus on one of its widgets, a modal dialog answered
// once it shows, and whether anything was drawn again meanwhile.

#include <QApplication>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace testsupport
{

// How many scales were drawn and strips rasterised so far.
long drawn();

// Presses key in the window, made active again (a closed dialog can stay
// the active window offscreen), with the focus on focus: by default the
// upper slider, the page's own first widget.
void pressOnPage(const QKeySequence &key, QWidget *focus = nullptr);

// Runs act while a modal dialog of type T is awaited; answer is handed the
// dialog once it shows. False when none showed within 10 s, which is then
// closed.
template <typename T>
bool whileDialog(const std::function<void()> &act, const std::function<void(T *)> &answer)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        seen = true;
        answer(dialog);
    });
    poll.start();
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    deadline.start(10000);
    act();
    return seen;
}

} // namespace testsupport
