// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests share: starting the program as the real start-up does,
// answering and recording the message boxes it shows, and reading the pixels
// of what the window shows.

#include "shell/title.h"
#include "shell/tovrin.h"
#include "toolkit/application.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <vector>

namespace testsupport
{

// Watches for the modal message box while it is alive, records each box's
// title and text, and presses OK (or Cancel) to close it; a box without
// that button is closed unanswered.
class MessageBoxes : public QObject
{
public:
    enum class Answer { Ok, Cancel };
    explicit MessageBoxes(Answer answer = Answer::Ok);

    QStringList texts;
    QStringList titles;
    QStringList buttons; // the buttons each box offered, joined by '|'
    bool hadIcon = false;

private:
    void poll();
    QTimer m_timer;
    Answer m_answer;
};

// Runs the program's start-up afresh, the window made at a zoom step as by
// --zoom; a previous window is unloaded first.
Module1::Tovrin &startProgram(int zoomPercent = 100);

// Makes a window the active one at once, as a click on it would, where the
// platform gives no window the keyboard by itself (offscreen, or a Weston
// with no seat).
void makeActive(QWidget *window);

// The eight strips of the scales, A to H.
std::vector<toolkit::PictureBox *> strips(Module1::Tovrin &w);

// The window as shown, at its device pixel ratio.
QImage grabWindow();
// One control's widget as shown.
QImage grab(const toolkit::Control &control);

// The retained image of a strip, at the device pixel ratio it was drawn at.
const QImage &stripImage(const toolkit::PictureBox &box);

// Whether an image shows nothing but the strips' light green background.
bool blank(const QImage &image);

// Where drawn stands pixel for pixel in shown, in device pixels: the first
// offset, row by row, up to reach each way (reach < 0: every offset where it
// fits). Sampled compares every third row and seventh column only. None when
// shown does not hold it.
enum class Compare { Every, Sampled };
std::optional<QPoint> findImage(const QImage &shown, const QImage &drawn, Compare compare,
                                int reach = -1);

// Where a strip's retained image stands in a grab of the strip's widget, in
// device pixels, found by its pixels; none when the widget does not show it.
std::optional<QPoint> imageInWidget(const toolkit::PictureBox &box);

inline QColor rgbOf(toolkit::Colour c)
{
    return QColor(toolkit::redOf(c), toolkit::greenOf(c), toolkit::blueOf(c));
}

} // namespace testsupport

// QTEST_MAIN, but the window goes before the application does.
namespace testsupport
{
// Qt 6.4's Wayland plugin now and then deadlocks while windows are torn down
// at exit (a race in its event thread, fixed in later Qt): on Wayland, once
// the tests have run and said so, the process ends with their status and
// without the teardown.
void endAtOnceOnWayland(int status);
} // namespace testsupport

#define DRAVICON_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        toolkit::Application application(argv[0], Module1::ApplicationTitle);                      \
        TestClass test;                                                                            \
        const int status = QTest::qExec(&test, argc, argv);                                        \
        testsupport::endAtOnceOnWayland(status);                                                   \
        if (Module1::Loaded())                                                                     \
            Module1::Unload();                                                                     \
        return status;                                                                             \
    }
