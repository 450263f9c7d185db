// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/runtimeerror.h"

namespace toolkit
{

void raise(ErrorNumber number)
{
    throw RuntimeError{static_cast<int>(number)};
}

ErrObject &Err()
{
    static ErrObject err;
    return err;
}

} // namespace toolkit
