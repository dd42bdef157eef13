/*
 * Tests the list of down-flooding points and the search for the angle at which a point meets the
 * water surface. The list is global, so the fixture empties it before and after each test. Insert
 * and delete take positions counted from 1, while records are reached by an index from 0. The
 * search tests feed samples of angle and clearance, then ask for the angle of zero clearance.
 */
#include "sections/down_flooding.h"

#include <gtest/gtest.h>

namespace {

class DownFlooding : public ::testing::Test {
protected:
    void SetUp() override { ClearDownFloodingPoints(); }
    void TearDown() override { ClearDownFloodingPoints(); }

    static void Name(int i, const char* name) { DownFloodRecordAt(i - 1).name = name; }
};

TEST_F(DownFlooding, InsertAndDeleteKeepTheOrder) {
    for (const char* name : {"a", "b", "c"}) {
        InsertDownFloodingPoint(DownFloodingPointCount() + 1);
        Name(DownFloodingPointCount(), name);
        DownFloodRecordAt(DownFloodingPointCount() - 1).position = Point3D{1, 2, 3};
    }
    // With 3 points, positions 1 to 4 can be inserted at; 5 and 0 are ignored, whereas the delete
    // below clamps its position.
    InsertDownFloodingPoint(5); // beyond count + 1
    InsertDownFloodingPoint(0);
    EXPECT_EQ(DownFloodingPointCount(), 3);
    InsertDownFloodingPoint(1);
    ASSERT_EQ(DownFloodingPointCount(), 4);
    EXPECT_EQ(DownFloodRecordAt(0).name, "DF point");
    EXPECT_EQ(DownFloodRecordAt(0).position.x, 0.0);
    EXPECT_EQ(DownFloodRecordAt(1).name, "a");
    EXPECT_EQ(DownFloodRecordAt(3).name, "c");
    EXPECT_EQ(DownFloodRecordAt(3).position.z, 3.0);

    DeleteDownFloodingPoint(0); // clamped to 1
    EXPECT_EQ(DownFloodRecordAt(0).name, "a");
    DeleteDownFloodingPoint(99); // clamped to the last
    ASSERT_EQ(DownFloodingPointCount(), 2);
    EXPECT_EQ(DownFloodRecordAt(1).name, "b");
    // Two points are left, so the third delete meets an empty list and must leave the count at 0.
    DeleteDownFloodingPoint(1);
    DeleteDownFloodingPoint(1);
    DeleteDownFloodingPoint(1);
    EXPECT_EQ(DownFloodingPointCount(), 0);
}

TEST_F(DownFlooding, ListHoldsFortyPoints) {
    for (int i = 0; i < 41; ++i) {
        InsertDownFloodingPoint(1);
    }
    EXPECT_EQ(DownFloodingPointCount(), kMaxDownFloodingPoints);
}

// Linear interpolation to clearance 0 between the dry and the wet sample nearest the surface.
TEST_F(DownFlooding, SearchInterpolatesBetweenTheNearestSamples) {
    ImmersionSearch s;
    double angle = -1;
    AddClearanceSample(s, 5, 0.4);
    AddClearanceSample(s, 8, 0.6);
    EXPECT_EQ(SearchAngle(s, &angle), 0); // dry samples only
    // Without a crossing the output keeps the caller's value.
    EXPECT_EQ(angle, -1);
    AddClearanceSample(s, 10, 0.2);
    AddClearanceSample(s, 15, -0.3);
    ASSERT_EQ(SearchAngle(s, &angle), 1);
    EXPECT_NEAR(angle, 12.0, 1e-12); // 15 - 5 / 0.5 * 0.3
    // 0.1 is nearer the surface than 0.2 and replaces it; the later -0.5 is farther than -0.3 and
    // does not.
    AddClearanceSample(s, 12, 0.1);
    EXPECT_EQ(s.dryClearance, 0.1);
    EXPECT_EQ(SearchAngle(s, &angle), 1);
    EXPECT_NEAR(angle, 12.75, 1e-12); // 15 - 3 / 0.4 * 0.3
    AddClearanceSample(s, 14, -0.5);
    EXPECT_EQ(s.wetClearance, -0.3);

    // Equal clearances leave no slope to interpolate on, so no angle is found.
    ImmersionSearch equal;
    equal.hasDry = equal.hasWet = 1;
    equal.dryClearance = equal.wetClearance = 0.0;
    EXPECT_EQ(FindDownFloodingAngle(equal), 0);
}

TEST_F(DownFlooding, ScanSamplesFillTheFirstSearchThenTheSecond) {
    InsertDownFloodingPoint(1);
    DownFloodRecord& r = DownFloodRecordAt(0);
    AddScanSample(r, -5, 0.3); // ignored
    EXPECT_EQ(r.first.hasDry, 0);
    AddScanSample(r, 25, 0.1);
    AddScanSample(r, 35, -0.1); // first crossing at 30
    AddScanSample(r, 15, -0.2);
    AddScanSample(r, 25, 0.2); // second crossing at 15 + 10 * 0.2 / 0.4 = 20
    double first = -1, second = -1;
    // Angles come back in ascending order: 20, though sampled later, precedes 30.
    EXPECT_EQ(FindImmersionAngles(r, &first, &second), 2);
    EXPECT_NEAR(first, 20.0, 1e-12);
    EXPECT_NEAR(second, 30.0, 1e-12);

    ResetAllImmersionSearches();
    first = second = -1;
    EXPECT_EQ(FindImmersionAngles(r, &first, &second), 0);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
}

} // namespace
