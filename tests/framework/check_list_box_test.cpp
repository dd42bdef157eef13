// The check-mark list box on a bound TextList: clicks, drags, locked items and its drawing.
#include <gtest/gtest.h>

#include <vector>

#include "framework/check_list_box.h"
#include "framework_fixture.h"
#include "platform/list_control.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"

namespace {

// Hull, Deck (value 7), Keel (locked, checked), Mast (checked), Rudder.
void FillHullParts(TextList* list) {
    // The two arrays run from 0 while TextList items run from 1, so item i takes element i - 1.
    // Item 1 is Hull with 0 and item 5 is Rudder with 0.
    const char* names[] = {"Hull", "Deck", "Keel", "Mast", "Rudder"};
    const int values[] = {0, 7, 1, 1, 0};
    list->SetCount(5);
    for (int i = 1; i <= 5; ++i) {
        list->Item(i).text = names[i - 1];
        list->Item(i).value = values[i - 1];
        list->Item(i).flag = i == 3 ? 1 : 0;
    }
}

// Binds control 401 of template 2404 to the caller's list. The box is built on a pointer to that
// list, so the tests declare the list before the dialog and it is destroyed after it.
class TCheckListDialog : public TDialog {
public:
    explicit TCheckListDialog(TextList* list) : TDialog(2404, nullptr), checks(list) {}
    // The base initialisation comes first, and the rows are filled from the list after it, once
    // the dialog is set up.
    bool OnInitDialog() override {
        TDialog::OnInitDialog();
        checks.FillFromList();
        return true;
    }
    void DoDataExchange(TDataExchange* dx) override { ExchangeControl(dx, 401, &checks); }
    TCheckListBox checks;
};

using CheckListBoxTest = MainWindowFixture;

// Copies the item values into a plain vector so a whole list can be compared in one EXPECT_EQ.
std::vector<int> Values(const TextList& list) {
    std::vector<int> values;
    for (int i = 1; i <= list.Count(); ++i) {
        values.push_back(list.Item(i).value);
    }
    return values;
}

TEST_F(CheckListBoxTest, ClicksAndDrags) {
    struct Case {
        const char* name;
        std::vector<int> clicks; // items clicked first, in order
        std::vector<int> drag;   // then a drag over these items; empty: none
        std::vector<int> values;
    };
    // Clicks and drags count rows from 0. In the last case the click turns Deck from 7 to 0, the
    // drag then presses on locked Keel, which changes nothing, and Mast and Rudder take the last
    // state, 0. In the fourth case the press turns Hull from 0 to 1, so Deck goes from 7 to 1 and
    // Rudder from 0 to 1.
    const Case kCases[] = {
        {"a click toggles; a value of 7 counts as checked", {0, 1}, {}, {1, 0, 1, 1, 0}},
        {"a locked item is never toggled", {2}, {}, {0, 7, 1, 1, 0}},
        {"a drag before any toggling click applies nothing", {}, {2, 3, 4}, {0, 7, 1, 1, 0}},
        {"a drag gives the others the state the press gave", {}, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}},
        {"dragging back over a toggled item leaves it", {}, {0, 1, 0}, {1, 1, 1, 1, 0}},
        {"from a locked item a drag goes on with the last toggled state",
         {1},
         {2, 3, 4},
         {0, 0, 1, 0, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TextList parts;
        FillHullParts(&parts);
        TCheckListDialog dialog(&parts);
        // The answer has to be queued before DoModal, because the callback works on the dialog
        // while it is open and kIdOk then ends it.
        QueueDialogAnswer(
            2404,
            [&](platform::Window* w) {
                const platform::ListControlView view = platform::ProbeListControl(w, 401);
                EXPECT_EQ(view.items.size(), 5u);
                for (int item : c.clicks) {
                    platform::ClickListItem(w, 401, item);
                }
                // An empty drag means the case ends with its clicks.
                if (!c.drag.empty()) {
                    platform::DragAcrossListItems(w, 401, c.drag);
                }
            },
            platform::kIdOk);
        dialog.DoModal();
        // Read after the dialog has closed, so the result must have reached the bound list and not
        // just the control.
        EXPECT_EQ(Values(parts), c.values);
    }
}

TEST_F(CheckListBoxTest, TicksPadlocksAndItemHeight) {
    TextList parts;
    FillHullParts(&parts);
    TCheckListDialog dialog(&parts);
    QueueDialogAnswer(
        2404,
        [&](platform::Window* w) {
            platform::Window* list = platform::DialogItem(w, 401);
            const platform::WindowRect first = platform::ItemRect(list, 0);
            // ASSERT leaves just this lambda when it fails; the check after DoModal still runs.
            ASSERT_EQ(first.Height(), 17);
            // Lets the dialog paint before its pixels are grabbed.
            platform::ProcessPendingEvents();
            platform::PixelImage shown;
            ASSERT_TRUE(platform::GrabShownPixels(list->Surface(), &shown));
            const auto row = [&](int index) {
                const platform::WindowRect r = platform::ItemRect(list, index);
                return platform::Rect{r.left, r.top, r.right, r.bottom};
            };
            const std::uint32_t tick = testsupport::Rgb(0, 0, 200);
            const std::uint32_t padlock = testsupport::Rgb(200, 200, 200);
            EXPECT_EQ(testsupport::CountColour(shown, row(0), tick), 0);  // unchecked
            EXPECT_GT(testsupport::CountColour(shown, row(1), tick), 10); // value 7
            EXPECT_EQ(testsupport::CountColour(shown, row(2), tick), 0);  // locked: no tick
            EXPECT_GT(testsupport::CountColour(shown, row(2), padlock), 20);
            EXPECT_GT(testsupport::CountColour(shown, row(3), tick), 10);
            EXPECT_EQ(testsupport::CountColour(shown, row(3), padlock), 0);
            // Texts from 22 pixels in: grey for the locked item, the window text otherwise.
            const auto text = [&](int index) {
                // Starting 22 pixels in keeps the tick and padlock out of the count, and the
                // 2-pixel inset on the other sides keeps the row's edges out.
                const platform::Rect r = row(index);
                return platform::Rect{r.left + 22, r.top + 2, r.right - 2, r.bottom - 2};
            };
            const std::uint32_t grey = testsupport::Rgb(160, 160, 160);
            const std::uint32_t black = testsupport::Rgb(0, 0, 0);
            EXPECT_GT(testsupport::CountColour(shown, text(2), grey), 10);
            EXPECT_EQ(testsupport::CountColour(shown, text(2), black), 0);
            EXPECT_GT(testsupport::CountColour(shown, text(0), black), 10);
            EXPECT_EQ(testsupport::CountColour(shown, text(0), grey), 0);

            // A click redraws the item without its tick.
            platform::ClickListItem(w, 401, 1);
            // The redraw has to be processed and the pixels grabbed again, since the earlier image
            // still shows the tick.
            platform::ProcessPendingEvents();
            ASSERT_TRUE(platform::GrabShownPixels(list->Surface(), &shown));
            EXPECT_EQ(testsupport::CountColour(shown, row(1), tick), 0);
        },
        platform::kIdOk);
    dialog.DoModal();
    // Row 1 is Item(2): its 7 counted as checked, so one click made it 0.
    EXPECT_EQ(parts.Item(2).value, 0);
}

} // namespace
