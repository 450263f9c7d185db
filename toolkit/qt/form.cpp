// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/form.h"

#include "toolkit/faults.h"
#include "toolkit/qt/windowevents.h"
#include "toolkit/qt/popuptext.h"
#include "toolkit/qt/colour.h"
#include "toolkit/qt/widget.h"
#include "toolkit/screenreader.h"
#include "toolkit/twips.h"
#include "toolkit/qt/windowzoom.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

#include <malloc.h>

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

// The windows alive, in the order made: whose zoom a widget is measured at.
std::vector<const Form *> &livingForms()
{
    static std::vector<const Form *> s_forms;
    return s_forms;
}
} // namespace

namespace
{
int s_madeAtActualSize = 0;
} // namespace

MadeAtActualSize::MadeAtActualSize()
{
    if (s_madeAtActualSize++ == 0)
        zoomPopupText(ActualZoom);
}

MadeAtActualSize::~MadeAtActualSize()
{
    if (--s_madeAtActualSize == 0)
        zoomPopupText(windowZoom(nullptr));
}

double windowZoom(const QWidget *widget)
{
    const std::vector<const Form *> &forms = livingForms();
    if (forms.empty() || s_madeAtActualSize > 0)
        return ActualZoom;
    if (forms.size() > 1)
        for (const QWidget *w = widget; w; w = w->parentWidget())
            for (const Form *form : forms)
                if (asWidget(form->widget()) == w)
                    return form->zoom();
    return forms.back()->zoom();
}

class FormWidget : public QWidget
{
public:
    FormWidget() : events(new WindowEvents(this)) {}
    WindowEvents *const events;

protected:
    // The window has its QWindow once it shows, and is watched from then.
    void showEvent(QShowEvent *event) override
    {
        events->watch();
        QWidget::showEvent(event);
    }

    void closeEvent(QCloseEvent *event) override
    {
        event->accept();
        // Nothing is asked and nothing is kept: the program ends here.
        QCoreApplication::exit(0);
    }
};

Form::Form(const Style &style)
    : m_widget(new FormWidget), m_name(style.name), m_area(style.clientArea), m_percent(style.zoom)
{
    livingForms().push_back(this);
    useScreenReaderRoles();
    m_widget->setObjectName(QString::fromStdString(m_name));
    m_widget->setWindowTitle(QString::fromStdString(style.caption));
    // A window made at a zoom (--zoom) takes the largest step up to it that
    // fits the screen, before any control is placed.
    m_percent = largestStepThatFits(m_percent);
    zoomPopupText(zoom());
    const PixelRect area = windowPlace(m_area, zoom());
    m_widget->setGeometry(area.left, area.top, area.width, area.height);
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
    // The zoom goes with the window: what opens later opens at 100 %.
    auto &forms = livingForms();
    forms.erase(std::find(forms.begin(), forms.end(), this));
    zoomPopupText(windowZoom(nullptr));
}

WidgetHandle *Form::clientArea() const
{
    return asHandle(m_widget);
}

WidgetHandle *Form::widget() const
{
    return asHandle(m_widget);
}

void Form::Show()
{
    faults::perform("Show", m_name);
    m_widget->show();
    // The zoom was chosen for the window without its frame, which is known
    // only now; what does not fit with it steps down, as Zoom In would not
    // have offered it.
    m_widget->events->whenFramed([this] {
        setZoom(largestStepThatFits(m_percent));
        keepOnScreen();
    });
}

namespace
{
// Once the zoom has stood still a moment, the memory the images of other
// sizes held goes back to the system: the allocator would keep it for images
// to come, which at a smaller zoom never come. Not at once, so that stepping
// on through the zoom does not fault the same pages in again.
void releaseMemoryWhenSettled(QWidget *window)
{
    const QString name = QStringLiteral("releaseMemoryWhenSettled");
    auto *timer = window->findChild<QTimer *>(name, Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(window);
        timer->setObjectName(name);
        timer->setSingleShot(true);
        timer->setInterval(Form::ZoomSettledMs);
        QObject::connect(timer, &QTimer::timeout, [] { malloc_trim(0); });
    }
    timer->start();
}
} // namespace

namespace
{
// Every control inside the container, and inside those that are containers.
void followZoom(const Container &container)
{
    for (Control *control : container.controls()) {
        control->followZoom();
        if (const auto *inner = dynamic_cast<const Container *>(control))
            followZoom(*inner);
    }
}
} // namespace

void Form::setZoom(int percent)
{
    if (percent == m_percent)
        return;
    m_percent = percent;
    zoomPopupText(zoom());
    // Children before the window grows, so that the window is shown only
    // at its new size with everything in its new place.
    followZoom(*this);
    const PixelRect area = windowPlace(m_area, zoom());
    m_widget->resize(area.width, area.height);
    keepOnScreen();
    releaseMemoryWhenSettled(m_widget);
}

void Form::keepOnScreen()
{
    const QScreen *screen = m_widget->screen();
    if (!screen || !m_widget->isVisible())
        return;
    // A window grows right and down from where it stands; what would run off
    // the screen comes back, frame and all, as far as the window fits. Where
    // the platform places windows itself (Wayland) the move asks nothing.
    const QRect room = screen->availableGeometry();
    const QRect frame = m_widget->frameGeometry();
    const auto within = [](int from, int length, int roomFrom, int roomLength) {
        return std::max(roomFrom, std::min(from, roomFrom + roomLength - length));
    };
    const QPoint place(within(frame.x(), frame.width(), room.x(), room.width()),
                       within(frame.y(), frame.height(), room.y(), room.height()));
    if (place != frame.topLeft())
        m_widget->move(place);
}

bool Form::fitsAt(int percent) const
{
    const QScreen *screen = m_widget->screen();
    if (!screen)
        return true;
    // The window manager's frame stays as it is.
    const QSize frame = frameExtent(m_widget);
    const PixelRect area = windowPlace(m_area, percent / 100.0);
    const QSize size(area.width + frame.width(), area.height + frame.height());
    const QSize room = screen->availableGeometry().size();
    return size.width() <= room.width() && size.height() <= room.height();
}

int Form::largestStepThatFits(int percent) const
{
    while (percent != ActualSize && zoomStepOut(percent) && !fitsAt(percent))
        percent = zoomStepOut(percent);
    return percent;
}

void Form::setFocusOrder(std::initializer_list<const Control *> controls)
{
    const Control *previous = nullptr;
    for (const Control *control : controls) {
        if (previous)
            QWidget::setTabOrder(asWidget(previous->widget()), asWidget(control->widget()));
        previous = control;
    }
    if (controls.size() > 0)
        asWidget((*controls.begin())->widget())->setFocus(Qt::OtherFocusReason);
}

} // namespace toolkit
