// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A menu entry whose words for a screen reader differ from what the menu
// shows: "Print..." shows that a dialog follows, which is for the eye, and
// Qt 6.4 names an entry by its text alone, which Orca 43 reads as "Print dot
// dot dot". In a menu, such an action is given to a screen reader by an
// interface of its own that names it by its spoken words and is otherwise
// what Qt's own entry is.

#include <QAction>
#include <QString>

namespace toolkit
{

class SpokenAction : public QAction
{
public:
    SpokenAction(const QString &shown, const QString &spoken, QObject *parent);

    const QString &spoken() const { return m_spoken; }

private:
    QString m_spoken;
};

} // namespace toolkit
