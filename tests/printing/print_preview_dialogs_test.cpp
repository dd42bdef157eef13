// The print preview's dialogs driven as a person does: the Printing Titles dialog on a
// window's page titles and the Print Colours Selection dialog on its layout.
#include "printing/print_preview_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/print_context.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "platform/dialog.h"
#include "printing/print_context.h"
#include "tests/framework/framework_fixture.h"

namespace {

// The dialog numbers under which QueueDialogAnswer files an answer; each must match the dialog
// that the tested function opens.
constexpr int kTitles = 666;
constexpr int kColours = 3503;

// A window record whose footer is its own title.
class TTitledRecord final : public TWindowRecord {
public:
    // The record has no view; these tests need only its title and its print layout.
    TWindowObject* GetView() const override { return nullptr; }
    void GetTitle(std::string* out) const override { *out = "Hull table"; }
};

// The titles live in two places: the shared PrintTitleSettings and the layout of this record.
// Refresh carries the settings into the layout, and the dialog's OK writes to both, so the tests
// look at both sides.
class PreviewDialogs : public MainWindowFixture {
protected:
    // The shared settings are saved and then reset to defaults, so choices left by another test
    // cannot leak in. The page count is set before Refresh because the page title "Page 2 of 5" is
    // built from it.
    void SetUp() override {
        MainWindowFixture::SetUp();
        saved = PrintTitleSettings();
        PrintTitleSettings() = TPrintTitleSettings();
        SetPrintPageCount(&layout(), 5);
        Refresh();
    }
    void TearDown() override {
        PrintTitleSettings() = saved;
        MainWindowFixture::TearDown();
    }
    TPrintLayout& layout() { return record.PrintLayout(); }
    // The titles as page 2 of 5 prints them.
    void Refresh() {
        // This object is gone when Refresh returns, yet Field reads the results through a new one:
        // the fields are kept in the layout, not in TPrintTitles.
        TPrintTitles titles(&layout());
        titles.RefreshTitles();
        titles.BuildPageTitle(2);
    }
    PrintTitleField Field(int index) { return TPrintTitles(&layout()).GetField(index); }
    // Runs the titles dialog: act on the open dialog, then press the button.
    bool RunTitles(const std::function<void(platform::Window*)>& act, int button) {
        QueueDialogAnswer(kTitles, act, button);
        TPrintTitles titles(&layout());
        return RunTitlesDialog(&titles);
    }

    TTitledRecord record;
    TPrintTitleSettings saved;
};

TEST_F(PreviewDialogs, TitlesOpenOnTheWindowsFieldsWithEachControlEnabledByItsBox) {
    // Selections count from 1 while the list's current item counts from 0, so selection 2 opens
    // with item 1, "Page 2 of 5". The choice is made in the settings and reaches the layout
    // through Refresh.
    PrintTitleSettings().Field(kPageFieldIndex).Select(2);
    Refresh();
    ASSERT_FALSE(Field(kTitleFieldIndex).Shown()); // active, but no text yet
    std::vector<std::string> pages;
    const bool ok = RunTitles(
        [&](platform::Window* w) {
            struct Box {
                int check, control;
                bool checked;
            };
            // the title has no text and opens unchecked; the file has no file name
            const Box kBoxes[] = {{1688, 1678, false}, {1686, 1679, true}, {1687, 1680, true},
                                  {1684, 1681, true},  {1685, 1682, false}, {1689, 1683, true}};
            // Each row pairs a check box with the control it governs; the control must be enabled
            // exactly when its box is checked.
            for (const Box& b : kBoxes) {
                SCOPED_TRACE(b.check);
                EXPECT_EQ(platform::ProbeControl(w, b.check).check, b.checked ? 1 : 0);
                EXPECT_EQ(platform::ProbeControl(w, b.control).enabled, b.checked);
            }
            // The footer's text is what the record's GetTitle returned.
            EXPECT_EQ(platform::ProbeControl(w, 1683).text, "Hull table");
            const platform::ListControlView page = platform::ProbeListControl(w, 1681);
            pages = page.items;
            EXPECT_EQ(page.current, 1);
            EXPECT_EQ(platform::ProbeListControl(w, 1680).items,
                      (std::vector<std::string>{"Corvalind Version 1.02", "Corvalind"}));
            EXPECT_EQ(platform::ProbeListControl(w, 1679).items.size(), 4u);
            // a box switches its control at once
            ASSERT_TRUE(platform::ClickControl(w, 1686));
            EXPECT_FALSE(platform::ProbeControl(w, 1679).enabled);
            ASSERT_TRUE(platform::ClickControl(w, 1688));
            EXPECT_TRUE(platform::ProbeControl(w, 1678).enabled);
            // Real edits are made before Cancel, so that the checks after the dialog prove they
            // were discarded and not merely absent.
            ASSERT_TRUE(platform::TypeIntoControl(w, 1678, "Draft"));
        },
        platform::kIdCancel);
    EXPECT_FALSE(ok);
    EXPECT_EQ(pages, (std::vector<std::string>{"Page 2", "Page 2 of 5", "Page __"}));
    // Cancel changed nothing
    EXPECT_TRUE(Field(kDateFieldIndex).Active());
    EXPECT_EQ(Field(kTitleFieldIndex).CurrentText(), "");
    // The shared settings must be untouched as well, or a cancelled edit would come back at the
    // next Refresh.
    EXPECT_TRUE(PrintTitleSettings().Field(kDateFieldIndex).Active());
    EXPECT_EQ(PrintTitleSettings().Field(kTitleFieldIndex).Text(0), "");
}

TEST_F(PreviewDialogs, OkHandsTheChoicesToTheWindowAndTheSettings) {
    ASSERT_TRUE(RunTitles(
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, 1688));
            ASSERT_TRUE(platform::TypeIntoControl(w, 1678, "Wigley study"));
            ASSERT_TRUE(platform::ClickListItem(w, 1681, 1)); // "Page 2 of 5"
            // Item 2, counted from 0, is stored as selection 3. Date is switched off right
            // afterwards, and the selection must survive that.
            ASSERT_TRUE(platform::ClickListItem(w, 1679, 2));
            ASSERT_TRUE(platform::ClickControl(w, 1686)); // Date off
            ASSERT_TRUE(platform::ClickControl(w, 1689)); // Footer off
        },
        platform::kIdOk));
    EXPECT_EQ(Field(kTitleFieldIndex).CurrentText(), "Wigley study");
    EXPECT_TRUE(Field(kTitleFieldIndex).Shown());
    EXPECT_EQ(Field(kPageFieldIndex).CurrentText(), "Page 2 of 5");
    // Switching a field off clears only its active flag; the selection stays, so the choice is
    // there when the field is switched on again.
    EXPECT_FALSE(Field(kDateFieldIndex).Active());
    EXPECT_EQ(Field(kDateFieldIndex).Selection(), 3);
    EXPECT_FALSE(Field(kFooterFieldIndex).Active());
    const TPrintTitleSettings& settings = PrintTitleSettings();
    EXPECT_EQ(settings.Field(kTitleFieldIndex).CurrentText(), "Wigley study");
    // The settings keep the number of the chosen form, not only its text, so that another page can
    // be given its own number.
    EXPECT_EQ(settings.Field(kPageFieldIndex).Selection(), 2);
    EXPECT_FALSE(settings.Field(kDateFieldIndex).Active());

    // The next pages take them; ticking Date again shows the choice it had.
    Refresh();
    EXPECT_EQ(Field(kPageFieldIndex).CurrentText(), "Page 2 of 5");
    // Footer has a text but was switched off, and a refresh must not bring it back.
    EXPECT_FALSE(Field(kFooterFieldIndex).Shown());
    ASSERT_TRUE(RunTitles(
        [](platform::Window* w) {
            EXPECT_EQ(platform::ProbeControl(w, 1686).check, 0);
            // The unchecked Date still opens on item 2, which is the stored selection 3.
            EXPECT_EQ(platform::ProbeListControl(w, 1679).current, 2);
            EXPECT_EQ(platform::ProbeControl(w, 1678).text, "Wigley study");
            ASSERT_TRUE(platform::ClickControl(w, 1686));
            EXPECT_TRUE(platform::ProbeControl(w, 1679).enabled);
        },
        platform::kIdOk));
    EXPECT_TRUE(Field(kDateFieldIndex).Active());
    EXPECT_EQ(Field(kDateFieldIndex).Selection(), 3);
}

TEST_F(PreviewDialogs, ATypedPageTextIsPrintedAsTypedOnEveryPage) {
    struct Case {
        const char* typed;
        int selection;
    };
    // Typed text that equals a list entry counts as choosing it: "Page 2 of 5" becomes selection 2
    // and follows the page number. "Sheet A" matches no entry, so it gets selection 0 and is kept
    // word for word.
    const Case kCases[] = {{"Page 2 of 5", 2}, {"Sheet A", 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(RunTitles(
            [&](platform::Window* w) {
                ASSERT_TRUE(platform::TypeIntoControl(w, 1681, c.typed));
            },
            platform::kIdOk));
        EXPECT_EQ(Field(kPageFieldIndex).Selection(), c.selection);
        TPrintTitles titles(&layout());
        // Building page 4 tells the two cases apart: the matched form turns into "Page 4 of 5",
        // while the free text stays "Sheet A".
        titles.BuildPageTitle(4);
        EXPECT_EQ(titles.GetPageField().CurrentText(),
                  c.selection == 0 ? std::string(c.typed) : "Page 4 of 5");
        // Puts the titles back to page 2, since the build above left them at page 4.
        Refresh();
    }
}

TEST_F(PreviewDialogs, ColoursChoiceIsKeptInTheLayoutAndShownAgain) {
    // Checks which button the dialog opens with, clicks one and closes it. The lambda can capture
    // the parameters by reference because the dialog is over before run returns.
    const auto run = [&](int click, int button, int shownChecked) {
        QueueDialogAnswer(
            kColours,
            [&](platform::Window* w) {
                EXPECT_EQ(platform::ProbeControl(w, shownChecked).check, 1);
                // The sum less the checked button gives the other one: with 3505 checked, 3504 +
                // 3505 - 3505 is 3504.
                EXPECT_EQ(platform::ProbeControl(w, 3504 + 3505 - shownChecked).check, 0);
                ASSERT_TRUE(platform::ClickControl(w, click));
            },
            button);
        return RunColoursDialog(&layout());
    };
    EXPECT_TRUE(run(3505, platform::kIdOk, 3504));
    EXPECT_EQ(layout().printBlackAndWhite, 1);
    // Cancel after clicking 3504 must leave the layout at 1; the next run confirms it by opening
    // with 3505 still checked.
    EXPECT_FALSE(run(3504, platform::kIdCancel, 3505));
    EXPECT_EQ(layout().printBlackAndWhite, 1);
    EXPECT_TRUE(run(3504, platform::kIdOk, 3505));
    EXPECT_EQ(layout().printBlackAndWhite, 0);
}

TEST_F(PreviewDialogs, ThePreviewCommandsWorkOnTheSourcesLayout) {
    TPreviewSource source;
    EXPECT_FALSE(RunPageTitlesDialog(&source)); // no layout: nothing shown
    EXPECT_FALSE(RunPrintColoursDialog(&source));
    EXPECT_FALSE(RunPageTitlesDialog(nullptr));
    // From here the source points at the fixture's layout, so what the commands change can be read
    // back through Field and layout.
    source.titles = &layout();
    QueueDialogAnswer(
        kTitles, [](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, 1687)); },
        platform::kIdOk);
    EXPECT_TRUE(RunPageTitlesDialog(&source));
    EXPECT_FALSE(Field(kVersionFieldIndex).Active());
    QueueDialogAnswer(
        kColours, [](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, 3505)); },
        platform::kIdOk);
    // Leaves the layout set to black and white, which the check on the current view below relies
    // on.
    EXPECT_TRUE(RunPrintColoursDialog(&source));

    // The design drawing asks the current view's layout.
    WindowList().Clear();
    // With no window in the list there is no layout to ask, and the answer is false.
    EXPECT_FALSE(ViewPrintsBlackAndWhite());
    WindowList().Add(7, &record);
    WindowList().SetCurrent(7);
    EXPECT_TRUE(ViewPrintsBlackAndWhite());
    // The flag is changed directly in the layout, and the next call must see it: the answer is
    // read afresh each time.
    layout().printBlackAndWhite = 0;
    EXPECT_FALSE(ViewPrintsBlackAndWhite());
    // The list holds a pointer to the fixture's record, so it is emptied before that record is
    // destroyed.
    WindowList().Clear();
}

} // namespace
