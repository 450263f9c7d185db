// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/msgbox.h"

#include "toolkit/faults.h"
#include "toolkit/qt/windowzoom.h"

#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace toolkit
{

namespace
{
// Qt lays a message out at most about 500 pixels wide, whatever its font:
// zoomed, a line of text would break where at 100 % it does not. The text
// is kept as wide as the zoom makes it, up to that limit times the zoom,
// within nine tenths of the screen.
void widenForZoom(QMessageBox &box)
{
    const double zoom = windowZoom(nullptr);
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (zoom <= 1.0 || !label)
        return;
    box.ensurePolished();
    label->ensurePolished();
    // A character to spare: the label's own layout rounds up.
    int natural = 0;
    for (const QString &line : label->text().split(QLatin1Char('\n')))
        natural = std::max(natural, label->fontMetrics().horizontalAdvance(line) +
                                        label->fontMetrics().averageCharWidth());
    const int screenWidth = box.screen()->availableGeometry().width();
    const int qtLimit = std::min(screenWidth / 2, 500);
    const int wanted = std::min({natural, int(qtLimit * zoom), screenWidth * 9 / 10});
    label->setMinimumWidth(wanted);
    // Nor wider than Qt lets the box itself be, which it fixes at that
    // width however wide its text: on a screen wider than 1024 pixels, 480
    // pixels narrower than the screen and at most 1000. The text wraps
    // within that, and the box's margins and other columns keep their room.
    const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    if (QLayout *layout = box.layout()) {
        layout->activate();
        const int over = layout->totalMinimumSize().width() - boxLimit;
        if (over > 0)
            label->setMinimumWidth(std::max(0, wanted - over));
    }
}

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
    faults::perform("MsgBox");
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title()),
                    QString::fromStdString(text), QMessageBox::Ok | QMessageBox::Cancel);
    box.setObjectName(QStringLiteral("MsgBox"));
    widenForZoom(box);
    box.exec();
}

} // namespace toolkit
