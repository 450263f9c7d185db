// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/hscrollbar.h"

#include "toolkit/qt/announcing.h"
#include "toolkit/events.h"
#include "toolkit/faults.h"
#include "toolkit/qt/widget.h"
#include "toolkit/screenreader.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

namespace toolkit
{

namespace
{
// The slider's widget: a scroll bar that can say what its value means.
class ReadingBar : public QScrollBar
{
public:
    explicit ReadingBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent) {}

    std::function<std::string(int)> readout;

    // The readout's text; empty without one. A failure in it is a failure of
    // an event's handler.
    QString readoutText() const
    {
        std::string text;
        if (readout)
            runHandler([&] { text = readout(value()); });
        return QString::fromStdString(text);
    }

    QString valueText() const
    {
        const QString text = readoutText();
        return text.isEmpty() ? QString::number(value()) : text;
    }

protected:
    void keyReleaseEvent(QKeyEvent *event) override
    {
        QScrollBar::keyReleaseEvent(event);
        if (!event->isAutoRepeat())
            hideReadout();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QScrollBar::mouseReleaseEvent(event);
        hideReadout();
    }

public:
    void showReadout()
    {
        if (!readout)
            return;
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                    QStyle::SC_ScrollBarSlider, this);
        // Above the thumb, so that the pointer on it does not hide it.
        const QPoint at = mapToGlobal(QPoint(thumb.left(), -2 * height()));
        QToolTip::showText(at, valueText(), this, rect());
    }

    // The readout goes as soon as the user lets go of a key or the button.
    static void hideReadout()
    {
        QToolTip::hideText();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel"))
                top->hide();
    }

    // A screen reader hears the new value and, as the description changed
    // with it, the new readings.
    void tellValue()
    {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent value(this, this->value());
        QAccessible::updateAccessibility(&value);
        if (readout) {
            QAccessibleEvent description(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&description);
        }
    }

    // What a screen reader says after a step of the user's: the new
    // readings, once. Qt 6.4's description-changed event above carries no
    // text, so it only tells that the description is to be read afresh.
    void announceReadings()
    {
        if (screenReaderListens())
            announce(this, readoutText().toStdString());
    }
};

// A screen reader's view of the slider: a value interface that reads and sets
// the value, and the readings in front of the description of what the slider
// does. Qt's AT-SPI bridge carries a widget's name, description and numeric
// value but no value text, so the description is where the readings reach a
// screen reader; the value text says the same for bridges that ask for it.
class ReadingBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ReadingBarAccessible(ReadingBar *bar) : QAccessibleWidget(bar, QAccessible::ScrollBar)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return bar()->valueText();
        if (t == QAccessible::Description) {
            const QString readings = speakable(bar()->readoutText().toStdString());
            const QString does = QAccessibleWidget::text(t);
            if (readings.isEmpty())
                return does;
            return does.isEmpty() ? readings : readings + QStringLiteral(". ") + does;
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant &value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    ReadingBar *bar() const { return static_cast<ReadingBar *>(widget()); }
};

QAccessibleInterface *readingBarAccessible(const QString &, QObject *object)
{
    if (auto *bar = dynamic_cast<ReadingBar *>(object))
        return new ReadingBarAccessible(bar);
    return nullptr;
}

ReadingBar *barOf(const HScrollBar &slider)
{
    return static_cast<ReadingBar *>(asWidget(slider.widget()));
}
} // namespace

HScrollBar::HScrollBar(Container &parent, std::string name, const TwipRect &place, int smallChange,
                       int largeChange)
    : Control(parent, std::move(name))
{
    auto *bar = new ReadingBar(asWidget(parent.clientArea()));
    static const bool factoryInstalled = (QAccessible::installFactory(readingBarAccessible), true);
    (void)factoryInstalled;
    bar->setRange(0, 32767);
    bar->setSingleStep(smallChange);
    bar->setPageStep(largeChange);
    bar->setFocusPolicy(Qt::StrongFocus);
    // Qt inverts a scroll bar's keys for documents; this one is a slider: Right
    // moves the thumb right.
    bar->setInvertedControls(false);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, bar] {
        raiseEvent(bar->isSliderDown() ? m_scroll : m_change);
        bar->tellValue();
        if (m_writing)
            return;
        bar->showReadout();
        // A drag is announced once, where it ends.
        if (!bar->isSliderDown())
            bar->announceReadings();
    });
    QObject::connect(bar, &QScrollBar::sliderPressed, bar,
                     [this, bar] { m_valueAtPress = bar->value(); });
    QObject::connect(bar, &QScrollBar::sliderReleased, bar, [this, bar] {
        ReadingBar::hideReadout();
        if (bar->value() != m_valueAtPress) {
            raiseEvent(m_change);
            bar->announceReadings();
        }
    });
    attach(asHandle(bar), place);
}

void HScrollBar::setReadout(std::function<std::string(int value)> readout)
{
    barOf(*this)->readout = std::move(readout);
}

int HScrollBar::Value() const
{
    faults::perform("Value", Name());
    return barOf(*this)->value();
}

void HScrollBar::setValue(int value)
{
    faults::perform("Value", Name());
    m_writing = true;
    m_pendingError = 0;
    barOf(*this)->setValue(value);
    m_writing = false;
    if (m_pendingError)
        throw RuntimeError{m_pendingError};
}

void HScrollBar::raiseEvent(const std::function<void()> &handler)
{
    if (!m_writing) {
        runHandler(handler);
        return;
    }
    // Qt's signal machinery sits between the write and the handler; the
    // failure is carried past it rather than thrown through it.
    try {
        if (handler)
            handler();
    } catch (const RuntimeError &error) {
        m_pendingError = error.number;
    }
}

} // namespace toolkit
