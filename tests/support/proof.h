// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the fault sweep, the every-value test and the fuzzer share: the
// program's shared state as a fresh process has it, the law that places each
// sliding strip, and mouse input on the real scroll bars.

#include "shell/tovrin.h"

#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QStyle>

class QScrollBar;
class QWidget;

namespace proof
{

// Module1's shared variables as they are when the process starts, so that a
// start-up inside a test run sees no values left by an earlier one.
void freshModule1();

// A sliding strip's Left = value / divisor - offset, handed on in single
// precision.
struct Law {
    const char *strip;
    bool upper; // moved by scrSCROLL, else by scrSCROLL2
    double divisor;
    double offset;

    float left(int value) const { return float(double(value) / divisor - offset); }
    toolkit::PictureBox &box(Module1::Tovrin &w) const;
    // The slider's value as the bar holds it, read without going through the
    // program's own Value (which counts as an operation).
    int value(Module1::Tovrin &w) const;
};

extern const Law laws[5];

// Drops the offscreen platform's note that it cannot pass size hints on,
// which it gives for every window shown, and passes every other message on.
void quietenOffscreenNotes();

// Where a part of the scroll bar (thumb, arrows, track) is drawn right now.
QRect subControl(QScrollBar *bar, QStyle::SubControl part);

// A mouse event sent straight to the widget, as the window system would.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons held);

} // namespace proof
