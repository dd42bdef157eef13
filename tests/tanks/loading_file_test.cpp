// Loading-condition files: the bytes against records assembled from the layout, the reference
// point, older versions, refusals that leave the condition alone, and the file dialogs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "foundation/display_units.h"
#include "foundation/file.h"
#include "platform/answers.h"
#include "sections/hydrostatic_block.h" // ReadShift
#include "tanks/load_conditions.h"
#include "tests/support/dialog_answers.h"
#include "tests/tanks/file_bytes.h"
#include "tests/tanks/stability_units_scope.h"
#include "tests/tanks/tank_fixture.h"

namespace {

// Builds the expected bytes of a loading file field by field; each call returns the builder, so a
// whole file reads as one chain. The header comes to 518 bytes: two 16-bit numbers, two unit bytes
// and two text fields of 256. An item with its limits adds 88, so three items make 518 + 3 * 88 =
// 782. Limits is separate from Item because the version 6 and version 4 records end before it.
struct TLoadingBytes : TBigEndianBytes<TLoadingBytes> {
    TLoadingBytes& Header(int version, int count, const std::string& name = "") {
        return S16(version).S16(count).U8(kLengthMetres).U8(kMassTonnes).Text(name, 256).Text(
            " ", 256);
    }
    // name, quantity, weight, x, height, y, free-surface moment, id, gravity, fluid, flags
    TLoadingBytes& Item(const std::string& name, double q, double w, double x, double h, double y,
                        double fs, std::uint32_t id, double sg, int fluid, int isTank = 0,
                        int weightGiven = 0) {
        Text(name).F(q).F(w).F(x).F(h).F(y).F(fs).U32(id).F(sg).U8(fluid);
        return U8(isTank).U8(weightGiven).U8(0);
    }
    TLoadingBytes& Limits(double fore, double aft) { return F(fore).F(aft).Zeros(12); }
};

// Fields not passed keep LoadItem's own defaults, which the expected records show as quantity 1.0,
// specific gravity 1.0 and fluid 17.
LoadItem WeightItem(const std::string& name, double weight, double lcg, double vcg, double tcg) {
    LoadItem item;
    item.name = name;
    item.weight = weight;
    item.lcg = lcg;
    item.vcg = vcg;
    item.tcg = tcg;
    return item;
}

class LoadingFileTest : public TankModelTest {
protected:
    void SetUp() override {
        TankModelTest::SetUp();
        SetupLoadConditions();
    }
    void TearDown() override {
        // Must come before ClearAnswers, which would empty the queue: an answer still pending
        // means a dialog the test counted on was never shown.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
        // The read shift is global and the version 4 test changes it; left in place, it would move
        // the items of old files read by later tests.
        ReadShift() = Point3D{0.0, 0.0, 0.0};
        SetupLoadConditions();
        TankModelTest::TearDown();
    }

    static std::string Path(const std::string& name) { return ::testing::TempDir() + name; }

    // Condition 1 with the items, for the test's rows.
    static LoadCondition& Condition(const std::vector<LoadItem>& items) {
        LoadCondition& c = LoadConditionAt(1);
        c.Activate();
        for (const LoadItem& item : items) {
            // Inserting at the current count adds the row after the last one. The call returns the
            // new row's number, counted from 1.
            const int r = c.InsertItem(c.ItemCount());
            c.SetItem(r, item);
        }
        return c;
    }
    // The bytes go to a path of this helper's own, so the path set on the condition only supplies
    // the name in the header and its folder need not exist.
    static std::string Write(LoadCondition& c, const Point3D& reference) {
        const std::string path = Path("write.bql");
        TFile file(path);
        EXPECT_EQ(file.Open(1, 0, 0, 0, 1), 0);
        EXPECT_EQ(c.WriteLoadingCondition(file, reference), 0);
        EXPECT_EQ(file.Close(1), 0);
        return FileBytes(path);
    }
    // Hands back the read's code instead of expecting 0, because the refusal test sends its broken
    // files through here too.
    static int Read(LoadCondition& c, const std::string& bytes, const Point3D& reference) {
        const std::string path = Path("read.bql");
        Store(path, bytes);
        TFile file(path);
        EXPECT_EQ(file.Open(0, 1, 0, 0, 1), 0);
        const int code = c.ReadLoadingCondition(file, reference);
        file.Close();
        return code;
    }
};

TEST_F(LoadingFileTest, RecordsFollowTheLayoutRelativeToTheReference) {
    TStabilityUnitsScope units;
    LoadItem tank = WeightItem("Fuel", 0.0, 8.0, 3.0, -1.0);
    tank.quantity = 0.75;
    tank.tankId = 7;
    tank.isTank = 1;
    tank.specificGravity = 0.85;
    tank.fluidCode = 3;
    // The extents are stored as they stand: 9 and 7 reach the file unchanged, while the same
    // item's lcg of 8 becomes -2 against the reference.
    tank.forwardExtent = 9.0;
    tank.aftExtent = 7.0;
    LoadCondition& c = Condition({WeightItem("Crew", 2000.0, 12.0, 2.0, 0.5), tank,
                                  WeightItem("Stores", 500.0, 20.0, 1.0, 0.0)});
    c.File().SetFullPath(::testing::TempDir() + "folder/Arrival.bql");
    // Positions are written from the reference, with height counted upwards against z: Crew gets x
    // 12 - 10 = 2 and height 5 - 2 = 3, Stores x 20 - 10 = 10 and height 5 - 1 = 4.
    const std::string bytes = Write(c, Point3D{10.0, 0.0, 5.0});
    ASSERT_EQ(bytes.size(), 782u);
    TLoadingBytes want;
    want.Header(7, 3, "Arrival")
        .Item("Crew", 1.0, 2000.0, 2.0, 3.0, 0.5, 0.0, 0, 1.0, 17)
        .Limits(0.0, 0.0)
        .Item("Fuel", 0.75, 0.0, -2.0, 2.0, -1.0, 0.0, 7, 0.85, 3, 1, 0)
        .Limits(9.0, 7.0)
        .Item("Stores", 1.0, 500.0, 10.0, 4.0, 0.0, 0.0, 0, 1.0, 17)
        .Limits(0.0, 0.0);
    EXPECT_EQ(bytes, want.b);

    LoadCondition empty;
    EXPECT_EQ(Write(empty, Point3D{10.0, 0.0, 5.0}).size(), 518u);

    // An excluded item is left out, from the count as well as the records.
    LoadItem crew;
    // crew is a separate object, so the exclusion reaches the condition only through SetItem.
    c.GetItem(1, &crew);
    crew.excluded = 1;
    c.SetItem(1, crew);
    TLoadingBytes kept;
    kept.Header(7, 2, "Arrival")
        .Item("Fuel", 0.75, 0.0, -2.0, 2.0, -1.0, 0.0, 7, 0.85, 3, 1, 0)
        .Limits(9.0, 7.0)
        .Item("Stores", 1.0, 500.0, 10.0, 4.0, 0.0, 0.0, 0, 1.0, 17)
        .Limits(0.0, 0.0);
    EXPECT_EQ(Write(c, Point3D{10.0, 0.0, 5.0}), kept.b);
}

TEST_F(LoadingFileTest, ReadMovesWithTheReferenceAndKeepsTankItems) {
    LoadItem tank = WeightItem("Fuel", 900.0, 8.0, 3.0, -1.0);
    tank.tankId = 7;
    tank.isTank = 1;
    tank.weightGiven = 1;
    LoadCondition& c = Condition({WeightItem("Crew", 2000.0, 12.0, 2.0, 0.5), tank});
    const std::string bytes = Write(c, Point3D{10.0, 0.0, 5.0});

    LoadCondition& back = LoadConditionAt(2);
    // The reference has moved 2 along x since the write, and each lcg follows: Crew 12 - 10 = 2,
    // then 2 + 12 = 14; Fuel 8 - 10 = -2, then -2 + 12 = 10. The z is the same both times, so vcg
    // comes back unchanged.
    ASSERT_EQ(Read(back, bytes, Point3D{12.0, 0.0, 5.0}), 0);
    ASSERT_EQ(back.ItemCount(), 2);
    EXPECT_EQ(back.Row(1).name, "Crew");
    EXPECT_DOUBLE_EQ(back.Row(1).weight, 2000.0);
    EXPECT_DOUBLE_EQ(back.Row(1).lcg, 14.0);
    EXPECT_DOUBLE_EQ(back.Row(1).vcg, 2.0);
    EXPECT_DOUBLE_EQ(back.Row(1).tcg, 0.5);
    EXPECT_EQ(back.Row(1).isTank, 0);
    EXPECT_DOUBLE_EQ(back.Row(2).lcg, 10.0);
    EXPECT_EQ(back.Row(2).isTank, 1);
    EXPECT_EQ(back.Row(2).weightGiven, 1);
    EXPECT_EQ(back.Row(2).tankId, 7);
    int row = 0;
    EXPECT_TRUE(back.FindTankItem(7, &row));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(back.TotalsState(), 0);

    // A file with no items is valid and empties the condition: reading replaces the rows, it does
    // not add to them.
    ASSERT_EQ(Read(back, TLoadingBytes{}.Header(7, 0).b, Point3D{}), 0);
    EXPECT_EQ(back.ItemCount(), 0);
}

TEST_F(LoadingFileTest, OlderVersionsReadWithoutLimitsOrFromTheOldOrigin) {
    LoadCondition& c = LoadConditionAt(1);
    // A version 6 record ends after Item, so the reader must not look for limits and leaves both
    // extents at 0. The reference still applies: 2 + 10 = 12 along x and 5 - 3 = 2 in z.
    const std::string v6 = TLoadingBytes{}
                               .Header(6, 1)
                               .Item("Old", 1.0, 100.0, 2.0, 3.0, 0.5, 0.0, 0, 1.0, 17)
                               .b;
    ASSERT_EQ(Read(c, v6, Point3D{10.0, 0.0, 5.0}), 0);
    ASSERT_EQ(c.ItemCount(), 1);
    EXPECT_DOUBLE_EQ(c.Row(1).lcg, 12.0);
    EXPECT_DOUBLE_EQ(c.Row(1).vcg, 2.0);
    EXPECT_DOUBLE_EQ(c.Row(1).forwardExtent, 0.0);
    EXPECT_DOUBLE_EQ(c.Row(1).aftExtent, 0.0);

    // version 4 positions are stored from the old origin, shifted by the read shift
    ReadShift() = Point3D{1.0, 0.25, -0.5};
    const std::string v4 = TLoadingBytes{}
                               .Header(4, 1)
                               .Item("Older", 1.0, 100.0, 2.0, 3.0, 0.5, 0.0, 0, 1.0, 17)
                               .b;
    // The reference passed here plays no part for version 4. The shift is simply added, and height
    // is not turned round: 2 + 1 = 3, 3 - 0.5 = 2.5, 0.5 + 0.25 = 0.75.
    ASSERT_EQ(Read(c, v4, Point3D{10.0, 0.0, 5.0}), 0);
    EXPECT_DOUBLE_EQ(c.Row(1).lcg, 3.0);
    EXPECT_DOUBLE_EQ(c.Row(1).vcg, 2.5);
    EXPECT_DOUBLE_EQ(c.Row(1).tcg, 0.75);
}

TEST_F(LoadingFileTest, RefusedFilesLeaveTheConditionAsItWas) {
    LoadCondition& c =
        Condition({WeightItem("A", 1.0, 1.0, 1.0, 1.0), WeightItem("B", 2.0, 2.0, 2.0, 2.0)});
    const std::string item =
        TLoadingBytes{}.Item("X", 1.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0, 1.0, 17).Limits(0, 0).b;
    const std::string nan = TLoadingBytes{}
                                .Item("N", 1.0, std::numeric_limits<double>::quiet_NaN(), 0.0,
                                      0.0, 0.0, 0.0, 0, 1.0, 17)
                                .Limits(0, 0)
                                .b;
    const std::string whole = TLoadingBytes{}.Header(7, 1).b + item;
    // The alert quotes the resolved path. weakly_canonical accepts a path that does not exist yet,
    // which matters because Read first stores the file further down.
    const std::string named =
        "'" + std::filesystem::weakly_canonical(Path("read.bql")).string() + "'";
    // The size of a bare header, 518, is where the items start. Alerts about items give this
    // offset wherever in the items the trouble lies.
    const std::string items = std::to_string(TLoadingBytes{}.Header(7, 0).b.size());
    const std::string header = named + " holds a value its header cannot take (byte 0).";
    const std::string itemsEnd = named + " ends before its loading items (byte " + items + ").";
    const struct {
        const char* what;
        std::string bytes;
        int code;
        std::string alert;
    } cases[] = {
        {"item count -1", TLoadingBytes{}.Header(7, -1).b + item, 13, header},
        {"item count 30000", TLoadingBytes{}.Header(7, 30000).b + item, 38, itemsEnd},
        {"item count 32765", TLoadingBytes{}.Header(7, 32765).b + item, 13, header},
        {"a cut header", whole.substr(0, 300), 38, named + " ends before its header (byte 0)."},
        {"a cut item", whole.substr(0, whole.size() - 1), 38, itemsEnd},
        {"a weight that is not finite", TLoadingBytes{}.Header(7, 1).b + nan, 13,
         named + " holds a value its loading items cannot take (byte " + items + ")."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // One answer per case: if none is left after the read, the refusal did show its message.
        platform::QueueMessageAnswer(1);
        EXPECT_EQ(Read(c, k.bytes, Point3D{}), k.code);
        EXPECT_EQ(platform::PendingAnswerCount(), 0) << "the file's alert";
        EXPECT_EQ(platform::LastModalText(), k.alert);
        // An assertion, since the row checks below need both rows to be there.
        ASSERT_EQ(c.ItemCount(), 2);
        EXPECT_EQ(c.Row(1).name, "A");
        EXPECT_EQ(c.Row(2).name, "B");
        EXPECT_DOUBLE_EQ(c.Row(2).weight, 2.0);
    }
}

TEST_F(LoadingFileTest, SaveAndOpenThroughTheFileDialogs) {
    LoadCondition& c = Condition({WeightItem("Crew", 2000.0, 12.0, 2.0, 0.5)});
    ASSERT_EQ(c.IsSaved(), 0);
    QueueFileAnswer("save", "");
    EXPECT_EQ(c.SaveLoadingCondition(1, SaveLoadingTitle(), Point3D{}), 0);
    EXPECT_EQ(c.IsSaved(), 0);
    EXPECT_EQ(c.File().GetFolder(), "");

    const std::string path = Path("Departure.bql");
    QueueFileAnswer("save", path);
    // Mode 0 still takes its path from the dialog here, because the condition has no file of its
    // own yet.
    ASSERT_EQ(c.SaveLoadingCondition(0, SaveLoadingTitle(), Point3D{}), 1);
    EXPECT_EQ(c.IsSaved(), 1);
    EXPECT_EQ(FileBytes(path).size(), 518u + 88u);
    // Version, count and the two unit bytes fill offsets 0 to 5, so the name starts at 6: a length
    // byte of 9, then the nine letters of the file name without its extension.
    EXPECT_EQ(FileBytes(path).substr(6, 10), std::string("\x09") + "Departure");

    LoadCondition& other = LoadConditionAt(3);
    QueueFileAnswer("open", "");
    EXPECT_EQ(other.OpenLoadingCondition(1, {kLoadingFileType}, Point3D{}), 0);
    EXPECT_EQ(other.OpenLoadingCondition(0, {kLoadingFileType}, Point3D{}), 0) << "no file yet";
    QueueFileAnswer("open", path);
    ASSERT_EQ(other.OpenLoadingCondition(1, {kLoadingFileType}, Point3D{}), 1);
    ASSERT_EQ(other.ItemCount(), 1);
    EXPECT_EQ(other.Row(1).name, "Crew");

    // a failed write keeps saved as it was
    c.InvalidateTotals();
    // The folder does not exist, so the write fails. With a path already set, mode 0 needs no file
    // answer; the one queued below is for the alert.
    c.File().SetFullPath(::testing::TempDir() + "no-such-folder/x.bql");
    platform::QueueMessageAnswer(1);
    EXPECT_EQ(c.SaveLoadingCondition(0, SaveLoadingTitle(), Point3D{}), 0);
    EXPECT_EQ(c.IsSaved(), 0);
}

} // namespace
