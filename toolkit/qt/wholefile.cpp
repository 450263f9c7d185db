// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt/wholefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace toolkit
{

namespace
{
constexpr mode_t WriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// A short write says nothing of why; the write of the rest that fails does.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return file.flush();
}
} // namespace

QString refusalToReplace(const QString &path)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        (status.st_mode & WriteBits) != 0)
        return {};
    return QCoreApplication::translate("WholeFile",
                                       "The file is read-only: it has no write permission.");
}

QString writeWhole(const QString &path, const QByteArray &bytes)
{
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile()) {
        // A device or a pipe is written to as it is: a file saved whole would
        // be put in its place.
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly) || !writeAll(device, bytes))
            return device.errorString();
        return {};
    }
    struct stat status {
    };
    const bool replacing = ::stat(QFile::encodeName(path).constData(), &status) == 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!writeAll(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // The new file takes the old one's place with its permissions, set
    // before it is put there.
    if (replacing && ::fchmod(file.handle(), status.st_mode & 07777) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace toolkit
