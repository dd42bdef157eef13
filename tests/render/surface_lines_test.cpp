// The lines of a surface in the design views: the Wigley hull's four edges in the profile and
// plan at the pixels of its closed form y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2) (deck z = 0, keel
// z = T, both ends at x = +-L/2 on the centre plane), the edges in every view kind and none
// with ShowEdges off; the parametric lines, the export of edges and meshes, the order of the
// edge walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "design/zero_point.h"
#include "geometry/surface_edges.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "render/surface_lines.h"
#include "tests/render/view_fixture.h"

namespace {

constexpr std::uint32_t kEdgeColour = testsupport::Rgb(191, 191, 191);

double DeckHalfBreadth(double x) {
    using namespace design_fixtures;
    const double a = 2.0 * x / kLength;
    return kBeam / 2.0 * (1.0 - a * a);
}

using SurfaceLines = DesignViewFixture;

TEST_F(SurfaceLines, ProfileOutlineIsDeckKeelAndBothEnds) {
    design_fixtures::BuildWigleyDesign();
    ASSERT_EQ(Draw(3), 1);
    const double zc = design_fixtures::kDraft / 2.0, t = design_fixtures::kDraft;
    for (double x : {-40.0, -12.5, 0.0, 30.0}) {
        EXPECT_TRUE(Near(Pixel(3, x, 0.0 - zc), kEdgeColour)) << "deck at x " << x;
        EXPECT_TRUE(Near(Pixel(3, x, t - zc), kEdgeColour)) << "keel at x " << x;
    }
    for (double z : {1.0, 3.0, 5.5}) {
        EXPECT_TRUE(Near(Pixel(3, -50.0, z - zc), kEdgeColour)) << "aft end at z " << z;
        EXPECT_TRUE(Near(Pixel(3, 50.0, z - zc), kEdgeColour)) << "fore end at z " << z;
    }
    // Nothing outside the outline, nothing inside it.
    const platform::Rect bounds = testsupport::ColourBounds(Pixels(), kEdgeColour);
    const platform::Point low = Pixel(3, -50.0, -zc), high = Pixel(3, 50.0, t - zc);
    EXPECT_NEAR(bounds.left, low.x, 1);
    EXPECT_NEAR(bounds.top, low.y, 1);
    EXPECT_NEAR(bounds.right - 1, high.x, 1);
    EXPECT_NEAR(bounds.bottom - 1, high.y, 1);
    const platform::Point a = Pixel(3, -45.0, 0.5 - zc), b = Pixel(3, 45.0, t - 0.5 - zc);
    EXPECT_EQ(testsupport::CountColour(Pixels(), {a.x, a.y, b.x, b.y}, kEdgeColour), 0);
}

TEST_F(SurfaceLines, PlanOutlineIsTheDeckOnBothSidesAndTheKeelOnTheCentreLine) {
    design_fixtures::BuildWigleyDesign();
    ASSERT_EQ(Draw(4), 1);
    for (double x : {-37.5, -25.0, 0.0, 25.0, 37.5}) {
        const double y = DeckHalfBreadth(x);
        EXPECT_TRUE(Near(Pixel(4, x, y), kEdgeColour)) << "deck at x " << x;
        EXPECT_TRUE(Near(Pixel(4, x, -y), kEdgeColour)) << "mirrored deck at x " << x;
        EXPECT_TRUE(Near(Pixel(4, x, 0.0), kEdgeColour)) << "keel at x " << x;
        EXPECT_FALSE(Near(Pixel(4, x, y + 0.5), kEdgeColour)) << "outside at x " << x;
    }
    EXPECT_NEAR(DeckHalfBreadth(25.0), 3.75, 1e-12);
    const platform::Rect bounds = testsupport::ColourBounds(Pixels(), kEdgeColour);
    const platform::Point low = Pixel(4, -50.0, -5.0), high = Pixel(4, 50.0, 5.0);
    EXPECT_NEAR(bounds.left, low.x, 1);
    EXPECT_NEAR(bounds.top, low.y, 1);
    EXPECT_NEAR(bounds.right - 1, high.x, 1);
    EXPECT_NEAR(bounds.bottom - 1, high.y, 1);
}

// The curve families hold no curve until one is traced; the drawing makes the curve it
// traces (a station's section, the datum waterline, a stringer) and keeps it.
TEST_F(SurfaceLines, TracedCurvesAreKeptInFamiliesThatStartEmpty) {
    design_fixtures::BuildWigleyDesign();
    AddStationIfRoom(-20.0);
    AddStationIfRoom(0.0);
    TRowPairRecord d; // the stringer (u, v) = (0.2, 0.5) .. (0.8, 0.5)
    d.lastIndex = 1;
    d.order = 2;
    d.paramRow.SetCount(2);
    d.secondRow.SetCount(2);
    d.values.SetCount(2);
    for (int j = 1; j <= 2; ++j) {
        InitControlPoint(d.paramRow.At(j));
        d.paramRow.At(j).x = j == 1 ? 0.2 : 0.8;
        d.paramRow.At(j).y = 0.5;
    }
    InsertStringer(1, d, 0);
    TSurface& s = *GetSurface(1);
    ASSERT_EQ(s.stringerCount, 1);
    for (const CurveArray* curves : {&s.sections, &s.waterlines, &s.stringers}) {
        EXPECT_EQ(curves->Capacity(), 0);
    }
    s.sectionsDirty = s.waterlinesDirty = s.stringersDirty = 1;
    DisplaySwitches().ShowSections = 1;
    DisplaySwitches().ShowWaterlines = 1;
    DisplaySwitches().ShowDatumWaterline = 1;
    DisplaySwitches().ShowSurfaceCurves = 1;
    for (int kind : {2, 3, 4}) {
        ASSERT_EQ(Draw(kind), 1);
    }
    const double t = design_fixtures::kDraft;
    for (int station : {1, 2}) {
        SCOPED_TRACE(station);
        const TCurve& section = s.sections.At(station);
        ASSERT_GT(section.count, 2);
        EXPECT_NEAR(CurvePointAt(section, 1).x, StationPosition(station), 1e-4);
    }
    const TCurve& datum = CurveAtPosition(s.waterlines, 0);
    ASSERT_GT(datum.count, 2);
    for (int i = 1; i <= datum.count; ++i) {
        EXPECT_NEAR(CurvePointAt(datum, i).z, DWLHeight(), 1e-4 * t);
    }
    EXPECT_GT(s.stringers.At(1).count, 2);
    // Only as many sections as there are stations.
    EXPECT_LT(s.sections.Capacity(), 350);
}

TEST_F(SurfaceLines, EveryViewKindShowsTheEdgesAndNoneWithEdgesOff) {
    design_fixtures::BuildWigleyDesign();
    for (int showEdges : {1, 0}) {
        DisplaySwitches().ShowEdges = showEdges;
        for (int kind : {1, 2, 3, 4}) {
            Erase();
            ASSERT_EQ(Draw(kind), 1);
            const int ink = Count(kEdgeColour);
            if (showEdges != 0) {
                EXPECT_GT(ink, 100) << "kind " << kind;
            } else {
                EXPECT_EQ(ink, 0) << "kind " << kind;
            }
        }
    }
}

} // namespace

namespace {

// The calls recorded under one export layer, up to the next layer.
std::vector<std::string> CallsOnLayer(const std::vector<std::string>& calls,
                                      const std::string& layer) {
    std::vector<std::string> out;
    bool on = false;
    for (const std::string& call : calls) {
        if (call.rfind("layer ", 0) == 0) {
            on = call == "layer " + layer;
        } else if (on) {
            out.push_back(call);
        }
    }
    return out;
}

int Starting(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
        return c.rfind(prefix, 0) == 0;
    }));
}

class SurfaceLineExport : public DesignViewFixture {
protected:
    void SetUp() override {
        DesignViewFixture::SetUp();
        design_fixtures::BuildWigleyDesign(4);
        ASSERT_EQ(SetSurfacePrecision(0), 1); // mesh resolution 8
        ASSERT_EQ(SurfaceMeshResolution(), 8);
        services.exportActive = 1;
        services.exportFormat = TExportFormat::dxf2D;
    }
};

// Drawn to a printed scale each curve starts with a move: seven u lines and seven v lines,
// not the edges 0 and 8; on screen in the parametric colour.
TEST_F(SurfaceLineExport, ParametricLinesOneToSevenOfEachFamily) {
    services.exportActive = 0;
    services.worldDrawing = 1;
    DisplaySwitches().ShowParametrics = 1;
    ASSERT_EQ(Draw(3), 1);
    const std::vector<std::string> lines = CallsOnLayer(services.calls, "Parametrics");
    EXPECT_EQ(Starting(lines, "world move"), 14);
    EXPECT_EQ(Starting(lines, "world line"), 14 * 8);
    services.worldDrawing = 0;
    DisplaySwitches().ShowEdges = 0;
    Erase();
    ASSERT_EQ(Draw(3), 1);
    // The surface-colour preference gives the parametric lines the surface's own colour.
    const TSurfaceColour c = GetSurface(1)->colour;
    EXPECT_GT(Count(testsupport::Rgb(127, 127, 255)) +
                  Count(testsupport::Rgb(c.red >> 8, c.green >> 8, c.blue >> 8)),
              100);
    EXPECT_EQ(GetSurface(1)->paramLinesDirty, 0);
}

// A written export with trimming off takes the u lines 0..8 as one mesh of 9 x 9 points,
// inside no polyline group, and no v lines (the profile draws one side).
TEST_F(SurfaceLineExport, AWrittenExportRecordsOneMeshOfEveryULine) {
    services.exportWriting = 1;
    DisplaySwitches().ShowParametrics = 1;
    ASSERT_EQ(Draw(3), 1);
    std::vector<std::string> lines = CallsOnLayer(services.calls, "Parametrics");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "begin mesh (9, 9)");
    EXPECT_EQ(lines.back(), "end mesh");
    EXPECT_EQ(Starting(lines, "begin mesh"), 1);
    EXPECT_EQ(Starting(lines, "export move") + Starting(lines, "export line"), 81);
    EXPECT_EQ(Starting(lines, "begin polyline"), 0);
}

// In the order 0, 2, 3, 1, edges 2 and 3 from their last point: keel from aft, fore end from
// the keel, deck from forward, aft end from the deck (export coordinates: along x - zx, up
// zz - z).
TEST_F(SurfaceLineExport, EdgesTwoAndThreeAreDrawnFromTheirLastPoint) {
    ASSERT_EQ(Draw(3), 1);
    const std::vector<std::string> lines = CallsOnLayer(services.calls, "Edges");
    std::vector<std::string> moves;
    for (const std::string& call : lines) {
        if (call.rfind("export move", 0) == 0) {
            moves.push_back(call);
        }
    }
    const Point3D zero = GetZeroPoint();
    const double t = design_fixtures::kDraft;
    RecordingRenderServices expected;
    for (const auto& [x, z] : {std::pair{-50.0, t}, {50.0, t}, {50.0, 0.0}, {-50.0, 0.0}}) {
        expected.Record("export move", {x - zero.x, zero.z - z, 0.0 - zero.y});
    }
    EXPECT_EQ(moves, expected.calls);
}

// Exact contours: at u order 4 the edges along the columns (0 and 3) are written from the
// net's points with their weights; at u order 3 they are not.
TEST_F(SurfaceLineExport, OrderFourEdgesAreWrittenFromTheNet) {
    DisplaySwitches().ExactContourSwitch = 1;
    TSurface& s = *GetSurface(1);
    SurfaceNetPoint(s, 2, 3).w = 2.0;
    std::vector<std::string> written[2];
    for (int order : {4, 3}) {
        s.uOrder = order;
        services.calls.clear();
        ASSERT_EQ(Draw(3), 1);
        for (const std::string& call : CallsOnLayer(services.calls, "Edges")) {
            if (call.find("nurbs") != std::string::npos) {
                written[order - 3].push_back(call);
            }
        }
    }
    EXPECT_EQ(Starting(written[0], "begin nurbs (4, 4)"), 0);
    const Point3D zero = GetZeroPoint();
    RecordingRenderServices keel; // edge 0, column 3, then edge 3, column 0
    for (int column : {3, 0}) {
        keel.Record("begin nurbs", {4.0, 4.0});
        for (int r = 0; r <= 3; ++r) {
            const TControlPoint& p = SurfaceNetPoint(s, r, column);
            keel.Record("nurbs point", {p.x - zero.x, p.y - zero.y, zero.z - p.z, p.w});
        }
        keel.calls.push_back("end nurbs");
    }
    EXPECT_EQ(written[1], keel.calls);
}

} // namespace
