// The stability data block written behind design bytes and read back by the sections library's
// block reader through the tank model's staged readers: what comes back, field by field, and
// that a refused block changes nothing.
#include "tanks/stability_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design_opening.h" // DesignFileObject
#include "design/zero_point.h"
#include "foundation/file.h"
#include "platform/answers.h"
#include "platform/message_box.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_set.h"
#include "sections/hydrostatic_block.h"
#include "sections/section_placement.h"
#include "tanks/load_conditions.h"
#include "tests/tanks/file_bytes.h"
#include "tests/tanks/stability_data_fixture.h"

namespace {

constexpr std::uint32_t kDesignBytes = 40; // stands for the design data before the block

// Each test runs the same round trip: Populate fills the model, WriteFile puts the block on disk,
// EmptyEverything clears what was written, and ReadBlock brings it back. Images and counts to
// compare with must be taken before EmptyEverything. The helpers contain ASSERT checks, and a
// failed one leaves only the helper, so the test itself runs on.
class StabilityBlockTest : public StabilityDataTest {
protected:
    static std::string Path() { return ::testing::TempDir() + "block.hul"; }

    // The tanks and conditions, hull sections and one down-flooding point.
    static void Populate() {
        AddTanksAndConditions();
        ASSERT_EQ(CalculateHullSections(), 1);
        InsertDownFloodingPoint(1);
        DownFloodRecordAt(0).name = "Vent";
        DownFloodRecordAt(0).position = Point3D{12.0, 4.0, -1.0};
        // Given with its extension; the path read back is expected without it.
        LoadConditionAt(1).File().SetFullPath(::testing::TempDir() + "Departure.bql");
    }
    // The design bytes, then the block.
    static void WriteFile() {
        TFile file(Path());
        ASSERT_EQ(file.Open(1, 0, 0, 0, 1), 0);
        // Ten zero longs make the 40 bytes, so kDesignBytes has to stay a multiple of 4 or the
        // block would not start where ReadBlock looks for it.
        ASSERT_EQ(file.WriteZeroLongs(kDesignBytes / 4), 0);
        ASSERT_EQ(WriteStabilityBlock(file, GetZeroPoint()), 0);
        ASSERT_EQ(file.Close(1), 0);
    }
    // Returns 1 when the block is taken and 0 when it is refused. The design file object is reset
    // and pointed at the path anew, so nothing of an earlier read carries over.
    static int ReadBlock(int tanksPresent) {
        DesignFileObject().Reset();
        DesignFileObject().SetFullPath(Path());
        return ReadHydrostaticBlock(kDesignBytes, GetZeroPoint(), 1, tanksPresent);
    }
    static void EmptyEverything() {
        // The sections go first, while TankCount still covers the tanks; after ResetTankModel the
        // loop would have nothing to visit.
        for (int i = 1; i <= TankCount(); ++i) {
            ClearTankSections(i);
        }
        ResetTankModel();
        DamageCases().ResetToIntact();
        SetupLoadConditions();
        ClearDownFloodingPoints();
        SetHullSectionCountBucket(0);
    }
};

TEST_F(StabilityBlockTest, TankPartReadsBackFieldByField) {
    Populate();
    ASSERT_TRUE(TankCalibrated(1));
    WriteFile(); // builds the compartment's sections
    // Taken after WriteFile, since an earlier image of the compartment would lack the sections
    // that writing builds.
    const std::vector<TItemImage> items = {ImageOf(1), ImageOf(2)};
    ASSERT_GT(items[0].sectionCount, 1);
    ASSERT_GT(items[1].sectionCount, 1);
    const int sections = HullSectionCount();
    const float firstStation = HullSectionSet().position[0];
    const LoadItem tankItem = LoadConditionAt(1).Row(2);

    EmptyEverything();
    ASSERT_EQ(ReadBlock(1), 1);
    ASSERT_EQ(TankCount(), 2);
    ExpectSameItem(ImageOf(1), items[0]);
    ExpectSameItem(ImageOf(2), items[1]);
    EXPECT_EQ(TankModel().saved, 1);

    EXPECT_EQ(HullSectionCount(), sections);
    EXPECT_EQ(HullSectionSet().position[0], firstStation);
    ASSERT_EQ(DownFloodingPointCount(), 1);
    EXPECT_EQ(DownFloodRecordAt(0).name, "Vent");
    EXPECT_DOUBLE_EQ(DownFloodRecordAt(0).position.y, 4.0);

    LoadCondition& c = LoadConditionAt(1);
    EXPECT_TRUE(c.IsInUse());
    EXPECT_FALSE(LoadConditionAt(2).IsInUse());
    EXPECT_EQ(c.File().GetFullPath(), ::testing::TempDir() + "Departure");
    ASSERT_EQ(c.ItemCount(), 2);
    EXPECT_EQ(c.Row(1).name, "Crew");
    // Compared as floats because the files store them so.
    EXPECT_FLOAT_EQ(static_cast<float>(c.Row(1).lcg), 3.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(c.Row(1).vcg), 1.5f);
    EXPECT_EQ(c.Row(2).isTank, 1);
    EXPECT_EQ(c.Row(2).tankId, tankItem.tankId);
    // The item has to name the tank as read back, not only repeat the id that was written.
    EXPECT_EQ(c.Row(2).tankId, TankId(1));

    TDamageCaseList& cases = DamageCases();
    ASSERT_EQ(cases.CaseCount(), 2);
    EXPECT_EQ(cases.CurrentCaseIndex(), 2);
    EXPECT_EQ(TankDamageState(2, 1), 0);
    EXPECT_EQ(TankDamageState(2, 2), 1);
}

TEST_F(StabilityBlockTest, AnItemWithoutSectionsKeepsTheNextOnesAligned) {
    Populate();
    // Fore and aft x are both 8.0. The item is moved to the front so that others follow it: the
    // box tank becomes number 2, and a reader that took too many or too few bytes for the empty
    // item would garble it.
    const int flat = AddBox("Flat", 8.0, 8.0, -1.0, 1.0, 1.0, 2.0); // no length: no sections
    MoveTank(flat, 1);
    WriteFile();
    const TItemImage box = ImageOf(2);

    EmptyEverything();
    ASSERT_EQ(ReadBlock(1), 1);
    ASSERT_EQ(TankCount(), 3);
    EXPECT_EQ(TankAt(1).name, "Flat");
    EXPECT_EQ(TankSectionCount(1), 0);
    ExpectSameItem(ImageOf(2), box);
}

TEST_F(StabilityBlockTest, WithoutTanksTheBlockEndsAfterTheConditions) {
    SetHullSectionCountBucket(0);
    InsertDownFloodingPoint(1);
    LoadConditionAt(1).Activate();
    LoadConditionAt(2).Activate();
    WriteFile();
    // sections, three down-flooding words, one point, four empty lines, two bare conditions
    const std::size_t expected = kDesignBytes + 4 + 12 + 44 + 16 + 4 + 2 * (32 + 518);
    // The sum is 40 + 4 + 12 + 44 + 16 + 4 = 120, and 2 * 550 = 1100 for the conditions, 1220
    // bytes in all. A condition in use takes its 550 bytes even with no items.
    EXPECT_EQ(FileBytes(Path()).size(), expected);
}

TEST_F(StabilityBlockTest, RefusedTankPartsChangeNothing) {
    Populate();
    WriteFile();
    const std::string whole = FileBytes(Path());
    EmptyEverything();
    // Two tanks, as many as the file holds, so the count alone could not show a replacement; the
    // name checked below does.
    const int a = AddBox("Kept A", 0.0, 2.0, -1.0, 1.0, 1.0, 2.0);
    AddBox("Kept B", 2.0, 4.0, -1.0, 1.0, 1.0, 2.0);
    DamageCases().ResetToIntact();
    // Intact and two more make three cases, against the two in the file.
    DamageCases().AddCase();
    DamageCases().AddCase();

    // the file cut inside the tank part, and the damage cases' flag count doubled
    std::string mismatch = whole;
    // The damage cases close the file: 14 bytes, then for each of two cases 256 and 9 for each of
    // two items, 14 + 2 * 274 = 562 bytes from the end.
    const std::size_t damageAt = whole.size() - (14 + 2 * (256 + 2 * 9));
    mismatch[damageAt + 9] = 4;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut in the tank part", whole.substr(0, damageAt - 600)},
        {"cut before the damage cases", whole.substr(0, damageAt - 1)},
        {"cut in the damage cases", whole.substr(0, whole.size() - 5)},
        {"damage cases of four items", mismatch},
    };
    // A refused read leaves the model as it was, so each round starts from the same state and only
    // the file is replaced.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Store(Path(), k.bytes);
        platform::QueueMessageAnswer(platform::kAnswerOk);
        EXPECT_EQ(ReadBlock(1), 0);
        // Zero pending means the queued answer was used, so the alert did appear.
        EXPECT_EQ(platform::PendingAnswerCount(), 0) << "the block's alert";
        ASSERT_EQ(TankCount(), 2);
        EXPECT_EQ(TankName(a), "Kept A");
        EXPECT_EQ(DamageCases().CaseCount(), 3);
        // The conditions and hull sections stand ahead of the tank part and are whole in these
        // files. That they stay empty shows they are held back until the tank part has been
        // accepted too.
        EXPECT_FALSE(LoadConditionAt(1).IsInUse());
        EXPECT_EQ(HullSectionCount(), 0);
    }
}

} // namespace
