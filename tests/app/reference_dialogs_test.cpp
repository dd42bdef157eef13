// The Units, Frame Of Reference and Zero Point dialogs in the program on samples/wigley.tld
// (AP x -50, FP x 50, DWL z 0, baseline z 6.25, the zero point fixed at the AP and the
// baseline): through the Data menu as a person uses them, and the Zero Point command, which
// no menu sends, through the document's handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "foundation/display_units.h"
#include "framework/command_target.h"
#include "framework/main_frame.h"
#include "platform/dialog.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_surface.h"
#include "results/browser_data.h"
#include "results/results_tab_window.h"
#include "sections/stage_records.h"
#include "tests/app/menu_commands.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_session.h"
#include "tests/document/dialog_fixture.h"
#include "tests/document/document_snapshot.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pixels.h"

namespace {

constexpr int kUnitsDialog = 5002;
constexpr int kFrameDialog = 5103;
constexpr int kZeroPointDialog = 5015;
constexpr int kMeasureHullDialog = 192;
constexpr int kPreview = 5106;
constexpr int kAftPerp = 5109;
constexpr int kFwdPerp = 5110;
constexpr int kSheets[] = {1, 2, 3, 4, 5, 6, 7, 9};

TOndrelDocument& Document() {
    return TheOndrelApp()->Document();
}

void MeasureHull() {
    QueueDialogAnswer(
        kMeasureHullDialog,
        [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 1059, "21")); },
        platform::kIdOk);
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandMeasureHull));
    ASSERT_EQ(Document().Flags().HullMeasured, 1);
}

// The columns of the vertical lines crossing a row near the top of the preview, where only
// the perpendiculars and midships reach: the AP, midships and FP from aft.
std::vector<int> MarkColumns(platform::Window* preview) {
    preview->Invalidate(true);
    preview->UpdateNow();
    const platform::PixelImage image = testsupport::PixelsOf(preview->Surface().Device());
    const int row = 2;
    std::map<std::uint32_t, int> counts;
    for (int x = 0; x < image.width; ++x) {
        ++counts[image.At(x, row) & 0xFFFFFFu];
    }
    const auto background = std::max_element(
        counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    std::vector<int> columns;
    for (int x = 0; x < image.width; ++x) {
        const bool mark = (image.At(x, row) & 0xFFFFFFu) != background->first;
        const bool continues = x > 0 && (image.At(x - 1, row) & 0xFFFFFFu) != background->first;
        if (mark && !continues) {
            columns.push_back(x);
        }
    }
    return columns;
}

// Typing 10 m into Aft Perp. moves the AP mark 10 m aft-to-forward at the preview's scale:
// the hull's length across 0.85 of its width, at zoom 0.98. Midships moves half as far.
TEST(ReferenceDialogs, FrameOfReferenceEntryMovesThePreviewsMarksAndOkRunsTheFollowUp) {
    RunOnTheSample([] {
        ASSERT_NO_FATAL_FAILURE(MeasureHull());
        Document().Flags().DataSaved = 1;
        QueueDialogAnswer(
            kFrameDialog,
            [](platform::Window* w) {
                EXPECT_EQ(FieldText(w, kAftPerp), "0 m");
                platform::Window* preview = w->ChildById(kPreview);
                ASSERT_NE(preview, nullptr);
                const std::vector<int> before = MarkColumns(preview);
                TypeAndLeave(w, kAftPerp, "10", kFwdPerp);
                const std::vector<int> after = MarkColumns(preview);
                ASSERT_EQ(before.size(), 3u);
                ASSERT_EQ(after.size(), 3u);
                constexpr double kSampleLength = 100.0;
                const double pixelsPerMetre =
                    preview->ClientRect().Width() * 0.85 * 0.98 / kSampleLength;
                EXPECT_NEAR(after[0] - before[0], 10.0 * pixelsPerMetre, 1.0);
                EXPECT_NEAR(after[1] - before[1], 5.0 * pixelsPerMetre, 1.0);
                EXPECT_EQ(after[2], before[2]);
            },
            platform::kIdOk);
        ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandFrameOfReference));
        EXPECT_DOUBLE_EQ(FrameOfReference().aftPerpendicular, -40.0);
        EXPECT_DOUBLE_EQ(FrameOfReference().forwardPerpendicular, 50.0);
        // the zero point follows its mode, the AP, and stays fixed; the stage hydrostatics
        // take it
        EXPECT_DOUBLE_EQ(GetZeroPoint().x, -40.0);
        EXPECT_TRUE(IsZeroPointFixed());
        EXPECT_DOUBLE_EQ(StageModule().referenceZeroPoint.x, -40.0);
        EXPECT_DOUBLE_EQ(StageModule().referenceZeroPoint.z, 6.25);
        EXPECT_EQ(Document().Flags().HullMeasured, 0);
        EXPECT_EQ(Document().Flags().DataSaved, 1);
    });
}

TEST(ReferenceDialogs, FrameOfReferenceCancelLeavesEverySettingAndFlag) {
    RunOnTheSample([] {
        ASSERT_NO_FATAL_FAILURE(MeasureHull());
        const std::vector<char> before = DocumentSnapshot(Document());
        QueueDialogAnswer(
            kFrameDialog,
            [](platform::Window* w) {
                TypeAndLeave(w, kAftPerp, "10", kFwdPerp);
                TypeAndLeave(w, kFwdPerp, "90", kAftPerp);
            },
            platform::kIdCancel);
        ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandFrameOfReference));
        EXPECT_EQ(DocumentSnapshot(Document()), before);
        EXPECT_DOUBLE_EQ(FrameOfReference().aftPerpendicular, -50.0);
        EXPECT_DOUBLE_EQ(FrameOfReference().forwardPerpendicular, 50.0);
    });
}

// The column titles of every results sheet, their units in brackets at the end.
std::vector<std::string> SheetTitles() {
    std::vector<std::string> units;
    for (int kind : kSheets) {
        TBrowserWnd* grid = ResultSheetGrid(kind);
        if (grid == nullptr) {
            continue;
        }
        for (int c = 1; c <= grid->Data().ColumnCount(); ++c) {
            units.push_back(grid->Data().Column(c)->title);
        }
    }
    return units;
}

// The title with the metre of its units ("[kg m/s]", "[(m/s^2)^2/(rad/s)]") written as feet.
std::string InFeet(const std::string& title) {
    const std::size_t open = title.rfind('[');
    if (open == std::string::npos) {
        return title;
    }
    std::string text = title.substr(0, open);
    for (std::size_t i = open; i < title.size(); ++i) {
        const auto letter = [&](std::size_t j) {
            return j < title.size() && std::isalpha(static_cast<unsigned char>(title[j])) != 0;
        };
        const bool metre = title[i] == 'm' && !letter(i - 1) && !letter(i + 1);
        text += metre ? std::string("ft") : std::string(1, title[i]);
    }
    return text;
}

TEST(ReferenceDialogs, UnitsRetitleTheResultsSheetsOnOkOnly) {
    RunOnTheSample([] {
        ASSERT_NO_FATAL_FAILURE(MeasureHull());
        ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateRAOs));
        ASSERT_EQ(Document().Flags().RAOsValid, 1);
        const std::vector<std::string> before = SheetTitles();
        ASSERT_FALSE(before.empty());
        const auto chooseFeet = [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, 5008)); // "&Decimal Feet"
        };
        QueueDialogAnswer(kUnitsDialog, chooseFeet, platform::kIdCancel);
        ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandUnits));
        EXPECT_EQ(GetLengthUnit(), kLengthMetres);
        EXPECT_EQ(SheetTitles(), before);

        QueueDialogAnswer(kUnitsDialog, chooseFeet, platform::kIdOk);
        ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandUnits));
        EXPECT_EQ(GetLengthUnit(), kLengthFeet);
        const std::vector<std::string> after = SheetTitles();
        ASSERT_EQ(after.size(), before.size());
        int changed = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i], InFeet(before[i]));
            changed += after[i] != before[i] ? 1 : 0;
        }
        EXPECT_GT(changed, 10);
    });
}

// The document keeps the Zero Point command disabled; its handler runs the dialog all the same.
TEST(ReferenceDialogs, ZeroPointThroughTheDocumentsHandler) {
    RunOnTheSample([] {
        ClearDesignModified();
        Document().Flags().DataSaved = 1;
        QueueDialogAnswer(
            kZeroPointDialog,
            [](platform::Window* w) {
                EXPECT_EQ(platform::ProbeControl(w, 5019).check, platform::kChecked);
                EXPECT_EQ(platform::ProbeControl(w, 5025).check, platform::kChecked);
                ASSERT_TRUE(platform::ClickControl(w, 5020)); // "A&midships"
                ASSERT_TRUE(platform::ClickControl(w, 5025)); // the lock cleared
            },
            platform::kIdOk);
        EXPECT_TRUE(Document().DoCommand(kCommandZeroPoint));
        EXPECT_DOUBLE_EQ(GetZeroPoint().x, 0.0);
        EXPECT_FALSE(IsZeroPointFixed());
        EXPECT_DOUBLE_EQ(StageModule().referenceZeroPoint.x, 0.0);
        EXPECT_EQ(Document().Flags().DataSaved, 0);
        EXPECT_EQ(ModifiedLevel(), 1);
        QueueDialogAnswer(
            kFrameDialog,
            [](platform::Window* w) {
                EXPECT_EQ(FieldText(w, kAftPerp), "-50 m");
                EXPECT_EQ(FieldText(w, kFwdPerp), "50 m");
            },
            platform::kIdCancel);
        ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandFrameOfReference));
    });
}

} // namespace
