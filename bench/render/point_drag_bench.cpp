// Dragging picked control points of the Wigley sample in 800 x 600 views, the profile dragged
// with the body plan open beside it. Budgets: one feedback step (band erased, step computed
// and applied, band drawn) with ten picked points within 0.2 ms; the update once the mouse
// rests (the meshes brought up to date, the moved surface's lines and contours erased and
// drawn again in both views) within 15 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/render/bench_geometry_services.h"
#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "foundation/toolbox.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "geometry/cp_ref_list.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dc.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/point_drag.h"
#include "samples/sample_designs.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kProfile = 3;
constexpr int kBodyPlan = 2;

// A clock that moves only when told, so that no update falls due unasked.
class TSteppedClock final : public TMillisecondClock {
public:
    std::uint32_t Milliseconds() override { return now; }
    std::uint32_t now = 1u << 20;
};

// The body plan's window: a record of the window list drawing on an image.
class TBodyPlanWindow final : public TWindowRecord {
public:
    TBodyPlanWindow() { GetPort()->BeginDrawing(&device, false); }
    ~TBodyPlanWindow() override { GetPort()->EndDrawing(); }
    std::int16_t GetId() const override { return kBodyPlan; }
    TWindowObject* GetView() const override { return nullptr; }

private:
    platform::ImageDevice device{kWidth, kHeight};
};

// The sample in the profile with the net shown and its first `picks` net points picked, the
// drag begun from the first one.
class TDragBench {
public:
    explicit TDragBench(int picks) {
        SetGeometryServices(&services);
        MillisecondClock().Install(&clock);
        BuildWigleySample();
        InitViewTables();
        ResetElementColours();
        DisplaySwitches() = TDisplaySwitches{};
        DisplaySwitches().ShowNet = 1;
        DisplaySwitches().ShowAllControlPoints = 1;
        DisplaySwitches().ShowSections = 1;
        DisplaySwitches().ShowButtocks = 1;
        DisplaySwitches().ShowWaterlines = 1;
        DesignPrefValues().refreshType = 2;
        SetSurfaceTrimmingMode(kTrimmingOff);
        for (int k = 1; k <= 4; ++k) {
            const bool open = k == kProfile || k == kBodyPlan;
            ViewTables().viewRect[k] = open ? IntRect{0, 0, kWidth, kHeight} : IntRect{};
            ViewTables().viewOrigin[k] = IntPoint{kWidth / 2, kHeight / 2};
        }
        WindowList().Add(kBodyPlan, &bodyPlan);
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        InitViewTransform(0, &DesignViewTransform());
        SetCurrentTransform(&DesignViewTransform());
        WindowList().SetCurrent(kProfile);
        DrawDesignView(IntRect{0, 0, kWidth, kHeight}, kProfile);
        TSurface& s = *GetSurface(1);
        for (int n = 0; n < picks && n <= (s.maxRow + 1) * (s.maxCol + 1) - 1; ++n) {
            AddControlPointRef(1, n / (s.maxCol + 1), n % (s.maxCol + 1), list, 1, 0);
        }
        const TCPRef& first = list.entries.At(1);
        const LongPair p = ScreenPosition(s, first.row, first.column);
        press = IntPoint{p.first, p.second};
        tracker = std::make_unique<ControlPointDragTracker>(list, press, 1, kProfile);
        Step();
    }
    ~TDragBench() {
        tracker->EndFeedback();
        tracker.reset();
        WindowList().SetCurrent(0);
        SetCurrentTransform(nullptr);
        SetCurrentPort(nullptr);
        port.EndDrawing();
        SetDesignLoaded(0);
        InitSurfaceModule();
        MillisecondClock().Install(nullptr);
        SetGeometryServices(nullptr);
    }
    TDragBench(const TDragBench&) = delete;
    TDragBench& operator=(const TDragBench&) = delete;

    // One mouse move, back and forth by a few pixels.
    void Step() {
        offset = offset == 8 ? -8 : 8;
        tracker->MoveTo(press.x + offset, press.y + offset / 2, true);
    }
    void Rest() { clock.now += 5 * 16; }
    bool Begun() const { return tracker->Begun(); }
    int Picked() const { return list.count; }
    ControlPointDragTracker& Tracker() { return *tracker; }

private:
    TBenchGeometryServices services;
    TSteppedClock clock;
    TBodyPlanWindow bodyPlan;
    platform::ImageDevice device{kWidth, kHeight};
    TGraphicsPort port;
    TCPRefList list;
    IntPoint press;
    int offset = 0;
    std::unique_ptr<ControlPointDragTracker> tracker;
};

void BM_FeedbackStepTenPoints(benchmark::State& state) {
    TDragBench bench(10);
    if (!bench.Begun() || bench.Picked() != 10) {
        state.SkipWithError("the drag did not begin");
        return;
    }
    for (auto _ : state) {
        bench.Step();
    }
}
BENCHMARK(BM_FeedbackStepTenPoints)->Unit(benchmark::kMicrosecond);

void BM_RestingUpdateInTwoViews(benchmark::State& state) {
    TDragBench bench(3);
    if (!bench.Begun()) {
        state.SkipWithError("the drag did not begin");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        bench.Step();
        bench.Rest();
        state.ResumeTiming();
        bench.Tracker().Idle();
    }
}
BENCHMARK(BM_RestingUpdateInTwoViews)->Unit(benchmark::kMillisecond);

} // namespace
