// Trimmed outlines as curves on the Wigley hull cut by the plate at x = 20: the outline chain
// of the hidden forward face, closed and lying on its boundary, the visible flags put back at
// the end, and the visible boundary pieces handed on as plain curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/curve.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "render/trim_chains.h"
#include "tests/trimming/trimmed_design_fixture.h"
#include "trimming/trim_operations.h"

namespace {

using trimmed_design::HullBlock;
using trimmed_design::TrimmedFile;

constexpr double kPlateX = trimmed_design::kPlateX;
constexpr double kFore = 50.0;
constexpr double kKeel = design_fixtures::kDraft;
constexpr double kOnLine = 1e-3; // points of the trimming lie on their lines within this

class TrimChains : public testing::Test {
protected:
    void TearDown() override {
        SetSurfaceTrimmingMode(kTrimmingOff);
        design_fixtures::ResetDesignModel();
    }
    static TSurfaceTrim& Trim() { return *GetSurface(1)->trim; }
    static std::vector<int> VisibleFlags() {
        std::vector<int> flags;
        for (int l = 1; l <= Trim().loopTable.loops.count; ++l) {
            flags.push_back(Trim().loopTable.loops.At(l).visible);
        }
        return flags;
    }

    trimmed_design::TTrimmedDesignSetUp startUp;
};

TEST_F(TrimChains, HiddenForwardFaceGivesOneClosedChainAroundIt) {
    ASSERT_NO_FATAL_FAILURE(trimmed_design::ReadTrimmedDesign(TrimmedFile(HullBlock(1, 0))));
    const std::vector<int> before = VisibleFlags();
    LabelOutlineChains(Trim());
    ASSERT_EQ(OutlineChainCount(Trim()), 1);
    TCurve chain;
    GetOutlineChain(Trim(), chain, 1);
    ASSERT_GE(chain.count, 8);
    EXPECT_EQ(chain.withParams, 1);
    const TCurvePoint& first = CurvePointAt(chain, 1);
    const TCurvePoint& last = CurvePointAt(chain, chain.count);
    EXPECT_NEAR(first.x, last.x, kOnLine);
    EXPECT_NEAR(first.y, last.y, kOnLine);
    EXPECT_NEAR(first.z, last.z, kOnLine);

    // Forward of the plate only, reaching the stem and running down the plate from deck to keel.
    double maxX = -1e9, plateTop = 1e9, plateBottom = -1e9;
    for (int i = 1; i <= chain.count; ++i) {
        const TCurvePoint& p = CurvePointAt(chain, i);
        EXPECT_GE(p.x, kPlateX - kOnLine) << i;
        maxX = std::max<double>(maxX, p.x);
        if (std::abs(p.x - kPlateX) < kOnLine) {
            plateTop = std::min<double>(plateTop, p.z);
            plateBottom = std::max<double>(plateBottom, p.z);
        }
        // Each point's (u, v) is the forward face's: u from 0.7 (x = 20) to 1.
        EXPECT_GE(CurveParamAt(chain, i).u, 0.7 - kOnLine) << i;
    }
    EXPECT_NEAR(maxX, kFore, kOnLine);
    EXPECT_NEAR(plateTop, 0.0, kOnLine);
    EXPECT_NEAR(plateBottom, kKeel, kOnLine);

    TCurve none;
    GetOutlineChain(Trim(), none, 2);
    EXPECT_EQ(none.count, 0);
    EndOutlineChains(Trim());
    EXPECT_EQ(VisibleFlags(), before);
    EXPECT_EQ(Trim().chainLabels.count, 0);
}

TEST_F(TrimChains, AllFacesDrawnGiveNoChain) {
    ASSERT_NO_FATAL_FAILURE(trimmed_design::ReadTrimmedDesign(TrimmedFile(HullBlock(1, 1))));
    const std::vector<int> before = VisibleFlags();
    LabelOutlineChains(Trim());
    EXPECT_EQ(OutlineChainCount(Trim()), 0);
    TCurve chain;
    GetOutlineChain(Trim(), chain, 1);
    EXPECT_EQ(chain.count, 0);
    EndOutlineChains(Trim());
    EXPECT_EQ(VisibleFlags(), before);
}

// The aft face is bounded by four pieces: the aft parts of deck and keel, the stern and the
// run at the plate. They follow the curves already in the list, which stay as they were.
TEST_F(TrimChains, VisibleEdgesAppendOneCurvePerBoundingPiece) {
    ASSERT_NO_FATAL_FAILURE(trimmed_design::ReadTrimmedDesign(TrimmedFile(HullBlock(1, 0))));
    CurveArray curves;
    ASSERT_EQ(curves.SetSize(2), 1);
    TCurvePoint marker;
    MakeCurvePoint(&marker, 1.0, 2.0, 3.0);
    ASSERT_EQ(AppendCurvePointValue(marker, curves.At(2)), 1);
    int count = 2;
    AppendVisibleEdgeCurves(Trim(), curves, &count);
    ASSERT_EQ(count, 6);
    ASSERT_GE(curves.Count(), 6);
    EXPECT_EQ(curves.At(2).count, 1);
    EXPECT_EQ(CurvePointAt(curves.At(2), 1).z, 3.0f);
    int atPlate = 0;
    for (int k = 3; k <= 6; ++k) {
        const TCurve& c = curves.At(k);
        ASSERT_GE(c.count, 2) << k;
        double minX = 1e9, maxX = -1e9;
        for (int i = 1; i <= c.count; ++i) {
            EXPECT_LE(CurvePointAt(c, i).x, kPlateX + kOnLine) << k << " " << i;
            minX = std::min<double>(minX, CurvePointAt(c, i).x);
            maxX = std::max<double>(maxX, CurvePointAt(c, i).x);
        }
        atPlate += maxX - minX < kOnLine && std::abs(maxX - kPlateX) < kOnLine ? 1 : 0;
    }
    EXPECT_EQ(atPlate, 1);

    SetSurfaceTrimmingMode(kTrimmingOff);
    AppendVisibleEdgeCurves(Trim(), curves, &count);
    EXPECT_EQ(count, 6);
}

} // namespace
