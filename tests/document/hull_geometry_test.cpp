// Measuring the hull into sections and the engine's strip sections made from them: the Wigley
// sample (y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2), L 100, B 10, T 6.25) and small hand-made
// sections.
#include "document/hull_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/zero_point.h"
#include "document/ondrel_document.h"
#include "foundation/string_list.h"
#include "foundation/tolerance.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window_probe.h"
#include "samples/sample_designs.h"
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "tests/document/data_files.h"
#include "tests/document/design_model.h"
#include "tests/document/engine_values.h"
#include "tests/document/sample_hull_fixture.h"
#include "tests/support/dialog_answers.h"
#include "trimming/trim_block.h"

namespace {

constexpr int kEngineTexts = 351;

struct P {
    float x, y, z;
};

TCurve CurveOf(const std::vector<P>& points) {
    TCurve curve;
    for (const P& p : points) {
        TCurvePoint q{};
        q.x = p.x;
        q.y = p.y;
        q.z = p.z;
        AppendCurvePointValue(q, curve);
    }
    return curve;
}

class HullGeometryTest : public SampleHullFixture {
protected:
    // The sample measured with 21 sections requested.
    void MeasureSample() {
        AttachSample();
        ASSERT_TRUE(document.MeasureHull());
    }
    int EngineSections() {
        int n = 0;
        document.Engine().GetNumSections(&n);
        return n;
    }
    int EngineOffsets(int k) {
        int m = -1;
        document.Engine().GetNumOffsets(k, &m);
        return m;
    }
};

TEST_F(HullGeometryTest, TheSampleBecomesTwentyOneSectionsStationsAndEngineSections) {
    AttachSample();
    document.Environment().SetCentreOfGravity(50.0, 0.0, 3.2); // midships, 3.2 m above base
    ASSERT_TRUE(document.MeasureHull());
    EXPECT_EQ(document.RequestedSections(), 21);
    EXPECT_EQ(document.Flags().HullMeasured, 1);
    EXPECT_EQ(document.Flags().GeometryDefined, 1);

    // 21 sections, 5 m apart, each halved at the centre plane; the ends are the stem and stern
    // lines of no breadth
    const int n = HullSectionCount();
    ASSERT_EQ(n, 21);
    for (int i = 1; i <= n; ++i) {
        EXPECT_NEAR(HullSectionPosition(i), -50.0 + 5.0 * (i - 1), 1e-4);
        const TCurve& curve = HullSectionCurve(i);
        for (int j = 1; j <= curve.count; ++j) {
            EXPECT_GE(CurvePointAt(curve, j).y, 0.0f) << "section " << i;
        }
    }
    ASSERT_EQ(StationCount(), 21);
    EXPECT_NEAR(StationPosition(1), 50.0, 1e-4); // from the foremost section aft
    EXPECT_NEAR(StationPosition(21), -50.0, 1e-4);
    ASSERT_EQ(WaterlineCount(), 1);
    EXPECT_EQ(GetWaterlineName(1), "DWL");
    EXPECT_DOUBLE_EQ(WaterlinePosition(1), 0.0);

    // the engine: section k at the foremost slot's x minus k L/20, in the zero point's frame
    const Point3D zero = GetZeroPoint();
    ASSERT_EQ(EngineSections(), 21);
    double datum = 0.0;
    document.Engine().GetWaterlineDatum(&datum);
    EXPECT_NEAR(datum, -6.25, 1e-6); // the DWL stands T above the baseline zero
    // G 50 m aft of the foremost section, 3.2 m above the zero point; the record keeps it
    const Point3D g = EngineCentreOfGravity(document.Engine());
    EXPECT_NEAR(g.x, 50.0, 1e-4);
    EXPECT_NEAR(g.z, -3.2, 1e-9);
    double gx = 0.0;
    double gy = 0.0;
    double gz = 0.0;
    document.Environment().GetCentreOfGravity(&gx, &gy, &gz);
    EXPECT_NEAR(gz, 3.2, 1e-9);
    for (int k = 0; k < 21; ++k) {
        SCOPED_TRACE("engine section " + std::to_string(k));
        const double x = 50.0 - 5.0 * k;
        double position = 0.0;
        ASSERT_TRUE(document.Engine().GetSectionPosition(k, &position));
        EXPECT_NEAR(position, x - zero.x, 1e-4);
        const int m = EngineOffsets(k);
        ASSERT_GE(m, 2);
        double widest = 0.0;
        double previous = 1.0e9; // from the deck down to the keel
        for (int j = 0; j < m; ++j) {
            double y = 0.0;
            double h = 0.0;
            ASSERT_TRUE(document.Engine().GetOffset(k, j, &y, &h));
            EXPECT_GE(y, 0.0);
            EXPECT_LE(h, previous) << "offset " << j;
            EXPECT_GE(h, -1e-4);
            EXPECT_LE(h, 6.25 + 1e-3);
            previous = h;
            widest = std::max(widest, y);
        }
        // the half-breadth at the waterline, (B/2)(1 - (2x/L)^2), to the cut's mesh precision
        EXPECT_NEAR(widest, 5.0 * (1.0 - (x / 50.0) * (x / 50.0)), 0.01);
    }
}

// A data file read with the geometry defined hands its centre of gravity to the engine, which
// counts x aft from its first section (at x 50, 100 m forward of the zero point's x of -50).
TEST_F(HullGeometryTest, ACentreOfGravityReadGoesToTheEngineInItsFrame) {
    MeasureSample();
    document.DataFile().SetFullPath(DataPath("golden.qvd")); // G (0, 0, 3.5)
    ASSERT_TRUE(document.DoReadOndrelData(false, "Open"));
    const Point3D g = EngineCentreOfGravity(document.Engine());
    EXPECT_NEAR(g.x, 100.0, 1e-4);
    EXPECT_NEAR(g.y, 0.0, 1e-12);
    EXPECT_NEAR(g.z, -3.5, 1e-6);
}

TEST_F(HullGeometryTest, TheCommandMeasuresWithTheDialogsSetUp) {
    AttachSample();
    document.SetRequestedSections(5);
    // Cancel: nothing measured, nothing outdated
    QueueDialogAnswer(
        192, [](platform::Window*) {}, platform::kIdCancel);
    EXPECT_TRUE(document.DoCommand(kCommandMeasureHull));
    EXPECT_EQ(document.Flags().HullMeasured, 0);
    EXPECT_EQ(document.RequestedSections(), 5);

    QueueDialogAnswer(
        192,
        [](platform::Window* w) {
            EXPECT_EQ(platform::ProbeControl(w, 1059).text, "11"); // never fewer than 11
            ASSERT_TRUE(platform::TypeIntoControl(w, 1059, "21"));
        },
        platform::kIdOk);
    document.Flags().DataSaved = 1;
    EXPECT_TRUE(document.DoCommand(kCommandMeasureHull));
    EXPECT_EQ(document.RequestedSections(), 21);
    EXPECT_EQ(document.Flags().HullMeasured, 1);
    EXPECT_EQ(document.Flags().GeometryDefined, 1);
    EXPECT_EQ(document.Flags().DataSaved, 0);
    EXPECT_EQ(HullSectionCount(), 21);
    EXPECT_EQ(EngineSections(), 21);
}

TEST_F(HullGeometryTest, RadiiFollowThePercentagesOnEveryDefinition) {
    AttachSample();
    document.SetGyradiusPercentages(30.0, 45.0);
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        document.Engine().SetGyradius(5, 5, 1.0); // a stale value the definition replaces
        document.Engine().SetGyradius(4, 4, 1.0);
        document.Flags().HullMeasured = 0;
        ASSERT_TRUE(document.MeasureHull());
        ExpectRadii(document.Engine(), 0.30 * 100.0, 0.45 * 10.0);
    }
}

TEST_F(HullGeometryTest, AMissingInteriorSectionKeepsTheOthersInPlace) {
    MeasureSample();
    DeleteHullSection(11); // x = 0
    document.Flags().GeometryDefined = 0;
    ASSERT_TRUE(document.DefineGeometry());
    ASSERT_EQ(EngineSections(), 21);
    EXPECT_EQ(EngineOffsets(10), 0);
    for (int k : {0, 9, 11, 20}) {
        SCOPED_TRACE(k);
        EXPECT_GE(EngineOffsets(k), 2);
    }
}

TEST_F(HullGeometryTest, DefinitionFailures) {
    BuildWigleySample();
    document.SetRequestedSections(2); // AP and FP: 100 m apart
    HullSectionSet().sectionCurves.SetSize(kMaxHullSections, 15);
    const auto setSections = [](const std::vector<TCurve>& curves) {
        SetHullSectionCountBucket(static_cast<int>(curves.size()));
        for (std::size_t i = 0; i < curves.size(); ++i) {
            HullSectionSet().position[i] = CurvePointAt(curves[i], 1).x;
            HullSectionSet().sectionCurves.At(static_cast<int>(i) + 1) = curves[i];
        }
    };

    // with one section: false, no message
    setSections({CurveOf({{0, 0, 0}, {0, 2, 0}, {0, 0, 3}})});
    EXPECT_FALSE(document.DefineGeometry());
    EXPECT_EQ(document.Flags().GeometryDefined, 0);

    // an offset 150 m out: the engine's text for it
    setSections({CurveOf({{-50, 0, 0}, {-50, 150, 0}, {-50, 0, 3}}),
                 CurveOf({{50, 0, 0}, {50, 2, 0}, {50, 0, 3}})});
    platform::QueueMessageAnswer(platform::kAnswerOk);
    EXPECT_FALSE(document.DefineGeometry());
    EXPECT_EQ(platform::LastModalText(), GetIndString(kEngineTexts, 191));
    EXPECT_EQ(document.Flags().GeometryDefined, 0);
}

TEST_F(HullGeometryTest, EngineSectionsWalkOnceRoundFromBelowTheDeckPoint) {
    struct Case {
        const char* name;
        std::vector<P> section;
        std::vector<P> expected; // the work curve
    };
    const Case kCases[] = {
        {"equal consecutive heights are kept: a flat floor loses no area",
         {{0, 0, 0}, {0, 2, 0}, {0, 2, 3}, {0, 0, 3}},
         {{0, 2, 0}, {0, 2, 3}, {0, 0, 3}, {0, 0, 0}}},
        {"points with negative y are left out",
         {{0, 0, 0}, {0, 2, 1}, {0, 0, 3}, {0, -2, 1}},
         {{0, 2, 1}, {0, 0, 3}, {0, 0, 0}}},
        {"a point met again is copied once",
         {{0, 0, 0}, {0, 1, 1}, {0, 0, 2}, {0, 1, 1}},
         {{0, 1, 1}, {0, 0, 2}, {0, 0, 0}}},
        {"the deck point is the highest on the centre plane",
         {{0, 0, 3}, {0, 2, 1}, {0, 0, -1}},
         {{0, 0, 3}, {0, 2, 1}, {0, 0, -1}}},
        {"consecutive repeats are removed first",
         {{0, 0, 0}, {0, 2, 1}, {0, 2, 1}, {0, 0, 3}},
         {{0, 2, 1}, {0, 0, 3}, {0, 0, 0}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TCurve work;
        EXPECT_TRUE(PrepareEngineSection(CurveOf(c.section), work));
        ASSERT_EQ(work.count, static_cast<int>(c.expected.size()));
        for (int j = 1; j <= work.count; ++j) {
            const TCurvePoint& p = CurvePointAt(work, j);
            const P& e = c.expected[static_cast<std::size_t>(j - 1)];
            EXPECT_EQ(p.x, e.x) << j;
            EXPECT_EQ(p.y, e.y) << j;
            EXPECT_FLOAT_EQ(p.z, e.z) << j;
        }
    }

    // all but the start point at y < 0: one point, refused
    TCurve work;
    EXPECT_FALSE(PrepareEngineSection(CurveOf({{0, -1, 0}, {0, -1, 1}, {0, -2, 2}}), work));
    EXPECT_EQ(work.count, 1);
}

} // namespace
