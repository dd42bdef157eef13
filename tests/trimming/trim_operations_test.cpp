// Operations on trimming records and on the trimming of every surface: rebuild requests, piece
// copies and translation, the owner after renumbering, discarding trim curves and the dump.
#include "trimming/trim_operations.h"

#include <gtest/gtest.h>

#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "tests/trimming/trimming_fixture.h"
#include "platform/state_probe.h"

namespace {

// Helpers for filling trimming records by hand. Their ASSERT checks leave only the helper when
// they fail, and the calling test carries on with its next line.
class TrimOperations : public TrimmingFixture {
protected:
    // Adds a piece of two points (x, 0, 0) and (x, 1, 2) with use count 0 and group g.
    static void AddPiece(TSurfaceTrim& trim, float x, int group) {
        // The point numbers 1 and 2 are plain values here; no crossing points are added to the
        // record. SetupTrimCurve has to come before the two assignments, since it sets the curve
        // up for the two points they write.
        TTrimPiece* piece = nullptr;
        ASSERT_EQ(trim.pieces.Append(&piece), 1);
        piece->group = group;
        piece->startPoint = 1;
        piece->endPoint = 2;
        piece->startAngle = 45.0f;
        SetupTrimCurve(piece->geometry, 2, 0, 0, 1);
        TrimCurvePointAt(piece->geometry, 1) = MakePoint(x, 0, 0);
        TrimCurvePointAt(piece->geometry, 2) = MakePoint(x, 1, 2);
    }
    // Returns by value, so the local point that MakeCurvePoint fills is copied out before it goes
    // away.
    static TCurvePoint MakePoint(double x, double y, double z) {
        TCurvePoint p;
        return MakeCurvePoint(&p, x, y, z);
    }
    // Surfaces are numbered from 1. The reference is good only as long as that surface exists.
    static TSurfaceTrim& Trim(int surface) { return *GetSurface(surface)->trim; }
    static void AddSurfaces(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(AddSurface(), 1);
        }
    }
};

TEST_F(TrimOperations, RebuildRequestsReachEverySurface) {
    AddSurfaces(3);
    // The flags are cleared first so that whatever adding a surface may have requested cannot pass
    // for the effect of the call under test.
    for (int s = 1; s <= 3; ++s) {
        Trim(s).rebuild = 0;
    }
    Trim(2).rebuild = kTrimRebuildShape;
    MarkAllTrimmingDirty();
    EXPECT_EQ(Trim(1).rebuild, kTrimRebuildRequested);
    // The request is added as a bit beside those already set, so the shape request of surface 2
    // survives. Clearing afterwards removes both bits.
    EXPECT_EQ(Trim(2).rebuild, kTrimRebuildRequested | kTrimRebuildShape);
    EXPECT_EQ(Trim(3).rebuild, kTrimRebuildRequested);
    ClearAllTrimRebuild();
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(Trim(s).rebuild, 0u) << s;
    }
}

TEST_F(TrimOperations, TranslationMovesPiecesAndDropsTheShapeRequest) {
    AddSurfaces(2);
    AddPiece(Trim(1), 1.0f, 1);
    AddPiece(Trim(2), 3.0f, 1);
    Trim(1).rebuild = kTrimRebuildShape | kTrimRebuildRequested;
    // The offset is added to each coordinate: point 2 goes from (1, 1, 2) to (1.5, 0, 4). Of the
    // two rebuild bits only the shape one is dropped.
    TranslateTrimPieces(Trim(1), 0.5, -1.0, 2.0);
    EXPECT_EQ(Trim(1).rebuild, kTrimRebuildRequested);
    const TCurvePoint& p = TrimCurvePointAt(Trim(1).pieces.At(1).geometry, 2);
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    EXPECT_FLOAT_EQ(p.z, 4.0f);

    // The whole design moves the opposite way.
    TranslateAllTrimming(1.0, 2.0, 3.0);
    const TCurvePoint& q = TrimCurvePointAt(Trim(2).pieces.At(1).geometry, 1);
    EXPECT_FLOAT_EQ(q.x, 2.0f);
    EXPECT_FLOAT_EQ(q.y, -2.0f);
    EXPECT_FLOAT_EQ(q.z, -3.0f);
    EXPECT_FLOAT_EQ(TrimCurvePointAt(Trim(1).pieces.At(1).geometry, 2).x, 0.5f);
}

TEST_F(TrimOperations, AssignedPiecesAreCopiesWithUseCountTwo) {
    TSurfaceTrim source, target;
    AddPiece(source, 1.0f, 3);
    AddPiece(source, 2.0f, 4);
    // The target starts with more pieces than the source, and with other groups and x values, so
    // an appended or left-over piece would show up in the count or the contents.
    AddPiece(target, 9.0f, 1);
    AddPiece(target, 9.0f, 1);
    AddPiece(target, 9.0f, 1);
    ASSERT_EQ(AssignPieces(target, source), 1);
    ASSERT_EQ(target.pieces.count, 2);
    for (int i = 1; i <= 2; ++i) {
        const TTrimPiece& p = target.pieces.At(i);
        // The use count is set to 2 rather than copied, as the source pieces have 0.
        EXPECT_EQ(p.useCount, 2);
        EXPECT_EQ(p.group, source.pieces.At(i).group);
        EXPECT_EQ(p.startAngle, 45.0f);
        EXPECT_EQ(p.geometry.count, 2);
        EXPECT_EQ(TrimCurvePointAt(p.geometry, 1).x, static_cast<float>(i));
    }
    EXPECT_EQ(source.pieces.At(1).useCount, 0); // the source is untouched
}

TEST_F(TrimOperations, OwnerIsFoundAfterSurfacesAreDeletedAndRenumbered) {
    AddSurfaces(3);
    // The record itself stays in place when an earlier surface is deleted; only its surface number
    // drops from 3 to 2. The same pointer must therefore give a new answer, and a number kept from
    // before the deletion would be out of date.
    TSurfaceTrim* third = GetSurface(3)->trim.get();
    EXPECT_EQ(TrimOwnerSurface(*third), 3);
    DeleteSurface(1);
    EXPECT_EQ(TrimOwnerSurface(*third), 2);
    // A record whose owner is 0 belongs to no surface, and the answer is 0 rather than a surface
    // number.
    TSurfaceTrim stray;
    stray.owner = 0;
    EXPECT_EQ(TrimOwnerSurface(stray), 0);
}

TEST_F(TrimOperations, DiscardEmptiesTrimCurvesAndMarksTheClippedContours) {
    AddSurfaces(1);
    TSurface& s = *GetSurface(1);
    TSurfaceTrim& trim = *s.trim;
    TTrimCurve* curve = nullptr;
    ASSERT_EQ(trim.trimCurves.Append(&curve), 1);
    SetupTrimCurve(*curve, 5, 0, 0, 1);
    // All ten contour flags are cleared, since a new surface may already have some set. The checks
    // below then tell the seven that the call must raise from the three it must leave alone.
    std::int32_t* flags[] = {&s.edgesDirty,      &s.sectionsDirty,     &s.buttocksDirty,
                             &s.waterlinesDirty, &s.diagonalsDirty,    &s.intersectionsDirty,
                             &s.stringersDirty,  &s.featureLinesDirty, &s.inclinedDirty,
                             &s.paramLinesDirty};
    for (std::int32_t* f : flags) {
        *f = 0;
    }
    trim.gridDirty = 0;
    DiscardTrimCurves(trim);
    // The entry stays in the list and only its points go: the count of curve 1 falls from 5 to 0
    // while the list still holds one curve.
    EXPECT_EQ(trim.trimCurves.count, 1);
    EXPECT_EQ(trim.trimCurves.At(1).count, 0);
    EXPECT_EQ(trim.gridDirty, 1);
    // Seven flags that are each 1 add up to 7, so one missing flag makes the sum fall short.
    EXPECT_EQ(s.sectionsDirty + s.buttocksDirty + s.waterlinesDirty + s.diagonalsDirty +
                  s.inclinedDirty + s.featureLinesDirty + s.paramLinesDirty,
              7);
    EXPECT_EQ(s.edgesDirty + s.intersectionsDirty + s.stringersDirty, 0);
}

// The first entry stands for the outer loop, so lists of 0 and 1 loops both give 0 and the second
// loop is the first to count.
TEST_F(TrimOperations, LoopsCountOnlyBeyondTheOuterLoop) {
    TSurfaceTrim trim;
    EXPECT_EQ(HasTrimLoops(trim), 0);
    TTrimLoop* loop = nullptr;
    trim.loopTable.loops.Append(&loop);
    EXPECT_EQ(HasTrimLoops(trim), 0);
    trim.loopTable.loops.Append(&loop);
    EXPECT_EQ(HasTrimLoops(trim), 1);
}

TEST_F(TrimOperations, DumpWritesTheChosenPartsToTheTrace) {
    TTestTrimmingServices services;
    // The services are held by address, so the object must outlive the dumps below; its lines
    // collect what they write.
    SetTrimmingServices(&services);
    TSurfaceTrim trim;
    AddPiece(trim, 1.0f, 1);
    TCrossingPoint* point = nullptr;
    trim.crossingPoints.Append(&point);
    point->u = 0.25;
    TCurveCrossing* crossing = nullptr;
    trim.curveCrossings.Append(&crossing);
    crossing->point = 1;
    crossing->curve = 2;

    DumpSurfaceTrim(trim); // no key held: nothing
    EXPECT_TRUE(services.lines.empty());
    platform::SetKeyDownForTest(platform::kKeyShift, true);
    DumpSurfaceTrim(trim);
    // The record also holds a piece, yet the default choice of parts does not write it.
    ASSERT_EQ(services.lines.size(), 2u); // the point and its one curve crossing
    EXPECT_NE(services.lines[1].find("curve 2"), std::string::npos);
    services.lines.clear();
    // Shift is still held here. Naming the pieces replaces the default choice, so the point and
    // its crossing are not written this time.
    DumpSurfaceTrim(trim, trim_dump::pieces);
    ASSERT_EQ(services.lines.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test that the line begins with the text.
    EXPECT_EQ(services.lines[0].rfind("Piece 1", 0), 0u);
}

} // namespace
