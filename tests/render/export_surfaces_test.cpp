// The design surfaces handed to the NURBS writers, on the Wigley hull cut by the plate at
// x = 20 with its forward face hidden: the nets point by point in the surfaces' frame, the
// mirror image of a symmetrical surface, hidden surfaces left out, and in 3D IGES with
// trimming on the trimmed surface's closed boundaries with the visible flags put back.
#include "render/export_surfaces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/zero_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "render/element_pens.h"
#include "tests/render/render_doubles.h"
#include "tests/trimming/trimmed_design_fixture.h"
#include "trimming/trim_operations.h"

namespace {

// Records what ExportDesignSurfaces sends to the writers as one flat list of named events, then
// checks that list by position. The fixture reads a trimmed design, the recorder turns writer
// calls into events in arrival order, and the tests compare them with values computed from the
// surfaces themselves. A recorder has to be constructed before the export runs, since the export
// takes no writer argument. Trimming mode and HalfDisplay are shared program state, so each test
// sets the mode it needs and TearDown puts both back.
struct TEvent {
    std::string name;
    std::vector<double> values;
};

// Records the writer calls with their values.
struct TSurfaceWriters : RecordingRenderServices {
    std::vector<TEvent> events;
    void Add(const char* name, std::vector<double> values = {}) {
        events.push_back({name, std::move(values)});
    }
    // The integers are kept as doubles so that one event type serves every call. The boundary
    // count lands in values[1], where the trimming test reads it.
    void BeginTrimmedSurface(int trimmed, int boundaries) override {
        Add("begin trimmed", {double(trimmed), double(boundaries)});
    }
    void EndTrimmedSurface() override { Add("end trimmed"); }
    void BeginNurbsSurface(int lastU, int lastV, int orderU, int orderV,
                           const std::string& /*name*/) override {
        Add("begin surface", {double(lastU), double(lastV), double(orderU), double(orderV)});
    }
    void EndNurbsSurface() override { Add("end surface"); }
    void WriteIgesCurveOnSurface(int boundary) override { Add("curve on surface", {double(boundary)}); }
    void BeginNurbsCurve(int order, int controlPoints) override {
        Add("begin curve", {double(order), double(controlPoints)});
    }
    // Raw points get a name of their own, so PointsFrom, which accepts only "point", cannot take a
    // trimming curve's parameter points for part of a net.
    void AddNurbsPoint(double x, double y, double h, double w, bool raw) override {
        Add(raw ? "raw point" : "point", {x, y, h, w});
    }
    void EndNurbsCurve(bool raw) override { Add("end curve", {raw ? 1.0 : 0.0}); }
    void ExportMoveTo(double a, double b, double c) override { Add("move", {a, b, c}); }
    void ExportLineTo(double a, double b, double c) override { Add("line", {a, b, c}); }
    // Names must match exactly: counting "point" leaves out "raw point".
    int Count(const std::string& name) const {
        int n = 0;
        for (const TEvent& e : events) {
            n += e.name == name ? 1 : 0;
        }
        return n;
    }
};

class ExportSurfaces : public testing::Test {
protected:
    // The no-fatal-failure wrapper makes a failed read end SetUp, and the test body is then
    // skipped instead of running on a half-read design.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(trimmed_design::ReadTrimmedDesign(
            trimmed_design::TrimmedFile(trimmed_design::HullBlock(1, 0))));
        DesignDrawingSettings().HalfDisplay = 0;
    }
    // Runs after a failed assertion too, so a test that returns early cannot leave its trimming
    // mode, HalfDisplay or hidden surface to the next one.
    void TearDown() override {
        SetSurfaceTrimmingMode(kTrimmingOff);
        DesignDrawingSettings().HalfDisplay = 0;
        design_fixtures::ResetDesignModel();
    }
    // Copies the flags by value, so a list taken before an export can be compared with one taken
    // after it. Loops are numbered from 1.
    static std::vector<int> VisibleFlags() {
        std::vector<int> flags;
        const TLoopTable& table = GetSurface(1)->trim->loopTable;
        for (int l = 1; l <= table.loops.count; ++l) {
            flags.push_back(table.loops.At(l).visible);
        }
        return flags;
    }
    // The points of the surface's net as they must arrive: v outer, u inner, (along, across,
    // up) from the zero point, across negated for the mirror image.
    static std::vector<std::vector<double>> NetPoints(int i, double sign) {
        const TSurface& s = *GetSurface(i);
        const Point3D z = GetZeroPoint();
        std::vector<std::vector<double>> points;
        // Both bounds are inclusive: maxCol = 3 and maxRow = 2 give 4 * 3 = 12 points. The loop
        // order is part of the expectation, because the lists are compared element by element.
        for (int j = 0; j <= s.maxCol; ++j) {
            for (int k = 0; k <= s.maxRow; ++k) {
                const TControlPoint& p = SurfaceNetPoint(s, k, j);
                // Height is zero point minus point, the reverse of the other two differences. On
                // the centreline a sign of -1 can yield -0.0, which still compares equal to 0.0.
                points.push_back({p.x - z.x, sign * (p.y - z.y), z.z - p.z, p.w});
            }
        }
        return points;
    }
    // The points of the surface written from event `at` on (at its begin surface).
    static std::vector<std::vector<double>> PointsFrom(const TSurfaceWriters& w, std::size_t at) {
        std::vector<std::vector<double>> points;
        // Stops at the first event that is not a plain point, so a net written short or
        // interrupted gives a shorter list and fails the comparison.
        for (std::size_t k = at + 1; k < w.events.size() && w.events[k].name == "point"; ++k) {
            points.push_back(w.events[k].values);
        }
        return points;
    }
    static std::vector<std::size_t> Begins(const TSurfaceWriters& w) {
        std::vector<std::size_t> at;
        for (std::size_t k = 0; k < w.events.size(); ++k) {
            if (w.events[k].name == "begin surface") {
                at.push_back(k);
            }
        }
        return at;
    }

    // As a member it is constructed before SetUp reads the design and destroyed after TearDown has
    // reset it.
    trimmed_design::TTrimmedDesignSetUp startUp;
};

TEST_F(ExportSurfaces, NetsArriveInTheSurfacesFrameWithMirrorImages) {
    const int surfaces = SurfaceCount();
    ASSERT_EQ(surfaces, 2);
    struct Case {
        const char* name;
        TExportFormat format;
        int halfDisplay;
        int hidden; // a surface made invisible, 0 none
    };
    const Case cases[] = {
        {"RenderMan, both sides", TExportFormat::renderMan, 0, 0},
        {"3D IGES with trimming off", TExportFormat::iges3D, 0, 0},
        {"one side with HalfDisplay", TExportFormat::renderMan, 1, 0},
        {"the plate hidden", TExportFormat::renderMan, 0, 2},
    };
    SetSurfaceTrimmingMode(kTrimmingOff);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignDrawingSettings().HalfDisplay = c.halfDisplay;
        if (c.hidden != 0) {
            // Visibility lives in the shared model, not in the case, so it is set back to 1 at the
            // end of the pass for whatever case follows.
            GetSurface(c.hidden)->visible = 0;
        }
        TSurfaceWriters w;
        w.exportFormat = c.format;
        ExportDesignSurfaces();
        std::vector<std::vector<std::vector<double>>> expected;
        for (int i = 1; i <= surfaces; ++i) {
            if (i == c.hidden) {
                continue;
            }
            expected.push_back(NetPoints(i, 1.0));
            // The mirror image is expected directly after its own surface, not after all the
            // surfaces. With HalfDisplay on, the two surfaces give exactly two nets.
            if (GetSurface(i)->symmetrical != 0 && c.halfDisplay == 0) {
                expected.push_back(NetPoints(i, -1.0));
            }
        }
        const std::vector<std::size_t> begins = Begins(w);
        ASSERT_EQ(begins.size(), expected.size());
        for (std::size_t n = 0; n < begins.size(); ++n) {
            // Exact equality of doubles, with no tolerance: the export must reach the very values
            // that NetPoints computes.
            EXPECT_EQ(PointsFrom(w, begins[n]), expected[n]) << n;
        }
        EXPECT_EQ(w.Count("begin trimmed"), 0);
        EXPECT_EQ(w.Count("end surface"), static_cast<int>(expected.size()));
        if (c.hidden != 0) {
            GetSurface(c.hidden)->visible = 1;
        }
    }
}

TEST_F(ExportSurfaces, TrimmedSurfaceHasClosedBoundariesInBothSpaces) {
    SetSurfaceTrimmingMode(kTrimmingOn);
    ASSERT_NE(HasTrimLoops(*GetSurface(1)->trim), 0);
    // Taken before the export so that any visible flag left changed by it shows up in the
    // comparison below.
    const std::vector<int> before = VisibleFlags();
    TSurfaceWriters w;
    w.exportFormat = TExportFormat::iges3D;
    ExportDesignSurfaces();
    EXPECT_EQ(VisibleFlags(), before);
    ASSERT_FALSE(w.events.empty());
    ASSERT_EQ(w.events[0].name, "begin trimmed");
    // The count announced by the first surface is the yardstick for the whole stream: with 2
    // boundaries, 4 curves on surface must follow over both sides.
    const int boundaries = static_cast<int>(w.events[0].values[1]);
    EXPECT_GE(boundaries, 1);
    // the hull and its mirror image each with its boundaries
    EXPECT_EQ(w.Count("begin trimmed"), 2);
    EXPECT_EQ(w.Count("curve on surface"), 2 * boundaries);
    for (std::size_t k = 0; k < w.events.size(); ++k) {
        if (w.events[k].name != "curve on surface") {
            continue;
        }
        ASSERT_EQ(w.events[k + 1].name, "begin curve");
        // This count already includes the repeated closing point. With 5, the raw points are
        // events k + 2 to k + 6, the end of the curve is k + 7, the move k + 8 and the last line k
        // + 12.
        const int points = static_cast<int>(w.events[k + 1].values[1]);
        // Order 2 means degree 1, so the parameter curve is a chain of straight segments.
        EXPECT_EQ(w.events[k + 1].values[0], 2.0);
        ASSERT_GE(points, 3);
        // points + 1 parameter points, closed; then the model path from the loop's last point
        const TEvent& first = w.events[k + 2];
        const TEvent& last = w.events[k + 1 + static_cast<std::size_t>(points)];
        EXPECT_EQ(first.name, "raw point");
        EXPECT_EQ(last.name, "raw point");
        EXPECT_EQ(first.values, last.values);
        // A parameter point uses only its first two values; the third stays 0 and the weight 1,
        // which keeps the curve non-rational.
        EXPECT_EQ(first.values[2], 0.0);
        EXPECT_EQ(first.values[3], 1.0);
        const std::size_t path = k + 3 + static_cast<std::size_t>(points);
        ASSERT_EQ(w.events[path - 1].name, "end curve");
        EXPECT_EQ(w.events[path - 1].values[0], 1.0);
        ASSERT_EQ(w.events[path].name, "move");
        // The model path has as many events as the parameter curve has points, one move and points
        // - 1 lines, so this is its last line.
        const TEvent& end = w.events[path + static_cast<std::size_t>(points) - 1];
        EXPECT_EQ(end.name, "line");
        // Ending exactly where the move started closes the boundary in model space, as the equal
        // first and last raw points do in parameter space.
        EXPECT_EQ(w.events[path].values, end.values);
        for (int m = 0; m < points; ++m) {
            const double u = w.events[k + 2 + static_cast<std::size_t>(m)].values[0];
            EXPECT_TRUE(u >= 0.0 && u <= 1.0) << u;
        }
    }
    // RenderMan is never trimmed
    TSurfaceWriters rib;
    // Trimming is still on here, so the format alone must suppress the trimmed wrapper. The number
    // of nets has to stay the same as in the IGES export.
    rib.exportFormat = TExportFormat::renderMan;
    ExportDesignSurfaces();
    EXPECT_EQ(rib.Count("begin trimmed"), 0);
    EXPECT_EQ(rib.Count("begin surface"), w.Count("begin surface"));
}

} // namespace
