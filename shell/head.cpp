// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/module1.h"
#include "shell/main.h"
#include "procedure/procedure.h"
#include "toolkit/datetext.h"

namespace Module1
{

void head()
{
    MSG = "";
    Procedure statement("Error in head()", MSG);
    // The two statements go in this order because the second takes the text the first left in
    // DATESTR and writes it over.
    statement([] { DATESTR = toolkit::DateText(); });
    statement([] { DATESTR = toolkit::Format(DATESTR, "d mmm yyyy"); });
}

} // namespace Module1
