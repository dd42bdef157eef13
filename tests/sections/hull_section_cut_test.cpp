#include "sections/hull_section_cut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "geometry/surface_list.h"
#include "sections/section_pieces.h"
#include "tests/design/design_fixtures.h"
#include "tests/sections/section_fixture.h"

namespace {

using HullSectionPieces = SectionFixture;

TCurve WithHidden(TCurve c, std::initializer_list<int> hidden) {
    for (int i : hidden) {
        SetCurvePointFlag(CurvePointAt(c, i), section_flag::hidden, true);
    }
    return c;
}

TEST_F(HullSectionPieces, GapSplitsThePieceAndDropsHiddenPoints) {
    TCurve c = Polyline({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}});
    NewSectionPiece(WithHidden(c, {4, 5}), 3);
    SplitPieceAtGaps(1);
    ASSERT_EQ(SectionPieceCount(), 2);
    EXPECT_EQ(SectionPiece(1).count, 3); // points 1..3
    const TCurve& rest = SectionPiece(2);
    ASSERT_EQ(rest.count, 4); // from point 5 on: the segment 5-6 is visible again
    EXPECT_EQ(CurvePointAt(rest, 1).y, 4.0f);
    EXPECT_FALSE(HasCurvePointFlag(CurvePointAt(rest, 1), section_flag::hidden));
    EXPECT_TRUE(Drawn(rest, 1));
    EXPECT_EQ(rest.surfaceId, 3);

    // A jump (no segment flag) is a gap too; a piece hidden from point 2 on goes.
    TCurve jump = Polyline({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    SetCurvePointFlag(CurvePointAt(jump, 3), section_flag::segment, false);
    NewSectionPiece(jump, 0);
    NewSectionPiece(WithHidden(Polyline({{0, 2}, {1, 2}, {2, 2}}), {2, 3}), 0);
    SplitPieceAtGaps(4);
    SplitPieceAtGaps(3);
    ASSERT_EQ(SectionPieceCount(), 4);
    EXPECT_EQ(SectionPiece(3).count, 2);
    EXPECT_EQ(SectionPiece(4).count, 2);
}

TEST_F(HullSectionPieces, ShortAndClosedSmallPiecesAreRemoved) {
    NewSectionPiece(Polyline({{0, 0}}), 1);
    NewSectionPiece(Polyline({{0, 0}, {1, 1}, {0, 0}}), 2);         // closed, 3 points
    NewSectionPiece(Polyline({{0, 0}, {0, 0}}), 3);                 // closed, 2 points
    NewSectionPiece(Polyline({{0, 0}, {1, 1}, {2, 0}}), 4);         // open, kept
    NewSectionPiece(Polyline({{0, 0}, {1, 1}, {2, 0}, {0, 0}}), 5); // closed, 4 points, kept
    RemoveShortCutPieces();
    ASSERT_EQ(SectionPieceCount(), 2);
    EXPECT_EQ(SectionPiece(1).surfaceId, 4);
    EXPECT_EQ(SectionPiece(2).surfaceId, 5);
}

class HullSectionCutTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetEqualityTolerance(1e-6);
        InitSectionEngine();
        design_fixtures::BuildWigleyDesign();
    }
    void TearDown() override { design_fixtures::ResetDesignModel(); }

    static TCurve Cut(const TSectionCutSettings& settings, std::int32_t* status) {
        TCurve section;
        CutHullSection(section, 10.0, settings, status);
        return section;
    }
};

TEST_F(HullSectionCutTest, SurfacesQualifyByUseVisibilityAndKey) {
    TSurface& s = *GetSurface(1);
    TSectionCutSettings hull;
    std::int32_t status = -1;
    const TCurve moulded = Cut(hull, &status);
    EXPECT_EQ(status, 1);
    ASSERT_GT(moulded.count, 10);
    EXPECT_EQ(GetSurface(1)->sectionsDirty, 1);

    std::array<std::int32_t, 16> ids{};
    ids[5] = s.id;
    SetCutSurfaceIds(ids, 7);
    s.use = 1; // internal structure
    TSectionCutSettings tank;
    tank.hullMode = 0;
    tank.inside = 1;
    tank.ownerKey = 7;
    EXPECT_EQ(Cut(tank, &status).count, moulded.count);
    tank.ownerKey = 8;
    EXPECT_EQ(Cut(tank, &status).count, 0);
    EXPECT_EQ(Cut(hull, &status).count, 0);
    EXPECT_EQ(status, 1);

    s.use = 0;
    s.visible = 0;
    EXPECT_EQ(Cut(hull, &status).count, 0);
    s.visible = 1;

    TSectionCutSettings weighted;
    weighted.kind = 4;
    weighted.value = 0.25;
    const TCurve w = Cut(weighted, &status);
    ASSERT_GT(w.count, 10);
    for (int i = 1; i <= w.count; ++i) {
        EXPECT_EQ(CurvePointAt(w, i).w, 0.25f) << i;
    }
    EXPECT_EQ(SectionPieceCount(), 0); // the cut leaves the piece list empty
}

// Below z = T/2 the Wigley section holds 2 (B/2)(1 - (2x/L)^2) T (1/2 - 7/24): 5/24 B T (1 - ...).
TEST_F(HullSectionCutTest, SectionAreaBelowTheWaterline) {
    using namespace design_fixtures;
    SetSurfacePrecision(4);
    SetFrameOfReference(-kLength / 2.0, 0.0, kDraft / 2.0, kLength / 2.0, kDraft);
    for (double x : {-30.0, 0.0, 20.0}) {
        SCOPED_TRACE(x);
        const double a = 2.0 * x / kLength;
        const double whole = kBeam * 2.0 * kDraft / 3.0 * (1.0 - a * a);
        const double below = kBeam * kDraft * 5.0 / 24.0 * (1.0 - a * a);
        EXPECT_NEAR(SectionAreaAt(x, 0), whole, 0.005 * whole);
        EXPECT_NEAR(SectionAreaAt(x, 1), below, 0.005 * below);
    }
}

// Every point of a hull section lies on the exact Wigley surface within 1e-6 L and in the
// cutting plane, whatever the display precision: at x 40 the waterline half-breadth is
// (B/2)(1 - 0.8^2) = 1.8, not a chord of the display mesh.
TEST_F(HullSectionCutTest, SectionsLieOnTheExactSurfaceAtEveryPrecision) {
    using namespace design_fixtures;
    const int saved = GetSurfacePrecision();
    for (int precision = 0; precision <= 4; ++precision) {
        SetSurfacePrecision(precision);
        for (double x : {-40.0, 0.0, 15.0, 40.0}) {
            SCOPED_TRACE(testing::Message() << "precision " << precision << ", x " << x);
            TCurve section;
            std::int32_t status = 0;
            CutHullSection(section, x, TSectionCutSettings{}, &status);
            ASSERT_EQ(status, 1);
            ASSERT_GT(section.count, 4);
            const double a = 2.0 * x / kLength;
            double waterline = 0.0;
            for (int i = 1; i <= section.count; ++i) {
                const TCurvePoint& p = CurvePointAt(section, i);
                EXPECT_EQ(p.x, static_cast<float>(x)) << i;
                const double b = p.z / kDraft;
                const double y = kBeam / 2.0 * (1.0 - a * a) * (1.0 - b * b);
                EXPECT_NEAR(std::fabs(p.y), y, 1e-6 * kLength) << i;
                if (p.z == 0.0f) {
                    waterline = std::max(waterline, std::fabs(double(p.y)));
                }
            }
            EXPECT_NEAR(waterline, kBeam / 2.0 * (1.0 - a * a), 1e-6 * kLength);
        }
    }
    SetSurfacePrecision(saved);
}

// An order-2 surface along the whole length through the (y, z) points of its columns, at
// x = -L/2 and L/2; symmetrical or not.
int AddLengthwiseSurface(std::initializer_list<std::pair<double, double>> yz, bool symmetrical) {
    using design_fixtures::kLength;
    TControlRowArray net;
    const int columns = static_cast<int>(yz.size());
    SizeControlRowArray(net, 1, columns - 1);
    for (int i = 0; i < 2; ++i) {
        int j = 0;
        for (const auto& [y, z] : yz) {
            TControlPoint& p = NetPoint(net, i, j++);
            InitControlPoint(p);
            p.x = i == 0 ? -kLength / 2.0 : kLength / 2.0;
            p.y = y;
            p.z = z;
        }
    }
    const int s = wigley::AddNetSurface(net, TNetShape{1, columns - 1, 2, 2, false}, 0);
    GetSurface(s)->symmetrical = symmetrical ? 1 : 0;
    return s;
}

struct TCutResult {
    std::vector<TCurvePoint> points;
    std::int32_t status = 0;
    double area = 0.0;
};

TCutResult CutAtStation(double x) {
    TCutResult r;
    TCurve section;
    CutHullSection(section, x, TSectionCutSettings{}, &r.status);
    for (int i = 1; i <= section.count; ++i) {
        r.points.push_back(CurvePointAt(section, i));
    }
    r.area = SignedSectionArea(section);
    return r;
}

using HullSectionOfSeveralSurfaces = HullSectionCutTest;

// A pontoon of rhombic section, diagonals 6 m across and 4 m deep, as a roof and a bottom
// that span both sides: their pieces share both ends, (-3, 0) and (3, 0), and are different
// curves. The section is the rhombus, area 6 x 4 / 2 = 12 m^2, through (0, -2) and (0, 2).
TEST_F(HullSectionOfSeveralSurfaces, PiecesWithTheSameEndsButDifferentCoursesBothCount) {
    design_fixtures::ResetDesignModel();
    AddLengthwiseSurface({{-3.0, 0.0}, {0.0, -2.0}, {3.0, 0.0}}, false); // the roof
    AddLengthwiseSurface({{-3.0, 0.0}, {0.0, 2.0}, {3.0, 0.0}}, false);  // the bottom
    design_fixtures::FinishDesign(2.0);
    const TCutResult cut = CutAtStation(10.0);
    EXPECT_EQ(cut.status, 1);
    EXPECT_NEAR(std::fabs(cut.area), 12.0, 1e-4);
    double top = 0.0, bottom = 0.0;
    for (const TCurvePoint& p : cut.points) {
        top = std::min(top, double(p.z));
        bottom = std::max(bottom, double(p.z));
    }
    EXPECT_NEAR(top, -2.0, 1e-5);
    EXPECT_NEAR(bottom, 2.0, 1e-5);
}

// The box barge (B 20, T 5) with a fin on the centre plane 1 m deep under its bottom: the
// fin's piece is its own mirror. The section runs down the fin to z = 6 and back up to the
// bottom, unbroken, and encloses the box alone: 20 x 5 = 100 m^2.
TEST_F(HullSectionOfSeveralSurfaces, AFinOnTheCentrePlaneIsPartOfTheSection) {
    design_fixtures::BuildBoxBargeDesign();
    AddLengthwiseSurface({{0.0, 5.0}, {0.0, 6.0}}, true); // the fin
    const TCutResult cut = CutAtStation(10.0);
    EXPECT_EQ(cut.status, 1);
    EXPECT_NEAR(std::fabs(cut.area), 100.0, 1e-3);
    int feet = 0;
    for (std::size_t i = 0; i < cut.points.size(); ++i) {
        const TCurvePoint& p = cut.points[i];
        if (i > 0) {
            EXPECT_TRUE(HasCurvePointFlag(p, section_flag::segment)) << i;
        }
        if (p.z > 5.5f) { // the foot, between two points at the bottom's centre
            ++feet;
            EXPECT_NEAR(p.y, 0.0, 1e-6);
            EXPECT_NEAR(p.z, 6.0, 1e-5);
            ASSERT_GT(i, 0u);
            ASSERT_LT(i + 1, cut.points.size());
            EXPECT_NEAR(cut.points[i - 1].y, 0.0, 1e-6);
            EXPECT_NEAR(cut.points[i - 1].z, 5.0, 1e-5);
            EXPECT_NEAR(cut.points[i + 1].y, 0.0, 1e-6);
            EXPECT_NEAR(cut.points[i + 1].z, 5.0, 1e-5);
        }
    }
    EXPECT_EQ(feet, 1);
}

} // namespace
