// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Qt objects behind the toolkit's own, for the tests and benchmarks
// alone, which link Qt themselves and read the real widgets: the library
// dravicon_qtaccess, which no product code links. The header is in a folder
// of its own (build/layers/toolkit-qtaccess/) on no path of the toolkit's
// sources nor of the layers above it, whose interface names no Qt type
// (tests/interface_names_no_qt.sh).

class QPushButton;
class QScrollBar;
class QWidget;

namespace toolkit
{

class CommandButton;
class Container;
class Control;
class Form;
class HScrollBar;
class PictureBox;
class RetainedView;
class WidgetHandle;

// The widget behind a control, and the window itself.
QWidget *qtWidget(const Control &control);
QWidget *qtWidget(const Form &form);
// The widget the controls inside a container stand in.
QWidget *qtClientArea(const Container &container);
// The control behind a widget anywhere in the window, or null.
const Control *controlOf(const Form &form, const QWidget *widget);
// The retained drawing of a picture box.
RetainedView *qtView(const PictureBox &box);

QPushButton *qtButton(const CommandButton &button);
QScrollBar *qtScrollBar(const HScrollBar &slider);

// A widget of a test's own as the client area of a container it makes.
WidgetHandle *widgetHandle(QWidget *widget);

} // namespace toolkit
