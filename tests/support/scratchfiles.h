// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Files in a scratch folder as the tests of saving and printing leave and
// read them: their bytes, their permission bits, and a small disk to fill.

#include <QByteArray>
#include <QString>

namespace testsupport
{

// A file's permission bits; 0 when there is none.
unsigned modeOf(const QString &path);

// A file of four bytes, "kept", with the permission bits mode.
void keep(const QString &path, unsigned mode);

// What a file holds; empty when there is none.
QByteArray contentOf(const QString &path);

// A file system of 16 KiB mounted at a folder while it lives, a disk that
// fills in the middle of a picture; only root may mount one, and a
// container may not let even root.
struct SmallDisk {
    explicit SmallDisk(const QString &at);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    QString folder;
    bool mounted = false;
};

} // namespace testsupport
