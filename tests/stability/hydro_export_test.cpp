// The hull view's export: the body plan of the box heeled 20 degrees as a DXF file read back by
// ezdxf, the copy at a drawing scale with the export state it draws under, and Cancel in either
// dialog, each leaving the export state and the view as they were.
#include "stability/hydro_view.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design/design_lifecycle.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "exchange/export_state.h"
#include "exchange/export_writers.h"
#include "exchange/render_exchange.h"
#include "foundation/registry.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "geometry/geometry_modules.h"
#include "platform/answers.h"
#include "platform/clipboard.h"
#include "platform/picture.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "printing/scale_list.h"
#include "render/element_pens.h" // DesignDrawingSettings
#include "render/render_services.h"
#include "sections/hull_section_set.h"
#include "sections/stage_records.h"
#include "stability/analysis_drivers.h"
#include "tanks/stability_tables.h"
#include "tanks/tank_model.h"
#include "tests/app/export_readers.h"
#include "tests/design/design_fixtures.h"
#include "tests/exchange/data_export_answers.h"
#include "tests/exchange/export_view_state.h"
#include "tests/printing/scale_answers.h"
#include "tests/stability/equilibrium_fixture.h"
#include "tests/support/press_view.h"

namespace {

namespace fs = std::filesystem;
using namespace equilibrium_fixture;

constexpr int kBodyPlan = 2;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kOneToFifty = 8; // list position of the default scale 1:50
constexpr int kDxf2DRadio = 3910;
constexpr int kDxf3DRadio = 3911;
constexpr int kPolylinesRadio = 3925;
constexpr int kMeshesRadio = 3928;

// Forwards the drawing's export calls to the real exchange and notes the export state at the
// first line drawn into the export.
class TWatchingExchange final : public TRenderExchangeServices {
public:
    int lines = 0;
    TExportFormat format = TExportFormat::none;
    double scale = 0.0;
    // and at the first point: the projection, the view kind drawn and the edge switches
    int points = 0;
    std::int16_t projection = 0;
    int kind = 0;
    std::int32_t hidden = -1, showEdges = -1, designEdges = -1;

    int ExportActive() override { return real.ExportActive(); }
    TExportFormat ExportFormat() override { return real.ExportFormat(); }
    int IsExportWriting() override { return real.IsExportWriting(); }
    double ExportScale() override { return real.ExportScale(); }
    void SetExportLayerName(const std::string& name) override { real.SetExportLayerName(name); }
    std::string ExportLayerName() override { return real.ExportLayerName(); }
    int ViewExport3D() override { return real.ViewExport3D(); }
    void ExportMoveTo(double along, double up, double across) override {
        NotePoint();
        real.ExportMoveTo(along, up, across);
    }
    void ExportLineTo(double along, double up, double across) override {
        NotePoint();
        if (lines++ == 0) {
            std::int32_t threeD = 0;
            GetExportState(&format, &threeD, &scale);
        }
        real.ExportLineTo(along, up, across);
    }
    void ExportFace(const Point3D& c1, const Point3D& c2, const Point3D& c3,
                    const Point3D& c4) override {
        real.ExportFace(c1, c2, c3, c4);
    }
    void ExportBeginPolyline() override { real.ExportBeginPolyline(); }
    void ExportEndPolyline() override { real.ExportEndPolyline(); }
    void ExportBeginMesh(int rows, int columns) override { real.ExportBeginMesh(rows, columns); }
    void ExportEndMesh() override { real.ExportEndMesh(); }
    void ExportText(double along, double up, double across, const std::string& text,
                    int size) override {
        real.ExportText(along, up, across, text, size);
    }

private:
    void NotePoint() {
        if (points++ == 0) {
            projection = ExportState().projectionCode;
            kind = CurrentViewNumber();
            hidden = DisplaySwitches().HiddenSurfaceElimination;
            showEdges = DisplaySwitches().ShowEdges;
            designEdges = StabilityDrawing().designEdges;
        }
    }
    TExchangeRenderServices real;
};

class TBodyPlanWindow final : public TWindowRecord {
public:
    explicit TBodyPlanWindow(platform::WindowSurface* surface) { BindPort(surface); }
    std::int16_t GetId() const override { return kBodyPlan; }
    TWindowObject* GetView() const override { return nullptr; }
};

// What an export must leave as it found it, with the export state and the hull views'
// design-edges switch.
struct TViewState {
    TExportViewState views;
    TExportFormat format = TExportFormat::none;
    std::int32_t threeD = 0;
    double scale = 0.0;
    std::int32_t designEdges = 0;

    static TViewState Now() {
        TViewState s;
        s.views = TExportViewState::Now();
        GetExportState(&s.format, &s.threeD, &s.scale);
        s.designEdges = StabilityDrawing().designEdges;
        return s;
    }
    void ExpectSame(const TViewState& o) const {
        views.ExpectSame(o.views);
        EXPECT_EQ(format, o.format);
        EXPECT_EQ(threeD, o.threeD);
        EXPECT_EQ(scale, o.scale);
        EXPECT_EQ(designEdges, o.designEdges);
    }
};

// The box of L 100, B 10, D 10 m as hull sections, a plate spanning it as the design, stage 1
// of the large-angle analysis heeled 20 degrees shown in the body plan of a window, the
// export's services the real ones behind a watching double.
class HydroExport : public EquilibriumFixture {
protected:
    void SetUp() override {
        ResetDesignModules();
        EquilibriumFixture::SetUp();
        ResetGeometryModules();
        ResetTankModel();
        InitViewTables();
        ResetExportState();
        TRegistry::DeleteTree("Scales");
        GetScaleList().Load();
        const Point3D plate[2][2] = {{{-kL / 2, -kB / 2, kKeelZ - kD}, {-kL / 2, kB / 2, kKeelZ}},
                                     {{kL / 2, -kB / 2, kKeelZ - kD}, {kL / 2, kB / 2, kKeelZ}}};
        design_fixtures::AddPlateSurface(plate);
        SetDesignLoaded(1);
        RecomputeZeroPoint();
        BuildBox();
        THydroStageArray& stages = StageArrayOf(analysis_kind::largeAngle);
        StartRun(analysis_kind::largeAngle, 1, 0, 0, 0);
        stages.At(1).T[stage_value::heel] = 20.0;
        StageRunStateOf(analysis_kind::largeAngle).reachedStage = 1;
        ShowAnalysisStage(1);
        StabilityDrawing().hydroSections = 1;

        frame = testsupport::CreatePressViewFrame("Body plan", {0, 0, kWidth + 40, kHeight + 40},
                                                  {0, 0, kWidth, kHeight}, &view);
        window = std::make_unique<TBodyPlanWindow>(&view->Surface());
        WindowList().Add(kBodyPlan, window.get());
        WindowList().SetCurrent(kBodyPlan);
        ViewTables().viewRect[kBodyPlan] = IntRect{0, 0, kWidth, kHeight};
        ViewTables().zoom[kBodyPlan] = 2.5;
        guard = std::make_unique<TPortGuard>(window->GetPort(), nullptr,
                                             PortGuardMode::kBeginDrawing);
        real = &RenderServices().exchange.Get();
        RenderServices().exchange.Install(&watching);
        folder = fs::temp_directory_path() / ("corvalind-hydro-export-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        RenderServices().exchange.Install(real);
        SetCurrentTransform(nullptr);
        guard.reset();
        WindowList().SetCurrent(0);
        WindowList().Clear();
        window.reset();
        platform::DestroyWindow(frame);
        fs::remove_all(folder);
        StabilityDrawing() = StabilityDrawingSwitches{};
        DesignDrawingSettings() = TDesignDrawingSettings{}; // a case turns the surfaces off
        ResetExportState();
        SetViewExport3D(0);
        ResetTankModel();
        InitViewTables();
        ResetGeometryModules();
        EquilibriumFixture::TearDown();
        ResetDesignModules();
    }
    // The Data Export dialog answered with the format and geometry (2-D DXF polylines) at 1:1
    // and the save dialog with the path.
    static void QueueDxfAnswer(const std::string& path, int format = kDxf2DRadio,
                               int geometry = kPolylinesRadio) {
        QueueDataExportAnswer(format, geometry, path);
    }

    TWatchingExchange watching;
    TRenderExchangeServices* real = nullptr;
    platform::Window* frame = nullptr;
    platform::Window* view = nullptr;
    std::unique_ptr<TBodyPlanWindow> window;
    std::unique_ptr<TPortGuard> guard;
    fs::path folder;
};

// The (x, y) of the lines and polylines ezdxf reads in a DXF file (curves of the hull views
// arrive as lines, those of the design as polylines).
std::vector<std::array<double, 2>> DxfCurvePoints(const std::string& path, std::string* output) {
    const TRun run =
        RunCommand("/usr/bin/python3 " + Quoted(CORVALIND_DXF_READER) + " " + Quoted(path));
    *output = run.output.substr(0, 2000);
    std::vector<std::array<double, 2>> points;
    if (!run.ok) {
        return points;
    }
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string what, type, layer;
        std::array<double, 2> p{};
        words >> what >> type >> layer >> p[0] >> p[1];
        if (what == "point" && (type == "LINE" || type == "POLYLINE")) {
            points.push_back(p);
        }
    }
    return points;
}

TEST_F(HydroExport, TheHeeledBodyPlanAsDxfHoldsTheStagedImmersedSections) {
    DesignDrawingSettings().ShowSurfaces = 0; // Polylines turn it on while drawing
    const TViewState before = TViewState::Now();
    const std::string path = (folder / "bodyplan.dxf").string();
    QueueDxfAnswer(path);
    ExportHydroView(false);
    TViewState after = TViewState::Now();
    // the dialog's choices stay in the export state
    EXPECT_EQ(after.format, TExportFormat::dxf2D);
    after.format = before.format;
    after.scale = before.scale;
    after.ExpectSame(before);

    std::string output;
    const std::vector<std::array<double, 2>> dxf = DxfCurvePoints(path, &output);
    ASSERT_FALSE(dxf.empty()) << output;
    // The body plan's plane: across from the zero point (the sections drawn mirrored) and up
    // from it.
    const Point3D zero = GetZeroPoint();
    int checked = 0;
    for (int i = 1; i <= HullSectionSet().count; ++i) {
        const TCurve& section = HullSectionSet().stageImmersedCurves.At(i);
        ASSERT_GT(section.count, 2) << i;
        for (int k = 1; k <= section.count; ++k) {
            const TCurvePoint& p = CurvePointAt(section, k);
            const double across = p.y - zero.y;
            const double up = zero.z - p.z;
            bool found = false;
            for (const std::array<double, 2>& q : dxf) {
                found = found || (std::fabs(q[0] - across) < 1e-4 && std::fabs(q[1] - up) < 1e-4);
            }
            ASSERT_TRUE(found) << "section " << i << " point " << k << ": " << across << ", "
                               << up;
            ++checked;
        }
    }
    EXPECT_GT(checked, 3 * kSections);
}

// What the drawing runs under: the orientation of the kind drawn, and the design views'
// switches of the geometry type except that Polylines keep hidden-surface elimination and
// 3D Meshes show the hull views' design edges in place of the surface edges.
TEST_F(HydroExport, TheGeometryTypeSetsTheSwitchesWithTheHullViewsDifferences) {
    const struct {
        const char* name;
        int shown, format, geometry;
        int kind;
        std::int16_t projection;
        std::int32_t hidden, showEdges, designEdges;
    } cases[] = {
        {"plan polylines", 4, kDxf2DRadio, kPolylinesRadio, 4, 2, 1, 1, 0},
        {"body plan meshes", 2, kDxf3DRadio, kMeshesRadio, 1, 7, 0, 0, 1},
    };
    InitViewTransform(0, &DesignViewTransform()); // the perspective's
    SetCurrentTransform(&DesignViewTransform());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowList().SetCurrent(c.shown);
        ViewTables().viewRect[c.shown] = IntRect{0, 0, kWidth, kHeight};
        ViewTables().viewRect[view_kind::perspective] = IntRect{0, 0, kWidth, kHeight};
        DisplaySwitches().HiddenSurfaceElimination = 1;
        DisplaySwitches().ShowEdges = 1;
        StabilityDrawing().designEdges = 0;
        const TViewState before = TViewState::Now();
        watching.points = 0;
        const std::string path = (folder / (std::string(c.name) + ".dxf")).string();
        QueueDxfAnswer(path, c.format, c.geometry);
        ExportHydroView(false);
        EXPECT_TRUE(fs::exists(path));
        EXPECT_GT(watching.points, 0);
        EXPECT_EQ(watching.kind, c.kind);
        EXPECT_EQ(watching.projection, c.projection);
        EXPECT_EQ(watching.hidden, c.hidden);
        EXPECT_EQ(watching.showEdges, c.showEdges);
        EXPECT_EQ(watching.designEdges, c.designEdges);
        TViewState after = TViewState::Now();
        after.format = before.format;
        after.threeD = before.threeD;
        after.scale = before.scale;
        after.ExpectSame(before);
    }
}

TEST_F(HydroExport, TheCopyAtOneToFiftyDrawsUnderItsOwnExportState) {
    SetExportState(TExportFormat::dxf3D, 1, 2.5);
    const TViewState before = TViewState::Now();
    ASSERT_EQ(platform::SetClipboardText("before the copy"), 0);
    QueueScaleAnswerAt(kOneToFifty);
    ExportHydroView(true);
    TViewState::Now().ExpectSame(before);
    EXPECT_GT(watching.lines, 0);
    EXPECT_EQ(watching.format, TExportFormat::clipboard);
    EXPECT_FLOAT_EQ(static_cast<float>(watching.scale), 1.0f / 50.0f); // the scale list keeps floats
    platform::Picture picture;
    EXPECT_TRUE(platform::GetClipboardPicture(&picture));
}

TEST_F(HydroExport, CancelInEitherDialogWritesNothingAndChangesNothing) {
    SetExportState(TExportFormat::dxf3D, 1, 2.5);
    const TViewState before = TViewState::Now();
    QueueDialogAnswer(
        data_export::kDialog, [](platform::Window*) {}, platform::kIdCancel);
    ExportHydroView(false);
    TViewState::Now().ExpectSame(before);
    QueueScaleAnswerAt(-1);
    ExportHydroView(true);
    TViewState::Now().ExpectSame(before);
    EXPECT_EQ(watching.lines, 0);
    EXPECT_TRUE(fs::is_empty(folder));
}

} // namespace
