// Leaving the real program in an X display (under xvfb-run, or Xvfb with a window manager):
// the corvalind executable started on the sample hull with a settings folder of its own on
// the disk, its main window closed as its close box closes it once the start-up has settled;
// the time from the window's unmapping, as the display reports it, to the end of the process
// (the rest of the shut-down; from the second run on the settings are unchanged, so nothing is
// written). Goal on an idle disk: within 100 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "bench/app/x_program.h"

namespace {

using bench::XClock;

// One run: the seconds from the main window's unmapping to the process's end, or a negative
// value with *error set.
double TimeOneExit(Display* display, const std::string& folder, const char** error) {
    bench::TProgramRun run(CORVALIND_PROGRAM,
                           std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld", folder);
    Window window = None;
    const XClock::time_point deadline = XClock::now() + std::chrono::seconds(20);
    while (run.Started() && (window = bench::MainWindowOf(display, run.Pid())) == None &&
           XClock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (window == None) {
        *error = "the program showed no main window";
        return -1.0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700)); // the start-up settles
    window = bench::MainWindowOf(display, run.Pid());
    if (window == None) {
        *error = "the program's main window went away";
        return -1.0;
    }
    XSelectInput(display, window, StructureNotifyMask);
    bench::PressCloseBox(display, window);
    XClock::time_point closed{};
    while (closed == XClock::time_point{}) {
        XEvent event;
        XNextEvent(display, &event);
        if ((event.type == UnmapNotify && event.xunmap.window == window) ||
            (event.type == DestroyNotify && event.xdestroywindow.window == window)) {
            closed = XClock::now();
        }
    }
    const bool ended = run.Ended();
    const XClock::time_point gone = XClock::now();
    if (!ended) {
        *error = "the program did not end with status 0";
        return -1.0;
    }
    return std::chrono::duration<double>(gone - closed).count();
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

} // namespace

BENCHMARK_MAIN();
