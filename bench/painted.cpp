// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and measures, from outside, how long its window takes to
// appear and to be painted on an X display, and how much memory the process
// has taken by then.
//
//   bench_painted <program> [arguments...]
//   prints: mapped <ms> painted <ms> cpu <ms> peak <KiB>
//
// "Mapped" is the MapNotify of the program's first top-level window. From
// then on the window's pixels are read back continually; "painted" is the
// first read that already showed what the window still shows after it has
// stayed unchanged for a while. The CPU time is what the process's threads had
// used by then, which a busy machine distorts less than the clock; the peak
// is the process's VmHWM.
// The program is then ended with SIGTERM. BENCH_STEADY_MS=<ms> sets how long
// the window must stay unchanged (600 unless given).

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace
{
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long peakKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    double ns = 0;
    while (dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            ns += onCpu;
    }
    closedir(dir);
    return ns / 1e6;
}

// A cheap fingerprint of the window's pixels; a zero size or a failed read
// gives 0, which never counts as painted.
unsigned long long fingerprint(Display *display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return 0;
    XImage *image = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return 0;
    unsigned long long hash = 1469598103934665603ull;
    const size_t bytes = size_t(image->bytes_per_line) * size_t(image->height);
    for (size_t i = 0; i < bytes; ++i)
        hash = (hash ^ static_cast<unsigned char>(image->data[i])) * 1099511628211ull;
    XDestroyImage(image);
    return hash;
}

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_painted <program> [arguments...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_painted: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::_Exit(127);
    }

    // With no window manager the program's top-level windows are the root's
    // children; the first one mapped is its window.
    Window window = 0;
    double mapped = 0;
    while (!window) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root) {
            window = event.xmap.window;
            mapped = msSince(start);
        }
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "bench_painted: %s ended before showing a window\n", argv[1]);
            return 1;
        }
    }

    // Under a profiler the window may stay unpainted for longer than this.
    const char *steady = std::getenv("BENCH_STEADY_MS");
    const double SteadyMs = steady ? std::atof(steady) : 600;
    unsigned long long last = 0;
    double lastChange = 0, firstSeen = 0;
    for (;;) {
        // The pixels read are those of the moment the read began.
        const double at = msSince(start);
        const unsigned long long now = fingerprint(display, window);
        if (now != last || now == 0) {
            last = now;
            lastChange = at;
            firstSeen = at;
        } else if (at - lastChange > SteadyMs) {
            break;
        }
        if (msSince(start) > 20000 + SteadyMs) {
            std::fprintf(stderr, "bench_painted: the window never settled\n");
            break;
        }
        usleep(1000);
    }
    const long peak = peakKib(pid);
    const double cpu = cpuMs(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("mapped %.1f painted %.1f cpu %.1f peak %ld\n", mapped, firstSeen, cpu, peak);
    XCloseDisplay(display);
    return 0;
}
