// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader needs beyond what Qt 6.4 gives it by itself: roles it
// understands for the window and the framed pages, and a way to say a
// sentence aloud when something changes.
//
// Orca 43 takes the outermost object of the role "frame" for the window, and
// Qt gives that role to a bare QFrame: inside such a page Orca dropped every
// focus and value change. The window is a window and a framed page a pane.
//
// Qt 6.4's bridge sends a changed name or description without its text, so
// a screen reader does not speak it; what Orca does speak is a notification
// in a status bar that is shown. An announcement sets the text of a hidden
// status bar's notification and tells that it is shown. The status bar never
// shows on screen, takes no room and is made the first time there is
// something to say while a screen reader listens; without one, announcing
// does nothing.

#include <string>

namespace toolkit
{

class Form;
class Control;

// Gives the window and the framed pages their roles from now on. The first
// call installs them, later ones do nothing; the window calls it as it is
// made.
void useScreenReaderRoles();

// Whether a screen reader (or another assistive tool) listens now.
bool screenReaderListens();

// Says text through the window that holds within (a control, or the window
// itself). Plain text, one or more sentences.
void announce(const Control &within, const std::string &text);
void announce(const Form &within, const std::string &text);

} // namespace toolkit
