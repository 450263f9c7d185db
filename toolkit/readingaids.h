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
// follows the pointer as a tooltip, which goes when the pointer leaves.
void showTextUnderPointer(PictureBox &box, std::function<std::string(double x)> text);

// A command of a page: its text in the page's context menu and its key.
struct PageCommand {
    enum class Key { Copy, Go }; // Ctrl+C and Ctrl+G
    std::string text;
    Key key;
    std::function<void()> run;
};

// The commands' keys work anywhere on the page; the context menu (right
// button, the Menu key, Shift+F10) lists them with their keys. The menu is
// made when first opened.
void addPageCommands(PictureBox &page, std::vector<PageCommand> commands);

// Puts plain UTF-8 text on the clipboard.
void copyToClipboard(const std::string &text);

} // namespace toolkit
