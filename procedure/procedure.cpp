// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "procedure/procedure.h"

#include "toolkit/msgbox.h"
#include "toolkit/numbertext.h"

namespace Module1
{

void Procedure::handle(const toolkit::RuntimeError &error)
{
    toolkit::ErrObject &err = toolkit::Err();
    err.setNumber(error.number);
    if (err.Number() > 0) {
        m_message = std::string(m_head) + "  Error number is  " + toolkit::CStr(err.Number());
        toolkit::MsgBox(m_message);
    }
    // Reached only when the box was shown (or there was nothing to show): a
    // refused box leaves the procedure with the error still set.
    err.Clear();
}

} // namespace Module1
