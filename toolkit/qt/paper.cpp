// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt/paper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <dlfcn.h>

namespace toolkit
{

namespace
{
constexpr char ModuleName[] = "libdravicon-paper.so";

// Where the module is, from the folder of the program that runs (read from
// /proc/self/exe), in this order, the first that exists:
//   1. DRAVICON_PAPER_FROM_PROGRAM, the installed program's way to it
//      (bin/../lib/dravicon/modules, or lib/<triplet>/... on Debian); from
//      a test in build/tests this is the build's own folder of it too;
//   2. DRAVICON_PAPER_FOLDER below the program's folder, where the build
//      puts it beside the program built at the top of the build tree.
// Nothing else: no run path, no library path, no folder of the system's.
QString modulePath()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed = program.absoluteFilePath(
        QStringLiteral(DRAVICON_PAPER_FROM_PROGRAM "/") + QLatin1String(ModuleName));
    const QString built = program.absoluteFilePath(QStringLiteral(DRAVICON_PAPER_FOLDER "/") +
                                                   QLatin1String(ModuleName));
    const QString path =
        QFileInfo::exists(installed) || !QFileInfo::exists(built) ? installed : built;
    return QDir::cleanPath(path);
}

QString refusal(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Paper", "The module %1 cannot be used: %2")
        .arg(path, reason);
}
} // namespace

// The module stays loaded until the program ends.
Paper *paper(QString &error)
{
    static Paper *s_paper = nullptr;
    if (s_paper)
        return s_paper;
    const QString path = modulePath();
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        error = refusal(path, QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    const auto *version = static_cast<const char *>(dlsym(module, "dravicon_paper_version"));
    if (!version || std::strcmp(version, DRAVICON_VERSION) != 0) {
        error = refusal(path, QCoreApplication::translate(
                                  "Paper", "it was built for version %1, the program is %2.")
                                  .arg(version ? QString::fromUtf8(version)
                                               : QCoreApplication::translate("Paper", "unknown"),
                                       QStringLiteral(DRAVICON_VERSION)));
        dlclose(module);
        return nullptr;
    }
    auto *make = reinterpret_cast<Paper *(*)()>(dlsym(module, "dravicon_paper"));
    if (!make) {
        error = refusal(path, QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    s_paper = make();
    return s_paper;
}

} // namespace toolkit
