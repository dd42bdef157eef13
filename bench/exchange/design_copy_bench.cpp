// Edit > Copy of the sample hull's perspective view at 1:100: the Customize Scales dialog answered
// with OK on "1:100", the view drawn once more into the picture and put on the clipboard.
// Budget: 50 ms on one core. Then a 3-D DXF file of the perspective with its edges and its
// station, waterline and buttock contours, from BeginExport to the closed file. Budget:
// 200 ms on one core. The sample's surfaces as exact NURBS surfaces in a 3D IGES file, from
// BeginExport to the closed file. Budget: 20 ms on one core. Headless, with the settings and the file in a temporary folder of
// their own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "design/design_lifecycle.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "design/zero_point.h"
#include "exchange/design_export.h"
#include "exchange/export_state.h"
#include "exchange/export_writers.h"
#include "exchange/render_exchange.h"
#include "framework/window_list.h"
#include "platform/answers.h"
#include "platform/window_surface.h"
#include "printing/scale_list.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/export_surfaces.h"
#include "render/render_services.h"
#include "samples/sample_designs.h"

namespace {

class TCopyBench {
public:
    static TCopyBench& Get() {
        static TCopyBench bench;
        return bench;
    }
    bool Ready() const { return ready; }
    std::string FilePath() const { return folder + "/perspective.dxf"; }

private:
    // Before the window: headless, and the settings kept apart.
    static std::string PrepareEnvironment() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        char pattern[] = "/tmp/corvalind-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            return std::string();
        }
        setenv("XDG_CONFIG_HOME", pattern, 1);
        return pattern;
    }

    TCopyBench() {
        RenderServices().exchange.Install(&writers);
        InitDesignModules();
        InitDesignDrawing();
        GetScaleList().Load(); // the defaults, "1:100" current
        BuildWigleySample();
        ready = DesignLoaded() == 1 && !folder.empty();
        port.BeginDrawing(nullptr, false);
        SetCurrentPort(&port);
        WindowList().SetCurrent(view_kind::perspective);
        ViewTables().viewRect[view_kind::perspective] = IntRect{0, 0, 800, 600};
        ViewTables().viewOrigin[view_kind::perspective] = IntPoint{400, 300};
    }
    ~TCopyBench() {
        SetCurrentPort(nullptr);
        port.EndDrawing();
        RenderServices().exchange.Install(nullptr);
        if (!folder.empty()) {
            std::filesystem::remove_all(folder);
        }
    }

    std::string folder = PrepareEnvironment();
    TExchangeRenderServices writers;
    platform::PlainSurfaceWindow window{800, 600};
    TGraphicsPort port{&window.Surface()};
    bool ready = false;
};

void BM_CopyPerspectiveAtOneToHundred(benchmark::State& state) {
    TCopyBench& bench = TCopyBench::Get();
    if (!bench.Ready()) {
        state.SkipWithError("the sample did not open");
        return;
    }
    for (auto _ : state) {
        platform::ModalAnswer ok;
        ok.kind = "dialog";
        ok.text = "3100";
        ok.button = 1;
        platform::QueueAnswer(ok);
        if (ExportDesignView(true) != 0) {
            state.SkipWithError("nothing was copied");
            return;
        }
    }
}
BENCHMARK(BM_CopyPerspectiveAtOneToHundred)->Unit(benchmark::kMillisecond);

void BM_PerspectiveAs3DDxf(benchmark::State& state) {
    TCopyBench& bench = TCopyBench::Get();
    if (!bench.Ready()) {
        state.SkipWithError("the sample did not open");
        return;
    }
    TDisplaySwitches& show = DisplaySwitches();
    show.ShowEdges = 1;
    show.ShowGrid = 0;
    show.ShowSections = 1;
    show.ShowWaterlines = 1;
    show.ShowButtocks = 1;
    CentreViewOnDesign();
    DoubleRect extents;
    GetExportPictureExtents(1, &extents);
    SetViewExport3D(1);
    for (auto _ : state) {
        SetExportState(TExportFormat::dxf3D, 1, 1.0);
        ExportState().outputFile.Reset();
        ExportState().outputFile.SetFullPath(bench.FilePath());
        if (BeginExport(extents, 1)) {
            DrawDesignView(ViewTables().viewRect[view_kind::perspective], view_kind::perspective);
        }
        if (!EndExport()) {
            state.SkipWithError("the file was not written");
            break;
        }
    }
    SetViewExport3D(0);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(bench.FilePath()));
}
BENCHMARK(BM_PerspectiveAs3DDxf)->Unit(benchmark::kMillisecond);

void BM_SurfacesAs3DIges(benchmark::State& state) {
    TCopyBench& bench = TCopyBench::Get();
    if (!bench.Ready()) {
        state.SkipWithError("the sample did not open");
        return;
    }
    DoubleRect extents;
    GetExportPictureExtents(1, &extents);
    for (auto _ : state) {
        SetExportState(TExportFormat::iges3D, 1, 1.0);
        ExportState().outputFile.Reset();
        ExportState().outputFile.SetFullPath(bench.FilePath());
        if (BeginExport(extents, 1)) {
            ExportDesignSurfaces();
        }
        if (!EndExport()) {
            state.SkipWithError("the file was not written");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(bench.FilePath()));
}
BENCHMARK(BM_SurfacesAs3DIges)->Unit(benchmark::kMillisecond);

// The profile exported as 2D DXF at 1:100 by the file branch, from the Data Export dialog's
// OK (its choices at their defaults, the file named) to the closed file.
void BM_ProfileAs2DDxfThroughTheDialog(benchmark::State& state) {
    TCopyBench& bench = TCopyBench::Get();
    if (!bench.Ready()) {
        state.SkipWithError("the sample did not open");
        return;
    }
    const std::string path = bench.FilePath();
    WindowList().SetCurrent(view_kind::profile);
    ViewTables().viewRect[view_kind::profile] = IntRect{0, 0, 800, 600};
    ResetExportState();
    for (auto _ : state) {
        platform::ModalAnswer ok;
        ok.kind = "dialog";
        ok.text = "3900";
        ok.button = 1;
        platform::QueueAnswer(ok);
        platform::ModalAnswer save;
        save.kind = "save";
        save.text = path;
        platform::QueueAnswer(save);
        if (ExportDesignView(false) != 0) {
            state.SkipWithError("the file was not written");
            break;
        }
    }
    WindowList().SetCurrent(view_kind::perspective);
}
BENCHMARK(BM_ProfileAs2DDxfThroughTheDialog)->Unit(benchmark::kMillisecond);

} // namespace
