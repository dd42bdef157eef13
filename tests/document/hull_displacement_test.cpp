// The engine's hydrostatics of measured hulls against their closed forms: the Wigley sample,
// whose ends have full draught and no breadth, a box barge with vertical ends and a barge with
// a raked bow. Design frames: x forward, z growing downward, DWL at z 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/offsets_rows.h"
#include "design/zero_point.h"
#include "document/ondrel_document.h"
#include "engine/analysis_engine.h"
#include "engine/hull_record.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "sections/hull_section_set.h"
#include "tests/design/design_fixtures.h"
#include "tests/document/sample_hull_fixture.h"
#include "tests/geometry/wigley_nets.h"
#include "tests/sections/wigley_closed_forms.h"

namespace {

class HullDisplacementTest : public SampleHullFixture {
protected:
    void SetUp() override {
        SampleHullFixture::SetUp();
        savedPrecision = GetSurfacePrecision();
    }
    void TearDown() override {
        SetSurfacePrecision(savedPrecision);
        SampleHullFixture::TearDown();
    }
    // Measures the current design with n sections and runs the engine's upright hydrostatics
    // as Calculate Mapped Sections does.
    const THullRecord& Measure(int n) {
        document.SetRequestedSections(n);
        document.Flags().HullMeasured = 0;
        EXPECT_TRUE(document.MeasureHull());
        document.Engine().CalculateMappedSections();
        return document.Engine().WorkingHull();
    }

    int savedPrecision = 0;
};

// One order-2 surface of 2 x 3 points (deck side, bilge, keel centre), symmetrical: rows at
// the stern (x aft, vertical) and the bow, where the deck side lies at x deckBow and the bilge
// and keel at x keelBow. With a raked bow a flat plate closes the end. Deck at z -freeboard,
// keel at z draft; AP ap, FP fp, DWL 0.
void BuildBarge(double aft, double deckBow, double keelBow, double beam, double draft,
                double freeboard, double ap, double fp) {
    design_fixtures::ResetDesignModel();
    const double ys[3] = {beam / 2.0, beam / 2.0, 0.0};
    const double zs[3] = {-freeboard, draft, draft};
    TControlRowArray side;
    SizeControlRowArray(side, 1, 2);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            TControlPoint& p = NetPoint(side, i, j);
            InitControlPoint(p);
            p.x = i == 0 ? aft : j == 0 ? deckBow : keelBow;
            p.y = ys[j];
            p.z = zs[j];
        }
    }
    GetSurface(wigley::AddNetSurface(side, TNetShape{1, 2, 2, 2, false}, 0))->name = "Barge";
    if (deckBow != keelBow) {
        TControlRowArray plate; // rows: deck and keel; columns: centre plane and side
        SizeControlRowArray(plate, 1, 1);
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                TControlPoint& p = NetPoint(plate, i, j);
                InitControlPoint(p);
                p.x = i == 0 ? deckBow : keelBow;
                p.y = j == 0 ? 0.0 : beam / 2.0;
                p.z = i == 0 ? -freeboard : draft;
            }
        }
        GetSurface(wigley::AddNetSurface(plate, TNetShape{1, 1, 2, 2, false}, 0))->name = "Bow";
    }
    SetFrameOfReference(ap, 0.0, 0.0, fp, draft);
    SetDesignLoaded(1);
    CentreViewOnDesign();
    RecomputeZeroPoint();
}

// The sample with 11, 21 and 41 sections, cut exactly onto its surface: the volume
// (4/9) L B T within the trapezoid rule's error over the whole length, 1/(n - 1)^2; B at
// midships and 3T/8 below the waterline (5T/8 above the keel); the waterplane (2/3) L B
// within the same rule's error.
TEST_F(HullDisplacementTest, WigleySampleAgainstItsClosedForms) {
    AttachSample();
    SetSurfacePrecision(4);
    const double length = 100.0, beam = 10.0, draft = 6.25;
    const double volume = WigleyVolume(length, beam, draft);
    const double waterplane = WigleyWaterplane(length, beam);
    for (const TWigleyVolumeCase& c : kWigleyVolumeCases) {
        SCOPED_TRACE(c.n);
        const THullRecord& hull = Measure(c.n);
        EXPECT_EQ(hull.sectionCount, c.n);
        EXPECT_EQ(hull.firstWetSection, 0);
        EXPECT_EQ(hull.lastWetSection, c.n - 1);
        EXPECT_NEAR(hull.volume, volume, c.volumeError * volume);
        EXPECT_LT(hull.volume, volume); // trapezoids under a concave area curve
        EXPECT_NEAR(hull.lcb, length / 2.0, 1e-6 * length); // from the stem at x 50
        EXPECT_NEAR(hull.zB, -3.0 * draft / 8.0, 1e-3 * 3.0 * draft / 8.0);
        EXPECT_NEAR(hull.waterplaneArea, waterplane, 1.01 * TrapezoidShortfall(c.n) * waterplane);
    }
}

// L 50, B 10, T 2 with vertical ends and 1 m freeboard: L B T at every section count, B at
// midships, T/2 below the waterline.
TEST_F(HullDisplacementTest, BoxBargeGivesLengthBreadthDraught) {
    const double length = 50.0, beam = 10.0, draft = 2.0;
    BuildBarge(-length / 2.0, length / 2.0, length / 2.0, beam, draft, 1.0, -length / 2.0,
               length / 2.0);
    for (int n : {5, 11, 21}) {
        SCOPED_TRACE(n);
        const THullRecord& hull = Measure(n);
        EXPECT_EQ(hull.sectionCount, n);
        EXPECT_NEAR(hull.volume, length * beam * draft, 1e-9 * length * beam * draft);
        EXPECT_NEAR(hull.lcb, length / 2.0, 1e-9 * length);
        EXPECT_NEAR(hull.zB, -draft / 2.0, 1e-9 * draft);
        EXPECT_NEAR(hull.waterplaneArea, length * beam, 1e-9 * length * beam);
    }
}

// A barge from x -25 with its bow raked from the forefoot (keel, x 15) to the deck (x 29,
// 2 m above the water): the stem meets the waterline at x 22, between the stations at 20
// and 25. Stations every 5 m from -30 to 30: the end ones miss the hull and are not measured,
// the one at 25 holds only the dry bow. The engine's end fraction carries the keel line from
// 20 to the waterline, and the volume is B T times the immersed profile, 40 m full and a 7 m
// triangle.
TEST_F(HullDisplacementTest, RakedBowEndsBetweenStations) {
    const double beam = 10.0, draft = 2.0, freeboard = 2.0;
    const double aft = -25.0, forefoot = 15.0, deckBow = 29.0;
    BuildBarge(aft, deckBow, forefoot, beam, draft, freeboard, -30.0, 30.0);
    const THullRecord& hull = Measure(13);
    EXPECT_EQ(HullSectionCount(), 11);
    ASSERT_EQ(hull.sectionCount, 11); // section 0 at x 25, spacing 5
    int offsets = -1;
    document.Engine().GetNumOffsets(0, &offsets);
    EXPECT_GE(offsets, 2);
    EXPECT_EQ(hull.firstWetSection, 1);
    EXPECT_EQ(hull.lastWetSection, 10);
    // the engine counts its sections from the bow: its first end fraction is the bow's
    const double waterlineBow = forefoot + (deckBow - forefoot) * draft / (draft + freeboard);
    EXPECT_NEAR(hull.aftFraction, (waterlineBow - 20.0) / 5.0, 1e-5);
    EXPECT_EQ(hull.forwardFraction, 0.0); // the stern is a section of full area
    const double profile = (forefoot - aft) * draft + (waterlineBow - forefoot) * draft / 2.0;
    EXPECT_NEAR(hull.volume, beam * profile, 1e-5 * beam * profile);
}

} // namespace
