// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/paper.h"

#include <dlfcn.h>

namespace toolkit
{

// Loaded from here, in the program, so that the program's own run path is
// searched; the module stays loaded until the program ends.
Paper *paper(QString &error)
{
    static Paper *s_paper = nullptr;
    if (s_paper)
        return s_paper;
    void *module = dlopen("libdravicon-paper.so", RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        error = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    auto *make = reinterpret_cast<Paper *(*)()>(dlsym(module, "dravicon_paper"));
    if (!make) {
        error = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    s_paper = make();
    return s_paper;
}

} // namespace toolkit
