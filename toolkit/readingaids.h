// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Aids for reading the window: a text that follows the pointer over a
// picture box, commands of a page in its context menu and on shortcut keys,
// and the clipboard.

#include <functional>
#include <string>
#include <vector>

namespace toolkit
{

class PictureBox;

// Over the box, text is asked what to show for the pointer's place (twips
// from the box's left edge, by where the box stands); a non-empty answer
// follows the pointer as a tooltip, which goes when the pointer leaves. text runs as the handler of
// a user's event.
void showTextUnderPointer(PictureBox &box, std::function<std::string(double x)> text);

// A command of a page: its text in the page's context menu, its key, and what
// it does. The key is one of the desktop's standard keys where the command
// has one, else a key written as "Ctrl+G"; a command with both takes both.
// A command may also run on the wheel turned with Ctrl held, away from the
// user (1) or towards (-1), anywhere in the window while the page is on view;
// a slider under the pointer then stays where it is. A command is offered
// only while available says so, asked again after every command.
enum class StandardKey { None, Copy, Save, Print, ZoomIn, ZoomOut };
struct PageCommand {
    std::string text;
    StandardKey standardKey = StandardKey::None;
    std::string key;
    std::function<void()> run;
    int wheel = 0;
    std::function<bool()> available = {};
};

// The commands' keys work anywhere in the window while the page is on view;
// the context menu (right button, the Menu key, Shift+F10) lists them with
// their keys. The menu is made when first opened. A command runs as the
// handler of a user's event.
void addPageCommands(PictureBox &page, const std::vector<PageCommand> &commands);

// The commands with a key, each with its key as the context menu shows it,
// as sentences a screen reader can read: "Copy readings, Ctrl+C. ...".
std::string commandKeys(const std::vector<PageCommand> &commands);

// Puts plain UTF-8 text on the clipboard.
void copyToClipboard(const std::string &text);

} // namespace toolkit
