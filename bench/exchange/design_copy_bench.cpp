// Edit > Copy of the sample hull's perspective view at 1:100: the Customize Scales dialog answered
// with OK on "1:100", the view drawn once more into the picture and put on the clipboard.
// Budget: 100 ms on one core. Headless, with the settings in a temporary folder of its own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "design/design_lifecycle.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "exchange/design_export.h"
#include "exchange/render_exchange.h"
#include "framework/window_list.h"
#include "platform/answers.h"
#include "platform/window_surface.h"
#include "printing/scale_list.h"
#include "render/element_pens.h"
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
        ready = DesignLoaded() == 1;
        port.BeginDrawing(nullptr, false);
        SetCurrentPort(&port);
        WindowList().SetCurrent(1);
        ViewTables().viewRect[1] = IntRect{0, 0, 800, 600};
        ViewTables().viewOrigin[1] = IntPoint{400, 300};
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

} // namespace
