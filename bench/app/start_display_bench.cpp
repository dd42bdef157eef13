// Starting the real program in an X display (under xvfb-run, or Xvfb with a window manager):
// the corvalind executable started on the sample hull with a settings folder that two earlier
// runs left, and a session bus as a desktop has (when dbus-daemon is installed); the time from
// the spawn of the process to the mapping of its main window, as the display reports it (the
// program paints a window as soon as it is mapped). Goal on this machine: within 100 ms.
#include <benchmark/benchmark.h>

#include <poll.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "bench/app/x_program.h"

namespace {

using bench::XClock;

// A shown window of the program, transient for no other (the main frame, not the start-up
// window).
bool IsShownMainWindow(Display* display, Window window, pid_t pid) {
    XWindowAttributes attributes;
    Window owner = None;
    return bench::XWindowPid(display, window) == pid &&
           XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable && XGetTransientForHint(display, window, &owner) == 0;
}

// One run: the seconds from the spawn to the main window's mapping, or a negative value with
// *error set. The program is closed by its close box afterwards (not timed).
double TimeOneStart(Display* display, const std::string& folder, const char** error) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    bench::TProgramRun run(CORVALIND_PROGRAM,
                           std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld", folder);
    XClock::time_point mapped{};
    Window main = None;
    const XClock::time_point deadline = XClock::now() + std::chrono::seconds(20);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    // The program's windows are made at the root; each is watched for its own mapping, which
    // a window manager's frame would otherwise hide from the root.
    while (run.Started() && main == None && XClock::now() < deadline) {
        if (XPending(display) == 0) {
            poll(&connection, 1, 5);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        Window candidate = None;
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
            candidate = event.xcreatewindow.window; // mapped already before the watch began?
        } else if (event.type == MapNotify) {
            candidate = event.xmap.window;
        }
        if (candidate != None && IsShownMainWindow(display, candidate, run.Pid())) {
            mapped = XClock::now();
            main = candidate;
        }
    }
    XSelectInput(display, root, NoEventMask);
    if (main == None) {
        *error = "the program showed no main window";
        return -1.0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700)); // the start-up settles
    bench::PressCloseBox(display, main);
    if (!run.Ended()) {
        *error = "the program did not end with status 0";
        return -1.0;
    }
    return std::chrono::duration<double>(mapped - run.Start()).count();
}

void BM_RealProgramMapsItsMainWindow(benchmark::State& state) {
    bench::TimeProgramRuns(state, 2, false, TimeOneStart);
}
BENCHMARK(BM_RealProgramMapsItsMainWindow)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
