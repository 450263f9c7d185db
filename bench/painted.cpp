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
// then on the window's pixels are read back every millisecond; "painted" is the
// first read that already showed what the window still shows after it has
// stayed unchanged for a while. The CPU time is what the process's threads had
// used by then, which a busy machine distorts less than the clock; the peak
// is the process's VmHWM.
// The program is then ended with SIGTERM. BENCH_STEADY_MS=<ms> sets how long
// the window must stay unchanged (600 unless given).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <dirent.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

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
// Reads the window's pixels back and tells whether they differ from the last
// read. The reads go through shared memory where the server offers it, and
// are compared as they are rather than hashed: read every millisecond, a
// window's worth of pixels copied through the socket and hashed byte by byte
// kept a whole core busy, and so slowed down most the program that had the
// most to paint while it was being watched.
class Pixels
{
public:
    Pixels(Display *display, Window window) : m_display(display), m_window(window) {}
    ~Pixels() { release(); }

    // Whether the window is on view; then changed says whether its pixels
    // are not those of the last read.
    bool read(bool &changed)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, m_window, &attributes) ||
            attributes.map_state != IsViewable)
            return false;
        XImage *image = grab(attributes);
        if (!image)
            return false;
        const size_t bytes = size_t(image->bytes_per_line) * size_t(image->height);
        changed = m_last.size() != bytes || std::memcmp(m_last.data(), image->data, bytes) != 0;
        if (changed)
            m_last.assign(image->data, image->data + bytes);
        if (!m_shared)
            XDestroyImage(image);
        return true;
    }

private:
    XImage *grab(const XWindowAttributes &attributes)
    {
        if (m_shared &&
            (m_shared->width != attributes.width || m_shared->height != attributes.height))
            release();
        if (!m_shared && !m_unshared && XShmQueryExtension(m_display)) {
            m_shared = XShmCreateImage(m_display, attributes.visual, unsigned(attributes.depth),
                                       ZPixmap, nullptr, &m_segment, unsigned(attributes.width),
                                       unsigned(attributes.height));
            if (m_shared) {
                m_segment.shmid =
                    shmget(IPC_PRIVATE, size_t(m_shared->bytes_per_line) * size_t(m_shared->height),
                           IPC_CREAT | 0600);
                m_segment.shmaddr = m_shared->data =
                    static_cast<char *>(shmat(m_segment.shmid, nullptr, 0));
                m_segment.readOnly = False;
                if (m_segment.shmaddr == reinterpret_cast<char *>(-1) ||
                    !XShmAttach(m_display, &m_segment)) {
                    release();
                    m_unshared = true;
                } else {
                    XSync(m_display, False);
                    // Gone once both sides have let go of it.
                    shmctl(m_segment.shmid, IPC_RMID, nullptr);
                }
            }
        }
        if (m_shared)
            return XShmGetImage(m_display, m_window, m_shared, 0, 0, AllPlanes) ? m_shared
                                                                                : nullptr;
        return XGetImage(m_display, m_window, 0, 0, unsigned(attributes.width),
                         unsigned(attributes.height), AllPlanes, ZPixmap);
    }

    void release()
    {
        if (!m_shared)
            return;
        if (m_segment.shmaddr && m_segment.shmaddr != reinterpret_cast<char *>(-1)) {
            XShmDetach(m_display, &m_segment);
            XSync(m_display, False);
            shmdt(m_segment.shmaddr);
        }
        m_shared->data = nullptr;
        XDestroyImage(m_shared);
        m_shared = nullptr;
        m_segment = XShmSegmentInfo();
    }

    Display *m_display;
    Window m_window;
    XImage *m_shared = nullptr;
    XShmSegmentInfo m_segment{};
    bool m_unshared = false;
    std::vector<char> m_last;
};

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
    double lastChange = 0, firstSeen = 0;
    {
        Pixels pixels(display, window);
        for (;;) {
            // The pixels read are those of the moment the read began.
            const double at = msSince(start);
            bool changed = false;
            if (!pixels.read(changed) || changed) {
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
    }
    const long peak = peakKib(pid);
    const double cpu = cpuMs(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("mapped %.1f painted %.1f cpu %.1f peak %ld\n", mapped, firstSeen, cpu, peak);
    XCloseDisplay(display);
    return 0;
}
