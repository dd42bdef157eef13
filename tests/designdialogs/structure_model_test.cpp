// The structure model: shapes with cutouts, the material list and the materials library file
// (round trip, a fixture built from the file layout, refused and damaged files, opening).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "designdialogs/materials_library.h"
#include "foundation/string_list.h"
#include "geometry/curve_point.h"
#include "platform/answers.h"
#include "tests/foundation/file_test_support.h"
#include "tests/support/dialog_answers.h"

namespace {

// Values 1 .. 5 of a material, by number.
constexpr double (MaterialList::*kMaterialValue[])(int) const = {
    &MaterialList::GetMaterialValue1, &MaterialList::GetMaterialValue2,
    &MaterialList::GetMaterialValue3, &MaterialList::GetMaterialValue4,
    &MaterialList::GetMaterialValue5};

// Builds a curve in the plane x = 0 from (y, z) pairs, in the order given. It does not close the
// curve, so a closed shape has to repeat its first point, and an empty list gives a curve of count
// 0.
TCurve Polyline(std::initializer_list<std::array<double, 2>> yz) {
    TCurve curve;
    for (const auto& p : yz) {
        TCurvePoint point;
        MakeCurvePoint(&point, 0.0, p[0], p[1]);
        AppendCurvePointValue(point, curve);
    }
    return curve;
}

TEST(CurveLength, ClosedFormsOfSquareAndInscribedPolygon) {
    // The fifth point repeats the first, so the fourth side counts: 4 sides of 2 give 8. Without
    // it the length would be 6 and the centroid would move off (2, 2).
    const TCurve square = Polyline({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}});
    EXPECT_DOUBLE_EQ(CurveLength(square), 8.0);
    // The load of 2.5 must not show in the result: the point keeps w = 1 and lies at the centre
    // for any positive load.
    const TCurvePoint centre = CurveLengthCentroid(square, 2.5);
    EXPECT_FLOAT_EQ(centre.y, 2.0F);
    EXPECT_FLOAT_EQ(centre.z, 2.0F);
    EXPECT_FLOAT_EQ(centre.w, 1.0F);

    // A regular polygon of n sides inscribed in a circle of radius 4 has the length 2 n r sin(pi /
    // n): about 20.78 for n = 3, and close to the full circle's 25.13 for n = 360.
    for (const int n : {3, 12, 360}) {
        SCOPED_TRACE(n);
        const double r = 4.0;
        TCurve circle;
        // k runs to n inclusive, so the last point falls on the first again and closes the
        // polygon.
        for (int k = 0; k <= n; ++k) {
            const double a = 2.0 * std::numbers::pi * k / n;
            TCurvePoint point;
            MakeCurvePoint(&point, 0.0, 1.0 + r * std::cos(a), -2.0 + r * std::sin(a));
            AppendCurvePointValue(point, circle);
        }
        EXPECT_NEAR(CurveLength(circle), 2.0 * n * r * std::sin(std::numbers::pi / n), 1e-4);
        const TCurvePoint c = CurveLengthCentroid(circle, 1.0);
        EXPECT_NEAR(c.y, 1.0, 1e-5);
        EXPECT_NEAR(c.z, -2.0, 1e-5);
    }
    // An L of unequal legs: the longer leg pulls the centroid.
    const TCurvePoint l = CurveLengthCentroid(Polyline({{0, 0}, {3, 0}, {3, 1}}), 1.0);
    // The legs have lengths 3 and 1 and midpoints (1.5, 0) and (3, 0.5). Weighted by length that
    // gives y = (4.5 + 3) / 4 = 1.875 and z = 0.5 / 4 = 0.125.
    EXPECT_FLOAT_EQ(l.y, (3.0F * 1.5F + 1.0F * 3.0F) / 4.0F);
    EXPECT_FLOAT_EQ(l.z, (1.0F * 0.5F) / 4.0F);
}

TEST(CurveLength, DegenerateCurvesGiveZeroAndTheDefaultPoint) {
    TCurvePoint origin;
    DefaultCurvePoint(&origin);
    const TCurve one = Polyline({{5, 5}});
    const TCurve twice = Polyline({{5, 5}, {5, 5}});
    const TCurve line = Polyline({{0, 0}, {1, 0}});
    EXPECT_EQ(CurveLength(TCurve{}), 0.0);
    EXPECT_EQ(CurveLength(one), 0.0);
    // None of these pairs has a positive total weight: a single point, two coincident points, and
    // a real segment under a load of zero or below. The centroid must fall back to the default
    // point, not to the curve's own (5, 5) and not to the result of a division by zero.
    for (const auto& [curve, load] : {std::pair{&one, 1.0}, {&twice, 1.0}, {&line, 0.0},
                                      {&line, -1.0}}) {
        const TCurvePoint p = CurveLengthCentroid(*curve, load);
        EXPECT_EQ(p.y, origin.y);
        EXPECT_EQ(p.z, origin.z);
        EXPECT_EQ(p.w, 1.0F);
    }
}

TEST(Shape, DefaultsAndCutoutRemoval) {
    // Default names take their number from this counter, which outlives a single shape. Without
    // the reset "Shape 1" would depend on how many shapes earlier tests had made.
    ShapeCounter() = 0;
    const Shape first;
    const Shape second;
    EXPECT_EQ(first.GetName(), "Shape 1");
    EXPECT_EQ(second.GetName(), "Shape 2");
    EXPECT_NE(first.GetId(), second.GetId());

    Shape shape;
    // Each cutout gets one point whose y is its zero-based index (0, 1, 2), so that after a
    // removal the curve tells which cutout stands at a position.
    for (int k = 0; k < 3; ++k) {
        shape.AddCutout();
        shape.SetCutoutCurve(k + 1, Polyline({{double(k), 0}}));
    }
    const std::uint32_t id2 = shape.GetCutoutId(2);
    const std::uint32_t id3 = shape.GetCutoutId(3);
    EXPECT_EQ(shape.GetCutoutName(3), "Cutout 3");
    // Positions count from 1 and close up after a removal, so the old cutouts 2 and 3 move to 1
    // and 2. Id, name and curve must move together, and the name is not renumbered: position 1 is
    // still called "Cutout 2".
    shape.RemoveCutout(1);
    ASSERT_EQ(shape.GetCutoutCount(), 2);
    EXPECT_EQ(shape.GetCutoutId(1), id2);
    EXPECT_EQ(shape.GetCutoutId(2), id3);
    EXPECT_EQ(shape.GetCutoutName(1), "Cutout 2");
    TCurve c;
    shape.GetCutoutCurve(c, 2);
    // y = 2 marks the curve of the cutout that was added third.
    EXPECT_EQ(CurvePointAt(c, 1).y, 2.0F);

    // Without outline points the extents are +-0.1, whatever the cutouts hold.
    double v[4] = {};
    // The four results come back as greatest y, least y, greatest z, least z.
    shape.GetExtents(1, &v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ((std::array{v[0], v[1], v[2], v[3]}), (std::array{0.1, -0.1, 0.1, -0.1}));
    shape.SetOutline(Polyline({{-1, 2}, {1, 4}}));
    shape.SetCutoutCurve(1, Polyline({{0, 7}}));
    shape.GetExtents(1, &v[0], &v[1], &v[2], &v[3]);
    // The outline spans y from -1 to 1 and z from 2 to 4. The cutout point (0, 7) lifts the
    // greatest z to 7, so once there is an outline the cutouts count too.
    EXPECT_EQ((std::array{v[0], v[1], v[2], v[3]}), (std::array{1.0, -1.0, 7.0, 2.0}));

    // The last one goes first, because removing position 1 would shift the other down and leave
    // position 2 out of range.
    shape.RemoveCutout(2);
    shape.RemoveCutout(1);
    EXPECT_EQ(shape.GetCutoutCount(), 0);
}

// googletest constructs the fixture anew for each test, so each one starts with a list of its own
// and material numbers start at 1.
class MaterialListTest : public testing::Test {
protected:
    MaterialList list;
};

TEST_F(MaterialListTest, NewMaterialsAndTheGuards) {
    list.AddMaterial();
    EXPECT_EQ(list.GetMaterialName(1), "Material 1");
    EXPECT_EQ(list.GetMaterialKind(1), 2);
    const double defaults[] = {100.0, 0.012, 0.25, 1.0, 2.0};
    for (int k = 1; k <= 5; ++k) {
        // The expected value is narrowed to float first, since 0.012 has no exact float form and a
        // stored float would not compare equal to the double.
        EXPECT_EQ((list.*kMaterialValue[k - 1])(1), static_cast<float>(defaults[k - 1]));
    }
    EXPECT_EQ(list.GetMaterialPattern(1), MaterialPattern({255, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_NEAR(list.GetValueRatio(1), 100.0 / 0.012, 1e-2);
    // The ratio is value 1 over value 2, about 8333.3 for a new material. A divisor of zero or
    // below must give 0 instead of an infinite or negative ratio.
    for (const double value2 : {0.0, -1.0}) {
        list.SetMaterialValue2(1, value2);
        EXPECT_EQ(list.GetValueRatio(1), 0.0);
    }
    // The list holds one material, so 0 lies just below the valid numbers and 2 just above. The
    // getters answer with a neutral value: 0, id 0 or an empty name.
    EXPECT_EQ(list.GetValueRatio(0), 0.0);
    EXPECT_EQ(list.GetMaterialIdAt(0), 0U);
    EXPECT_EQ(list.GetMaterialName(2), "");

    list.SetMaterialName(1, "ÄRE");
    // The seed 7 shows that a hit writes the id and does not leave the caller's value standing.
    std::uint32_t id = 7;
    // The search ignores case beyond ASCII as well, so the small and the capital umlaut match, yet
    // the umlaut is not folded to a plain a. A miss returns 0 and also resets the id to 0.
    EXPECT_EQ(list.FindMaterialByName("äre", &id), 1);
    EXPECT_EQ(id, list.GetMaterialIdAt(1));
    EXPECT_EQ(list.FindMaterialByName("are", &id), 0);
    EXPECT_EQ(id, 0U);
}

TEST_F(MaterialListTest, IdsStayDistinct) {
    std::set<std::uint32_t> ids;
    for (int k = 0; k < 1000; ++k) {
        list.AddMaterial();
    }
    for (int i = 1; i <= 1000; ++i) {
        // The set drops duplicates, so its size equals the number of materials only if no id came
        // up twice. Id 0 must not be issued, because the getters return it for a material that
        // does not exist.
        ids.insert(list.GetMaterialIdAt(i));
    }
    EXPECT_EQ(ids.size(), 1000U);
    EXPECT_EQ(ids.count(0), 0U);
}

TEST(MaterialsLibrary, RemovingOutOfRangeLeavesTheModifiedFlag) {
    // The answer has to be queued before the create call, because creating the library can ask for
    // a file to open.
    QueueFileAnswer("open", "");
    CreateMaterialsLibrary();
    MaterialsLibrary& library = TheMaterialsLibrary();
    // The list belongs to the library, and a change made through it must reach the library's
    // modified flag.
    library.Materials().AddMaterial();
    EXPECT_EQ(library.IsModified(), 1);
    // Cleared so that the flag shows the effect of the two removals alone. With one material in
    // the list, 0 and 2 both lie out of range.
    library.SetModified(0);
    library.Materials().RemoveMaterial(0);
    library.Materials().RemoveMaterial(2);
    EXPECT_EQ(library.IsModified(), 0);
    EXPECT_EQ(library.Materials().GetCount(), 1);
    // The counterpart: a change that does take effect sets the flag again, so the 0 above is not
    // just a flag that has stopped working.
    library.Materials().SetMaterialKind(1, 4);
    EXPECT_EQ(library.IsModified(), 1);
    SetMaterialListTag(42);
    EXPECT_EQ(GetMaterialListTag(), 42);
    // With the flag cleared the close has no unsaved change to deal with. The reference above must
    // not be used once the shared library is closed.
    library.SetModified(0);
    CloseMaterialsLibrary();
    EXPECT_FALSE(MaterialsLibraryExists());
}

TEST(MaterialsLibrary, NewLibraryAndItsGuards) {
    MaterialsLibrary library;
    library.New();
    EXPECT_EQ(library.GetGroupCount(), 1);
    EXPECT_EQ(library.GetShapeCount(1), 0);
    EXPECT_EQ(library.Materials().GetCount(), 0);
    EXPECT_EQ(library.IsModified(), 0);

    std::uint32_t id = 0;
    // The new shape's id comes back through the last argument and must match the one found by
    // position.
    library.AddShape(Polyline({{1, 1}, {2, 2}}), 1, &id);
    EXPECT_EQ(library.GetShapeId(1, 1), id);
    EXPECT_EQ(library.GetShapeId(1, 0), 0U);
    EXPECT_EQ(library.GetShapeId(2, 1), 0U);
    // The curve starts with a point in it, so a count of 0 shows that asking for a group that does
    // not exist empties the caller's curve and does not leave old points behind.
    TCurve curve = Polyline({{9, 9}});
    library.GetShapeOutline(curve, 2, 1);
    EXPECT_EQ(curve.count, 0);
    library.GetShapeOutlineById(curve, id);
    EXPECT_EQ(curve.count, 2);

    library.SetModified(0);
    // There is no group 2. The call renames nothing, yet it marks the library modified, unlike a
    // removal out of range in the material list.
    library.SetGroupName(2, "nowhere");
    EXPECT_EQ(library.IsModified(), 1);
    // The group counter runs on from one library to the next, so the expected name is built from
    // its present value instead of a fixed number.
    EXPECT_EQ(library.GetGroupName(1), "Group " + std::to_string(GroupCounter()));
}

// Big-endian bytes of the library file, written field by field from the file layout.
struct FileBytes {
    Bytes b;
    // Returns the object itself, so that a record can be written as one chain in the order of its
    // fields.
    FileBytes& U8(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    // High byte first: 0x1234 becomes 12 34. U32 builds on this in the same way, high half first.
    FileBytes& U16(std::uint16_t v) { return U8(v >> 8).U8(v & 0xFF); }
    FileBytes& U32(std::uint32_t v) { return U16(v >> 16).U16(v & 0xFFFF); }
    // Writes the bit pattern of the float and not a converted number: 1.0F becomes 3F 80 00 00.
    FileBytes& F32(float f) { return U32(std::bit_cast<std::uint32_t>(f)); }
    // A name takes 32 bytes whatever its length: a length byte, then 31 bytes padded with zeros.
    // "Hull" is 4, its four letters and 27 zeros. The text must not exceed 31 characters, or the
    // length byte would promise more than is written.
    FileBytes& Text(const std::string& s) {
        U8(static_cast<std::uint8_t>(s.size()));
        for (std::size_t k = 0; k < 31; ++k) {
            U8(k < s.size() ? static_cast<std::uint8_t>(s[k]) : 0);
        }
        return *this;
    }
    // The point record: x, y, z, w and the default flag set.
    FileBytes& Point(float y, float z) { return F32(0).F32(y).F32(z).F32(1).U16(0x000D); }
};

// Version 2: one group "Hull" with shape "Plate" (two outline points, cutout "Hole" of one
// point, material 5001) and material "Steel". Offsets of the fields where a count can lie.
struct Fixture {
    Bytes bytes;
    // Byte positions within the data, which let the damage test overwrite a field without
    // repeating the layout.
    std::size_t groupCount, shapeCount, outlineCount, cutoutCount, nameLength, materialCount;
};

// The version goes into the first word as given. Below 2 the material block is left out, and any
// higher number gives the layout of version 2, which is enough for files refused by their version.
Fixture LibraryV2(std::uint32_t version = 2) {
    FileBytes f;
    Fixture x{};
    f.U32(version);
    // Each position is taken just before its field is written, so it points at the first byte: 4
    // here, straight after the version word. A field inserted ahead of it moves the position along
    // by itself.
    x.groupCount = f.b.size();
    f.U16(1).Text("Hull").U16(0).U32(1000);
    x.shapeCount = f.b.size();
    f.U16(1);
    x.nameLength = f.b.size();
    f.Text("Plate").U16(0);
    x.cutoutCount = f.b.size();
    f.U16(1).U32(2001);
    x.outlineCount = f.b.size();
    f.U32(2).Point(1, 2).Point(3, 4);
    // Unlike the outline, where the points follow their count directly, the cutout has its id and
    // name between the count and the point.
    f.U32(1).U32(3001).Text("Hole").Point(2, 3);
    if (version >= 2) {
        f.U32(1);
        x.materialCount = f.b.size();
        f.U32(1).Text("Steel").U16(2).U32(5001);
        f.F32(210.0F).F32(7.85F).F32(0.3F).F32(1.0F).F32(2.0F);
        // The pattern bytes run from F0 to F7, all different, so a swapped or shifted byte would
        // show.
        for (int k = 0; k < 8; ++k) {
            f.U8(0xF0 + k);
        }
        f.U16(1).U8(0x12).U8(0x34).U8(0x56).U8(0);
        for (int k = 0; k < 80; ++k) {
            f.U8(0);
        }
    }
    // The shape's material id stands after the material block and is written for version 1 too, so
    // such a file can name a material it does not hold.
    f.U32(5001);
    for (int k = 0; k < 80; ++k) {
        f.U8(0);
    }
    x.bytes = f.b;
    return x;
}

class LibraryFileTest : public TempFolderTest {
protected:
    // An answer left over means that an expected dialog or message did not appear. The count is
    // checked here for every test of the fixture, before the base class cleans up.
    void TearDown() override {
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        TempFolderTest::TearDown();
    }
    // A library opened from the path as CreateMaterialsLibrary leaves it.
    static void OpenAt(MaterialsLibrary& library, const std::string& path) {
        library.New();
        // The path has to be set before Open, which reads from the library's own file.
        library.File().SetFullPath(path);
        library.Open();
    }
    // A refused file must leave no half-read records: one empty group, no materials and a clear
    // modified flag, just as after New.
    static void ExpectAsNew(const MaterialsLibrary& library) {
        EXPECT_EQ(library.GetGroupCount(), 1);
        EXPECT_EQ(library.GetShapeCount(1), 0);
        EXPECT_EQ(library.Materials().GetCount(), 0);
        EXPECT_EQ(library.IsModified(), 0);
    }
};

TEST_F(LibraryFileTest, FixtureReadsToItsRecordsAndSavesToTheSameBytes) {
    const Fixture fx = LibraryV2();
    WriteWholeFile(PathOf("library_v2.qnl"), fx.bytes);
    MaterialsLibrary library;
    OpenAt(library, PathOf("library_v2.qnl"));
    ASSERT_EQ(library.GetGroupCount(), 1);
    EXPECT_EQ(library.GetGroupName(1), "Hull");
    // Ids are taken from the file and not issued anew. Shapes refer to materials by id, so new
    // ones would break the link.
    EXPECT_EQ(library.GetGroupId(1), 1000U);
    ASSERT_EQ(library.GetShapeCount(1), 1);
    EXPECT_EQ(library.GetShapeName(1, 1), "Plate");
    EXPECT_EQ(library.GetShapeId(1, 1), 2001U);
    EXPECT_EQ(library.GetShapeMaterialId(1, 1), 5001U);
    // The name is found by looking up the shape's id 5001 in the material list.
    EXPECT_EQ(library.GetShapeMaterialName(1, 1), "Steel");
    TCurve curve;
    library.GetShapeOutline(curve, 1, 1);
    ASSERT_EQ(curve.count, 2);
    EXPECT_EQ(CurvePointAt(curve, 2).y, 3.0F);
    EXPECT_EQ(CurvePointAt(curve, 2).z, 4.0F);
    ASSERT_EQ(library.GetCutoutCountAt(1, 1), 1);
    EXPECT_EQ(library.GetCutoutIdAt(1, 1, 1), 3001U);
    EXPECT_EQ(library.GetCutoutName(1, 1, 1), "Hole");
    library.GetCutoutCurveById(curve, 3001);
    ASSERT_EQ(curve.count, 1);
    EXPECT_EQ(CurvePointAt(curve, 1).z, 3.0F);
    const MaterialList& m = library.Materials();
    ASSERT_EQ(m.GetCount(), 1);
    EXPECT_EQ(m.GetMaterialIdAt(1), 5001U);
    EXPECT_EQ(m.GetMaterialValue2(1), 7.85F);
    EXPECT_EQ(m.GetMaterialPattern(1)[7], 0xF7);
    // The file holds 8 bits for each colour component. The byte 0x34 comes back as the high byte
    // of a 16-bit value with zeros below.
    EXPECT_EQ(m.GetMaterialColour(1).green, 0x3400);
    EXPECT_EQ(library.IsModified(), 0);

    // The library is unmodified, yet Save must write to the new path. Comparing the whole file
    // also covers the bytes that no getter above reads.
    library.File().SetFullPath(PathOf("saved.qnl"));
    library.Save();
    EXPECT_EQ(ReadWholeFile(PathOf("saved.qnl")), fx.bytes);
}

TEST_F(LibraryFileTest, RoundTripKeepsEveryField) {
    MaterialsLibrary library;
    library.New();
    library.AddGroup();
    // 31 characters fill the name field completely, leaving no padding to hide a lost last
    // character.
    library.SetGroupName(2, std::string(31, 'G'));
    std::uint32_t id = 0;
    library.AddShape(Polyline({{0, 0}, {1, 0}, {1, 1}}), 1, &id);
    library.AddCutout(Polyline({{0.2, 0.2}, {0.4, 0.4}}), 1, 1, &id);
    library.AddCutout(Polyline({{0.6, 0.6}}), 1, 1, &id);
    library.SetCutoutNameAt(1, 1, 2, std::string(31, 'c'));
    TCurve big;
    // Fills an outline up to the largest count allowed. Steps of 0.5 and 0.25 are exact in binary,
    // so the points can be compared for equality after the round trip.
    for (int k = 0; k < kMaxShapePoints; ++k) {
        TCurvePoint p;
        MakeCurvePoint(&p, 0.0, k * 0.5, -k * 0.25);
        AppendCurvePointValue(p, big);
    }
    ASSERT_EQ(big.count, kMaxShapePoints);
    library.AddShape(big, 2, &id);
    // A shape without points is a valid record too: its count of 0 must not upset what follows it.
    library.AddShape(Polyline({}), 2, &id);
    library.SetShapeName(2, 2, std::string(31, 's'));
    MaterialList& m = library.Materials();
    for (int k = 1; k <= 3; ++k) {
        m.AddMaterial();
        // The letters are b, c and d for materials 1 to 3, so the third name is 31 times d.
        m.SetMaterialName(k, std::string(31, char('a' + k)));
        m.SetMaterialValue3(k, 0.5 * k);
        m.SetMaterialColour(k, RGBColour16{std::uint16_t(0x1234 * k), 0xFFFF, 0x00FF, 0, 0});
        m.SetMaterialPattern(k, MaterialPattern{1, 2, 3, 4, 5, 6, 7, std::uint8_t(k)});
    }
    library.SetShapeMaterialId(2, 1, m.GetMaterialIdAt(3));
    library.File().SetFullPath(PathOf("round.qnl"));
    library.Save();
    EXPECT_EQ(library.IsModified(), 0);

    // A second library object reads the file, so nothing can match merely because it was still in
    // memory.
    MaterialsLibrary back;
    OpenAt(back, PathOf("round.qnl"));
    ASSERT_EQ(back.GetGroupCount(), 2);
    for (int g = 1; g <= 2; ++g) {
        EXPECT_EQ(back.GetGroupName(g), library.GetGroupName(g));
        EXPECT_EQ(back.GetGroupId(g), library.GetGroupId(g));
        // Fatal on a mismatch, since the loop below indexes both libraries with the same numbers.
        ASSERT_EQ(back.GetShapeCount(g), library.GetShapeCount(g));
        for (int s = 1; s <= back.GetShapeCount(g); ++s) {
            EXPECT_EQ(back.GetShapeName(g, s), library.GetShapeName(g, s));
            EXPECT_EQ(back.GetShapeId(g, s), library.GetShapeId(g, s));
            EXPECT_EQ(back.GetShapeMaterialId(g, s), library.GetShapeMaterialId(g, s));
            TCurve a;
            TCurve b;
            library.GetShapeOutline(a, g, s);
            back.GetShapeOutline(b, g, s);
            ASSERT_EQ(a.count, b.count);
            for (int k = 1; k <= a.count; ++k) {
                ASSERT_EQ(CurvePointAt(a, k).y, CurvePointAt(b, k).y);
                ASSERT_EQ(CurvePointAt(a, k).z, CurvePointAt(b, k).z);
            }
            ASSERT_EQ(back.GetCutoutCountAt(g, s), library.GetCutoutCountAt(g, s));
            for (int c = 1; c <= back.GetCutoutCountAt(g, s); ++c) {
                EXPECT_EQ(back.GetCutoutIdAt(g, s, c), library.GetCutoutIdAt(g, s, c));
                EXPECT_EQ(back.GetCutoutName(g, s, c), library.GetCutoutName(g, s, c));
                library.GetCutoutCurveAt(a, g, s, c);
                back.GetCutoutCurveAt(b, g, s, c);
                EXPECT_EQ(a.count, b.count);
            }
        }
    }
    EXPECT_EQ(back.GetShapeMaterialName(2, 1), std::string(31, 'd'));
    ASSERT_EQ(back.Materials().GetCount(), 3);
    for (int k = 1; k <= 3; ++k) {
        const MaterialList& r = back.Materials();
        EXPECT_EQ(r.GetMaterialName(k), m.GetMaterialName(k));
        EXPECT_EQ(r.GetMaterialIdAt(k), m.GetMaterialIdAt(k));
        EXPECT_EQ(r.GetMaterialKind(k), 2);
        for (int v = 1; v <= 5; ++v) {
            EXPECT_EQ((r.*kMaterialValue[v - 1])(k), (m.*kMaterialValue[v - 1])(k));
        }
        EXPECT_EQ(r.GetMaterialPattern(k), m.GetMaterialPattern(k));
        const RGBColour16 c = r.GetMaterialColour(k);
        // Only the high byte of a component survives the file: for k = 2, 0x2468 comes back as
        // 0x2400. In the same way 0xFFFF becomes 0xFF00 and 0x00FF becomes 0.
        EXPECT_EQ(c.red, (0x1234 * k) & 0xFF00);
        EXPECT_EQ(c.green, 0xFF00);
        EXPECT_EQ(c.blue, 0);
    }
}

TEST_F(LibraryFileTest, OlderAndNewerVersions) {
    WriteWholeFile(PathOf("v1.qnl"), LibraryV2(1).bytes);
    MaterialsLibrary library;
    OpenAt(library, PathOf("v1.qnl"));
    EXPECT_EQ(library.GetShapeName(1, 1), "Plate");
    // Version 1 has no material block, but the shape keeps the id it names, although the list is
    // empty.
    EXPECT_EQ(library.GetShapeMaterialId(1, 1), 5001U);
    EXPECT_EQ(library.Materials().GetCount(), 0);

    const Bytes v3 = LibraryV2(3).bytes;
    WriteWholeFile(PathOf("v3.qnl"), v3);
    // This case runs on the shared library, because the close must be shown to leave the refused
    // file alone as well.
    QueueFileAnswer("open", "");
    CreateMaterialsLibrary();
    MaterialsLibrary& shared = TheMaterialsLibrary();
    shared.File().SetFullPath(PathOf("v3.qnl"));
    // Open reports the refusal in a modal message, so its answer must already be waiting.
    platform::QueueMessageAnswer(1);
    shared.Open();
    EXPECT_EQ(platform::LastModalText(),
              "The materials library '" + PathOf("v3.qnl") +
                  "' was not opened: it was written by version 3 of the program, and this "
                  "version reads up to 2.");
    ExpectAsNew(shared);
    // The refused file is never written over, neither by a save nor at the close.
    shared.Save();
    // A change after the refusal gives the close something to save, which makes the comparison of
    // the file below a real test.
    shared.AddGroup();
    CloseMaterialsLibrary();
    EXPECT_EQ(ReadWholeFile(PathOf("v3.qnl")), v3);

    // a version word no program wrote (text where the word stands) is damage, shown as a number
    struct VersionCase {
        // The message shows the word as a signed 32-bit number, which is why 0xFFFFFFFF reads as
        // -1.
        std::uint32_t word;
        std::string reason;
    };
    const VersionCase words[] = {
        {0x6C75A4FE, "its version number 1819649278 is no version of the program"},
        {0, "its version number 0 is no version of the program"},
        {0xFFFFFFFF, "its version number -1 is no version of the program"},
    };
    for (const VersionCase& c : words) {
        SCOPED_TRACE(c.word);
        WriteWholeFile(PathOf("odd.qnl"), LibraryV2(c.word).bytes);
        MaterialsLibrary odd;
        platform::QueueMessageAnswer(1);
        OpenAt(odd, PathOf("odd.qnl"));
        EXPECT_EQ(platform::LastModalText(), "The materials library '" + PathOf("odd.qnl") +
                                                 "' is damaged and cannot be opened: " +
                                                 c.reason + ".");
        ExpectAsNew(odd);
    }
}

TEST_F(LibraryFileTest, DamagedFilesAreRefusedWhole) {
    const Fixture fx = LibraryV2();
    std::vector<std::pair<std::string, Bytes>> cases;
    // Cuts the file at every length from empty to one byte short, so that the data ends once
    // inside or before each field. The complete file is not among the cases.
    for (std::size_t n = 0; n < fx.bytes.size(); ++n) {
        cases.emplace_back("cut at " + std::to_string(n),
                           Bytes(fx.bytes.begin(), fx.bytes.begin() + std::ptrdiff_t(n)));
    }
    // Overwrites bytes in place and keeps the length, so the count or length alone is at fault and
    // not missing data.
    auto patched = [&](const char* name, std::size_t at, Bytes with) {
        Bytes b = fx.bytes;
        std::copy(with.begin(), with.end(), b.begin() + std::ptrdiff_t(at));
        cases.emplace_back(name, b);
    };
    // 0x2710 is 10000. At 18 bytes a point that would take 180000 bytes, far more than the file
    // holds.
    patched("10000 outline points", fx.outlineCount, {0, 0, 0x27, 0x10});
    patched("group count 0xFFFF", fx.groupCount, {0xFF, 0xFF});
    patched("shape count 0xFFFF", fx.shapeCount, {0xFF, 0xFF});
    // 0xFFFF is -1 when read as a signed 16-bit number, and 0x7FFF is the largest positive one.
    // Both must be refused, whichever way the count is read.
    patched("cutout count 0xFFFF", fx.cutoutCount, {0xFF, 0xFF});
    patched("cutout count 0x7FFF", fx.cutoutCount, {0x7F, 0xFF});
    patched("material count 0xFFFF", fx.materialCount, {0, 0, 0xFF, 0xFF});
    // The field has room for 31 characters, so a length of 255 would run on into the fields behind
    // it.
    patched("name length 255", fx.nameLength, {255});
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        WriteWholeFile(PathOf("bad.qnl"), bytes);
        MaterialsLibrary library;
        platform::QueueMessageAnswer(1);
        OpenAt(library, PathOf("bad.qnl"));
        // the file named, and a reason in words: the data cut short or a count too large
        const std::string head =
            "The materials library '" + PathOf("bad.qnl") + "' is damaged and cannot be opened: ";
        const std::string text = platform::LastModalText();
        // Either reason will do, because a count that is too large may be caught by its own check
        // or by the data running out.
        EXPECT_TRUE(text == head + "it ends before all of its data." ||
                    text == head + "a count or length in it cannot be right.")
            << text;
        ExpectAsNew(library);
        // Saving after a refusal must not replace the damaged file with the empty library now in
        // memory.
        library.Save();
        EXPECT_EQ(ReadWholeFile(PathOf("bad.qnl")), bytes);
    }
}

TEST_F(LibraryFileTest, OpenDialogWhenNoDefaultFileExists) {
    WriteWholeFile(PathOf("library_v2.qnl"), LibraryV2().bytes);
    // The file comes from the dialog here. The check in TearDown proves that the dialog did ask,
    // since an unused answer would remain in the queue.
    QueueFileAnswer("open", PathOf("library_v2.qnl"));
    CreateMaterialsLibrary();
    EXPECT_EQ(MaterialsLibraryReady(), 1);
    EXPECT_EQ(TheMaterialsLibrary().GetShapeName(1, 1), "Plate");
    EXPECT_EQ(TheMaterialsLibrary().IsModified(), 0);
    CloseMaterialsLibrary();

    // After the close a second create starts afresh and asks again, and nothing of the first
    // library may remain.
    QueueFileAnswer("open", "");
    CreateMaterialsLibrary();
    ExpectAsNew(TheMaterialsLibrary());
    CloseMaterialsLibrary();
}

} // namespace

#include "platform/window_surface.h"
#include "tests/support/pixels.h"
#include "tests/views/view3d_fixture.h"

namespace {

using ShapeDrawing = View3DFixture;

// Points at y = -6, 0, 6 (z = 0): the middle one lacks the segment flag, so only the second
// gap is drawn; the first point is never joined.
TEST_F(ShapeDrawing, OnlyQualifyingSegmentsAreJoined) {
    MakeView(10);
    TView3DScope scope(view);
    TCurve outline = Polyline({{-6, 0}, {0, 0}, {6, 0}});
    // The flag belongs to the point where a segment ends, so clearing it on point 2 drops the
    // segment from 1 to 2 and leaves the one from 2 to 3.
    SetCurvePointFlag(CurvePointAt(outline, 2), curve_flag::segment, false);
    Shape shape;
    shape.SetOutline(outline);
    const platform::Point a = ViewPoint3D(-6, 0, 0);
    const platform::Point b = ViewPoint3D(0, 0, 0);
    const platform::Point c = ViewPoint3D(6, 0, 0);
    port->BeginDrawing(nullptr, false);
    port->SetBackColour(RGBColour16{0xFFFF, 0xFFFF, 0xFFFF, 0, 0});
    // The background is wiped to white before the outline is drawn, so that black pixels can come
    // only from the outline.
    port->EraseRect(platform::Rect{0, 0, 600, 500});
    port->SetForeColour(RGBColour16{});
    shape.DrawOutline();
    port->EndDrawing();
    const platform::PixelImage image = testsupport::PixelsOf(window->Surface().Device());
    const std::uint32_t black = testsupport::Rgb(0, 0, 0);
    // Counts black pixels in a narrow band along the segment. The band stops 2 pixels short of
    // both ends, so ink at the shared middle point is not charged to the undrawn segment.
    auto inked = [&](platform::Point p, platform::Point q) {
        const platform::Rect span{std::min(p.x, q.x) + 2, std::min(p.y, q.y) - 2,
                                  std::max(p.x, q.x) - 2, std::max(p.y, q.y) + 3};
        return testsupport::CountColour(image, span, black);
    };
    EXPECT_EQ(inked(a, b), 0);
    // The band is c.x - b.x - 4 pixels wide, so an unbroken line gives at least one black pixel
    // per column. A thicker line may give more.
    EXPECT_GE(inked(b, c), c.x - b.x - 4);
}

} // namespace
