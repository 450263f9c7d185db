// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/proof.h"

#include "nomogram/module1.h"
#include "toolkit/qt/access.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace proof
{

void freshModule1()
{
    using namespace Module1;
    // Assigning a value-initialised object of the table's own type resets it whole, whatever its
    // element type or size.
    LOGTAB = decltype(LOGTAB){};
    LN10 = 0;
    HT = 0;
    DX = 0;
    XSTART = 0;
    XEND = 0;
    X = 0;
    Y = 0;
    I = 0;
    J = 0;
    LBL.clear();
    MSG.clear();
    DATESTR.clear();
}

namespace
{
// The handler that was in force before ours. It doubles as the sign that ours is installed.
QtMessageHandler s_next = nullptr;

void dropSizeHintNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.contains(QLatin1String("propagateSizeHints")))
        return;
    if (s_next)
        s_next(type, context, text);
}
} // namespace

void quietenOffscreenNotes()
{
    // The guard matters: a second install would return dropSizeHintNotes itself as the previous
    // handler, and it would then call itself without end.
    if (!s_next)
        s_next = qInstallMessageHandler(dropSizeHintNotes);
}

// At the slider value 16380, picPICB stands at 16380 / 3.2 - 4668 = 450.75 and picPICF at 16380 /
// 4 - 3731 = 364.
const Law laws[5] = {
    {"picPICB", true, 3.2, 4668}, {"picPICC", true, 3.2, 4274}, {"picPICD", true, 3.2, 4574},
    {"picPICF", false, 4, 3731},  {"picPICG", false, 8, 900},
};

toolkit::PictureBox &Law::box(Module1::Tovrin &w) const
{
    toolkit::PictureBox *boxes[] = {&w.picPICB, &w.picPICC, &w.picPICD, &w.picPICF, &w.picPICG};
    for (toolkit::PictureBox *b : boxes)
        if (b->Name() == strip)
            return *b;
    // qFatal ends the process, so no return is needed after it.
    qFatal("no sliding strip %s", strip);
}

int Law::value(Module1::Tovrin &w) const
{
    return toolkit::qtScrollBar(upper ? w.scrSCROLL : w.scrSCROLL2)->value();
}

QRect subControl(QScrollBar *bar, QStyle::SubControl part)
{
    // Filled in by hand, since QScrollBar's own initStyleOption is protected. The rectangle comes
    // back in the bar's own coordinates.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    // A move is caused by no button, so what is down during a drag is told by held alone.
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace proof
