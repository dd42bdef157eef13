// Trimmed visibility on the unit square, whose (u, v) are its (x, y): contours marked and split
// where they pass between visible and hidden faces, parameter segments clipped, the grid on
// known layouts, and the visible flags carried across rebuilds by the region signatures.
#include "trimming/trim_visibility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/surface_edges.h"
#include "tests/trimming/trim_topology_fixture.h"
#include "trimming/trim_operations.h"
#include "trimming/trim_rebuild.h"

namespace {

class TrimVisibility : public TrimTopologyFixture {
protected:
    void SetUp() override {
        TrimTopologyFixture::SetUp();
        SetSurfaceTrimmingMode(kTrimmingOn);
    }
    void TearDown() override {
        SetSurfaceTrimmingMode(kTrimmingOff);
        TrimTopologyFixture::TearDown();
    }

    // A wall from the bottom to the top border at u.
    void AddWall(double u) { AddCurve({{u, 0.0}, {u, 0.5}, {u, 1.0}}); }
    // The face holding (u, v) shown or hidden; the grid is then out of date.
    void SetFaceVisible(double u, double v, int visible) {
        const int face = LocateLoop(Loops(), u, v);
        ASSERT_NE(face, 0);
        Loops().loops.At(face).visible = visible;
        Trim().gridDirty = 1;
    }
    // A contour through the (u, v) points, at the 3-D points (u, v, 0).
    static TCurve Contour(const UVList& uv) {
        TCurve c;
        SetupCurve(c, static_cast<int>(uv.size()), 1, 0, 1);
        for (int i = 1; i <= c.count; ++i) {
            MakeCurvePoint(&CurvePointAt(c, i), uv[i - 1].first, uv[i - 1].second, 0.0);
            CurveParamAt(c, i) = TParamPair{static_cast<float>(uv[i - 1].first),
                                            static_cast<float>(uv[i - 1].second)};
        }
        return c;
    }
    static bool Hidden(const TCurve& c, int i) {
        return HasCurvePointFlag(CurvePointAt(c, i), curve_flag::trimmed);
    }
};

TEST_F(TrimVisibility, NothingIsHiddenWithTrimmingOffOrASingleFace) {
    struct Case {
        const char* name;
        bool wall; // a wall at u = 0.5 with the right face hidden
        int mode;
    };
    const Case cases[] = {{"trimming off", true, kTrimmingOff},
                          {"outer loop and one face", false, kTrimmingOn}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.wall) {
            AddWall(0.5);
        }
        ASSERT_EQ(Build(), 0);
        ASSERT_EQ(FaceCount(), c.wall ? 2 : 1);
        if (c.wall) {
            SetFaceVisible(0.75, 0.5, 0);
        }
        SetSurfaceTrimmingMode(c.mode);
        for (const double u : {0.05, 0.3, 0.5, 0.75, 0.99}) {
            EXPECT_EQ(IsTrimParamVisible(Trim(), u, 0.4), 1) << u;
        }
        const UVList uv = {{0.1, 0.4}, {0.4, 0.4}, {0.6, 0.4}, {0.9, 0.4}};
        TCurve contour = Contour(uv);
        TrimContourCurve(Trim(), contour);
        ASSERT_EQ(contour.count, 4);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_FALSE(Hidden(contour, i)) << i;
            EXPECT_EQ(CurveParamAt(contour, i).u, static_cast<float>(uv[i - 1].first)) << i;
        }
        TearDown();
    }
}

// One boundary at u = 0.5 with the right face hidden: a contour crossing it gets one point
// there, the segments up to it drawn and those after it hidden, or the other way round.
TEST_F(TrimVisibility, ContourCrossingOneBoundaryGetsOnePoint) {
    AddWall(0.5);
    ASSERT_EQ(Build(), 0);
    SetFaceVisible(0.75, 0.5, 0);
    struct Case {
        const char* name;
        double from, step;
        bool drawnFirst;
    };
    const Case cases[] = {{"visible to hidden", 0.12, 0.1, true},
                          {"hidden to visible", 0.88, -0.1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UVList uv;
        for (int k = 0; k < 8; ++k) {
            uv.emplace_back(c.from + c.step * k, 0.3);
        }
        TCurve contour = Contour(uv);
        TrimContourCurve(Trim(), contour);
        ASSERT_EQ(contour.count, 9);
        int boundary = 0;
        for (int i = 1; i <= 9; ++i) {
            if (std::fabs(CurveParamAt(contour, i).u - 0.5) < 1e-6) {
                boundary = i;
            }
        }
        ASSERT_EQ(boundary, 5); // after 0.42 (0.58)
        EXPECT_NEAR(CurvePointAt(contour, boundary).x, 0.5, 1e-6);
        EXPECT_NEAR(CurvePointAt(contour, boundary).y, 0.3, 1e-6);
        EXPECT_NEAR(CurveParamAt(contour, boundary).v, 0.3, 1e-6);
        for (int i = 2; i <= 9; ++i) {
            EXPECT_EQ(Hidden(contour, i), (i <= boundary) != c.drawnFirst) << i;
        }
    }
}

// A hidden strip between two walls inside the contour's second segment, from u = 0.1 to 0.9,
// whose samples at the fractions 0.5, 0.75, 0.625 and 0.875 lie at u = 0.5, 0.7, 0.6 and 0.8.
// The segment's ends lie in uniform visible cells of the grid, so only the sampling finds the
// strip.
TEST_F(TrimVisibility, SegmentDippingIntoAHiddenFaceGetsTwoPointsWhenASampleFallsInIt) {
    struct Case {
        const char* name;
        double lo, hi;
        bool found;
    };
    const Case cases[] = {
        {"holds 0.5", 0.45, 0.55, true},        {"holds 0.75", 0.66, 0.74, true},
        {"holds 0.625", 0.57, 0.63, true},      {"holds 0.875", 0.76, 0.84, true},
        {"between samples", 0.52, 0.58, false}, {"before every sample", 0.2, 0.3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AddWall(c.lo);
        AddWall(c.hi);
        ASSERT_EQ(Build(), 0);
        SetFaceVisible((c.lo + c.hi) / 2.0, 0.5, 0);
        TCurve contour = Contour({{0.05, 0.3}, {0.1, 0.3}, {0.9, 0.3}});
        TrimContourCurve(Trim(), contour);
        if (c.found) {
            ASSERT_EQ(contour.count, 5);
            EXPECT_NEAR(CurveParamAt(contour, 3).u, c.lo, 1e-6);
            EXPECT_NEAR(CurveParamAt(contour, 4).u, c.hi, 1e-6);
            EXPECT_NEAR(CurvePointAt(contour, 4).x, c.hi, 1e-6);
            EXPECT_FALSE(Hidden(contour, 3)); // 0.1 .. lo
            EXPECT_TRUE(Hidden(contour, 4));  // lo .. hi
            EXPECT_FALSE(Hidden(contour, 5)); // hi .. 0.9
        } else {
            ASSERT_EQ(contour.count, 3);
            EXPECT_FALSE(Hidden(contour, 3));
        }
        EXPECT_FALSE(Hidden(contour, 2));
        TearDown();
    }
}

TEST_F(TrimVisibility, PenUpSegmentIsMarkedButNeverSplit) {
    AddWall(0.5);
    ASSERT_EQ(Build(), 0);
    SetFaceVisible(0.75, 0.5, 0);
    TCurve contour = Contour({{0.3, 0.3}, {0.7, 0.3}, {0.3, 0.6}});
    SetCurvePointFlag(CurvePointAt(contour, 2), curve_flag::segment, false);
    SetCurvePointFlag(CurvePointAt(contour, 3), curve_flag::segment, false);
    TrimContourCurve(Trim(), contour);
    ASSERT_EQ(contour.count, 3);
    EXPECT_TRUE(Hidden(contour, 2));
    EXPECT_FALSE(Hidden(contour, 3));
}

TEST_F(TrimVisibility, SplitAtBoundaryInsertsBetweenTwoFacesOnly) {
    AddWall(0.5);
    ASSERT_EQ(Build(), 0);
    SetFaceVisible(0.75, 0.5, 0);
    struct Case {
        const char* name;
        UVList uv;
        bool penUp; // no segment leads to point 3
        int result;
    };
    const Case cases[] = {{"across the wall", {{0.1, 0.2}, {0.3, 0.2}, {0.7, 0.6}}, false, 1},
                          {"within one face", {{0.1, 0.2}, {0.3, 0.2}, {0.4, 0.6}}, false, 0},
                          {"pen up", {{0.1, 0.2}, {0.3, 0.2}, {0.7, 0.6}}, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCurve contour = Contour(c.uv);
        SetCurvePointFlag(CurvePointAt(contour, 3), curve_flag::segment, !c.penUp);
        int k = 2;
        EXPECT_EQ(SplitContourAtBoundary(Trim(), contour, &k, CurveParamAt(contour, 2),
                                         CurveParamAt(contour, 3), 1),
                  c.result);
        ASSERT_EQ(contour.count, 3 + c.result);
        EXPECT_EQ(k, 2 + c.result);
        if (c.result == 1) {
            // On the wall a quarter of the way from (0.3, 0.2) to (0.7, 0.6).
            EXPECT_NEAR(CurveParamAt(contour, 3).u, 0.5, 1e-6);
            EXPECT_NEAR(CurveParamAt(contour, 3).v, 0.4, 1e-6);
            EXPECT_NEAR(CurvePointAt(contour, 3).y, 0.4, 1e-6);
            EXPECT_FALSE(Hidden(contour, 3));
            EXPECT_TRUE(Hidden(contour, 4));
            EXPECT_NEAR(CurveParamAt(contour, 4).u, 0.7, 1e-6);
        }
    }
}

TEST_F(TrimVisibility, ClipParamSegment) {
    AddWall(0.3);
    AddWall(0.6);
    ASSERT_EQ(Build(), 0);
    const Point3D p1{1, 2, 3}, p2{5, 2, 7};
    double u = 9, v = 9;
    Point3D point;

    // Inside one visible face: the end.
    EXPECT_EQ(ClipParamSegmentToTrim(Trim(), 0.7, 0.2, 0.9, 0.8, p1, p2, &u, &v, &point), 1);
    EXPECT_NEAR(u, 0.9, 1e-12);
    EXPECT_NEAR(v, 0.8, 1e-12);
    EXPECT_NEAR(PointDistance(point, p2), 0.0, 1e-12);

    // Between faces that share no wall, all visible: no crossing.
    EXPECT_EQ(ClipParamSegmentToTrim(Trim(), 0.1, 0.5, 0.9, 0.5, {0.1, 0.5, 0}, {0.9, 0.5, 0}, &u,
                                     &v, &point),
              0);
    EXPECT_EQ(u, 0.0);
    EXPECT_EQ(v, -1.0);
    EXPECT_NEAR(PointDistance(point, {0.9, 0.5, 0}), 0.0, 1e-12);

    // From the left face into the middle one: their common wall.
    EXPECT_EQ(ClipParamSegmentToTrim(Trim(), 0.1, 0.5, 0.5, 0.5, {0.1, 0.5, 0}, {0.5, 0.5, 0}, &u,
                                     &v, &point),
              1);
    EXPECT_NEAR(u, 0.3, 1e-6);
    EXPECT_NEAR(v, 0.5, 1e-6);
    EXPECT_NEAR(point.x, 0.3, 1e-6);

    // With the middle face hidden, left to right stops where the hidden part begins.
    SetFaceVisible(0.45, 0.5, 0);
    EXPECT_EQ(ClipParamSegmentToTrim(Trim(), 0.1, 0.5, 0.9, 0.5, {0.1, 0.5, 0}, {0.9, 0.5, 0}, &u,
                                     &v, &point),
              1);
    EXPECT_NEAR(u, 0.3, 1e-6);
    EXPECT_NEAR(point.x, 0.3, 1e-6);
}

// A wall at u = 0.51, inside cell 17 (u from 0.5 to 0.53125), with the right face hidden.
TEST_F(TrimVisibility, GridOnAWallInsideOneColumnOfCells) {
    AddWall(0.51);
    ASSERT_EQ(Build(), 0);
    SetFaceVisible(0.75, 0.5, 0);
    BuildVisibilityGrid(Trim());
    EXPECT_EQ(Trim().gridDirty, 0);
    for (int i = 1; i <= 32; ++i) {
        for (int j = 2; j <= 31; ++j) {
            const int expected = i >= 18 ? kCellHidden : i == 17 ? kCellMixed : i >= 2 ? 1 : -1;
            if (expected >= 0) {
                EXPECT_EQ(Trim().grid[i][j], expected) << i << ", " << j;
            }
        }
    }
    // The visible face's border pieces bound one visible face: their cells are mixed, those
    // of the hidden face's border are not.
    EXPECT_EQ(Trim().grid[1][1], kCellMixed);
    EXPECT_EQ(Trim().grid[1][32], kCellMixed);
    EXPECT_EQ(Trim().grid[32][1], kCellHidden);
    EXPECT_EQ(Trim().grid[32][32], kCellHidden);
    // Use counts: the wall between the faces 1, the hidden face's border 0.
    for (int p = 1; p <= Trim().pieces.count; ++p) {
        const TTrimPiece& piece = Trim().pieces.At(p);
        const double mid = piece.geometry.params.At((piece.geometry.count + 1) / 2).u;
        EXPECT_EQ(piece.useCount, mid > 0.51 + 1e-6 ? 0 : 1) << p;
    }

    // In a mixed cell the face decides.
    EXPECT_EQ(IsTrimParamVisible(Trim(), 0.505, 0.5), 1);
    EXPECT_EQ(IsTrimParamVisible(Trim(), 0.52, 0.5), 0);

    // The grid is read as it stands until it is marked dirty.
    Loops().loops.At(LocateLoop(Loops(), 0.75, 0.5)).visible = 1;
    EXPECT_EQ(GridState(Trim(), 0.9, 0.5), kCellHidden);
    Trim().gridDirty = 1;
    EXPECT_EQ(GridState(Trim(), 0.9, 0.5), kCellVisible);
    EXPECT_EQ(Trim().gridDirty, 0);
}

TEST_F(TrimVisibility, GridCellOfACoordinate) {
    const struct {
        double x;
        int cell;
    } cases[] = {{-0.5, 1}, {0.0, 1},   {0.03124, 1}, {0.03125, 2},
                 {0.5, 17}, {0.99, 32}, {1.0, 32},    {7.0, 32}};
    for (const auto& c : cases) {
        EXPECT_EQ(TrimGridCell(c.x), c.cell) << c.x;
    }
}

TEST_F(TrimVisibility, SignaturePartnersStayAscendingAndKeepTwo) {
    std::int32_t pair[2] = {0, 0};
    AddSignaturePartner(pair, 3);
    EXPECT_EQ(pair[0], 0);
    EXPECT_EQ(pair[1], 3);
    AddSignaturePartner(pair, -2);
    EXPECT_EQ(pair[0], -2);
    EXPECT_EQ(pair[1], 3);
    AddSignaturePartner(pair, -4);
    EXPECT_EQ(pair[0], -2);
    EXPECT_EQ(pair[1], 3);
}

TEST_F(TrimVisibility, CapturedRegionsFollowTheFaces) {
    AddWall(0.5);
    ASSERT_EQ(Build(), 0);
    SetFaceVisible(0.75, 0.5, 0);
    TRegionStore store;
    CaptureRegionSignatures(Trim(), store);
    ASSERT_EQ(store.regions.count, 2);
    EXPECT_EQ(store.signatures.count, Trim().pieces.count);
    EXPECT_EQ(store.regionPieces.count, Loops().loopIndex.count);
    int hidden = 0;
    for (int r = 1; r <= 2; ++r) {
        const TRegionRecord& region = store.regions.At(r);
        EXPECT_EQ(region.count, 4);
        EXPECT_NEAR(region.box.max1 - region.box.min1, 0.5, 1e-6);
        EXPECT_NEAR(region.box.max2 - region.box.min2, 1.0, 1e-6);
        hidden += region.visible == 0 ? 1 : 0;
        if (region.visible == 0) {
            EXPECT_NEAR(region.box.min1, 0.5, 1e-6);
        }
    }
    EXPECT_EQ(hidden, 1);
    // The wall's piece meets the bottom and the top edges.
    for (int p = 1; p <= store.signatures.count; ++p) {
        const TPieceSignature& s = store.signatures.At(p);
        EXPECT_EQ(s.curveId, Trim().pieces.At(p).geometry.surfaceId);
        if (s.curveId == 2) {
            EXPECT_LT(s.partners[0], 0);
            EXPECT_LT(s.partners[1], 0);
            EXPECT_NE(s.partners[0], s.partners[1]);
        } else {
            EXPECT_LE(s.partners[0], s.partners[1]);
            EXPECT_NE(s.partners[1], 0);
        }
    }
}

// The faces of a wall at u = 0.5 matched against handmade old regions.
TEST_F(TrimVisibility, CarriedFlagsFollowTheScoreThenTheBoxes) {
    AddWall(0.5);
    ASSERT_EQ(Build(), 0);
    const int left = LocateLoop(Loops(), 0.25, 0.5);
    const int right = LocateLoop(Loops(), 0.75, 0.5);
    TRegionStore current;
    CaptureRegionSignatures(Trim(), current);
    const int leftRegion = left < right ? 1 : 2;
    const int rightRegion = 3 - leftRegion;

    struct Case {
        const char* name;
        bool swapBoxes;  // each old region gets the other's box
        bool renameWall; // the wall's pieces get a curve id no new piece has
        bool noMatch;    // every old piece renamed and every box removed
        int left, right; // visible flags expected
    };
    const Case cases[] = {
        {"equal signatures win over the boxes", true, false, false, 1, 0},
        {"below a full score the boxes decide", true, true, false, 0, 1},
        {"unswapped boxes agree with the scores", false, true, false, 1, 0},
        {"no match at all leaves a face visible", false, false, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRegionStore old = current;
        old.regions.At(leftRegion).visible = 1;
        old.regions.At(rightRegion).visible = 0;
        if (c.swapBoxes) {
            std::swap(old.regions.At(1).box, old.regions.At(2).box);
        }
        for (int p = 1; p <= old.signatures.count; ++p) {
            TPieceSignature& s = old.signatures.At(p);
            if ((c.renameWall && s.curveId == 2) || c.noMatch) {
                s.curveId = 99;
            }
        }
        if (c.noMatch) {
            for (int r = 1; r <= 2; ++r) {
                old.regions.At(r).box = TRange2D{};
            }
        }
        Loops().loops.At(left).visible = 0;
        Loops().loops.At(right).visible = 0;
        CarryVisibleFlags(Trim(), old);
        EXPECT_EQ(Loops().loops.At(left).visible, c.left);
        EXPECT_EQ(Loops().loops.At(right).visible, c.right);
    }
    // An empty old store changes nothing.
    CarryVisibleFlags(Trim(), TRegionStore{});
    EXPECT_EQ(Loops().loops.At(left).visible, 1);
}

// Rebuilds through UpdateSurfaceTrim after the intersection curves changed.
TEST_F(TrimVisibility, RebuildKeepsHiddenFacesHidden) {
    struct Case {
        const char* name;
        UVList moved; // the wall after the change
        bool split;   // a second curve splits the left face at v = 0.5
    };
    const Case cases[] = {
        {"boundary moved a little", {{0.52, 0.0}, {0.52, 0.5}, {0.52, 1.0}}, false},
        {"visible face split in two", {{0.5, 0.0}, {0.5, 0.5}, {0.5, 1.0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AddWall(0.5);
        ASSERT_EQ(Build(), 0);
        SetFaceVisible(0.75, 0.5, 0);
        TSurface& s = *GetSurface(square);
        s.intersectionCount = 0;
        AddCurve(c.moved);
        if (c.split) {
            AddCurve({{0.0, 0.5}, {0.25, 0.5}, {0.5, 0.5}});
        }
        Trim().rebuild = kTrimRebuildRequested;
        EXPECT_EQ(UpdateSurfaceTrim(Trim(), kTrimCallerDrawing), 0);
        EXPECT_EQ(FaceCount(), c.split ? 3 : 2);
        EXPECT_EQ(IsTrimParamVisible(Trim(), 0.25, 0.25), 1);
        EXPECT_EQ(IsTrimParamVisible(Trim(), 0.25, 0.75), 1);
        EXPECT_EQ(IsTrimParamVisible(Trim(), 0.51, 0.5), c.split ? 0 : 1);
        EXPECT_EQ(IsTrimParamVisible(Trim(), 0.75, 0.5), 0);
        // The store now describes the new faces.
        EXPECT_EQ(Trim().regionStore.regions.count, FaceCount());
        TearDown();
    }
}

class TrimRebuild : public TrimVisibility {
protected:
    // Every contour flag of the square cleared.
    void ClearContourFlags() {
        UpdateSurfaceEdges(square);
        TSurface& s = *GetSurface(square);
        for (std::int32_t* flag :
             {&s.edgesDirty, &s.sectionsDirty, &s.buttocksDirty, &s.waterlinesDirty,
              &s.diagonalsDirty, &s.intersectionsDirty, &s.stringersDirty, &s.featureLinesDirty,
              &s.inclinedDirty, &s.paramLinesDirty}) {
            *flag = 0;
        }
    }
    void AddStoredRegion() {
        TRegionRecord* r = nullptr;
        ASSERT_EQ(Trim().regionStore.regions.Append(&r), 1);
        r->visible = 1;
    }
};

TEST_F(TrimRebuild, NothingHappensWhileARebuildCannotRun) {
    AddWall(0.5);
    struct Case {
        const char* name;
        int mode, visible, caller;
        bool storedRegion;
    };
    const Case cases[] = {
        {"trimming off", kTrimmingOff, 1, kTrimCallerReader, true},
        {"owner hidden", kTrimmingOn, 0, kTrimCallerReader, true},
        {"drawing: no loops, no regions", kTrimmingOn, 1, kTrimCallerDrawing, false},
        {"reader: no regions", kTrimmingOn, 1, kTrimCallerReader, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trim().regionStore.regions.Clear();
        if (c.storedRegion) {
            AddStoredRegion();
        }
        SetSurfaceTrimmingMode(c.mode);
        GetSurface(square)->visible = c.visible;
        Trim().rebuild = kTrimRebuildShape;
        ClearContourFlags();
        EXPECT_EQ(UpdateSurfaceTrim(Trim(), c.caller), 0);
        EXPECT_EQ(Trim().rebuild, kTrimRebuildShape);
        EXPECT_EQ(Loops().loops.count, 0);
        EXPECT_EQ(Trim().pieces.count, 0);
        EXPECT_EQ(GetSurface(square)->sectionsDirty, 0);
    }
    // Nothing asked for: nothing done.
    SetSurfaceTrimmingMode(kTrimmingOn);
    GetSurface(square)->visible = 1;
    AddStoredRegion();
    Trim().rebuild = 0;
    UpdateSurfaceTrim(Trim(), kTrimCallerReader);
    EXPECT_EQ(Loops().loops.count, 0);
}

TEST_F(TrimRebuild, CompletedRebuildClearsTheWordAndMarksTheClippedContours) {
    AddWall(0.5);
    AddStoredRegion();
    Trim().rebuild = kTrimRebuildRequested | kTrimRebuildShape;
    ClearContourFlags();
    Trim().gridDirty = 0;
    EXPECT_EQ(UpdateSurfaceTrim(Trim(), kTrimCallerReader), 0);
    EXPECT_EQ(Trim().rebuild, 0u);
    EXPECT_EQ(Trim().gridDirty, 1);
    EXPECT_EQ(FaceCount(), 2);
    // The stored region matched nothing: both faces visible.
    EXPECT_EQ(IsTrimParamVisible(Trim(), 0.25, 0.5), 1);
    EXPECT_EQ(IsTrimParamVisible(Trim(), 0.75, 0.5), 1);
    const TSurface& s = *GetSurface(square);
    EXPECT_EQ(s.sectionsDirty, 1);
    EXPECT_EQ(s.buttocksDirty, 1);
    EXPECT_EQ(s.waterlinesDirty, 1);
    EXPECT_EQ(s.diagonalsDirty, 1);
    EXPECT_EQ(s.inclinedDirty, 1);
    EXPECT_EQ(s.featureLinesDirty, 1);
    EXPECT_EQ(s.paramLinesDirty, 1);
    EXPECT_EQ(s.edgesDirty, 0);
    EXPECT_EQ(s.intersectionsDirty, 0);
    EXPECT_EQ(s.stringersDirty, 0);

    // With loops the drawing rebuilds even when the store had been emptied.
    Trim().regionStore.regions.Clear();
    Trim().rebuild = kTrimRebuildShape;
    EXPECT_EQ(UpdateSurfaceTrim(Trim(), kTrimCallerDrawing), 0);
    EXPECT_EQ(Trim().rebuild, 0u);
    EXPECT_EQ(Trim().regionStore.regions.count, 2);
}

TEST_F(TrimRebuild, RebuildAnswersTheStagesLimits) {
    // Twenty-one walls: the outer boundary has more pieces than a path can hold.
    for (int k = 0; k < 21; ++k) {
        AddWall((k + 0.5) / 21.0);
    }
    AddStoredRegion();
    Trim().rebuild = kTrimRebuildRequested;
    const int status = UpdateSurfaceTrim(Trim(), kTrimCallerReader);
    EXPECT_NE(status & trim_status::pathLimit, 0);
    EXPECT_NE(status & trim_status::noOuterLoop, 0);
    EXPECT_EQ(Trim().rebuild, 0u);
}

TEST_F(TrimRebuild, CopyTakesThePiecesAndTheFlagsLoopByLoop) {
    AddWall(0.3);
    AddWall(0.6);
    ASSERT_EQ(Build(), 0);
    SetFaceVisible(0.45, 0.5, 0);
    TSurfaceTrim copy;
    copy.rebuild = kTrimRebuildRequested;
    EXPECT_EQ(CopySurfaceTrim(copy, Trim()), 0);
    EXPECT_EQ(copy.rebuild, 0u);
    EXPECT_EQ(copy.gridDirty, 1);
    EXPECT_EQ(copy.pieces.count, Trim().pieces.count);
    ASSERT_EQ(copy.loopTable.loops.count, Loops().loops.count);
    for (int l = 1; l <= Loops().loops.count; ++l) {
        EXPECT_EQ(copy.loopTable.loops.At(l).visible, Loops().loops.At(l).visible) << l;
    }
    EXPECT_EQ(copy.loopTable.pieces, &copy.pieces);
    for (const double u : {0.1, 0.45, 0.8}) {
        EXPECT_EQ(IsTrimParamVisible(copy, u, 0.5), u == 0.45 ? 0 : 1) << u;
    }
}

} // namespace
