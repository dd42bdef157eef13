// One redraw of the hull view of the running program, headless, in an 800 x 600 view, a
// full-HD 1920 x 1080 one and a 2560 x 1440 one: the Wigley sample opened and measured, its
// stations, waterlines and buttocks shown at the default surface precision and already cut,
// the edges, the hull sections and the other overlays included. Goals: the perspective within
// 16 ms at 800 x 600 on one core; every view kind within 10 ms at 1920 x 1080 (a 60 Hz frame
// with room to spare); the body plan no slower than the perspective at 1920 x 1080 and at
// 2560 x 1440 (each pixel is filled once: the view's paint erases the port, the window's erase
// is skipped).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/app/headless_program.h"
#include "bench/quiet_stdout.h"
#include "design/design_grid.h"
#include "design/design_state.h"
#include "document/ondrel_document.h"
#include "platform/window.h"
#include "views/hull_view.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr double kDraught = 6.25;
constexpr double kBreadth = 10.0;

// The program with the sample open and measured, its hull view sized.
class TProgram {
public:
    static TProgram& Get() { return bench::Shared<TProgram>(); }
    OndrelView* View() const { return view; }
    bool Failed() const { return program.Failed() || view == nullptr; }

    // One paint of the whole view, as the window system asks for it.
    static void Redraw(OndrelView* hull) {
        hull->GetSafeHwnd()->Invalidate(true);
        hull->GetSafeHwnd()->UpdateNow();
    }

    TProgram() {
        if (!program.Failed() && !Prepare()) {
            program.SetFailed();
        }
    }

private:
    bool Prepare() {
        TOndrelDocument& document = program.App().Document();
        if (!program.OpenDesign(std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld") ||
            document.SetRequestedSections(21) == 0 || !document.MeasureHull()) {
            return false;
        }
        // the sample's grid lines again (the attachment leaves the grid empty), shown
        for (int k = -5; k <= 5; ++k) {
            AddStationIfRoom(10.0 * k);
        }
        for (int k = 1; k <= 3; ++k) {
            AddWaterlineIfRoom(kDraught * k / 4);
            AddButtockIfRoom(kBreadth * k / 8);
        }
        TDisplaySwitches& show = DisplaySwitches();
        show.ShowSections = 1;
        show.ShowWaterlines = 1;
        show.ShowButtocks = 1;
        SetShowHullSections(1);
        view = FindHullView();
        return view != nullptr && Size(kWidth, kHeight);
    }

public:
    // The view's client area made width x height; false when it could not be.
    bool Size(int width, int height) {
        platform::Window* frame = view->GetFrameWindow();
        const platform::WindowRect outer = frame->ScreenRect();
        const platform::WindowRect inner = view->GetSafeHwnd()->ClientRect();
        if (inner.Width() == width && inner.Height() == height) {
            return true;
        }
        frame->Move(platform::WindowRect{0, 0, width + outer.Width() - inner.Width(),
                                         height + outer.Height() - inner.Height()});
        platform::ProcessPendingEvents();
        const platform::WindowRect sized = view->GetSafeHwnd()->ClientRect();
        return sized.Width() == width && sized.Height() == height;
    }

private:

    bench::THeadlessProgram program;
    OndrelView* view = nullptr;
};

// range(0): the view kind 1 perspective, 2 body plan, 3 profile, 4 plan; range(1) and
// range(2): the view's width and height. The first paint, which cuts the contours, is not
// timed.
void BM_HullViewRedraw(benchmark::State& state) {
    TProgram& program = TProgram::Get();
    bench::TQuietStdout quiet;
    if (program.Failed() ||
        !program.Size(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)))) {
        state.SkipWithError("the sample could not be opened, measured and sized");
        return;
    }
    OndrelView* view = program.View();
    view->ChangeViewKind(static_cast<int>(state.range(0)));
    TProgram::Redraw(view);
    for (auto _ : state) {
        TProgram::Redraw(view);
    }
    if (program.Failed()) {
        state.SkipWithError("a window asked for an answer");
    }
}
BENCHMARK(BM_HullViewRedraw)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 4, 1), {kWidth}, {kHeight}})
    ->ArgsProduct({benchmark::CreateDenseRange(1, 4, 1), {1920}, {1080}})
    ->ArgsProduct({benchmark::CreateDenseRange(1, 4, 1), {2560}, {1440}})
    ->Unit(benchmark::kMillisecond);

} // namespace
