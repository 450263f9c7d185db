// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one way a file the user asked for is written: made whole in memory
// first, then put in place whole or not at all, so that a full disk, a
// file-size limit or a missing folder leaves the file that was there as it
// was. Each answers an empty text when it did what it was asked, else the
// reason, for a message that names the file.

#include <QByteArray>
#include <QString>

namespace toolkit
{

// Why the file at path may not be replaced, asked before anything else: a
// file with no write permission bit is kept for every user, root too, who
// could write it regardless.
QString refusalToReplace(const QString &path);

// Writes bytes as the file at path. A file replaced keeps its permission
// bits; a device such as /dev/full is written to as it is.
QString writeWhole(const QString &path, const QByteArray &bytes);

} // namespace toolkit
