// The Grid Space dialog run modally through the answer queue and driven as a person would:
// radio buttons and push buttons clicked, cells typed into and clicked, the row-count prompt
// answered; what OK writes back to the design grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "designdialogs/area_dialog.h"
#include "designdialogs/design_dialog_modules.h"
#include "designdialogs/grid_space_dialog.h"
#include "document/document_services.h"
#include "document/setup_commands.h"
#include "geometry/surface.h"
#include "platform/answers.h"
#include "platform/window_probe.h"
#include "samples/sample_designs.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"
#include "tests/designdialogs/design_dialog_fixture.h"

namespace {

namespace fx = design_fixtures;

// Drives the dialog that edits the design's sections, buttocks, waterlines and diagonals as rows
// of a grid. Small helpers read cells and send mouse and key events to the grid, and the fixture
// queues a test's actions before opening the dialog. Add, Delete and Space open a prompt of their
// own, so its answer must be queued before the button is clicked. Edits go to working lists that
// OK writes to the design and Cancel drops, so the tests read cells while the dialog is open and
// the design after it has closed. The last test checks that a module reset empties those lists.
constexpr int kGridSpace = 5006;
constexpr int kRowCount = 5004;
constexpr int kCountField = 5007;
constexpr int kSections = 5014;
constexpr int kButtocks = 5016;
constexpr int kWaterlines = 5015;
constexpr int kDiagonals = 5017;
constexpr int kAdd = 5010;
constexpr int kDelete = 5011;
constexpr int kSort = 5012;
constexpr int kSpace = 5013;

TBrowserWnd& GridOf(platform::Window* dialog) { return DialogGrid(dialog, 5009); }

// A cell as the grid shows it; the sections' split column (check boxes) as its source gives it.
std::string Cell(platform::Window* dialog, int row, int column) {
    // The kind matters as well as the column: for diagonals column 3 is the angle, which is read
    // as shown text like other cells.
    if (column == 3 && GridSpaceLists().kind == grid_kind::sections) {
        std::string text;
        GridSpaceSource().GetCellText(static_cast<std::int16_t>(row), 3, &text, 0);
        return text;
    }
    return platform::GridShownText(GridOf(dialog).Grid(), row, column);
}

// Rows count from 1, and the row count is read afresh on each call, so the result follows an Add
// or Delete made just before.
std::vector<std::string> Column(platform::Window* dialog, int column) {
    std::vector<std::string> texts;
    for (int r = 1; r <= GridOf(dialog).Data().DisplayedRows(); ++r) {
        texts.push_back(Cell(dialog, r, column));
    }
    return texts;
}

// Aims at the middle of the cell and handles the resulting events before returning, so the caller
// sees their effect. An empty rectangle means the cell is scrolled out of view. The assertion then
// ends this helper only; the calling test is marked failed but runs on.
void Mouse(platform::Window* dialog, platform::ProbeMouse action, int row, int column) {
    platform::GridWindow& grid = GridOf(dialog).Grid();
    const platform::ProbeRect r = platform::GridCellRect(grid, row, column);
    ASSERT_LT(r.left, r.right) << "cell " << row << ", " << column << " out of view";
    platform::SendGridMouse(grid, action, platform::ProbeButton::kLeft, (r.left + r.right) / 2,
                            (r.top + r.bottom) / 2);
    platform::ProcessWindowEvents();
}

// Rows first..last selected by a drag down the position column.
void SelectRows(platform::Window* dialog, int first, int last) {
    // The drag runs down column 2 because a click in column 3 of the sections moves the split
    // mark. With first equal to last it selects a single row.
    Mouse(dialog, platform::ProbeMouse::kPress, first, 2);
    Mouse(dialog, platform::ProbeMouse::kMove, last, 2);
    Mouse(dialog, platform::ProbeMouse::kRelease, last, 2);
}

// The cell made current, the text typed into it and the edit stored.
void TypeInCell(platform::Window* dialog, int row, int column, const std::string& text) {
    platform::GridWindow& grid = GridOf(dialog).Grid();
    Mouse(dialog, platform::ProbeMouse::kDoubleClick, row, column);
    ASSERT_TRUE(grid.IsEditing());
    // Ctrl+A selects the old text so that the typing replaces it instead of adding to it.
    platform::SendGridKey(grid, 'A', platform::kGridCtrl);
    platform::SendGridText(grid, text);
    // True does not mean the value was accepted: the refusal test passes through here with texts
    // the cell rejects, and the line keeps its old value.
    ASSERT_TRUE(grid.TransferPendingEdit());
    platform::ProcessWindowEvents();
}

bool Enabled(platform::Window* dialog, int id) {
    return platform::DialogItem(dialog, id)->IsEnabled();
}

// The row-count prompt answered with a count; cancel presses Cancel instead.
void AnswerCount(const std::string& count, std::string* proposed, bool cancel = false) {
    // The lambda runs only when the prompt opens, after this function has returned, so it copies
    // the count. The proposed string is reached through a pointer and must live until the button
    // has been clicked.
    QueueDialogAnswer(
        kRowCount,
        [=](platform::Window* w) {
            if (proposed != nullptr) {
                *proposed = FieldText(w, kCountField);
            }
            ASSERT_TRUE(platform::TypeIntoControl(w, kCountField, count));
        },
        cancel ? platform::kIdCancel : platform::kIdOk);
}

// Queues the actions and then opens the dialog; the four flags, one for each kind of line, default
// to 1. Stations expects a design without stations, since it names them by numbers counted from 1.
class GridSpaceDialog : public DesignDialogFixture {
protected:
    static int Run(const std::function<void(platform::Window*)>& act, int button,
                   int sections = 1, int waterlines = 1, int diagonals = 1, int buttocks = 1) {
        QueueDialogAnswer(kGridSpace, act, button);
        return RunGridSpaceDialog(sections, waterlines, diagonals, buttocks);
    }
    // Stations at the given x, named "s1", "s2", ...
    static void Stations(const std::vector<double>& xs) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            AddStationIfRoom(xs[i]);
            // The name belongs to the station and not to the row, so after an insert, delete or
            // sort it tells which station ended up where.
            SetStationName(static_cast<int>(i) + 1, "s" + std::to_string(i + 1));
        }
    }
    static std::vector<double> StationXs() {
        std::vector<double> xs;
        for (int i = 1; i <= StationCount(); ++i) {
            xs.push_back(StationPosition(i));
        }
        return xs;
    }
};

TEST_F(GridSpaceDialog, TheSampleShowsPositionsFromTheZeroPointWithTheUnit) {
    BuildWigleySample();
    // Added before the waterlines are counted, so that the count taken below includes it.
    AddWaterlineIfRoom(DWLHeight());
    TRecordingDesignServices design;
    DocumentServices().designDialogs.Install(&DesignDialogDocumentServices());
    const std::vector<double> before = StationXs();
    const int waterlines = WaterlineCount();
    QueueDialogAnswer(
        kGridSpace,
        [&](platform::Window* w) {
            EXPECT_EQ(w->Text(), "Grid Space");
            // Opened this way the dialog has its sections disabled, so it starts on the buttocks.
            EXPECT_FALSE(Enabled(w, kSections));
            EXPECT_EQ(platform::CheckStateOf(platform::DialogItem(w, kButtocks)),
                      platform::kChecked);
            EXPECT_EQ(platform::CheckStateOf(platform::DialogItem(w, kSections)),
                      platform::kUnchecked);
            // The radio buttons, clicked: the grid follows the kind.
            ASSERT_TRUE(platform::ClickControl(w, kWaterlines));
            const std::vector<std::string> heights = Column(w, 2);
            ASSERT_EQ(static_cast<int>(heights.size()), waterlines);
            EXPECT_NE(std::find(heights.begin(), heights.end(), "6.250 m"), heights.end());
            EXPECT_EQ(GridOf(w).Data().Column(2)->title, "Waterlines");
            // Waterlines have only a name and a position; the third column exists for the split of
            // sections and the angle of diagonals.
            EXPECT_EQ(GridOf(w).Data().DisplayedColumns(), 2);
        },
        platform::kIdOk);
    EXPECT_TRUE(RunSurfaceDesignDialog());
    // Exact equality is meant: OK without an edit must hand the positions back unchanged, not
    // rounded to the three decimals shown.
    EXPECT_EQ(StationXs(), before);
    EXPECT_EQ(WaterlineCount(), waterlines);
    // Even without an edit OK makes this one service call, and the working lists are empty once
    // the dialog has closed.
    EXPECT_EQ(design.calls, std::vector<std::string>{"resize selections"});
    EXPECT_EQ(GridSpaceLists().stations.Count(), 0);
    EXPECT_EQ(GridSpaceLists().waterlines.Count(), 0);
    // The installed pointer is shared state, so it is cleared for the tests that follow.
    DocumentServices().designDialogs.Install(nullptr);

    // With the sections enabled the station at midships reads 50 m from the AP.
    Run(
        [&](platform::Window* w) {
            EXPECT_EQ(GridOf(w).Data().Column(2)->title, "Station");
            const std::vector<std::string> xs = Column(w, 2);
            EXPECT_NE(std::find(xs.begin(), xs.end(), "50.000 m"), xs.end());
        },
        platform::kIdCancel);
}

TEST_F(GridSpaceDialog, AddingSectionsInsertsBelowTheSelectedRow) {
    // Positions are shown as x minus the zero point's x, so with -3 the station at x 30 reads 30 +
    // 3 = 33 m.
    SetZeroPoint(-3.0, 0.0, 2.0);
    Stations({10, 20, 30, 40, 50});
    Run(
        [&](platform::Window* w) {
            SelectRows(w, 2, 2);
            std::string proposed;
            AnswerCount("3", &proposed);
            ASSERT_TRUE(platform::ClickControl(w, kAdd));
            // The prompt proposes the number of selected rows, here one; the typed 3 replaces it.
            EXPECT_EQ(proposed, "1");
            // The new rows go in after s2 and take their names from their own row numbers, 3 to 5,
            // while s3 to s5 move down with their names.
            EXPECT_EQ(Column(w, 1),
                      (std::vector<std::string>{"s1", "s2", "st 3", "st 4", "st 5", "s3", "s4",
                                                "s5"}));
            // At the zero point's x: 0 from it.
            EXPECT_EQ(Cell(w, 4, 2), "0.000 m");
            EXPECT_EQ(Cell(w, 6, 2), "33.000 m");
        },
        platform::kIdOk);
    EXPECT_EQ(StationXs(), (std::vector<double>{10, 20, -3, -3, -3, 30, 40, 50}));
    EXPECT_EQ(GetStationName(3), "st 3");
}

TEST_F(GridSpaceDialog, DeletingProposesTheSelectedRowsAndRemovesThem) {
    Stations({1, 2, 3, 4, 5, 6, 7});
    Run(
        [&](platform::Window* w) {
            // Rows 4 to 6 are selected, so the prompt proposes 3. Removing them leaves x 1, 2, 3
            // and 7, and s7 becomes station 4 with its name.
            SelectRows(w, 4, 6);
            std::string proposed;
            AnswerCount("3", &proposed);
            ASSERT_TRUE(platform::ClickControl(w, kDelete));
            EXPECT_EQ(proposed, "3");
        },
        platform::kIdOk);
    EXPECT_EQ(StationXs(), (std::vector<double>{1, 2, 3, 7}));
    EXPECT_EQ(GetStationName(4), "s7");
}

// Sections sort from the largest x down, so 1, 5, 3 becomes 5, 3, 1 and s2, which stood at 5,
// comes first. Waterlines sort by stored z upwards, from -5 to -1.
TEST_F(GridSpaceDialog, SortingOrdersSectionsDownAndOtherKindsUp) {
    Stations({1, 5, 3});
    for (const double z : {-1.0, -5.0, -3.0}) {
        AddWaterlineIfRoom(z);
    }
    Run(
        [&](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, kSort));
            ASSERT_TRUE(platform::ClickControl(w, kWaterlines));
            ASSERT_TRUE(platform::ClickControl(w, kSort));
        },
        platform::kIdOk);
    EXPECT_EQ(StationXs(), (std::vector<double>{5, 3, 1}));
    EXPECT_EQ(GetStationName(1), "s2");
    EXPECT_EQ(WaterlinePosition(1), -5.0);
    EXPECT_EQ(WaterlinePosition(3), -1.0);
}

TEST_F(GridSpaceDialog, CellsEditNamesPositionsAnglesAndTheSplitStation) {
    SetZeroPoint(-3.0, 0.0, 2.0);
    Stations({10, 20, 30});
    SetBodyPlanSplitStation(3);
    AddDiagonalIfRoom(1.0, 30.0);
    AddDiagonalIfRoom(1.5, 60.0);
    Run(
        [&](platform::Window* w) {
            EXPECT_EQ(Cell(w, 3, 3), kSplitMark);
            // Only one station can carry the split, so marking row 2 clears the mark in row 3.
            Mouse(w, platform::ProbeMouse::kClick, 2, 3);

            EXPECT_EQ(Column(w, 3), (std::vector<std::string>{"", kSplitMark, ""}));
            // Names are cut to 15 characters, which leaves "a name longer t".
            TypeInCell(w, 1, 1, "a name longer than fifteen");
            TypeInCell(w, 1, 2, "7"); // 7 m from the zero point: x 4
            ASSERT_TRUE(platform::ClickControl(w, kDiagonals));
            // The lower limit itself is a valid angle; the refusal test below shows -180.5 turned
            // away.
            TypeInCell(w, 1, 3, "-180");
            // A blank angle is not refused but becomes 45, replacing the 60 this diagonal had.
            TypeInCell(w, 2, 3, " ");
            // Stored z grows downwards, so a height is the zero point's z minus z: 2 - 0.5 = 1.5.
            TypeInCell(w, 1, 2, "0.5"); // 0.5 m above the zero point: z 1.5
            // A click in column 3 sets the split for sections only; on diagonals it must leave the
            // angles as they are.
            Mouse(w, platform::ProbeMouse::kClick, 2, 3);
            EXPECT_EQ(Column(w, 3), (std::vector<std::string>{"-180", "45"}));
        },
        platform::kIdOk);
    EXPECT_EQ(GetStationName(1), "a name longer t");
    EXPECT_EQ(StationXs(), (std::vector<double>{4, 20, 30}));
    EXPECT_EQ(GetBodyPlanSplitStation(), 2);
    EXPECT_EQ(DiagonalPosition(1), 1.5);
    EXPECT_EQ(DiagonalAngle(1), -180.0);
    EXPECT_EQ(DiagonalAngle(2), 45.0);
}

// A position or an angle the cell cannot take is refused in words naming the column; the line
// keeps its value.
TEST_F(GridSpaceDialog, ARefusedCellSaysWhyAndKeepsTheLine) {
    SetZeroPoint(0.0, 0.0, 0.0);
    Stations({10, 20});
    AddDiagonalIfRoom(1.0, 30.0);
    Run(
        [&](platform::Window* w) {
            const struct {
                int column;
                const char* text;
                const char* message;
            } stations[] = {
                {2, "seven", "Station is not a number."},
                {2, "2000000", "Station must be between -1000000 and 1000000 m."},
            };
            for (const auto& c : stations) {
                SCOPED_TRACE(c.text);
                // The message appears while the edit is being stored, so its answer has to be
                // queued before the typing.
                platform::QueueMessageAnswer(1);
                TypeInCell(w, 2, c.column, c.text);
                EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message";
                EXPECT_EQ(platform::LastModalText(), c.message);
            }
            ASSERT_TRUE(platform::ClickControl(w, kDiagonals));
            // A text that begins like a number, such as "30x", is quoted in its message; "steep"
            // is not.
            const struct {
                const char* text;
                const char* message;
            } angles[] = {
                {"200", "Angle must be between -180 and 180 deg."},
                {"-180.5", "Angle must be between -180 and 180 deg."},
                {"steep", "Angle is not a number."},
                {"30x", "Angle is not a number: '30x'."},
                {"1.2.3", "Angle is not a number: '1.2.3'."},
                {"30,5", "Angle is not a number: '30,5'."}, // the user writes a point
            };
            for (const auto& c : angles) {
                SCOPED_TRACE(c.text);
                platform::QueueMessageAnswer(1);
                TypeInCell(w, 1, 3, c.text);
                // An answer still pending would mean that no message came. The text check alone
                // would miss that, since 200 and -180.5 give the same message and the last text
                // could be left from the case before.
                EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message";
                EXPECT_EQ(platform::LastModalText(), c.message);
            }
            EXPECT_EQ(Column(w, 3), (std::vector<std::string>{"30"}));
        },
        platform::kIdOk);
    EXPECT_EQ(StationXs(), (std::vector<double>{10, 20}));
    EXPECT_EQ(DiagonalAngle(1), 30.0);
}

// A changed position and two added rows exist only in the working lists, so Cancel leaves the
// three stations as they were and empties the lists.
TEST_F(GridSpaceDialog, CancelAfterEditsLeavesTheGridAlone) {
    Stations({10, 20, 30});
    Run(
        [&](platform::Window* w) {
            TypeInCell(w, 1, 2, "99");
            AnswerCount("2", nullptr);
            ASSERT_TRUE(platform::ClickControl(w, kAdd));
        },
        platform::kIdCancel);
    EXPECT_EQ(StationXs(), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(GridSpaceLists().stations.Count(), 0);
}

TEST_F(GridSpaceDialog, ButtonsFollowTheCountAndPromptsAreLimited) {
    for (int i = 1; i <= 340; ++i) {
        AddStationIfRoom(i);
    }
    for (const double z : {1.0, 2.0, 3.0, 4.0, 5.0}) {
        AddWaterlineIfRoom(z);
    }
    Run(
        [&](platform::Window* w) {
            EXPECT_TRUE(Enabled(w, kAdd));
            EXPECT_TRUE(Enabled(w, kSpace));
            // The count is cut to the room left: 340 + 20 would be 360, but the list stops at 350
            // and Add is then disabled.
            AnswerCount("20", nullptr);
            ASSERT_TRUE(platform::ClickControl(w, kAdd));
            EXPECT_EQ(GridOf(w).Data().DisplayedRows(), 350);
            EXPECT_FALSE(Enabled(w, kAdd));
            EXPECT_TRUE(Enabled(w, kDelete));
            EXPECT_TRUE(Enabled(w, kSpace));

            ASSERT_TRUE(platform::ClickControl(w, kWaterlines));
            // The 3 is typed but the prompt is cancelled, so all five waterlines stay.
            AnswerCount("3", nullptr, true);
            ASSERT_TRUE(platform::ClickControl(w, kDelete));
            EXPECT_EQ(GridOf(w).Data().DisplayedRows(), 5);
            // Asking for more rows than there are removes what is there, five here, and the empty
            // list leaves only Add of the four buttons enabled.
            AnswerCount("7", nullptr);
            ASSERT_TRUE(platform::ClickControl(w, kDelete));
            EXPECT_EQ(GridOf(w).Data().DisplayedRows(), 0);
            for (const int id : {kDelete, kSort, kSpace}) {
                EXPECT_FALSE(Enabled(w, id)) << id;
            }
            EXPECT_TRUE(Enabled(w, kAdd));
        },
        platform::kIdOk);
    EXPECT_EQ(StationCount(), 350);
    EXPECT_EQ(WaterlineCount(), 0);
}

// Space spaces the selected rows: waterlines 2..3 from a height of 1 m in steps of 2 m.
TEST_F(GridSpaceDialog, SpaceSpacesTheSelectedRowsAndTheGridShowsThem) {
    // Stored z is the negative of the height here, so the rows read 1, 5, 3 and 7 m before
    // spacing.
    for (const double z : {-1.0, -5.0, -3.0, -7.0}) {
        AddWaterlineIfRoom(z);
    }
    Run(
        [&](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, kWaterlines));
            SelectRows(w, 2, 3);
            QueueDialogAnswer(
                5005,
                [](platform::Window* space) {
                    // The prompt opens with the selected rows as its range, 2 to 3.
                    EXPECT_EQ(FieldText(space, 5011), "2");
                    EXPECT_EQ(FieldText(space, 5012), "3");
                    // Each value is typed and the field then left for the other one, so both are
                    // taken before OK.
                    TypeAndLeave(space, 5013, "2", 5018);
                    TypeAndLeave(space, 5018, "1", 5013);
                },
                platform::kIdOk);
            ASSERT_TRUE(platform::ClickControl(w, kSpace));
            // Row 2 gets the start, 1 m, and row 3 gets 1 + 2 = 3 m; rows 1 and 4 lie outside the
            // range and keep their heights.
            EXPECT_EQ(Column(w, 2),
                      (std::vector<std::string>{"1.000 m", "1.000 m", "3.000 m", "7.000 m"}));
        },
        platform::kIdOk);
    EXPECT_EQ(WaterlinePosition(2), -1.0);
    EXPECT_EQ(WaterlinePosition(3), -3.0);
    EXPECT_EQ(WaterlinePosition(4), -7.0);
}

TEST_F(GridSpaceDialog, OkMarksContoursChangesTheDesignAndClampsTheStation) {
    BuildWigleySample();
    // The last station is current, so deleting one would leave the current number one past the
    // end; OK has to bring it back to the new count.
    SetCurrentStation(StationCount());
    TSurface& hull = *GetSurface(1);
    // The flags, the stale mark and the modified level are cleared first, so that what is set
    // afterwards can only come from this run.
    hull.sectionsDirty = hull.buttocksDirty = hull.waterlinesDirty = hull.diagonalsDirty = 0;
    ZeroPointState().SectionalAreaStale = 0;
    ClearDesignModified();
    Run(
        [&](platform::Window* w) {
            // Deleting one section is enough to mark the contours of all four kinds dirty, not the
            // sections alone.
            SelectRows(w, 1, 1);
            AnswerCount("1", nullptr);
            ASSERT_TRUE(platform::ClickControl(w, kDelete));
        },
        platform::kIdOk);
    EXPECT_EQ(GetCurrentStation(), StationCount());
    EXPECT_EQ(hull.sectionsDirty, 1);
    EXPECT_EQ(hull.buttocksDirty, 1);
    EXPECT_EQ(hull.waterlinesDirty, 1);
    EXPECT_EQ(hull.diagonalsDirty, 1);
    EXPECT_EQ(ModifiedLevel(), 2);
    EXPECT_EQ(ZeroPointState().SectionalAreaStale, 1);
}

} // namespace

namespace {

// Sets every checked value to something other than its reset state first, including the kind, so
// that a reset which skipped one would show. The lists are shared by the whole program and would
// otherwise carry over from one design to the next.
TEST(DesignDialogModules, TheResetEmptiesTheAreaTableAndTheWorkingLists) {
    AreaTable().count = 2;
    AreaTable().rows.SetSize(3);
    GridSpaceLists().stations.SetSize(4);
    GridSpaceLists().angles.SetSize(2);
    GridSpaceLists().split.SetSize(4);
    GridSpaceLists().kind = grid_kind::diagonals;
    ResetDesignDialogModules();
    EXPECT_EQ(AreaTable().count, 0);
    EXPECT_EQ(AreaTable().rows.Count(), 0);
    EXPECT_EQ(GridSpaceLists().stations.Count(), 0);
    EXPECT_EQ(GridSpaceLists().angles.Count(), 0);
    EXPECT_EQ(GridSpaceLists().split.Count(), 0);
    EXPECT_EQ(GridSpaceLists().kind, grid_kind::sections);
}

} // namespace
