// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the picture tests start from: the program started once, both sliders
// at their start-up value before each test, and a scratch folder for the
// files the tests save.

#include <QObject>
#include <QString>
#include <QTemporaryDir>

namespace picturecheck
{

class PictureFixture : public QObject
{
    Q_OBJECT
protected:
    QString scratch(const QString &name) const { return m_scratch.filePath(name); }
    QString scratchFolder() const { return m_scratch.path(); }

private slots:
    void initTestCase();
    void init();

private:
    QTemporaryDir m_scratch;
};

} // namespace picturecheck
