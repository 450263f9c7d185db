// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long one move of a dragged thumb takes, from the mouse event to the
// repainted window: the upper slider's thumb is dragged back and forth over
// its track, each move changing the value and so moving three strips, and the
// events are processed until the window has been repainted. The same drag on
// a bare scroll bar of the same size in a bare window is the baseline.
//
// Run offscreen; QT_SCALE_FACTOR=2 gives device pixel ratio 2.
//   bench_sliding [events]   (10000 unless given)

#include "exposed.h"

#include "nomogram/module1.h"
#include "shell/main.h"
#include "shell/title.h"
#include "shell/tovrin.h"
#include "toolkit/application.h"
#include "toolkit/picturebox.h"
#include "toolkit/qt/access.h"
#include "toolkit/qt/retainedview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
constexpr double FrameMs = 1000.0 / 60.0;

class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    long paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

QPoint thumbCentre(QScrollBar *bar)
{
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
    return bar->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
        .center();
}

void send(QWidget *widget, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

struct Timing {
    double p50;
    double p99;
    double max;
    long unchanged; // moves that left the value as it was
};

// Drags the thumb over `events` moves, one pixel at a time to and fro across
// the middle of the track, timing each move until the window is repainted.
Timing drag(QScrollBar *bar, int events)
{
    const QPoint start = thumbCentre(bar);
    const int reach = std::max(1, std::min(150, bar->width() / 3));
    send(bar, QEvent::MouseButtonPress, start);
    QCoreApplication::processEvents();
    std::vector<double> ms;
    ms.reserve(size_t(events));
    long unchanged = 0;
    int offset = 0, direction = 1;
    QElapsedTimer timer;
    for (int i = 0; i < events; ++i) {
        if (offset + direction > reach || offset + direction < -reach)
            direction = -direction;
        offset += direction;
        const int before = bar->value();
        timer.start();
        send(bar, QEvent::MouseMove, start + QPoint(offset, 0));
        QCoreApplication::processEvents();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        if (bar->value() == before)
            ++unchanged;
    }
    send(bar, QEvent::MouseButtonRelease, start + QPoint(offset, 0));
    QCoreApplication::processEvents();
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms[std::min(ms.size() - 1, size_t(q * ms.size()))]; };
    return {at(0.50), at(0.99), ms.back(), unchanged};
}
} // namespace

int main(int argc, char **argv)
{
    const int events = argc > 1 ? std::atoi(argv[1]) : 10000;
    toolkit::Application application(argv[0], Module1::ApplicationTitle);
    Module1::MAIN();
    Module1::Tovrin &w = Module1::tovrin();
    QWidget *form = toolkit::qtWidget(w.form);
    waitUntilExposed(form);
    const double ratio = form->devicePixelRatioF();

    PaintCounter painted(toolkit::qtWidget(w.picPICB));
    const long drawnBefore = toolkit::PictureBox::drawingOperations();
    const long rasterisedBefore = toolkit::RetainedView::rasterisations();
    const Timing program = drag(toolkit::qtScrollBar(w.scrSCROLL), events);
    const long drawn = toolkit::PictureBox::drawingOperations() - drawnBefore;
    const long rasterised = toolkit::RetainedView::rasterisations() - rasterisedBefore;

    // The baseline: the same scroll bar, alone in a window of the same size.
    QWidget bare;
    bare.setGeometry(form->geometry());
    QScrollBar bareBar(Qt::Horizontal, &bare);
    bareBar.setRange(0, 32767);
    bareBar.setSingleStep(10);
    bareBar.setPageStep(10);
    bareBar.setValue(16380);
    bareBar.setGeometry(QRect(toolkit::qtScrollBar(w.scrSCROLL)->mapTo(form, QPoint(0, 0)),
                              toolkit::qtScrollBar(w.scrSCROLL)->size()));
    form->hide();
    waitUntilExposed(&bare);
    PaintCounter barePainted(&bareBar);
    const Timing baseline = drag(&bareBar, events);

    std::printf("sliding at ratio %.0f, %d moves of the upper thumb:\n", ratio, events);
    std::printf("  dravicon   p50 %.3f ms  p99 %.3f ms  max %.3f ms  (%ld moves left the value)\n",
                program.p50, program.p99, program.max, program.unchanged);
    std::printf("  bare bar   p50 %.3f ms  p99 %.3f ms  max %.3f ms  (%ld repaints)\n",
                baseline.p50, baseline.p99, baseline.max, barePainted.paints);
    std::printf(
        "  p99 / 60 Hz frame (%.1f ms): %.3f;  p99 / bare bar p99: %.2fx;  goal p99 <= 1 ms: "
        "%s\n",
        FrameMs, program.p99 / FrameMs, program.p99 / baseline.p99,
        program.p99 <= 1.0 ? "met" : "missed");
    std::printf(
        "  strip repaints %ld, scale drawing operations %ld, rasterisations %ld (goal 0: %s)\n",
        painted.paints, drawn, rasterised, drawn == 0 && rasterised == 0 ? "met" : "missed");
    Module1::Unload();
    return 0;
}
