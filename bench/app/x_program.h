// The real corvalind executable in an X display, for the benchmarks that time it from the
// outside: started on the sample hull with a settings folder of its own, its main window found
// by the display (under a window manager too) and closed by its close box, or driven by keys
// and pointer through the X server as a person drives it.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace bench {

using XClock = std::chrono::steady_clock;

inline long XWindowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (pidAtom != None &&
        XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &rest, &data) == Success &&
        data != nullptr) {
        if (type == XA_CARDINAL && format == 32 && count == 1) {
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return pid;
}

// The largest shown window of the program that is transient for no other (so not the start-up
// window) among the top-level windows and, under a window manager, their frames' children.
inline void FindMainWindow(Display* display, Window parent, pid_t pid, int depth, Window* best,
                           long* bestArea) {
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) {
        return;
    }
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        Window owner = None;
        if (XWindowPid(display, children[i]) == pid) {
            if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                attributes.map_state == IsViewable &&
                XGetTransientForHint(display, children[i], &owner) == 0 &&
                static_cast<long>(attributes.width) * attributes.height > *bestArea) {
                *best = children[i];
                *bestArea = static_cast<long>(attributes.width) * attributes.height;
            }
        } else if (depth < 2) {
            FindMainWindow(display, children[i], pid, depth + 1, best, bestArea);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
}

inline Window MainWindowOf(Display* display, pid_t pid) {
    Window best = None;
    long bestArea = 0;
    FindMainWindow(display, DefaultRootWindow(display), pid, 0, &best, &bestArea);
    return best;
}

// The close box: the window manager's delete request.
inline void PressCloseBox(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// A key pressed or released at the X server, as the keyboard does it (reaches the focus).
inline void SendKey(Display* display, KeySym key, bool press) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), press ? True : False, CurrentTime);
}

// The pointer moved to (x, y) of the root window, as the mouse moves it.
inline void MovePointer(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
}

// The first mouse button pressed and released where the pointer is.
inline void ClickPointer(Display* display) {
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
}

// The root-window position of a window's top-left corner.
inline void RootPosition(Display* display, Window window, int* x, int* y) {
    Window child = None;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, x, y, &child);
}

// The next X event within the deadline (false when none came).
inline bool NextXEvent(Display* display, XClock::time_point deadline, XEvent* event) {
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - XClock::now());
        if (left.count() <= 0) {
            return false;
        }
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, event);
    return true;
}

// A pop-up window (a menu: override-redirect, of the program) mapped before the deadline, with
// its root geometry; the caller selected SubstructureNotifyMask on the root beforehand.
inline bool WaitForPopup(Display* display, pid_t pid, XClock::time_point deadline,
                         XWindowAttributes* popup) {
    XEvent event;
    while (NextXEvent(display, deadline, &event)) {
        if (event.type == MapNotify && event.xmap.override_redirect &&
            XWindowPid(display, event.xmap.window) == pid &&
            XGetWindowAttributes(display, event.xmap.window, popup) != 0) {
            return true;
        }
    }
    return false;
}

// The moment the window was unmapped or destroyed, as the display reports it, before the
// deadline (the epoch when it stayed); the caller selected StructureNotifyMask on it.
inline XClock::time_point WaitForWindowGone(Display* display, Window window,
                                            XClock::time_point deadline) {
    XEvent event;
    while (NextXEvent(display, deadline, &event)) {
        if ((event.type == UnmapNotify && event.xunmap.window == window) ||
            (event.type == DestroyNotify && event.xdestroywindow.window == window)) {
            return XClock::now();
        }
    }
    return XClock::time_point{};
}

// A window gone between the query and the request is not the benchmark's failure.
inline int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

// One run of the program with XDG_CONFIG_HOME=folder; killed if it is still running at the end.
class TProgramRun {
public:
    TProgramRun(const std::string& program, const std::string& file, const std::string& folder) {
        std::vector<std::string> environment;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry(*e);
            if (entry.rfind("XDG_CONFIG_HOME=", 0) != 0 &&
                entry.rfind("QT_QPA_PLATFORM=", 0) != 0) {
                environment.push_back(entry);
            }
        }
        environment.push_back("XDG_CONFIG_HOME=" + folder);
        environment.push_back("QT_QPA_PLATFORM=xcb");
        std::vector<char*> envp;
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        std::string path = program;
        std::string argument = file;
        char* argv[] = {path.data(), argument.data(), nullptr};
        start = XClock::now();
        started = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) == 0;
    }
    ~TProgramRun() {
        if (started && !ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    TProgramRun(const TProgramRun&) = delete;
    TProgramRun& operator=(const TProgramRun&) = delete;
    bool Started() const { return started; }
    pid_t Pid() const { return pid; }
    XClock::time_point Start() const { return start; } // just before the spawn
    bool Ended() {
        int status = 0;
        ended = waitpid(pid, &status, 0) == pid;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t pid = -1;
    bool started = false;
    bool ended = false;
    XClock::time_point start{};
};

// The program's main window once the start-up has settled (None with *error set when it shows
// none within 20 s).
inline Window SettledMainWindow(Display* display, TProgramRun& run, const char** error) {
    Window window = None;
    const XClock::time_point deadline = XClock::now() + std::chrono::seconds(20);
    while (run.Started() && (window = MainWindowOf(display, run.Pid())) == None &&
           XClock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (window == None) {
        *error = "the program showed no main window";
        return None;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700)); // the start-up settles
    window = MainWindowOf(display, run.Pid());
    if (window == None) {
        *error = "the program's main window went away";
    }
    return window;
}

// A session bus for the program's runs, as a desktop session has one: started when none is
// set and dbus-daemon is installed. Without a bus the toolkit's accessibility start tries to
// launch one (a fork of the whole process), which no start in a desktop session makes.
class TSessionBus {
public:
    TSessionBus() {
        if (getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) {
            return;
        }
        FILE* out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 "
                          "2>/dev/null",
                          "r");
        if (out == nullptr) {
            return;
        }
        char address[1024] = {};
        char pidText[32] = {};
        if (fgets(address, sizeof address, out) != nullptr &&
            fgets(pidText, sizeof pidText, out) != nullptr) {
            address[strcspn(address, "\n")] = '\0';
            daemonPid = static_cast<pid_t>(atol(pidText));
            if (daemonPid > 0 && address[0] != '\0') {
                setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
            }
        }
        pclose(out);
    }
    ~TSessionBus() {
        if (daemonPid > 0) {
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
            kill(daemonPid, SIGTERM);
        }
    }
    TSessionBus(const TSessionBus&) = delete;
    TSessionBus& operator=(const TSessionBus&) = delete;

private:
    pid_t daemonPid = -1;
};

// The benchmark's iterations in a display and a settings folder of their own: each times one
// run through timeOne(display, folder, &error) (seconds; negative with error set on a
// failure), after warmRuns untimed runs; with freshSettings each run starts without a file.
template <class TimeOne>
void TimeProgramRuns(benchmark::State& state, int warmRuns, bool freshSettings,
                     const TimeOne& timeOne) {
    XSetErrorHandler(IgnoreXErrors);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        state.SkipWithError("no X display: run the benchmark under xvfb-run");
        return;
    }
    const TSessionBus bus;
    char pattern[] = "/tmp/corvalind-display-XXXXXX";
    const std::string folder = mkdtemp(pattern) != nullptr ? pattern : "";
    const char* error = nullptr;
    for (int warm = 0; warm < warmRuns && error == nullptr; ++warm) {
        timeOne(display, folder, &error);
    }
    for (auto _ : state) {
        if (freshSettings) {
            std::filesystem::remove_all(folder + "/Quennmark");
        }
        const double seconds = error == nullptr ? timeOne(display, folder, &error) : -1.0;
        if (seconds < 0) {
            state.SkipWithError(error);
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(folder);
    XCloseDisplay(display);
}

} // namespace bench
