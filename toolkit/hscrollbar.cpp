#include "toolkit/hscrollbar.h"

#include "toolkit/events.h"
#include "toolkit/faults.h"

#include <QScrollBar>

namespace toolkit
{

HScrollBar::HScrollBar(Container &parent, std::string name, const TwipRect &place, int smallChange,
                       int largeChange)
    : Control(std::move(name)), m_bar(new QScrollBar(Qt::Horizontal, parent.clientArea()))
{
    m_bar->setRange(0, 32767);
    m_bar->setSingleStep(smallChange);
    m_bar->setPageStep(largeChange);
    m_bar->setFocusPolicy(Qt::StrongFocus);
    // Qt inverts a scroll bar's keys for documents; this one is a slider: Right
    // moves the thumb right.
    m_bar->setInvertedControls(false);
    QObject::connect(m_bar, &QScrollBar::valueChanged, m_bar,
                     [this] { raiseEvent(m_bar->isSliderDown() ? m_scroll : m_change); });
    QObject::connect(m_bar, &QScrollBar::sliderPressed, m_bar,
                     [this] { m_valueAtPress = m_bar->value(); });
    QObject::connect(m_bar, &QScrollBar::sliderReleased, m_bar, [this] {
        if (m_bar->value() != m_valueAtPress)
            raiseEvent(m_change);
    });
    attach(m_bar, place);
}

int HScrollBar::Value() const
{
    faults::perform("Value", Name());
    return m_bar->value();
}

void HScrollBar::setValue(int value)
{
    faults::perform("Value", Name());
    m_writing = true;
    m_pendingError = 0;
    m_bar->setValue(value);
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
