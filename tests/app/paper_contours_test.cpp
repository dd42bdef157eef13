// The contours a print draws, in the program started on samples/wigley.tld: the perspective
// printed through the preview to a PDF file after a design change that the screen has drawn
// (its contours cut through the mesh, held in the surfaces' cache), every point of its
// stations, waterlines and buttocks taken at the scaled world drawing as the print hands it
// over.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "document/ondrel_app.h"
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "geometry/surface_transforms.h"
#include "platform/settings.h"
#include "platform/window_probe.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/render_services.h"
#include "tests/app/printed_view.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_copy.h"
#include "tests/app/wigley_program.h"
#include "tests/printing/a4_pages.h"
#include "views/hull_view.h"

namespace {

using wigley_sample::WigleyHalfBreadth;

// Stands in front of the printing's services, forwards every call and keeps the 3-D world
// points the perspective hands over: (across, z, x) in design coordinates.
class TWorldPoints final : public TRenderPrintingServices {
public:
    explicit TWorldPoints(TRenderPrintingServices* real) : real(real) {}
    std::vector<Point3D> points;

    int WorldDrawingActive() override { return real->WorldDrawingActive(); }
    void WorldMoveTo(double x, double y) override { real->WorldMoveTo(x, y); }
    void WorldLineTo(double x, double y) override { real->WorldLineTo(x, y); }
    void WorldMoveTo3D(double x, double y, double z) override {
        points.push_back({x, y, z});
        real->WorldMoveTo3D(x, y, z);
    }
    void WorldLineTo3D(double x, double y, double z) override {
        points.push_back({x, y, z});
        real->WorldLineTo3D(x, y, z);
    }
    void WorldDrawText(double x, double y, const std::string& text) override {
        real->WorldDrawText(x, y, text);
    }
    double GetCurrentDrawingScale() override { return real->GetCurrentDrawingScale(); }
    int PrinterColourSetting() override { return real->PrinterColourSetting(); }
    bool ViewPrintsBlackAndWhite() override { return real->ViewPrintsBlackAndWhite(); }

private:
    TRenderPrintingServices* real;
};

// The largest distance across of a design point (x, y, z) from the Wigley form moved along by
// `shift`, over the points off the centre plane (the datum lines and the keel lie on it).
struct TMisfit {
    double most = 0.0;
    int points = 0;
    void Add(double x, double y, double z, double shift) {
        if (std::fabs(y) < 1e-9) {
            return;
        }
        const Point3D zero = GetZeroPoint();
        const double miss = std::fabs(std::fabs(y) - WigleyHalfBreadth(x - zero.x - shift, zero.z - z));
        most = std::max(most, miss);
        ++points;
    }
};

// The perspective with its stations, waterlines and buttocks, the hull moved 10 m forward and
// drawn so on screen, then printed at 1:1000: the screen's cached cuts miss the form between
// the mesh's points; every printed contour point lies within 0.01 mm of the moved form.
TEST(PaperContours, APrintTracesTheContoursOnTheChangedExactSurface) {
    constexpr double kShift = 10.0;
    platform::DeleteSettingsKey("");
    const platform::PageDescription saved = platform::CurrentPageDescription();
    const std::string sample = CopySample("wigley.tld", "paper_contours_wigley.tld");
    RunProgramSession({sample}, [&] {
        ASSERT_NE(FindHullView(), nullptr);
        UseA4HalfInchMargins();
        DisplaySwitches().ShowGrid = 0;
        DisplaySwitches().ShowContours = 1;
        DisplaySwitches().ShowSections = 1;
        DisplaySwitches().ShowWaterlines = 1;
        DisplaySwitches().ShowButtocks = 1;
        for (int i = 1; i <= SurfaceCount(); ++i) {
            MoveSurface(i, kShift, 0.0, 0.0);
        }
        // the grid's lines across the moved hull: stations every 10 m, buttocks and waterlines
        const Point3D zero = GetZeroPoint();
        for (int k = 0; k < 10; ++k) {
            AddStationIfRoom(zero.x + kShift + 5.0 + 10.0 * k);
        }
        for (const double y : {1.0, 2.0, 3.0, 4.0}) {
            AddButtockIfRoom(y);
        }
        for (const double up : {1.0, 2.5, 4.0, 5.5}) {
            AddWaterlineIfRoom(zero.z - up);
        }
        SendFrameCommand(kCommandMenuProfile);
        SendFrameCommand(kCommandMenuPerspective);
        {
            // drawn on the view's port as its paint draws it, the cuts cached
            const TPortGuard guard(FindHullView()->GetPort(), nullptr,
                                   PortGuardMode::kBeginDrawing);
            const TTransformGuard transform(&DesignViewTransform());
            DrawDesignView(ViewTables().viewRect[1], 1);
        }
        TMisfit cached;
        for (int i = 1; i <= SurfaceCount(); ++i) {
            const TSurface& s = *GetSurface(i);
            for (int k = 1; k <= s.sections.Count(); ++k) {
                const TCurve& c = s.sections.At(k);
                for (int n = 1; n <= c.count; ++n) {
                    const TCurvePoint& p = CurvePointAt(c, n);
                    cached.Add(p.x, p.y, p.z, kShift);
                }
            }
        }
        ASSERT_GT(cached.points, 100);
        ASSERT_GT(cached.most, 1e-4); // the screen's chords, not the form

        TWorldPoints world(&RenderServices().printing.Get());
        TRenderPrintingServices* real = &RenderServices().printing.Get();
        RenderServices().printing.Install(&world);
        const std::string path = testing::TempDir() + "paper_contours.pdf";
        PrintViewToFile(kCommandMenuPerspective, "1000", path);
        RenderServices().printing.Install(real);
        std::filesystem::remove(path);
        TMisfit printed;
        for (const Point3D& p : world.points) { // across, z, x
            printed.Add(p.z, p.x, p.y, kShift);
        }
        EXPECT_GT(printed.points, 500);
        EXPECT_LT(printed.most, 1e-5);
    });
    platform::SetPageDescription(saved);
    std::filesystem::remove(sample);
}

} // namespace
