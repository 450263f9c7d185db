// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/msgbox.h"

#include "toolkit/faults.h"

#include <QMessageBox>

namespace toolkit
{

namespace
{
// Keeps one title for the whole process, empty until setApplicationTitle runs, and copies it into
// each message box as the box is built.
std::string &title()
{
    static std::string s_title;
    return s_title;
}
} // namespace

void setApplicationTitle(const std::string &text)
{
    title() = text;
}

void MsgBox(const std::string &text)
{
    // Runs before the box exists, so an exception from it leaves nothing on screen.
    faults::perform("MsgBox");
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title()),
                    QString::fromStdString(text), QMessageBox::Ok | QMessageBox::Cancel);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.exec();
}

} // namespace toolkit
