// Drawing the design views of the Wigley hull y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2), one exact
// biquadratic patch, with nine stations, three buttocks and three waterlines shown, into a
// 1200 x 800 image. Budgets: each view kind redrawn within 10 ms once its contours are cut; the
// first drawing after InvalidateAllSurfaces, which evaluates the mesh and cuts every contour
// again, within 60 ms.
#include <benchmark/benchmark.h>

#include "bench/render/bench_geometry_services.h"
#include "bench/wigley_strip.h"
#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "framework/window_list.h"
#include "geometry/control_point.h"
#include "geometry/geometry_services.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dc.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "trimming/trim_operations.h"

namespace {

using wigley::kDraft;
using wigley::kLength;
constexpr int kWidth = 1200;
constexpr int kHeight = 800;

// The hull as one patch over u, v in [0, 1], with its grid lines.
bool BuildHull() {
    InitSurfaceModule();
    InitZeroPointModule();
    InitDesignGrid();
    TSurface* hull = wigley::AddStrip(0.0, 1.0);
    if (hull == nullptr) {
        return false;
    }
    TSurface& s = *hull;
    s.visible = 1;
    s.symmetrical = 1;
    for (double x = -40.0; x <= 40.0; x += 10.0) {
        AddStationIfRoom(x);
    }
    for (double y : {1.25, 2.5, 3.75}) {
        AddButtockIfRoom(y);
    }
    for (double z : {1.5625, 3.125, 4.6875}) {
        AddWaterlineIfRoom(z);
    }
    SetFrameOfReference(-kLength / 2, 0.0, 0.0, kLength / 2, kDraft);
    SetDesignLoaded(1);
    CentreViewOnDesign();
    RecomputeZeroPoint();
    InvalidateAllSurfaces();
    return true;
}

// The sample drawn on an image port as the current view of its kind.
class TDrawingBench {
public:
    TDrawingBench() {
        SetGeometryServices(&services);
        built = BuildHull();
        InitViewTables();
        ResetElementColours();
        DisplaySwitches() = TDisplaySwitches{};
        DisplaySwitches().ShowSections = 1;
        DisplaySwitches().ShowButtocks = 1;
        DisplaySwitches().ShowWaterlines = 1;
        DisplaySwitches().ShowDatumWaterline = 1;
        SetSurfaceTrimmingMode(1);
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        InitViewTransform(0, &DesignViewTransform());
        SetCurrentTransform(&DesignViewTransform());
    }
    ~TDrawingBench() {
        SetCurrentTransform(nullptr);
        SetCurrentPort(nullptr);
        port.EndDrawing();
        SetDesignLoaded(0);
        InitSurfaceModule();
        SetGeometryServices(nullptr);
    }
    TDrawingBench(const TDrawingBench&) = delete;
    TDrawingBench& operator=(const TDrawingBench&) = delete;

    // The view's own erase (before the drawing) is not timed.
    void Erase(int kind) {
        WindowList().SetCurrent(kind);
        ViewTables().viewOrigin[kind] = IntPoint{kWidth / 2, kHeight / 2};
        port.EraseRect({0, 0, kWidth, kHeight});
    }
    bool Draw(int kind) { return DrawDesignView(IntRect{0, 0, kWidth, kHeight}, kind) == 1; }
    bool built = false;

private:
    TBenchGeometryServices services;
    platform::ImageDevice device{kWidth, kHeight};
    TGraphicsPort port;
};

void BM_RedrawOnceCut(benchmark::State& state) {
    TDrawingBench bench;
    const int kind = static_cast<int>(state.range(0));
    bench.Erase(kind);
    if (!bench.built || !bench.Draw(kind)) {
        state.SkipWithError("the sample could not be drawn");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        bench.Erase(kind);
        state.ResumeTiming();
        bench.Draw(kind);
    }
}
BENCHMARK(BM_RedrawOnceCut)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_FirstDrawAfterInvalidateAllSurfaces(benchmark::State& state) {
    TDrawingBench bench;
    const int kind = static_cast<int>(state.range(0));
    if (!bench.built) {
        state.SkipWithError("the sample could not be built");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        InvalidateAllSurfaces();
        bench.Erase(kind);
        state.ResumeTiming();
        bench.Draw(kind);
    }
    state.counters["cutPoints"] = GetSurface(1)->sections.At(5).count +
                                  GetSurface(1)->buttocks.At(2).count +
                                  CurveAtPosition(GetSurface(1)->waterlines, 2).count;
}
BENCHMARK(BM_FirstDrawAfterInvalidateAllSurfaces)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

} // namespace
