// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A sentence for a screen reader from one of the toolkit's own widgets, a
// slider's bar or a dialog, through the window that holds it
// (toolkit/screenreader.h says how).

#include <string>

class QString;
class QWidget;

namespace toolkit
{

void announce(const QWidget *within, const std::string &text);

// The text as a speech engine is to get it, which every announcement is.
QString speakable(const std::string &text);

} // namespace toolkit
