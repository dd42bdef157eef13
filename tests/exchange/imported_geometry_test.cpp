// The imported geometry store: chaining lines into polylines, the counts and the accessors at
// and beyond their ends, entities that are not finite, and the surfaces.
#include "exchange/imported_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "exchange/exchange_modules.h"
#include "exchange/import_configurations.h"
#include "exchange/import_options_dialog.h"

namespace {

using P = std::array<double, 3>;

// Each test feeds points into one buffer through AddImportPoint, and a Finish call then turns
// whatever is buffered into a single entity. The results are read back only through the counts and
// the numbered accessors. The store is shared by the whole process, so it is emptied both before
// and after a test; a leftover entity would shift the counts and numbers the next test expects.
class ImportedGeometry : public testing::Test {
protected:
    void SetUp() override {
        LoadImportConfigurations();
        // metres, x and y as they stand, z up: points in the plane z = 0 keep their values
        ImportOptions().SetCurrentConfigurationNumber(2);
        ResetExchangeModules();
    }
    void TearDown() override { ResetImportedGeometry(); }

    static void Line(const P& a, const P& b) {
        AddImportPoint(a[0], a[1], a[2]);
        AddImportPoint(b[0], b[1], b[2]);
        FinishImportedLine();
    }
    static void Polyline(const std::vector<P>& points, int closed) {
        for (const P& p : points) {
            AddImportPoint(p[0], p[1], p[2]);
        }
        FinishImportedPolyline(closed);
    }
    // Polylines and their points are both numbered from 1, hence the loop from 1 up to and
    // including count.
    static std::vector<P> PolylinePoints(int n) {
        int count = 0;
        int closed = 0;
        GetImportedPolylineInfo(n, &count, &closed);
        std::vector<P> points;
        for (int k = 1; k <= count; ++k) {
            P p{};
            GetImportedPolylinePoint(n, k, &p[0], &p[1], &p[2]);
            points.push_back(p);
        }
        return points;
    }
    struct Counts {
        int lines, circles, polylines, points, segments;
    };
    static Counts CountsNow() {
        Counts c{};
        // The five results are all plain int, so a swapped argument would still compile; the order
        // here has to stay lines, circles, polylines, points, segments.
        GetImportedCounts(&c.lines, &c.circles, &c.polylines, &c.points, &c.segments);
        return c;
    }
};

TEST_F(ImportedGeometry, ChainingJoinsLinesThatMeetIntoOpenPolylines) {
    Line({0, 0, 0}, {1, 0, 0});
    // Stored against the direction of the first line: the two share their second points. Chaining
    // has to turn this one round to give 0, 1, 2 along x.
    Line({2, 0, 0}, {1, 0, 0});
    Line({5, 5, 0}, {6, 6, 0});
    ChainImportedLines();
    const Counts c = CountsNow();
    EXPECT_EQ(c.lines, 0);
    ASSERT_EQ(c.polylines, 2);
    EXPECT_EQ(PolylinePoints(1), (std::vector<P>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(PolylinePoints(2), (std::vector<P>{{5, 5, 0}, {6, 6, 0}}));
    int count = 0;
    // Starts at 1 so that the 0 expected below must have been written by the accessor.
    int closed = 1;
    GetImportedPolylineInfo(1, &count, &closed);
    EXPECT_EQ(closed, 0);
}

TEST_F(ImportedGeometry, EndsMeetWhenCloserThanATenthOfAMillimetre) {
    // Coordinates are in metres: a gap of 0.0002 is 0.2 mm and keeps two polylines, 0.00005 is
    // 0.05 mm and joins them into one.
    const struct {
        double gap;
        int polylines;
    } cases[] = {{0.0002, 2}, {0.00005, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        // Without this the two polylines of the first case would still be counted in the second.
        ResetImportedGeometry();
        Line({0, 0, 0}, {1, 0, 0});
        Line({1 + c.gap, 0, 0}, {2, 0, 0});
        ChainImportedLines();
        EXPECT_EQ(CountsNow().polylines, c.polylines);
    }
}

TEST_F(ImportedGeometry, ChainingGrowsAStoredPolylineAtItsFirstPoint) {
    Polyline({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}}, 0);
    Line({5, 5, 0}, {6, 6, 0}); // the first unused line starts a polyline of its own
    // Ends on the first point of the stored polyline, so its other end goes in front and the three
    // points become four. The grown polyline keeps number 1, and the lone line becomes number 2.
    Line({0, 0, 0}, {1, 0, 0});
    ChainImportedLines();
    ASSERT_EQ(CountsNow().polylines, 2);
    EXPECT_EQ(PolylinePoints(1), (std::vector<P>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}}));
    EXPECT_EQ(PolylinePoints(2), (std::vector<P>{{5, 5, 0}, {6, 6, 0}}));
}

TEST_F(ImportedGeometry, CountsAndAccessorsAtAndBeyondTheirEnds) {
    Line({0, 0, 0}, {1, 0, 0});
    Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1);
    Polyline({{3, 3, 0}}, 0); // a single point is no polyline
    const Counts c = CountsNow();
    EXPECT_EQ(c.lines, 1);
    EXPECT_EQ(c.polylines, 1);
    // Two points of the line and four of the polyline. The segments are 1 + 4, because a closed
    // polyline also counts the edge from its last point back to its first.
    EXPECT_EQ(c.points, 6);
    EXPECT_EQ(c.segments, 5);
    // The refused single point must leave the buffer too, or it would become the first point of
    // the next entity.
    EXPECT_EQ(BufferedImportPointCount(), 0);
    P p{7, 7, 7};
    // Point numbers 0 and 5 lie just outside 1 to 4, polyline numbers 0 and 2 just outside the
    // only one stored. The 7s set beforehand show that the accessor writes zeros instead of
    // leaving the outputs alone.
    for (const auto& [n, k] : {std::pair{1, 0}, {1, 5}, {0, 1}, {2, 1}}) {
        GetImportedPolylinePoint(n, k, &p[0], &p[1], &p[2]);
        EXPECT_EQ(p, (P{0, 0, 0})) << n << ", " << k;
    }
    double x1 = 7, y1 = 7, z1 = 7, x2 = 7, y2 = 7, z2 = 7;
    GetImportedLine(2, &x1, &y1, &z1, &x2, &y2, &z2);
    EXPECT_EQ(x1 + y1 + z1 + x2 + y2 + z2, 0.0);
}

TEST_F(ImportedGeometry, EntitiesWithAPointThatIsNotFiniteAreLeftOut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Line({0, 0, 0}, {nan, 0, 0});
    // One bad coordinate in the middle drops the whole polyline, not just that point.
    Polyline({{0, 0, 0}, {1, inf, 0}, {2, 0, 0}}, 0);
    AddImportPoint(0, 0, 0);
    // Finite as a double, but the largest float is about 3.4e38, so it turns infinite when
    // narrowed.
    AddImportPoint(1e39, 1e39, 1e39); // beyond single precision
    FinishImportedCircle();
    Line({0, 0, 0}, {1, 0, 0});
    const Counts c = CountsNow();
    EXPECT_EQ(c.lines, 1);
    EXPECT_EQ(c.polylines, 0);
    EXPECT_EQ(c.circles, 0);
}

TEST_F(ImportedGeometry, NothingIsAddedWhileTheStopFlagIsSet) {
    ImportStopFlag() = -1;
    Line({0, 0, 0}, {1, 0, 0});
    // The flag is reached by reference and outlives this test, so it is put back before the checks
    // can end the body.
    ImportStopFlag() = 0;
    EXPECT_EQ(CountsNow().lines, 0);
    EXPECT_EQ(BufferedImportPointCount(), 0);
}

TEST_F(ImportedGeometry, SurfacesOfType128UpToTwoHundred) {
    IgesRationalSurfaceEntity surface;
    // K1 serves as a mark: 3 on the first surface and 4 on the second tell which one an accessor
    // returned.
    surface.K1 = 3;
    surface.controlPoints.SetSize(1);
    surface.controlPoints.At(1) = Point3D{1, 2, 3};
    StoreImportedSurface(surface);
    surface.K1 = 4;
    StoreImportedSurface(surface);
    IgesRationalSurfaceEntity other;
    // Only the type number is changed, and the count stays at 2: the surface is refused without an
    // error.
    other.typeNumber = 126;
    StoreImportedSurface(other);
    EXPECT_EQ(CountImportedSurfaces(), 2);
    IgesRationalSurfaceEntity got;
    GetImportedSurface(2, &got);
    EXPECT_EQ(got.K1, 4);
    ASSERT_EQ(got.controlPoints.Count(), 1);
    EXPECT_EQ(got.controlPoints.At(1).z, 3.0);
    // One past the end. The variable still holds surface 2, so K1 0 and no control points show
    // that it is overwritten with an empty surface.
    GetImportedSurface(3, &got);
    EXPECT_EQ(got.K1, 0);
    EXPECT_EQ(got.controlPoints.Count(), 0);
    // With the two already stored this offers 252 surfaces; those beyond the limit are dropped and
    // the count stops there.
    for (int i = 0; i < 250; ++i) {
        StoreImportedSurface(surface);
    }
    EXPECT_EQ(CountImportedSurfaces(), kMaxImportedSurfaces);
    ResetImportedGeometry();
    EXPECT_EQ(CountImportedSurfaces(), 0);
}

} // namespace
