// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The faces the window asks for by name, mapped to the faces installed with
// the program, so that it looks the same on every machine.

#include "toolkit/control.h"
#include "toolkit/fontrequest.h"

#include <QFont>
#include <QStringList>

namespace toolkit
{

// At scale times its size: a control's font follows the window's zoom, the
// font a strip's text is kept in does not (the strip's image is drawn at the
// zoom instead).
QFont makeFont(const FontRequest &request, double scale = 1.0);

// The font a control letters in: request at the zoom of its window.
QFont zoomedFont(const Control &control, const FontRequest &request = {});

} // namespace toolkit
