// Leaving the real program in an X display (run under xvfb-run): the corvalind executable
// started on the sample hull with a settings folder of its own on the disk, its main window
// closed as its close box closes it once the start-up has settled; the time from the window's
// unmapping, as the display reports it, to the end of the process (the rest of the shut-down,
// the settings file written and synced, the libraries unloaded). Goal on an idle disk:
// within 100 ms.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long WindowPid(Display* display, Window window) {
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

// The program's largest shown top-level window (its main frame), or None.
Window MainWindowOf(Display* display, pid_t pid) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window best = None;
    long bestArea = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (WindowPid(display, children[i]) == pid &&
                XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                attributes.map_state == IsViewable &&
                static_cast<long>(attributes.width) * attributes.height > bestArea) {
                best = children[i];
                bestArea = static_cast<long>(attributes.width) * attributes.height;
            }
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return best;
}

// The close box: the window manager's delete request.
void PressCloseBox(Display* display, Window window) {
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

class TProgramRun {
public:
    explicit TProgramRun(const std::string& folder) {
        std::vector<std::string> environment;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry(*e);
            if (entry.rfind("XDG_CONFIG_HOME=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0) {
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
        std::string program = CORVALIND_PROGRAM;
        std::string sample = std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld";
        char* argv[] = {program.data(), sample.data(), nullptr};
        started = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) == 0;
    }
    ~TProgramRun() {
        if (started && !ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    bool Started() const { return started; }
    pid_t Pid() const { return pid; }
    bool Ended() {
        int status = 0;
        ended = waitpid(pid, &status, 0) == pid;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t pid = -1;
    bool started = false;
    bool ended = false;
};

// A window gone between the query and the request is not the benchmark's failure.
int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

void BM_RealProgramEndsAfterItsWindow(benchmark::State& state) {
    XSetErrorHandler(IgnoreXErrors);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        state.SkipWithError("no X display: run the benchmark under xvfb-run");
        return;
    }
    char pattern[] = "/tmp/corvalind-exit-XXXXXX";
    const std::string folder = mkdtemp(pattern) != nullptr ? pattern : "";
    for (auto _ : state) {
        std::filesystem::remove_all(folder + "/Quennmark");
        TProgramRun run(folder);
        Window window = None;
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
        while (run.Started() && (window = MainWindowOf(display, run.Pid())) == None &&
               Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (window == None) {
            state.SkipWithError("the program showed no main window");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(700)); // the start-up settles
        window = MainWindowOf(display, run.Pid()); // the start-up window has gone by now
        if (window == None) {
            state.SkipWithError("the program's main window went away");
            break;
        }
        XSelectInput(display, window, StructureNotifyMask);
        PressCloseBox(display, window);
        Clock::time_point closed{};
        while (closed == Clock::time_point{}) {
            XEvent event;
            XNextEvent(display, &event);
            if ((event.type == UnmapNotify && event.xunmap.window == window) ||
                (event.type == DestroyNotify && event.xdestroywindow.window == window)) {
                closed = Clock::now();
            }
        }
        const bool ended = run.Ended();
        const Clock::time_point gone = Clock::now();
        if (!ended) {
            state.SkipWithError("the program did not end with status 0");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(gone - closed).count());
    }
    std::filesystem::remove_all(folder);
    XCloseDisplay(display);
}
BENCHMARK(BM_RealProgramEndsAfterItsWindow)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
