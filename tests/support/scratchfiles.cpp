// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/scratchfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>

namespace testsupport
{

// Makes and reads scratch files with Qt's file classes, and goes through encodeName to the C
// library for permission bits; a SmallDisk mounts a tmpfs by running mount and unmounts it on
// destruction only if that command succeeded.
unsigned modeOf(const QString &path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

void keep(const QString &path, unsigned mode)
{
    // A file left from before may have bits that forbid opening it for writing, so it goes first.
    QFile::remove(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("kept"), 4);
    file.close();
    // Set after the write, so a mode without write permission does not stop it and the umask takes
    // nothing away.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

SmallDisk::SmallDisk(const QString &at) : folder(at)
{
    QDir().mkpath(at);
    mounted =
        QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=16k"), QStringLiteral("tmpfs"), at}) == 0;
}

SmallDisk::~SmallDisk()
{
    if (mounted)
        QProcess::execute(QStringLiteral("umount"), {folder});
}

} // namespace testsupport
