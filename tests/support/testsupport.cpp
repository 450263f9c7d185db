#include "support/testsupport.h"

#include "nomogram/module1.h"
#include "shell/main.h"
#include "toolkit/datetext.h"
#include "toolkit/retainedview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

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
    box->button(m_answer == Answer::Ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
}

Module1::Tovrin &startProgram()
{
    if (Module1::Loaded())
        Module1::Unload();
    Module1::MAIN();
    return Module1::tovrin();
}

QImage grabWindow()
{
    return Module1::tovrin().form.widget()->grab().toImage();
}

QImage grab(const toolkit::Control &control)
{
    return control.widget()->grab().toImage();
}

const QImage &stripImage(const toolkit::PictureBox &box)
{
    return box.view()->image();
}

} // namespace testsupport
