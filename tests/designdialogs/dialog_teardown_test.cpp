// The dialogs the design views open hold their controls by value and release them when their
// runner returns: each is opened and closed as a person would, and a dialog whose construction
// fails part-way releases exactly the items built so far. The sanitized build's leak check
// runs over the whole program.
#include <gtest/gtest.h>

#include <stdexcept>

#include "design/design_grid.h"
#include "design/design_prefs.h"
#include "framework/control_item.h"
#include "framework/dialog.h"
#include "geometry/cp_ref_list.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "tests/design/design_fixtures.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/main_frame.h"
#include "tests/views/point_nets.h"
#include "views/bonding_dialog.h"
#include "views/control_point_info_dialog.h"
#include "views/marker_info_dialog.h"
#include "views/reference_point_dialog.h"

namespace {

class DialogTeardown : public testing::Test {
protected:
    void SetUp() override {
        main = testsupport::OpenMainFrame(600, 400);
        ResetPickedDesign();
    }
    void TearDown() override {
        ResetPickedDesign();
        platform::DestroyWindow(main);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
    }
    platform::Window* main = nullptr;
};

TEST_F(DialogTeardown, TheViewsDialogsOpenAndCloseCleanly) {
    const int surface = AddPointNet(1, 1, [](int i, int j) { return Point3D{1.0 * i, 1, 1.0 * j}; },
                                    2);
    TMarker marker;
    marker.station = 1;
    InsertMarker(marker, 0);
    SetDesignLoaded(1);
    for (int run = 0; run < 2; ++run) { // a second round reuses nothing of the first
        SCOPED_TRACE(run);
        QueueDialogAnswer(5049, [](platform::Window*) {}, platform::kIdCancel);
        EXPECT_EQ(RunBondingDialog(), 0);
        QueueDialogAnswer(5035, [](platform::Window*) {}, platform::kIdCancel);
        EXPECT_FALSE(RunMarkerInfoDialog(1));
        QueueDialogAnswer(5034, [](platform::Window*) {}, platform::kIdCancel);
        RunControlPointInfoDialog(TCPRef{static_cast<std::int16_t>(surface), 1, 1, 0, 0});
        QueueDialogAnswer(5204, [](platform::Window*) {}, platform::kIdCancel);
        EXPECT_EQ(DoReferencePointDialog(), 0);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
}

int gItemsReleased = 0;

struct TCountedItem : TCheckBoxItem {
    ~TCountedItem() override { ++gItemsReleased; }
};

struct TRefusingItem : TCheckBoxItem {
    TRefusingItem() { throw std::runtime_error("no room for the item"); }
};

// Two items built, the third refuses: the two are released once each, the dialog base last.
class TPartlyBuiltDialog : public TDialog {
public:
    TPartlyBuiltDialog() : TDialog(5049, nullptr) {}

private:
    TCountedItem okButton;
    TCountedItem cancelButton;
    TRefusingItem picture;
};

TEST_F(DialogTeardown, ADialogWhoseConstructionFailsReleasesTheItemsBuiltSoFar) {
    gItemsReleased = 0;
    EXPECT_THROW(TPartlyBuiltDialog{}, std::runtime_error);
    EXPECT_EQ(gItemsReleased, 2);
}

} // namespace
