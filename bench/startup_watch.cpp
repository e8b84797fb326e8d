// Start-up of a window program on a running X server (DISPLAY), measured from
// outside: the time from exec to the first mapped top-level window and the
// program's resident memory once that window is shown.
//
//   startup_watch [--with RUNNER] RUNS SETTLE_MS PROGRAM OTHER...
//     -> RUNS runs of each, taking turns (PROGRAM, OTHER..., PROGRAM, ...), one
//        line per run; then the medians of each and the ratios of PROGRAM's
//        medians to each OTHER's. With --with, each program is started as
//        RUNNER PROGRAM (wine batten-weight.exe): RUNNER must exec the
//        program in its own process, as wine does, so that the memory read
//        is the program's.
//
// Each run: the watcher selects SubstructureNotify on the root window, takes
// CLOCK_MONOTONIC, forks and execs the program. The first MapNotify on the
// root of a window that is not override-redirect ends the start-up time:
// the program's own top-level window where no window manager runs, the
// frame that the window manager maps around it where one does. The watcher
// then waits SETTLE_MS more, so that the first expose has been answered and
// painted, reads VmRSS from /proc/PID/status, asks the program's window (the
// one in that frame that carries WM_STATE) to close with WM_DELETE_WINDOW and
// waits for the program's exit code 0.
//
// Only Xlib, the C library and the close request of the real-X tests
// (tests/help/qt/x_display.h): the watcher adds nothing of its own to either
// program's start-up.

#include "x_display.h"

#include <X11/Xlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <poll.h>

namespace {

double Now() {
    timespec at{};
    clock_gettime(CLOCK_MONOTONIC, &at);
    return double(at.tv_sec) + double(at.tv_nsec) * 1e-9;
}

// VmRSS of the process in kB, or -1.
long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The next event within the time left until `deadline`; false on time-out.
bool NextEvent(Display* display, XEvent& event, double deadline) {
    while (XPending(display) == 0) {
        const double left = deadline - Now();
        if (left <= 0)
            return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, int(left * 1000) + 1);
    }
    XNextEvent(display, &event);
    return true;
}

// The client window in what was mapped: the window itself where no window
// manager runs, else the one inside the frame that carries WM_STATE.
Window ClientOf(Display* display, Window mapped) {
    const Atom state = XInternAtom(display, "WM_STATE", False);
    std::vector<Window> look{mapped};
    while (!look.empty()) {
        const Window window = look.back();
        look.pop_back();
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, state, 0, 0, False, AnyPropertyType, &type, &format, &items, &after,
                               &data) == Success) {
            if (data)
                XFree(data);
            if (type != None)
                return window;
        }
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count)) {
            look.insert(look.end(), children, children + count);
            if (children)
                XFree(children);
        }
    }
    return mapped;
}

struct Run {
    double seconds = 0;
    long residentKb = 0;
};

// One start-up of the program; exits the watcher when the program fails.
Run Measure(Display* display, const char* runner, const char* program, int settleMs) {
    const Window root = DefaultRootWindow(display);
    XSync(display, True); // nothing left over from the run before

    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (runner)
            execlp(runner, runner, program, static_cast<char*>(nullptr));
        else
            execl(program, program, static_cast<char*>(nullptr));
        std::perror(runner ? runner : program);
        _exit(127);
    }

    Window window = 0;
    XEvent event;
    double mapped = 0;
    while (window == 0) {
        if (!NextEvent(display, event, start + 30)) {
            std::fprintf(stderr, "%s: no window mapped within 30 s\n", program);
            kill(pid, SIGKILL);
            std::exit(1);
        }
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
            mapped = Now();
            window = event.xmap.window;
        }
    }

    const double settled = mapped + settleMs / 1000.0;
    while (NextEvent(display, event, settled)) {
    }
    Run run;
    run.seconds = mapped - start;
    run.residentKb = ResidentKb(pid);

    RequestClose(display, ClientOf(display, window));
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: did not exit with code 0 (status %d)\n", program, status);
        std::exit(1);
    }
    return run;
}

// The program's file name, for the table.
const char* Name(const char* program) {
    const char* slash = std::strrchr(program, '/');
    return slash ? slash + 1 : program;
}

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    const char* runner = nullptr;
    const char* self = argv[0];
    if (argc > 2 && std::strcmp(argv[1], "--with") == 0) {
        runner = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s [--with RUNNER] RUNS SETTLE_MS PROGRAM OTHER...\n", self);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int settleMs = std::atoi(argv[2]);
    const std::vector<const char*> programs(argv + 3, argv + argc);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const std::size_t count = programs.size();
    std::vector<std::vector<double>> seconds(count), resident(count);
    for (int i = 0; i < runs; ++i)
        for (std::size_t p = 0; p < count; ++p) {
            const Run run = Measure(display, runner, programs[p], settleMs);
            seconds[p].push_back(run.seconds);
            resident[p].push_back(double(run.residentKb));
            std::printf("run %2d  %-20s %7.1f ms %7ld kB\n", i + 1, Name(programs[p]), run.seconds * 1000,
                        run.residentKb);
        }

    std::vector<double> time(count), memory(count);
    std::printf("\nmedians of %d alternated runs (resident memory %d ms after the window is mapped)\n",
                runs, settleMs);
    for (std::size_t p = 0; p < count; ++p) {
        time[p] = Median(seconds[p]);
        memory[p] = Median(resident[p]);
        std::printf("  %-29s start-up %7.1f ms   resident %7.0f kB\n", Name(programs[p]), time[p] * 1000,
                    memory[p]);
    }
    for (std::size_t p = 1; p < count; ++p)
        std::printf("  ratio to %-20s start-up %7.3f      resident %7.3f\n", Name(programs[p]),
                    time[0] / time[p], memory[0] / memory[p]);
    XCloseDisplay(display);
    return 0;
}
