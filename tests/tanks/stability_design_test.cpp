// A design opened, saved and closed for stability work on the box barge with its calibrated
// tank: the header flags, the block read back through the opening, a failed block write, the
// section options' Cancel, and tank data files through the file dialogs.
#include "tanks/stability_design.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design_opening.h"
#include "design/design_writer.h"
#include "foundation/file.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/message_box.h"
#include "sections/hull_section_set.h"
#include "tanks/load_conditions.h"
#include "tanks/tank_services.h"
#include "tests/foundation/file_probe.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/scoped_services.h"
#include "tests/tanks/file_bytes.h"
#include "tests/tanks/stability_data_fixture.h"

namespace {

// The section options answered as a person would; the stability code's flags recorded.
struct TOptionsAnswer : ScopedServices<TTankServices, SetTankServices> {
    // What the options dialog returns; false stands for Cancel.
    bool ok = true;
    int readSections = 1;
    // One entry for each time the options were asked for, holding the block flag they were given.
    // Empty means they never came up.
    std::vector<int> offered;
    // Stays -1 until the opening reports a state, then 0 or 1, so "not told" differs from "told
    // closed".
    int designOpen = -1;
    int loaded = 0;
    bool RunSectionCalculationOptions(int blockPresent, int* useStoredData) override {
        offered.push_back(blockPresent);
        *useStoredData = readSections;
        return ok;
    }
    void SetStabilityDesignOpen(bool open) override { designOpen = open ? 1 : 0; }
    void MarkStabilityDataLoaded() override { ++loaded; }
};

// SetUp points the design file object at barge.hul, which is where SaveStabilityDesign writes and
// what Bytes reads back. Tests that reopen the design put a TOptionsAnswer in place first, to
// answer the section options.
class StabilityDesignTest : public StabilityDataTest {
protected:
    void SetUp() override {
        StabilityDataTest::SetUp();
        DesignFileObject().SetFullPath(Path());
    }
    void TearDown() override {
        // Lifts the limit even when a failed ASSERT ended the test early; otherwise later tests
        // would meet a full disk.
        SetFileWriteLimitForTest(-1);
        StabilityDataTest::TearDown();
    }

    static std::string Path() { return ::testing::TempDir() + "barge.hul"; }
    static std::string Bytes() { return FileBytes(Path()); }
};

TEST_F(StabilityDesignTest, SavedBlockComesBackThroughTheOpening) {
    AddTanksAndConditions();
    ASSERT_EQ(SaveStabilityDesign(false), 1);
    const std::string saved = Bytes();
    // Guards the two header bytes read next, at 22 and 23.
    ASSERT_GT(saved.size(), 24u);
    // Byte 22 tells that a stability block follows the design, byte 23 that the block has a tank
    // part.
    EXPECT_EQ(saved[22], 1);
    EXPECT_EQ(saved[23], 1);
    // Taken after the save, because writing the block builds the compartment's sections.
    const std::vector<TItemImage> items = {ImageOf(1), ImageOf(2)};
    const int surfaces = SurfaceCount();
    const int sections = HullSectionCount();

    CloseStabilityDesign();
    EXPECT_EQ(SurfaceCount(), 0);
    EXPECT_EQ(TankCount(), 0);
    EXPECT_EQ(HullSectionCount(), 0);
    // The one case left is Intact.
    EXPECT_EQ(DamageCases().CaseCount(), 1);
    EXPECT_FALSE(LoadConditionAt(1).IsInUse());
    EXPECT_EQ(LoadConditionAt(1).ItemCount(), 0);

    TOptionsAnswer answer;
    TFile chosen(Path());
    ASSERT_EQ(OpenStabilityDesign(0, &chosen, 1), 1);
    // Asked exactly once, and told that the file has a block.
    EXPECT_EQ(answer.offered, std::vector<int>{1});
    EXPECT_EQ(answer.designOpen, 1);
    EXPECT_EQ(answer.loaded, 1);
    EXPECT_EQ(SurfaceCount(), surfaces);
    EXPECT_EQ(HullSectionCount(), sections);
    ASSERT_EQ(TankCount(), 2);
    ExpectSameItem(ImageOf(1), items[0]);
    ExpectSameItem(ImageOf(2), items[1]);
    EXPECT_EQ(TankModel().centroidsUpdated, 1);
    LoadCondition& c = LoadConditionAt(1);
    EXPECT_TRUE(c.IsInUse());
    ASSERT_EQ(c.ItemCount(), 2);
    EXPECT_EQ(c.Row(1).name, "Crew");
    EXPECT_EQ(c.Row(2).tankId, TankId(1));
    // Reading must not leave the condition marked as changed.
    EXPECT_EQ(c.IsSaved(), 1);
    EXPECT_EQ(CurrentLoadConditionIndex(), 1);
    EXPECT_EQ(DamageCases().CaseCount(), 2);
    EXPECT_EQ(DamageCases().CurrentCaseIndex(), 2);
    EXPECT_EQ(TankDamageState(2, 2), 1);
}

TEST_F(StabilityDesignTest, WithoutTanksTheTanksFlagIsZero) {
    ASSERT_EQ(SaveStabilityDesign(false), 1);
    const std::string saved = Bytes();
    // The block is still written without tanks, so only the second flag drops.
    EXPECT_EQ(saved[22], 1);
    EXPECT_EQ(saved[23], 0);

    TOptionsAnswer answer;
    CloseStabilityDesign();
    TFile chosen(Path());
    ASSERT_EQ(OpenStabilityDesign(0, &chosen, 1), 1);
    EXPECT_EQ(TankCount(), 0);
    EXPECT_GT(SurfaceCount(), 0);
}

TEST_F(StabilityDesignTest, AFailedBlockWriteKeepsTheOldFileByteForByte) {
    AddTanksAndConditions();
    ASSERT_EQ(SaveStabilityDesign(false), 1);
    const std::string before = Bytes();
    // Makes the model differ from the file, so the bytes can match afterwards only if the old file
    // was really kept.
    DeleteTank(2);
    // The length of the design alone, without its block, so that the limit falls inside the block
    // and not in the design.
    const std::size_t design = DesignFileBytes(SurfaceCount(), 0).size();
    // the design and the first 100 bytes of its block reach the disk, then it is full
    SetFileWriteLimitForTest(static_cast<long long>(design + 100));
    platform::QueueMessageAnswer(platform::kAnswerOk); // the disk-full alert
    EXPECT_EQ(SaveStabilityDesign(false), 0);
    SetFileWriteLimitForTest(-1);
    EXPECT_EQ(Bytes(), before);

    TOptionsAnswer answer;
    CloseStabilityDesign();
    TFile chosen(Path());
    ASSERT_EQ(OpenStabilityDesign(0, &chosen, 1), 1);
    EXPECT_EQ(answer.offered, std::vector<int>{1});
    // Two tanks come from the old file; the model had one when the save failed.
    EXPECT_EQ(TankCount(), 2);
}

TEST_F(StabilityDesignTest, CancelInTheSectionOptionsClosesTheDesignAgain) {
    ASSERT_EQ(SaveStabilityDesign(false), 1);
    CloseStabilityDesign();
    TOptionsAnswer answer;
    answer.ok = false;
    TFile chosen(Path());
    // Cancel still returns 1, unlike a refused block, which returns 0. That the design was closed
    // shows only in the surface count and in the data never being marked as loaded.
    EXPECT_EQ(OpenStabilityDesign(0, &chosen, 1), 1);
    EXPECT_EQ(SurfaceCount(), 0);
    EXPECT_EQ(answer.loaded, 0);
}

TEST_F(StabilityDesignTest, TheOpenDialogPicksTheDesign) {
    ASSERT_EQ(SaveStabilityDesign(false), 1);
    CloseStabilityDesign();
    TOptionsAnswer answer;
    // An empty path answers the file dialog with Cancel. With no file passed in, the opening has
    // to ask for one, and it stops there before the section options.
    QueueFileAnswer("open", "");
    EXPECT_EQ(OpenStabilityDesign(1, nullptr, 0), 0);
    EXPECT_TRUE(answer.offered.empty()) << "Cancel reads nothing";
    EXPECT_EQ(SurfaceCount(), 0);
    QueueFileAnswer("open", Path());
    ASSERT_EQ(OpenStabilityDesign(1, nullptr, 0), 1);
    EXPECT_EQ(answer.offered, std::vector<int>{1});
    EXPECT_GT(SurfaceCount(), 0);
}

TEST_F(StabilityDesignTest, ARefusedBlockClosesEverything) {
    AddTanksAndConditions();
    ASSERT_EQ(SaveStabilityDesign(false), 1);
    std::string cut = Bytes();
    // The last 10 bytes belong to the damage cases at the end of the block. The design in front is
    // whole, yet it must not stay open without its stability data.
    cut.resize(cut.size() - 10);
    Store(Path(), cut);
    CloseStabilityDesign();
    TOptionsAnswer answer;
    platform::QueueMessageAnswer(platform::kAnswerOk); // the block's file error
    TFile chosen(Path());
    EXPECT_EQ(OpenStabilityDesign(0, &chosen, 1), 0);
    EXPECT_EQ(SurfaceCount(), 0);
    EXPECT_EQ(TankCount(), 0);
    EXPECT_EQ(answer.loaded, 0);
}

TEST_F(StabilityDesignTest, TankDataFilesThroughTheDialogs) {
    AddTanksAndConditions();
    const TItemImage box = ImageOf(1);
    TFile file;
    // Cancel first: the save returns 0, and the same file object then serves for the real save.
    QueueFileAnswer("save", "");
    EXPECT_EQ(SaveTankDataFile(file, 1, "Tanks"), 0);
    const std::string path = ::testing::TempDir() + "barge.bqt";
    QueueFileAnswer("save", path);
    ASSERT_EQ(SaveTankDataFile(file, 1, "Tanks"), 1);

    // From the last to the first, so that the number still to be deleted stays valid.
    DeleteTank(2);
    DeleteTank(1);
    ASSERT_EQ(TankCount(), 0);
    // Empties the condition, so the tank item found at the end can only have come from opening the
    // tank file.
    LoadConditionAt(1).SetLoadedItems({});
    TFile other;
    QueueFileAnswer("open", "");
    EXPECT_EQ(OpenTankDataFile(other, 1), 0);
    QueueFileAnswer("open", path);
    ASSERT_EQ(OpenTankDataFile(other, 1), 1);
    ASSERT_EQ(TankCount(), 2);
    EXPECT_EQ(TankName(1), "Box tank");
    // The tank keeps its id through the file, which is what the condition's items refer to.
    EXPECT_EQ(TankId(1), box.id);
    EXPECT_EQ(ImageOf(1).box, box.box);
    int row = 0;
    EXPECT_TRUE(LoadConditionAt(1).FindTankItem(TankId(1), &row));
}

} // namespace
