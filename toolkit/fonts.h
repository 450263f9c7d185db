// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The faces the window asks for by name, mapped to the faces installed with
// the program, so that it looks the same on every machine.

#include "toolkit/fontrequest.h"

#include <QFont>
#include <QStringList>

namespace toolkit
{

QFont makeFont(const FontRequest &request);

} // namespace toolkit
