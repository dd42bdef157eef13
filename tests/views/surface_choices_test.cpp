// The surface choice lists on a chain of bonded surfaces A-B-C beside an unbonded D: the
// unavailable items after filling, choices spreading over the chain, locked surfaces never
// chosen, the re-sync after a switch changed, the empty design and a list that cannot grow.
#include "views/surface_choices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text_list.h"
#include "geometry/bond_groups.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "tests/views/point_nets.h"

namespace {

std::vector<int> Values(const TextList& list) {
    std::vector<int> values;
    for (int i = 1; i <= list.Count(); ++i) {
        values.push_back(list.Item(i).value);
    }
    return values;
}
std::vector<int> Flags(const TextList& list) {
    std::vector<int> flags;
    for (int i = 1; i <= list.Count(); ++i) {
        flags.push_back(list.Item(i).flag);
    }
    return flags;
}
void CopyChoices(const TextList& from, TextList& to) {
    to.SetCount(from.Count());
    for (int i = 1; i <= from.Count(); ++i) {
        to.Item(i).value = from.Item(i).value;
    }
}

class SurfaceChoices : public testing::Test {
protected:
    void SetUp() override {
        ResetPickedDesign();
        const char* names[] = {"A", "B", "C", "D"};
        for (int k = 0; k < 4; ++k) {
            const double x0 = 3.0 * k;
            AddPointNet(
                2, 3, [x0](int i, int j) { return Point3D{x0 + j, double(i), 0.0}; }, 4);
            GetSurface(k + 1)->name = names[k];
        }
        // A-B and B-C across the columns: a chain.
        BondSurfaceEdges(a, b, edge_code::top, edge_code::bottom, 0);
        BondSurfaceEdges(b, c, edge_code::top, edge_code::bottom, 0);
    }
    void TearDown() override {
        TextList::FailItemAllocationAfter(-1);
        ResetPickedDesign();
    }
    // The user changes item i to value, then the list is applied and kept as the previous.
    void Choose(int i, int value, bool respectBonding, bool markLocked) {
        list.Item(i).value = value;
        ApplySurfaceListChoices(list, previous, respectBonding, markLocked);
        CopyChoices(list, previous);
    }
    void Fill(bool respectBonding, bool markLocked) {
        FillSurfaceListChoices(list, respectBonding, markLocked);
        CopyChoices(list, previous);
    }

    const int a = 1, b = 2, c = 3;
    TextList list;
    TextList previous;
};

TEST_F(SurfaceChoices, FillingMarksLockedSurfacesAndWithBondingTheirGroups) {
    GetSurface(c)->lockState = 1;
    Fill(true, true);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Item(1).text, "A");
    EXPECT_EQ(list.Item(4).text, "D");
    EXPECT_EQ(Flags(list), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(Values(list), (std::vector<int>{0, 0, 0, 0}));
    Fill(false, true);
    EXPECT_EQ(Flags(list), (std::vector<int>{0, 0, 1, 0}));
    Fill(true, false);
    EXPECT_EQ(Flags(list), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(SurfaceChoices, AChoiceSpreadsOverTheBondedChainOnly) {
    GetSurface(c)->lockState = 1;
    Fill(true, false);
    Choose(b, 1, true, false);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 1, 1, 0}));
    Choose(4, 1, true, false);
    Choose(a, 0, true, false);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 0, 0, 1}));
    // Without respect for bonding a choice stays on its own item.
    Choose(b, 1, false, false);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(SurfaceChoices, ALockedSurfaceNeverEndsChosen) {
    // C, a later item, spreads its choice to A, which the pass has already passed.
    GetSurface(a)->lockState = 1;
    Fill(true, false);
    Choose(c, 1, true, true);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 1, 0}));
    Choose(a, 1, false, true);
    EXPECT_EQ(list.Item(a).value, 0);
}

TEST_F(SurfaceChoices, SyncingAfterASwitchSpreadsChoicesAndSetsTheFlagsAfresh) {
    GetSurface(c)->lockState = 1;
    Fill(true, true);
    list.Item(b).value = 1;
    SyncBondedChoices(list, true, false);
    EXPECT_EQ(Flags(list), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Values(list), (std::vector<int>{1, 1, 1, 0}));
    SyncBondedChoices(list, false, true);
    EXPECT_EQ(Flags(list), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(Values(list), (std::vector<int>{1, 1, 0, 0}));
    // B, still chosen when the pass reaches it, chooses A again after A was made unavailable:
    // every unavailable item still ends unchosen.
    SyncBondedChoices(list, true, true);
    EXPECT_EQ(Flags(list), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(Values(list), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(SurfaceChoices, AnEmptyDesignEmptiesTheList) {
    Fill(true, true);
    ASSERT_EQ(list.Count(), 4);
    ResetPickedDesign();
    FillSurfaceListChoices(list, true, true);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Error(), 0);
}

TEST_F(SurfaceChoices, AListThatCannotGrowKeepsItsItemsAndTheirMarks) {
    GetSurface(b)->lockState = 1;
    list.SetCount(2);
    TextList::FailItemAllocationAfter(0);
    FillSurfaceListChoices(list, false, true);
    EXPECT_EQ(list.Error(), 8);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(2).text, "B");
    EXPECT_EQ(Flags(list), (std::vector<int>{0, 1}));
}

} // namespace
