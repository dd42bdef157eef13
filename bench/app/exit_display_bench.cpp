// Leaving the real program in an X display (under xvfb-run, or Xvfb with a window manager):
// the corvalind executable started on the sample hull with a settings folder of its own on
// the disk, and left once the start-up has settled. Two measures:
// - its main window closed as its close box closes it: the time from the window's unmapping,
//   as the display reports it, to the end of the process (the rest of the shut-down). Goal on
//   an idle disk: within 100 ms.
// - File > Exit given as a person gives it, through the X server: Alt+F and the Exit item's
//   mnemonic, or a click on File and a click on Exit: the time from the command (the key press
//   or the click on Exit) to the end of the process, with the time to the window's unmapping
//   as counters. Goal on an idle disk: the window gone within 50 ms of the command, the process
//   within 100 ms of its window (so within 150 ms of the command).
// From the second run on the settings are unchanged, so nothing is written; with fresh settings
// each run writes the file (temporary file, fsync, rename).
#include <benchmark/benchmark.h>

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/app/x_program.h"

namespace {

using bench::XClock;

double Seconds(XClock::time_point from, XClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

bench::TProgramRun StartOnSample(const std::string& folder) {
    return bench::TProgramRun(CORVALIND_PROGRAM,
                              std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld", folder);
}

// After a command given at `given`: the moments the main window went (unmapped or destroyed)
// and the process ended; false with *error set when the window stayed (`stayed`) or the
// program failed.
bool WaitForTheEnd(Display* display, bench::TProgramRun& run, Window window,
                   XClock::time_point given, const char* stayed, XClock::time_point* closed,
                   XClock::time_point* gone, const char** error) {
    *closed = bench::WaitForWindowGone(display, window, given + std::chrono::seconds(10));
    if (*closed == XClock::time_point{}) {
        *error = stayed;
        return false;
    }
    const bool ended = run.Ended();
    *gone = XClock::now();
    if (!ended) {
        *error = "the program did not end with status 0";
        return false;
    }
    return true;
}

// One run: the seconds from the main window's unmapping to the process's end, or a negative
// value with *error set.
double TimeOneExit(Display* display, const std::string& folder, const char** error) {
    bench::TProgramRun run = StartOnSample(folder);
    const Window window = bench::SettledMainWindow(display, run, error);
    if (window == None) {
        return -1.0;
    }
    XSelectInput(display, window, StructureNotifyMask);
    bench::PressCloseBox(display, window);
    XClock::time_point closed{};
    XClock::time_point gone{};
    if (!WaitForTheEnd(display, run, window, XClock::now(),
                       "the main window stayed after its close box", &closed, &gone, error)) {
        return -1.0;
    }
    return Seconds(closed, gone);
}

// range(0) 0: every run starts without a settings file, so each writes one (temporary file,
// fsync, rename); 1: the runs keep the file of two earlier runs and change nothing, so none
// writes.
void BM_RealProgramEndsAfterItsWindow(benchmark::State& state) {
    const bool keepSettings = state.range(0) != 0;
    bench::TimeProgramRuns(state, keepSettings ? 2 : 0, !keepSettings, TimeOneExit);
}
BENCHMARK(BM_RealProgramEndsAfterItsWindow)
    ->ArgName("unchangedSettings")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// The File menu opened, by Alt+F or by a click on its title at the menu bar's left end; false
// with *error set when no menu appeared.
bool OpenFileMenu(Display* display, pid_t pid, Window window, bool byMouse, XWindowAttributes* menu,
                  const char** error) {
    if (byMouse) {
        int x = 0;
        int y = 0;
        bench::RootPosition(display, window, &x, &y);
        bench::MovePointer(display, x + 14, y + 10);
        bench::ClickPointer(display);
    } else {
        XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
        bench::SendKey(display, XK_Alt_L, true);
        bench::SendKey(display, XK_f, true);
        bench::SendKey(display, XK_f, false);
        bench::SendKey(display, XK_Alt_L, false);
    }
    XFlush(display);
    if (!bench::WaitForPopup(display, pid, XClock::now() + std::chrono::seconds(10), menu)) {
        *error = "File menu did not open";
        return false;
    }
    return true;
}

// The seconds from the Exit command to the window's unmapping and to the process's end, of
// each run.
struct TCommandTimes {
    std::vector<double> toWindowGone;
    std::vector<double> toEnd;
};

// One run: the seconds from the Exit command to the process's end, or a negative value with
// *error set. The command is the Exit item's mnemonic X (key press and release) or a press and
// release of the button on the menu's last item, sent right after the pointer moved onto it.
double TimeOneExitCommand(Display* display, const std::string& folder, bool byMouse,
                          TCommandTimes* times, const char** error) {
    const Window root = DefaultRootWindow(display);
    bench::TProgramRun run = StartOnSample(folder);
    const Window window = bench::SettledMainWindow(display, run, error);
    if (window == None) {
        return -1.0;
    }
    XSelectInput(display, window, StructureNotifyMask);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    XWindowAttributes menu;
    const bool opened = OpenFileMenu(display, run.Pid(), window, byMouse, &menu, error);
    XSelectInput(display, root, NoEventMask);
    if (!opened) {
        return -1.0;
    }
    if (byMouse) {
        bench::MovePointer(display, menu.x + menu.width / 2, menu.y + menu.height - 10);
        XSync(display, False);
    }
    const XClock::time_point command = XClock::now();
    if (byMouse) {
        bench::ClickPointer(display);
    } else {
        bench::SendKey(display, XK_x, true);
        bench::SendKey(display, XK_x, false);
    }
    XFlush(display);
    XClock::time_point closed{};
    XClock::time_point gone{};
    if (!WaitForTheEnd(display, run, window, command, "the main window stayed after File > Exit",
                       &closed, &gone, error)) {
        return -1.0;
    }
    times->toWindowGone.push_back(Seconds(command, closed));
    times->toEnd.push_back(Seconds(command, gone));
    return Seconds(command, gone);
}

// The median and the largest of the timed runs' seconds (the warm-up runs come first) as
// counters in milliseconds: a mean hides a slow run.
void SetMedianAndMax(benchmark::State& state, const std::string& name, std::vector<double> runs) {
    runs.erase(runs.begin(),
               runs.end() - std::min<std::ptrdiff_t>(runs.size(), state.iterations()));
    if (!runs.empty()) {
        std::sort(runs.begin(), runs.end());
        state.counters[name + "Median_ms"] = 1e3 * runs[runs.size() / 2];
        state.counters[name + "Max_ms"] = 1e3 * runs.back();
    }
}

// range(0) as above; range(1) 0: by keys, 1: by mouse.
void BM_RealProgramEndsAfterExitCommand(benchmark::State& state) {
    const bool keepSettings = state.range(0) != 0;
    const bool byMouse = state.range(1) != 0;
    TCommandTimes times;
    bench::TimeProgramRuns(state, keepSettings ? 2 : 0, !keepSettings,
                           [&](Display* display, const std::string& folder, const char** error) {
                               return TimeOneExitCommand(display, folder, byMouse, &times, error);
                           });
    SetMedianAndMax(state, "windowGone", times.toWindowGone);
    SetMedianAndMax(state, "end", times.toEnd);
}
BENCHMARK(BM_RealProgramEndsAfterExitCommand)
    ->ArgNames({"unchangedSettings", "mouse"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
