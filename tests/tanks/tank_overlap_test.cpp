/*
 * Checks when two tank boxes count as overlapping and how an overlap is reported. The first test
 * calls the geometry alone on pairs of boxes. The others add items to the model and let
 * EnsureTankSections or CheckTankOverlap find the pair, which opens a dialog naming both items.
 * The answer to that dialog must be queued before the call, and its callback captures the text
 * shown.
 */
#include "tanks/tank_overlap.h"

#include <gtest/gtest.h>

#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "tests/support/dialog_answers.h"
#include "tests/tanks/tank_section_fixture.h"

namespace {

// Top and bottom are the same at both ends; only the breadth may change along the length. sameEnds
// is 1 when both sides run straight from aft to fore, which marks the prismatic cases.
TTank Box(double aftX, double foreX, double aftPort, double aftStarboard, double forePort,
          double foreStarboard, double top = 1.0, double bottom = 4.0) {
    TTank t;
    t.aftX = aftX;
    t.foreX = foreX;
    t.aftPortY = aftPort;
    t.aftStarboardY = aftStarboard;
    t.forePortY = forePort;
    t.foreStarboardY = foreStarboard;
    t.aftTopZ = t.foreTopZ = top;
    t.aftBottomZ = t.foreBottomZ = bottom;
    t.sameEnds = aftPort == forePort && aftStarboard == foreStarboard ? 1 : 0;
    return t;
}

struct TOverlapCase {
    const char* what;
    TTank p, q;
    int overlap;
};

TEST(TankBoxesOverlap, TableOfCases) {
    const TOverlapCase cases[] = {
        {"face contact along x", Box(0, 10, -2, 2, -2, 2), Box(10, 20, -2, 2, -2, 2), 0},
        {"a 0.0005 share in x", Box(0, 10, -2, 2, -2, 2), Box(9.9995, 20, -2, 2, -2, 2), 0},
        {"a 0.0005 share in y", Box(0, 10, -2, 2, -2, 2), Box(0, 10, 1.9995, 4, 1.9995, 4), 0},
        {"face contact in z", Box(0, 10, -2, 2, -2, 2, 1, 4), Box(0, 10, -2, 2, -2, 2, 4, 5), 0},
        {"prismatic side by side", Box(0, 10, -2, 0, -2, 0), Box(5, 15, 0, 2, 0, 2), 0},
        {"prismatic crossing", Box(0, 10, -2, 1, -2, 1), Box(5, 15, 0, 2, 0, 2), 1},
        {"an end inside the other", Box(0, 10, -2, 2, -1, 1), Box(5, 15, 0, 3, 0, 3), 1},
        // Neither end of either box lies in the other's section: the slanted box crosses the
        // long narrow one only about x 10.
        {"crossing in the middle only", Box(0, 20, -5, -1, 1, 5), Box(-5, 25, -0.5, 0.5, -0.5, 0.5),
         1},
        {"slanted, passing beside", Box(0, 20, -5, -1, 1, 5), Box(-5, 25, 6, 7, 6, 7), 0},
        {"ends in either order", Box(10, 0, -2, 1, -2, 1), Box(15, 5, 0, 2, 0, 2), 1},
    };
    // Each pair is tried both ways round, since the answer must not depend on which box comes
    // first.
    for (const TOverlapCase& c : cases) {
        EXPECT_EQ(TankBoxesOverlap(c.p, c.q), c.overlap) << c.what;
        EXPECT_EQ(TankBoxesOverlap(c.q, c.p), c.overlap) << c.what << ", swapped";
    }
    // Ranges must share more than a small tolerance: 0.0005 is treated as contact, while 1.0 -
    // 0.9985 = 0.0015 counts as overlap. The second call also gives its bounds in descending
    // order.
    EXPECT_EQ(RangesOverlap(0.0, 1.0, 0.9995, 2.0), 0);
    EXPECT_EQ(RangesOverlap(1.0, 0.0, 2.0, 0.9985), 1);
}

class TankOverlapCheck : public TankSectionsTest {
protected:
    // An answer still queued means that an expected dialog never opened. The queue is cleared so
    // that the leftover cannot answer a dialog in the next test.
    void TearDown() override {
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
        TankSectionsTest::TearDown();
    }
};

// Tanks 2 and 5 share x 5 to 10, y 0 to 2 and z 2 to 3. The other three lie clear of them along x,
// so they must build in spite of the clash.
TEST_F(TankOverlapCheck, TheFirstOfTwoOverlappingItemsReportsThePairOnce) {
    AddBox("Tank 1", -18.0, -12.0, -2.0, 2.0, 1.0, 4.0);
    AddBox("Tank 2", 0.0, 10.0, -2.0, 2.0, 1.0, 4.0);
    AddBox("Tank 3", -10.0, -5.0, -2.0, 2.0, 1.0, 4.0);
    AddBox("Tank 4", 12.0, 18.0, -2.0, 2.0, 1.0, 4.0);
    AddBox("Tank 5", 5.0, 11.0, 0.0, 3.0, 2.0, 3.0);
    std::string shown;
    QueueDialogAnswer(
        5118,
        [&shown](platform::Window* w) { shown = platform::DialogItem(w, 5120)->Text(); },
        platform::kIdOk);
    EXPECT_EQ(EnsureTankSections(2), 0);
    EXPECT_EQ(shown, "Tank 2 and Tank 5 intersect one another. Please modify them so that no "
                     "overlap exists.");
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(EnsureTankSections(5), 0); // its partner has no sections: nothing shown
    EXPECT_EQ(TankAt(2).sectionsBuilt, 0);
    EXPECT_EQ(TankAt(5).sectionsBuilt, 0);
    EXPECT_EQ(EnsureTankSections(1), 1); // the others are built
    EXPECT_EQ(EnsureTankSections(4), 1);

    // Items with boundary surfaces take no part.
    TTank bounded;
    // The boxes still cross, but a boundary surface on item 5 alone is enough to silence the check
    // from either side. No answer is queued here, so no dialog is expected.
    GetTankCopy(&bounded, 5);
    bounded.boundarySurfaces[0] = GetSurface(3)->id;
    SetTankSpecification(5, bounded);
    EXPECT_EQ(CheckTankOverlap(2), 0);
    EXPECT_EQ(CheckTankOverlap(5), 0);
}

TEST_F(TankOverlapCheck, AnItemAddedOverABuiltOneReportsThePair) {
    AddBox("Hold", 0.0, 10.0, -2.0, 2.0, 1.0, 4.0);
    // The first item has to be built before the second is added, so that the check meets a partner
    // which already has sections. The message names the checked item first, not the one earlier in
    // the list.
    ASSERT_EQ(EnsureTankSections(1), 1);
    AddBox("Deep tank", 5.0, 15.0, -1.0, 1.0, 2.0, 3.0);
    std::string shown;
    QueueDialogAnswer(
        5118, [&shown](platform::Window* w) { shown = platform::DialogItem(w, 5120)->Text(); },
        platform::kIdOk);
    EXPECT_EQ(CheckTankOverlap(2), 1);
    EXPECT_EQ(platform::PendingAnswerCount(), 0) << "the later item reports its built partner";
    EXPECT_EQ(shown, "Deep tank and Hold intersect one another. Please modify them so that no "
                     "overlap exists.");
}

} // namespace
