// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/form.h"

#include "toolkit/faults.h"
#include "toolkit/qtcolour.h"
#include "toolkit/screenreader.h"
#include "toolkit/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

namespace toolkit
{

namespace
{
// Read as the PNG it is: an image whose format is left to be guessed first
// loads every image-format plug-in on the machine to ask it.
QImage readPng(const char *resource)
{
    QImageReader reader(QString::fromLatin1(resource), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
} // namespace

class FormWidget : public QWidget
{
protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->accept();
        // Nothing is asked and nothing is kept: the program ends here.
        QCoreApplication::exit(0);
    }
};

Form::Form(const Style &style) : m_widget(new FormWidget)
{
    useScreenReaderRoles();
    m_widget->setObjectName(QStringLiteral("Tovrin"));
    m_widget->setWindowTitle(QString::fromStdString(style.caption));
    const TwipRect &area = style.clientArea;
    m_widget->setGeometry(toPixels(area.left), toPixels(area.top), toPixels(area.width),
                          toPixels(area.height));
    QPalette palette = m_widget->palette();
    palette.setColor(QPalette::Window, toQColor(style.background));
    m_widget->setPalette(palette);
    m_widget->setAutoFillBackground(true);
    if (style.icon)
        m_widget->setWindowIcon(QIcon(QPixmap::fromImage(readPng(style.icon))));
}

Form::~Form()
{
    delete m_widget;
}

QWidget *Form::clientArea() const
{
    return m_widget;
}

QWidget *Form::widget() const
{
    return m_widget;
}

void Form::Show()
{
    faults::perform("Show", "Tovrin");
    m_widget->show();
}

void Form::setFocusOrder(std::initializer_list<const Control *> controls)
{
    const Control *previous = nullptr;
    for (const Control *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous->widget(), control->widget());
        previous = control;
    }
    if (controls.size() > 0)
        (*controls.begin())->widget()->setFocus(Qt::OtherFocusReason);
}

} // namespace toolkit
