// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testsupport.h"

#include "nomogram/module1.h"
#include "shell/main.h"
#include "shell/zoomcommands.h"
#include "toolkit/datetext.h"
#include "toolkit/qt/access.h"
#include "toolkit/qt/retainedview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace testsupport
{

MessageBoxes::MessageBoxes(Answer answer) : m_answer(answer)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxes::poll);
    m_timer.start();
}

void MessageBoxes::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    texts << box->text();
    titles << box->windowTitle();
    QStringList offered;
    for (QAbstractButton *b : box->buttons())
        offered << b->text().remove(QLatin1Char('&'));
    offered.sort();
    buttons << offered.join(QLatin1Char('|'));
    hadIcon = hadIcon || box->icon() != QMessageBox::NoIcon;
    // A box that offers neither, such as a question, is closed unanswered.
    if (QAbstractButton *b =
            box->button(m_answer == Answer::Ok ? QMessageBox::Ok : QMessageBox::Cancel))
        b->click();
    else
        box->reject();
}

Module1::Tovrin &startProgram(int zoomPercent)
{
    if (Module1::Loaded())
        Module1::Unload();
    Module1::MAIN(zoomPercent);
    // A whole suite once more at a zoom: the same checks, read where the
    // zoomed window shows things.
    if (const int percent = qEnvironmentVariableIntValue("DRAVICON_TEST_ZOOM"))
        shell::zoomTo(Module1::tovrin().form, percent);
    return Module1::tovrin();
}

std::vector<toolkit::PictureBox *> strips(Module1::Tovrin &w)
{
    return {&w.picPICA, &w.picPICB, &w.picPICC, &w.picPICD,
            &w.picPICE, &w.picPICF, &w.picPICG, &w.picPICH};
}

void makeActive(QWidget *window)
{
    // Deprecated from Qt 6.5 (Debian 13's 6.8 warns of it) for
    // QWidget::activateWindow, which only asks the platform, and a platform
    // without a seat never answers. Its replacement, QWidgetPrivate's, is not
    // public: keep this until Qt drops it or offers one.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

QImage grabWindow()
{
    return toolkit::qtWidget(Module1::tovrin().form)->grab().toImage();
}

QImage grab(const toolkit::Control &control)
{
    return toolkit::qtWidget(control)->grab().toImage();
}

const QImage &stripImage(const toolkit::PictureBox &box)
{
    return toolkit::qtView(box)->image();
}

bool blank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(192, 255, 192))
                return false;
    return true;
}

std::optional<QPoint> findImage(const QImage &shown, const QImage &drawn, Compare compare,
                                int reach)
{
    const int stepY = compare == Compare::Sampled ? 3 : 1;
    const int stepX = compare == Compare::Sampled ? 7 : 1;
    int lastY = shown.height() - drawn.height(), lastX = shown.width() - drawn.width();
    if (reach >= 0) {
        lastY = std::min(lastY, reach);
        lastX = std::min(lastX, reach);
    }
    for (int dy = 0; dy <= lastY; ++dy) {
        for (int dx = 0; dx <= lastX; ++dx) {
            bool same = true;
            for (int y = 0; y < drawn.height() && same; y += stepY)
                for (int x = 0; x < drawn.width() && same; x += stepX)
                    same = shown.pixel(dx + x, dy + y) == drawn.pixel(x, y);
            if (same)
                return QPoint(dx, dy);
        }
    }
    return std::nullopt;
}

std::optional<QPoint> imageInWidget(const toolkit::PictureBox &box)
{
    return findImage(toolkit::qtWidget(box)->grab().toImage(), stripImage(box), Compare::Sampled);
}

void endAtOnceOnWayland(int status)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace testsupport
