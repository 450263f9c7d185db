// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/faults.h"

#include "toolkit/runtimeerror.h"

namespace toolkit::faults
{

namespace
{
long s_count = 0;
Refusal s_refusal;
} // namespace

void perform(std::string_view name, std::string_view control)
{
    // Counting comes before the refusal is asked, so the first operation has ordinal 1, and a
    // refused operation is counted too.
    ++s_count;
    if (s_refusal && s_refusal(Operation{s_count, name, control}))
        raise(ErrorNumber::OperationRefused);
}

void setRefusal(Refusal refusal)
{
    // The count runs on; resetCount must be called for ordinals to start again at 1.
    s_refusal = std::move(refusal);
}

void clearRefusal()
{
    s_refusal = nullptr;
}

void resetCount()
{
    s_count = 0;
}

} // namespace toolkit::faults
