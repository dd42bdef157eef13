// The column selection dialogs answered as a person does, over the four result tables'
// grids in their slots (kinds 34, 27, 15 and 9); metres and tonnes. What a table shows after
// OK is read from its grid: column counts, titles and heading cells.
#include "stability/column_dialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "sections/section_modules.h"
#include "sections/stage_records.h"
#include "stability/analysis_state.h"
#include "stability/result_columns.h"
#include "stability/stability_modules.h"
#include "tanks/stability_settings.h"
#include "tanks/stability_tables.h"
#include "tanks/stage_tables.h"
#include "tanks/tank_services.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/scoped_services.h"
#include "tests/tanks/stability_units_scope.h"

namespace {

// Column Selection's template id, which is also the base its column boxes are counted from: Heel,
// column 3, is box 5111 and LCB, column 16, is 5124. Ids repeat between the two dialogs (5124 is
// LCB here but "Horizontal" in the other), so an id means something only together with its dialog.
constexpr int kColumnSelection = 5108;
constexpr int kStabilityColumns = 5107;
constexpr int kSpecified = result_window::specifiedCondition;
constexpr int kEquilibrium = result_window::equilibrium;
constexpr int kHydrostatics = result_window::hydrostatics;
constexpr int kStability = result_window::stability;
// The order matters: the position in this array also indexes the fixture's grids and data sources
// and the rows of TColumnSettings.
constexpr int kKinds[] = {kSpecified, kEquilibrium, kHydrostatics, kStability};

// Column Selection: the box of column c is 5108 + c; Select Stability Columns: 5107 + c.
constexpr int kSelectionHeel = 5111, kSelectionLcb = 5124;
// The 28 columns end at box 5108 + 27 = 5135, so the layout buttons follow directly at 5136.
constexpr int kSelectionHorizontal = 5136, kSelectionVertical = 5137;
constexpr int kStabilityLcb = 5119, kStabilityGz = 5121;
constexpr int kStabilityHorizontal = 5124, kStabilityVertical = 5125;
// Both dialogs use these two ids for the reference, so the tests click them in either one.
constexpr int kFromAmidships = 5138, kFromZeroPoint = 5139;
constexpr int kMatch = 5143;

// The program's answer: the hydrostatics table is the stability library's.
struct TResultTables : ScopedServices<TTankServices, SetTankServices> {
    // The leading :: picks the free function; without it the method would call itself without end.
    void RebuildResultTable() override { ::RebuildResultTable(); }
};

// Every result table's columns and layout.
struct TColumnSettings {
    // The first index is the position in kKinds, not the window kind: kind 27's columns are in
    // shown[1].
    std::array<std::array<std::int32_t, 28>, 4> shown{};
    std::array<std::int32_t, 4> vertical{};
    // Compares all 4 * 28 flags and the 4 layouts, so a change to a table the dialog was not
    // opened for shows as well.
    bool operator==(const TColumnSettings&) const = default;
};

// Copies the current settings by value, so that a test can take them before a dialog runs and
// compare them afterwards.
TColumnSettings Settings() {
    TColumnSettings s;
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 28; ++k) {
            s.shown[i][k] = ResultColumnShown(kKinds[i], k);
        }
        s.vertical[i] = VerticalLayout(kKinds[i]);
    }
    return s;
}

bool Checked(platform::Window* w, int id) {
    return platform::CheckStateOf(platform::DialogItem(w, id)) == platform::kChecked;
}

// The settings, grid slots and stage records live outside the fixture and outlast a test, so they
// are cleared both before and after each one.
class ColumnDialogs : public testing::Test {
protected:
    void SetUp() override {
        ResetSectionModules();
        ResetStabilityModules();
        for (int kind : kKinds) {
            VerticalLayout(kind) = 0;
            for (int k = 0; k < 28; ++k) {
                ResultColumnShown(kind, k) = 0;
            }
        }
        // Starts from amidships, so that a click on the zero point followed by OK is seen as a
        // change from 1 to 0.
        StabilitySettingsRecord().showToAmidships = 1;
        platform::WindowCreation creation;
        creation.style = platform::kWsVisible;
        creation.rect = {0, 0, 1200, 400};
        parent = platform::CreateWindowOfClass(creation);
        platform::SetMainWindow(parent);
        // Must stay in the order of kKinds: source i feeds grid i, which goes into the slot of
        // kKinds[i].
        TGridDataSource* sources[] = {&specified, &equilibrium, &hydrostatics, &stability};
        for (int i = 0; i < 4; ++i) {
            grids[i] = NewBrowserWnd(parent, static_cast<std::int16_t>(i + 1), {0, 0, 1200, 300},
                                     0, sources[i], 0);
            // The dialog functions take no arguments; the grids are made known through these
            // slots.
            StabilityGridSlot(kKinds[i]) = grids[i];
        }
        // These are the analysis kinds 1 to 4, a different numbering from the window kinds in
        // kKinds. The two stages are what gives a table laid out down its 1 + 2 = 3 columns.
        for (int kind = 1; kind <= 4; ++kind) { // two stages of each table's analysis
            AnalysisSettingsOf(kind).stageCount = 2;
            StageArrayOf(kind).SetCount(2);
        }
    }
    void TearDown() override {
        for (int i = 0; i < 4; ++i) {
            // The slot is emptied before its grid is deleted, so that it does not keep a pointer
            // to a deleted window.
            StabilityGridSlot(kKinds[i]) = nullptr;
            DeleteBrowserWnd(&grids[i]);
        }
        // The main window is unset before the window it points to is destroyed; the grids, its
        // children, are already gone by then.
        platform::SetMainWindow(nullptr);
        platform::DestroyWindow(parent);
        // An answer still queued means that an expected dialog never opened. The count is checked
        // before the queue is cleared, and clearing keeps a leftover from answering a dialog of
        // the next test.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
        for (int kind : kKinds) {
            VerticalLayout(kind) = 0;
            for (int k = 0; k < 28; ++k) {
                ResultColumnShown(kind, k) = 0;
            }
        }
        ResetStabilityModules();
        ResetSectionModules();
    }
    // Gives null for a kind outside kKinds. Title uses the result unchecked, so it must be called
    // with one of the four.
    TBrowserWnd* Grid(int kind) const {
        for (int i = 0; i < 4; ++i) {
            if (kKinds[i] == kind) {
                return grids[i];
            }
        }
        return nullptr;
    }
    // Columns are numbered from 1: across, the two fixed columns come first and the first chosen
    // one is column 3.
    std::string Title(int kind, int column) const {
        return Grid(kind)->Data().Column(column)->title;
    }
    // The counts come in the order of kKinds.
    std::vector<int> ColumnCounts() const {
        std::vector<int> counts;
        for (TBrowserWnd* grid : grids) {
            counts.push_back(BrowserColumnCount(grid));
        }
        return counts;
    }

    TStabilityUnitsScope units;
    TResultTables tables;
    // The grids hold pointers to these sources. As members they outlive the grids, which TearDown
    // deletes.
    SpecifiedConditionTableSource specified;
    EquilibriumTableSource equilibrium;
    HydrostaticsTableSource hydrostatics;
    StabilityTableSource stability;
    platform::Window* parent = nullptr;
    TBrowserWnd* grids[4] = {};
};

// Kind 9 has no columns of its own in Column Selection: nothing ticked, "Horizontal", and OK
// stores only the LCB and LCF reference.
TEST_F(ColumnDialogs, ColumnSelectionForTheStabilityWindowStoresOnlyTheReference) {
    CurrentResultWindowKind() = kStability;
    // Set to differ from what the dialog must show: "Horizontal" is expected although the stored
    // layout is vertical, and boxes 5113 (column 5) and 5111 (column 3) must stay clear although
    // both flags are set.
    VerticalLayout(kStability) = 1;
    ResultColumnShown(kStability, 5) = 1;
    ResultColumnShown(kEquilibrium, 3) = 1;
    const TColumnSettings before = Settings();
    QueueDialogAnswer(
        kColumnSelection,
        [](platform::Window* w) {
            EXPECT_TRUE(Checked(w, kSelectionHorizontal));
            EXPECT_FALSE(Checked(w, kSelectionVertical));
            for (int id = 5111; id <= 5135; ++id) {
                EXPECT_FALSE(Checked(w, id)) << id;
            }
            EXPECT_TRUE(Checked(w, kFromAmidships));
            ASSERT_TRUE(platform::ClickControl(w, kFromZeroPoint));
            // Ticks a column that OK must not store; the comparison with the earlier settings
            // covers it.
            ASSERT_TRUE(platform::ClickControl(w, kSelectionHeel));
        },
        platform::kIdOk);
    // The dialog is answered while this call runs, so the answer has to be queued first and its
    // checks run inside the call.
    RunColumnSelectionDialog();
    EXPECT_EQ(StabilitySettingsRecord().showToAmidships, 0);
    EXPECT_TRUE(Settings() == before);
}

// Another window than kind 9: neither layout ticked, the boxes from kind 9's columns anyway;
// OK stores kind 9 laid out horizontally.
TEST_F(ColumnDialogs, StabilityColumnsForAnotherWindowStoreKindNineHorizontal) {
    CurrentResultWindowKind() = kEquilibrium;
    // Starts vertical, so the 0 expected after OK must have been stored by the dialog: the answer
    // clicks nothing.
    VerticalLayout(kStability) = 1;
    ResultColumnShown(kStability, 14) = 1; // GZ
    QueueDialogAnswer(
        kStabilityColumns,
        [](platform::Window* w) {
            EXPECT_FALSE(Checked(w, kStabilityHorizontal));
            EXPECT_FALSE(Checked(w, kStabilityVertical));
            EXPECT_TRUE(Checked(w, kStabilityGz));
            EXPECT_FALSE(Checked(w, kStabilityLcb));
        },
        platform::kIdOk);
    RunStabilityColumnsDialog();
    EXPECT_EQ(VerticalLayout(kStability), 0);
    EXPECT_EQ(ResultColumnShown(kStability, 14), 1);
    EXPECT_EQ(ResultColumnShown(kStability, 12), 0);
}

// The "Match" box is disabled and outside the dialog's client area; its value goes back.
TEST_F(ColumnDialogs, TheMatchValueIsWrittenBackUnchanged) {
    CurrentResultWindowKind() = kHydrostatics;
    // Both values are tried, since a dialog that stored a constant would pass with one of them.
    for (const std::int32_t match : {1, 0}) {
        SCOPED_TRACE(match);
        MatchGraphGridlines() = match;
        QueueDialogAnswer(
            kColumnSelection,
            [match](platform::Window* w) {
                platform::Window* box = platform::DialogItem(w, kMatch);
                ASSERT_NE(box, nullptr);
                EXPECT_FALSE(box->IsEnabled());
                EXPECT_EQ(Checked(w, kMatch), match != 0);
                // The box's rectangle is in screen coordinates, so the client origin is subtracted
                // before comparing it with the client area's right edge.
                const platform::WindowPoint origin = w->ClientToScreen({0, 0});
                EXPECT_GE(box->ScreenRect().left - origin.x, w->ClientRect().right);
            },
            platform::kIdOk);
        RunColumnSelectionDialog();
        EXPECT_EQ(MatchGraphGridlines(), match);
    }
}

TEST_F(ColumnDialogs, CancelStoresAndRefreshesNothing) {
    ResultColumnShown(kHydrostatics, 16) = 1;
    const TColumnSettings before = Settings();
    struct Run {
        int templateId;
        void (*run)();
        int box, layout;
    };
    // Each dialog comes with a column box and layout button of its own, as their ids differ; the
    // reference button is shared.
    const Run runs[] = {
        {kColumnSelection, RunColumnSelectionDialog, kSelectionHeel, kSelectionVertical},
        {kStabilityColumns, RunStabilityColumnsDialog, kStabilityGz, kStabilityVertical}};
    for (const int kind : {kHydrostatics, kStability}) {
        CurrentResultWindowKind() = kind;
        for (const Run& r : runs) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", dialog " << r.templateId);
            QueueDialogAnswer(
                r.templateId,
                [&r](platform::Window* w) {
                    ASSERT_TRUE(platform::ClickControl(w, r.box));
                    ASSERT_TRUE(platform::ClickControl(w, r.layout));
                    ASSERT_TRUE(platform::ClickControl(w, kFromZeroPoint));
                },
                platform::kIdCancel);
            r.run();
            EXPECT_TRUE(Settings() == before);
            EXPECT_EQ(StabilitySettingsRecord().showToAmidships, 1);
            // The fixture leaves the grids without columns, so a rebuild would show as a count
            // above 0.
            EXPECT_EQ(ColumnCounts(), (std::vector<int>{0, 0, 0, 0})); // no table rebuilt
        }
    }
}

// After OK every table shows its columns in its layout, and the zero-point reference reaches
// the LCB and LCF titles of all four.
TEST_F(ColumnDialogs, AfterOkTheGridsShowTheChosenColumnsInTheChosenLayout) {
    ResultColumnShown(kSpecified, 17) = 1;   // LCF
    ResultColumnShown(kHydrostatics, 16) = 1; // LCB
    ResultColumnShown(kStability, 12) = 1;    // LCB
    // The dialog edits this kind's columns, while the other three tables must follow from the
    // flags set above.
    CurrentResultWindowKind() = kEquilibrium;
    QueueDialogAnswer(
        kColumnSelection,
        [](platform::Window* w) {
            EXPECT_TRUE(Checked(w, kSelectionHorizontal));
            ASSERT_TRUE(platform::ClickControl(w, kSelectionHeel));
            ASSERT_TRUE(platform::ClickControl(w, kSelectionLcb));
            ASSERT_TRUE(platform::ClickControl(w, kSelectionVertical));
            ASSERT_TRUE(platform::ClickControl(w, kFromZeroPoint));
        },
        platform::kIdOk);
    RunColumnSelectionDialog();
    EXPECT_EQ(VerticalLayout(kEquilibrium), 1);
    platform::ProcessWindowEvents();

    // Laid out down: a heading column and the two stages; a row per quantity, LCB last.
    EXPECT_EQ(BrowserColumnCount(Grid(kEquilibrium)), 3);
    // Asserted before cells are read from rows 3 and 4. The chosen quantities keep their column
    // order, Heel (3) before LCB (16).
    ASSERT_EQ(equilibrium.RowCount(), 4);
    std::string heading;
    equilibrium.GetCellText(4, 1, &heading, 0);
    // rfind with position 0 can match only at the start, so this tests a prefix and whatever
    // follows the title in the cell is ignored.
    EXPECT_EQ(heading.rfind("LCB to zero pt.", 0), 0u) << heading;
    equilibrium.GetCellText(3, 1, &heading, 0);
    EXPECT_EQ(heading.rfind("Heel", 0), 0u) << heading;
    // Across: the two fixed columns and the shown one.
    for (const auto& [kind, title] : {std::pair{kSpecified, "LCF to zero pt."},
                                      std::pair{kHydrostatics, "LCB to zero pt."},
                                      std::pair{kStability, "LCB to zero pt."}}) {
        SCOPED_TRACE(kind);
        // Stops here on a wrong count, because Title goes on to use column 3 without a check.
        ASSERT_EQ(BrowserColumnCount(Grid(kind)), 3);
        EXPECT_EQ(Title(kind, 3), title);
    }

    // Continues from the state the first dialog left: the zero point is still chosen, and LCB is
    // ticked from the flag set at the top.
    CurrentResultWindowKind() = kStability;
    QueueDialogAnswer(
        kStabilityColumns,
        [](platform::Window* w) {
            EXPECT_TRUE(Checked(w, kStabilityHorizontal));
            EXPECT_TRUE(Checked(w, kStabilityLcb));
            EXPECT_TRUE(Checked(w, kFromZeroPoint));
            // Clicking a ticked box clears it, so GZ replaces LCB as the one chosen column.
            ASSERT_TRUE(platform::ClickControl(w, kStabilityLcb));
            ASSERT_TRUE(platform::ClickControl(w, kStabilityGz));
            ASSERT_TRUE(platform::ClickControl(w, kStabilityVertical));
            ASSERT_TRUE(platform::ClickControl(w, kFromAmidships));
        },
        platform::kIdOk);
    RunStabilityColumnsDialog();
    EXPECT_EQ(BrowserColumnCount(Grid(kStability)), 3); // the heading and two stages
    ASSERT_EQ(stability.RowCount(), 2);                 // the displacement and GZ
    stability.GetCellText(2, 1, &heading, 0);
    EXPECT_EQ(heading.rfind("GZ", 0), 0u) << heading;
    // Run for the stability table, the dialog still changes the reference in the titles of the
    // other tables.
    EXPECT_EQ(Title(kSpecified, 3), "LCF to Amidsh.");
    EXPECT_EQ(Title(kHydrostatics, 3), "LCB to Amidsh.");
}

} // namespace
