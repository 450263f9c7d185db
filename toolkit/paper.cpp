// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/paper.h"

#include <dlfcn.h>
#include <link.h>

#include <memory>
#include <string>

namespace toolkit
{

namespace
{
constexpr char ModuleName[] = "libdravicon-paper.so";

// The folders a load by the program would search, its run path first, with
// $ORIGIN filled in. Asked for rather than left to dlopen: a sanitizer
// that stands in for dlopen makes the load its own, and searches its own
// run path instead of the program's.
void *loadFromSearchPath()
{
    void *program = dlopen(nullptr, RTLD_LAZY);
    Dl_serinfo size;
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0)
        return nullptr;
    const auto buffer = std::make_unique<max_align_t[]>(size.dls_size / sizeof(max_align_t) + 1);
    auto *info = reinterpret_cast<Dl_serinfo *>(buffer.get());
    *info = size;
    if (dlinfo(program, RTLD_DI_SERINFO, info) != 0)
        return nullptr;
    for (unsigned i = 0; i < info->dls_cnt; ++i) {
        const std::string path = std::string(info->dls_serpath[i].dls_name) + '/' + ModuleName;
        if (void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
            return module;
    }
    return nullptr;
}
} // namespace

// The module stays loaded until the program ends.
Paper *paper(QString &error)
{
    static Paper *s_paper = nullptr;
    if (s_paper)
        return s_paper;
    void *module = loadFromSearchPath();
    if (!module)
        module = dlopen(ModuleName, RTLD_NOW | RTLD_LOCAL);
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
