// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a zoom step costs: the CPU time from Zoom In or Zoom Out to the
// repainted window, stepping between 175 % and 200 % (every step into 200 %
// rasterises the eight strips afresh and places every control again), and
// the memory the window holds at 100 %, at 400 % and back at 100 % once the
// zoom has settled.
//
// Run offscreen on a screen big enough for 400 %:
//   QT_QPA_PLATFORM=offscreen:configfile=bench/bigscreen.json bench_zooming [steps]
// (200 steps unless given). On a smaller screen the steps are made all the
// same, without the screen's check.

#include "exposed.h"

#include "shell/main.h"
#include "shell/title.h"
#include "shell/tovrin.h"
#include "shell/zoomcommands.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/picturebox.h"
#include "toolkit/qt/access.h"
#include "toolkit/qt/retainedview.h"
#include "toolkit/zoom.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace
{
constexpr double FrameMs = 1000.0 / 60.0;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Resident memory in MiB, as the kernel counts it.
double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

QAction *pageAction(Module1::Tovrin &w, const char *text)
{
    for (QAction *action : toolkit::qtClientArea(w.picPIC)->actions())
        // An entry's text is its name, then a tab and its key.
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLatin1String(text))
            return action;
    return nullptr;
}

// The step to percent through the page's command when it is offered.
void step(Module1::Tovrin &w, QAction *command, int percent)
{
    if (command->isEnabled())
        command->trigger();
    else
        shell::zoomTo(w.form, percent);
    toolkit::qtWidget(w.form)->repaint();
    QCoreApplication::processEvents();
}
} // namespace

int main(int argc, char **argv)
{
    const int steps = argc > 1 ? std::atoi(argv[1]) : 200;
    toolkit::Application application(argv[0], Module1::ApplicationTitle);
    Module1::MAIN();
    Module1::Tovrin &w = Module1::tovrin();
    QWidget *form = toolkit::qtWidget(w.form);
    waitUntilExposed(form);
    const double at100 = residentMiB();

    QAction *in = pageAction(w, "Zoom In");
    QAction *out = pageAction(w, "Zoom Out");
    shell::zoomTo(w.form, 175);
    QCoreApplication::processEvents();
    const bool fits = w.form.fitsAt(200);
    const long drawnBefore = toolkit::PictureBox::drawingOperations();
    const long rasterisedBefore = toolkit::RetainedView::rasterisations();
    std::vector<double> ms;
    for (int i = 0; i < steps; ++i) {
        const bool up = i % 2 == 0;
        const double start = cpuMs();
        step(w, up ? in : out, up ? 200 : 175);
        if (up)
            ms.push_back(cpuMs() - start);
    }
    const long drawn = toolkit::PictureBox::drawingOperations() - drawnBefore;
    const long rasterised = toolkit::RetainedView::rasterisations() - rasterisedBefore;
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms[std::min(ms.size() - 1, size_t(q * ms.size()))]; };

    shell::zoomTo(w.form, 400);
    form->repaint();
    QCoreApplication::processEvents();
    const double at400 = residentMiB();
    shell::zoomTo(w.form, 100);
    form->repaint();
    // What the window gives back once the zoom has settled.
    QEventLoop settling;
    QTimer::singleShot(toolkit::Form::ZoomSettledMs + 100, &settling, &QEventLoop::quit);
    settling.exec();
    const double back = residentMiB();

    std::printf("zooming to 200 %% from 175 %%, %zu steps%s:\n", ms.size(),
                fits ? "" : " (screen too small: made without its check)");
    std::printf("  CPU time  p50 %.2f ms  p99 %.2f ms  max %.2f ms;  goal p99 <= %.1f ms: %s\n",
                at(0.5), at(0.99), ms.back(), FrameMs, at(0.99) <= FrameMs ? "met" : "missed");
    std::printf("  scale drawing operations %ld (goal 0: %s), rasterisations %ld (%.1f a step)\n",
                drawn, drawn == 0 ? "met" : "missed", rasterised, double(rasterised) / steps);
    std::printf("  resident memory  at 100 %% %.1f MiB,  at 400 %% %.1f MiB,  back at 100 %% %.1f "
                "MiB\n",
                at100, at400, back);
    Module1::Unload();
    return 0;
}
