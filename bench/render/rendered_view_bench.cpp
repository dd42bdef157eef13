// The Wigley sample's rendered perspective into a 1200 x 800 image: mesh 32, both sides, simple
// shading; each iteration is the perspective pass with hidden-surface elimination on (sizing,
// the renderer made, filled from the surface meshes, drawn and deleted). Budget: 30 ms.
#include <benchmark/benchmark.h>

#include "bench/render/bench_geometry_services.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "framework/window_list.h"
#include "geometry/surface_list.h"
#include "platform/dc.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "samples/sample_designs.h"
#include "trimming/trim_operations.h"

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr int kMeshLevel = 2; // 32 cells a side

void BM_RenderedPerspectiveOfTheSample(benchmark::State& state) {
    TBenchGeometryServices services;
    SetGeometryServices(&services);
    BuildWigleySample();
    SetSurfacePrecision(kMeshLevel);
    InitViewTables();
    ResetElementColours();
    DisplaySwitches() = TDisplaySwitches{};
    DisplaySwitches().HiddenSurfaceElimination = 1;
    SurfaceSettings().shadingMode = 0;
    SetSurfaceTrimmingMode(1);
    ViewTables().yaw = 30;
    ViewTables().pitch = 20;
    ViewTables().viewOrigin[view_kind::perspective] = IntPoint{kWidth / 2, kHeight / 2};
    WindowList().SetCurrent(0);
    platform::ImageDevice device(kWidth, kHeight);
    TGraphicsPort port;
    port.BeginDrawing(&device, false);
    SetCurrentPort(&port);
    InitViewTransform(0, &DesignViewTransform());
    SetCurrentTransform(&DesignViewTransform());
    const IntRect rect{0, 0, kWidth, kHeight};
    DrawDesignView(rect, 1); // the meshes evaluated once
    for (auto _ : state) {
        DrawDesignView(rect, 1);
    }
    state.counters["mesh"] = SurfaceMeshResolution();
    SetCurrentTransform(nullptr);
    SetCurrentPort(nullptr);
    port.EndDrawing();
    SetGeometryServices(nullptr);
}
BENCHMARK(BM_RenderedPerspectiveOfTheSample)->Unit(benchmark::kMillisecond);

} // namespace
