// The Space dialog and the line-count prompt run modally through the answer queue on the Grid
// Space working lists: the run it opens with, the controls by kind, the three ways of spacing
// and the counts the prompt gives back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/zero_point.h"
#include "designdialogs/grid_space_dialog.h"
#include "designdialogs/space_dialog.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/window_probe.h"
#include "tests/design/design_fixtures.h"
#include "tests/designdialogs/design_dialog_fixture.h"
#include "views/row_count_dialog.h"

namespace {

namespace fx = design_fixtures;

// Checks how a run of grid lines is spaced by comparing the working lists before and after a modal
// run. Lines fills the list of one kind and makes that kind current; Run then opens the dialog on
// it, and ExpectPositions reads the list back. The lists are shared state that the dialog reads
// and, on OK, writes, so they must be filled before each run. The line-count tests need only the
// current kind, and call AskGridLineCount with an answer queued for template 5004.
constexpr int kSpace = 5005;
constexpr int kDatumWaterline = 5008;
constexpr int kFrom = 5009;
constexpr int kFirst = 5011;
constexpr int kLast = 5012;
constexpr int kStep = 5013;
constexpr int kSpaceLabel = 5015;
constexpr int kKindLabel = 5016;
constexpr int kStart = 5018;
constexpr int kModelExtent = 5019;
// The fields of the typed run. They are disabled together whenever one of the two even spacings is
// chosen, since their values then play no part.
constexpr int kRunFields[] = {kFirst, kLast, kStep, kStart};
constexpr int kRowCount = 5004;
constexpr int kCountField = 5007;

// The id must belong to a control of the open dialog, because the item found is used without a
// null check.
bool Enabled(platform::Window* w, int id) { return platform::DialogItem(w, id)->IsEnabled(); }

// The working list of the kind at the positions, which becomes the current kind.
void Lines(int kind, const std::vector<double>& positions) {
    NamedItemArray& list = GridKindList(kind);
    list.SetSize(static_cast<int>(positions.size()));
    for (int i = 1; i <= list.Count(); ++i) {
        // The list counts from 1 and the vector from 0. The names l1, l2 and so on let a test see
        // that spacing moves a line without renaming it.
        list.At(i) = TGridLine{static_cast<float>(positions[i - 1]), "l" + std::to_string(i)};
    }
    // Run passes this kind on to the dialog, so the list filled last is the one that gets spaced.
    GridSpaceLists().kind = static_cast<std::int16_t>(kind);
}

std::vector<double> Positions(int kind) {
    std::vector<double> xs;
    const NamedItemArray& list = GridKindList(kind);
    for (int i = 1; i <= list.Count(); ++i) {
        xs.push_back(list.At(i).position);
    }
    return xs;
}

void ExpectPositions(int kind, const std::vector<double>& expected) {
    const std::vector<double> got = Positions(kind);
    // Stops here on a difference in length, because the loop below indexes both vectors by the
    // same number.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        // Positions are stored as float, so a value such as -3.6 comes back slightly off; the
        // tolerance allows for that.
        EXPECT_NEAR(got[i], expected[i], 1e-5) << "line " << i + 1;
    }
}

class SpaceDialog : public DesignDialogFixture {
protected:
    // The Space dialog of the current kind over rows first..last, with the working counts.
    static int Run(std::int32_t first, std::int32_t last,
                   const std::function<void(platform::Window*)>& act, int button) {
        // The answer must be waiting before the dialog runs, since RunSpaceDialog returns only
        // once the dialog has ended.
        QueueDialogAnswer(kSpace, act, button);
        const TGridSpaceLists& lists = GridSpaceLists();
        return RunSpaceDialog(lists.kind, first, last, lists.buttocks.Count(),
                              lists.waterlines.Count(), lists.diagonals.Count());
    }
};

// A plate at x 2..38 through the datum waterline (z 0): station i of n at
// 38 - (i - 1) * 36 / (n - 1), station 1 forward.
TEST_F(SpaceDialog, StationsSpaceAlongTheDatumWaterlineFromForwardAft) {
    fx::AddPlateSurface({{{2, 0, -1}, {2, 0, 1}}, {{38, 0, -1}, {38, 0, 1}}});
    Lines(grid_kind::sections, {0, 10, 20, 30, 40});
    EXPECT_EQ(Run(
                  2, 4,
                  [](platform::Window* w) {
                      EXPECT_EQ(w->Text(), "Space");
                      EXPECT_EQ(FieldText(w, kSpaceLabel), "Space Stations");
                      EXPECT_EQ(FieldText(w, kKindLabel), "Station");
                      EXPECT_EQ(FieldText(w, kModelExtent), "Evenly along the length of the model");
                      EXPECT_TRUE(ItemChecked(w, kDatumWaterline));
                      EXPECT_FALSE(ItemChecked(w, kFrom));
                      for (const int id : kRunFields) {
                          EXPECT_FALSE(Enabled(w, id)) << id;
                      }
                      EXPECT_EQ(FieldText(w, kFirst), "2");
                      EXPECT_EQ(FieldText(w, kLast), "4");
                      EXPECT_EQ(FieldText(w, kStep), "10 m");
                      EXPECT_EQ(FieldText(w, kStart), "10 m");
                  },
                  platform::kIdOk),
              1);
    // The run was 2 to 4, yet all five stations move: this spacing takes the whole list. The step
    // is 36 / 4 = 9, from 38 down to 2.
    ExpectPositions(grid_kind::sections, {38, 29, 20, 11, 2});
    // Station 1 now lies at the forward end but keeps its name, as only positions are written.
    EXPECT_EQ(GridSpaceLists().stations.At(1).name, "l1");

    // One station: at the forward end, and no division by n - 1.
    Lines(grid_kind::sections, {5});
    Run(1, 1, [](platform::Window* w) { EXPECT_EQ(FieldText(w, kStep), "0 m"); },
        platform::kIdOk);
    ExpectPositions(grid_kind::sections, {38});

    // No cut at the DWL: nothing moves.
    fx::ResetDesignModel();
    Lines(grid_kind::sections, {0, 10});
    Run(1, 2, [](platform::Window*) {}, platform::kIdOk);
    ExpectPositions(grid_kind::sections, {0, 10});
}

// n lines in n + 1 equal gaps of the extent: buttocks over y -6..6 at -6 + 2.4 k.
TEST_F(SpaceDialog, TheExtentModeLeavesTheEndsOut) {
    // The width is 12, so four buttocks make five gaps of 12 / 5 = 2.4. The first line is at -6 +
    // 2.4 = -3.6 and the last at 3.6, with none on the edges themselves.
    fx::AddPlateSurface({{{0, -6, 0}, {0, -6, 4}}, {{20, 6, 0}, {20, 6, 4}}});
    Lines(grid_kind::buttocks, {1, 2, 3, 4});
    Run(
        1, 4,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, kModelExtent), "Evenly across the width of the model");
            // Only stations can follow the datum waterline. Buttocks therefore open on the typed
            // run, with its fields enabled until the extent is clicked.
            EXPECT_FALSE(Enabled(w, kDatumWaterline));
            EXPECT_TRUE(ItemChecked(w, kFrom));
            EXPECT_TRUE(Enabled(w, kStep));
            ASSERT_TRUE(platform::ClickControl(w, kModelExtent));
            for (const int id : kRunFields) {
                EXPECT_FALSE(Enabled(w, id)) << id;
            }
        },
        platform::kIdOk);
    ExpectPositions(grid_kind::buttocks, {-3.6, -1.2, 1.2, 3.6});

    // Waterlines over z 0..4: five gaps of 0.8, heights measured downward in design z.
    Lines(grid_kind::waterlines, {9, 9, 9, 9});
    Run(1, 4, [](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, kModelExtent)); },
        platform::kIdOk);
    ExpectPositions(grid_kind::waterlines, {0.8, 1.6, 2.4, 3.2});
}

TEST_F(SpaceDialog, FromFillsTheTypedRunAsHeightsAboveTheZeroPoint) {
    // Waterline heights count up from the zero point while design z runs down, so a typed height h
    // is stored as 5 - h.
    SetZeroPoint(0.0, 0.0, 5.0);
    Lines(grid_kind::waterlines, {9, 9, 9, 9, 9});
    Run(
        1, 5,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, kModelExtent), "Evenly across the depth of the model");
            // Each field is left for another one, so that its text is taken as a user's would be.
            TypeAndLeave(w, kFirst, "2", kLast);
            TypeAndLeave(w, kLast, "4", kStep);
            TypeAndLeave(w, kStep, "0.5", kStart);
            TypeAndLeave(w, kStart, "1.0", kFirst);
        },
        platform::kIdOk);
    // Heights 1.0, 1.5, 2.0 below z 5.
    ExpectPositions(grid_kind::waterlines, {9, 4.0, 3.5, 3.0, 9});

    // Stations from the zero point's x.
    SetZeroPoint(10.0, 0.0, 0.0);
    Lines(grid_kind::sections, {0, 0, 0});
    Run(
        1, 3,
        [](platform::Window* w) {
            // Needed first, because stations open on the datum waterline spacing, where the run's
            // fields are disabled.
            ASSERT_TRUE(platform::ClickControl(w, kFrom));
            TypeAndLeave(w, kFirst, "1", kLast);
            TypeAndLeave(w, kLast, "3", kStep);
            TypeAndLeave(w, kStep, "-2", kStart);
            TypeAndLeave(w, kStart, "3", kFirst);
            // Return ends the dialog as OK does, from within the act.
            ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
        },
        platform::kIdOk);
    ExpectPositions(grid_kind::sections, {13, 11, 9});
}

TEST_F(SpaceDialog, ARunThatIsNoRunOpensAsTheWholeList) {
    Lines(grid_kind::sections, {0, 10, 20, 30, 40});
    // A run needs at least two rows in rising order that begin inside the list; otherwise it opens
    // as 1 to 5. A last row past the end is only cut back, so 2 to 9 becomes 2 to 5 and keeps its
    // first row.
    const struct {
        const char* name;
        std::int32_t first, last;
        const char* shownFirst;
        const char* shownLast;
    } cases[] = {
        {"one row", 3, 3, "1", "5"},       {"reversed", 4, 2, "1", "5"},
        {"row 0", 0, 3, "1", "5"},         {"past the list", 7, 9, "1", "5"},
        {"last past the list", 2, 9, "2", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run(
            c.first, c.last,
            [&](platform::Window* w) {
                EXPECT_EQ(FieldText(w, kFirst), c.shownFirst);
                EXPECT_EQ(FieldText(w, kLast), c.shownLast);
            },
            platform::kIdCancel);
    }
    // Every run above was cancelled, so correcting the numbers shown must not have touched the
    // list.
    ExpectPositions(grid_kind::sections, {0, 10, 20, 30, 40});
}

// The step shown is the distance between buttocks without its sign: 4, 2.5, 1 opens on 1.5 and not
// on -1.5. The list keeps its own order, since the dialog is cancelled.
TEST_F(SpaceDialog, ButtocksListedOutwardOrInwardOpenOnAPositiveStep) {
    for (const std::vector<double>& positions :
         {std::vector<double>{1, 2.5, 4}, std::vector<double>{4, 2.5, 1}}) {
        SCOPED_TRACE(positions.front());
        Lines(grid_kind::buttocks, positions);
        Run(
            1, 3, [](platform::Window* w) { EXPECT_EQ(FieldText(w, kStep), "1.5 m"); },
            platform::kIdCancel);
        ExpectPositions(grid_kind::buttocks, positions);
    }
}

TEST_F(SpaceDialog, DiagonalsAndEmptyKindsOpenOnTheTypedRun) {
    // With the zero point at z 2, diagonals stored at 1.5 and 1.0 lie 0.5 and 1.0 above it in the
    // dialog's terms.
    SetZeroPoint(0.0, 0.0, 2.0);
    Lines(grid_kind::diagonals, {1.5, 1.0});
    Run(
        1, 2,
        [](platform::Window* w) {
            // Diagonals have neither even spacing, which leaves the typed run as the only choice.
            EXPECT_FALSE(Enabled(w, kModelExtent));
            EXPECT_FALSE(Enabled(w, kDatumWaterline));
            EXPECT_TRUE(ItemChecked(w, kFrom));
            // The caption keeps its ampersand here, while for stations the dialog sets a text
            // without one.
            EXPECT_EQ(FieldText(w, kModelExtent), "Evenly along the &length of the model");
            // Heights 0.5 and 1.0: a step of 0.5 upward.
            EXPECT_EQ(FieldText(w, kStart), "0.5 m");
            EXPECT_EQ(FieldText(w, kStep), "0.5 m");
        },
        platform::kIdOk);
    // Pressing OK on the opening values changes nothing: 2 - 0.5 = 1.5 and 2 - 1.0 = 1.0 lead back
    // to the stored positions.
    ExpectPositions(grid_kind::diagonals, {1.5, 1.0});

    // With no lines the run is 1 to 0, which covers nothing. OK still answers 1 and must not add a
    // line.
    Lines(grid_kind::waterlines, {});
    EXPECT_EQ(Run(
                  0, 0,
                  [](platform::Window* w) {
                      EXPECT_EQ(FieldText(w, kFirst), "1");
                      EXPECT_EQ(FieldText(w, kLast), "0");
                      EXPECT_EQ(FieldText(w, kStep), "0 m");
                  },
                  platform::kIdOk),
              1);
    EXPECT_EQ(GridSpaceLists().waterlines.Count(), 0);
}

// A run number outside the list or before the run's first line, or a step or start that does
// not read or lies beyond 1e6 m, is refused at OK with a message naming the field; the dialog
// stays open with the text, and nothing is spaced.
TEST_F(SpaceDialog, ARefusedEntryIsNamedAndKeepsItOpen) {
    Lines(grid_kind::buttocks, {1, 2, 3});
    // The run limits come from the list's three lines, while the start is limited by size alone.
    // The kind's name is part of the message, as in "First Buttock".
    const struct {
        int id;
        const char* text;
        const char* message;
    } cases[] = {
        {kStep, "wide", "Step is not a number."},
        {kStart, "", "Start is empty."},
        {kStart, "5e6", "Start must be between -1000000 and 1000000 m."},
        {kFirst, "1.5", "First Buttock must be a whole number."},
        {kFirst, "one", "First Buttock is not a number."},
        {kFirst, "-4", "First Buttock must be between 1 and 3."},
        {kLast, "12", "Last Buttock must be between 1 and 3."},
        {kLast, "0", "Last Buttock must be between 1 and 3."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Run(
            1, 3,
            [&](platform::Window* w) {
                ASSERT_TRUE(platform::TypeIntoControl(w, c.id, c.text));
                // Queued before Return is pressed, because the message box is modal and needs its
                // answer at once. The count of 0 afterwards shows that the box came up and took
                // it.
                platform::QueueMessageAnswer(platform::kAnswerOk);
                ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
                EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message";
                EXPECT_EQ(platform::LastModalText(), c.message);
                EXPECT_TRUE(platform::ProbeControl(w, c.id).present); // still open
                EXPECT_EQ(FieldText(w, c.id), c.text);
                EXPECT_TRUE(FieldRejected(w, c.id));
            },
            platform::kIdCancel);
    }
    // a last line before the first: the range starts at the first
    Run(
        1, 3,
        [](platform::Window* w) {
            // Both numbers lie within the list, so neither is wrong alone; with the first at 3 the
            // last has only 3 left to it.
            ASSERT_TRUE(platform::TypeIntoControl(w, kFirst, "3"));
            ASSERT_TRUE(platform::TypeIntoControl(w, kLast, "2"));
            platform::QueueMessageAnswer(platform::kAnswerOk);
            ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
            EXPECT_EQ(platform::LastModalText(), "Last Buttock must be between 3 and 3.");
        },
        platform::kIdCancel);
    // Refused entries followed by Cancel must leave the buttocks as they were filled.
    ExpectPositions(grid_kind::buttocks, {1, 2, 3});
}

// The prompt's count typed, and the question above 100 rows answered OK when asked.
void AnswerCount(const std::string& typed, bool asked, std::string* title = nullptr,
                 std::string* label = nullptr) {
    // Only queues the answer: the act runs later, when the prompt opens, and so holds its own copy
    // of the typed text. The strings for the title and label are reached by pointer, so they must
    // outlive the prompt and be given together.
    QueueDialogAnswer(
        kRowCount,
        [=](platform::Window* w) {
            if (title != nullptr) {
                *title = w->Text();
                *label = FieldText(w, 5008);
            }
            ASSERT_TRUE(platform::TypeIntoControl(w, kCountField, typed));
            if (asked) {
                platform::QueueMessageAnswer(platform::kAnswerOk);
            }
        },
        platform::kIdOk);
}

TEST_F(SpaceDialog, TheLineCountIsLimitedByTheKindAndTheLines) {
    // Adding is cut to the room left under the kind's limit: 350 - 340 = 10 stations and 100 - 98
    // = 2 buttocks. Removing is cut to the lines there are, so 7 of 5 gives 5.
    const struct {
        const char* name;
        int kind, mode;
        std::int32_t current;
        const char* typed;
        bool asked;
        std::int32_t count;
    } cases[] = {
        {"stations up to 350", grid_kind::sections, row_count::add, 340, "400", true, 10},
        {"buttocks up to 100", grid_kind::buttocks, row_count::add, 98, "5", false, 2},
        {"diagonals up to 50", grid_kind::diagonals, row_count::add, 0, "60", false, 50},
        {"no more than there are", grid_kind::waterlines, row_count::remove, 5, "7", false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit follows the current kind, which is not passed as an argument and must be set
        // before the call.
        GridSpaceLists().kind = static_cast<std::int16_t>(c.kind);
        AnswerCount(c.typed, c.asked);
        // 1 differs from all the expected counts, so a count that was never written fails the
        // check.
        std::int32_t count = 1;
        EXPECT_EQ(AskGridLineCount(c.mode, c.current, &count, "Lines"), 1);
        EXPECT_EQ(count, c.count);
        if (c.asked) {
            // The question goes by the number typed, not by the cut one: 400 is asked about
            // although only 10 rows result, while 60 is not.
            EXPECT_EQ(platform::LastModalText(), "Do you really want to add that many rows?");
        }
    }
}

TEST_F(SpaceDialog, TheLineCountPromptNamesTheKindAndRefusesNoLines) {
    GridSpaceLists().kind = grid_kind::waterlines;
    QueueDialogAnswer(
        kRowCount,
        [](platform::Window* w) {
            EXPECT_EQ(w->Text(), "Delete");
            EXPECT_EQ(FieldText(w, 5008), "Delete &how many Waterlines?");
            // The field opens with the count passed in by the caller.
            EXPECT_EQ(FieldText(w, kCountField), "2");
            // Both texts are tried in the same open prompt, which shows that a refusal does not
            // end it and that the next entry is checked again.
            for (const char* typed : {"-3", "0"}) {
                ASSERT_TRUE(platform::TypeIntoControl(w, kCountField, typed));
                platform::QueueMessageAnswer(platform::kAnswerOk);
                ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
                EXPECT_EQ(platform::LastModalText(),
                          "Number of Waterlines to delete must be more than 0.");
                EXPECT_TRUE(platform::ProbeControl(w, kCountField).present) << typed; // still open
            }
        },
        platform::kIdCancel);
    std::int32_t count = 2;
    // Cancel returns 0 and leaves the caller's count alone, so it still holds 2 and not the last
    // text typed.
    EXPECT_EQ(AskGridLineCount(row_count::remove, 5, &count, "Waterlines"), 0);
    EXPECT_EQ(count, 2);
}

} // namespace
