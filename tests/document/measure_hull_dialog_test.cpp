// The Measure Hull dialog: its section count refused outside 11..200, whole numbers only, at least one
// surface ticked, and FillSurfaceSelection moving the surfaces' visible flags in and out.
#include "document/measure_hull_dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/document_services.h"
#include "engine/analysis_engine.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/message_box.h"
#include "tests/document/dialog_fixture.h"
#include "tests/support/scoped_services.h"
#include "trimming/trim_operations.h"

namespace {

// Counts the SetSACOutOfDate calls, which lets the tests tell a confirmed selection (one call)
// from a cancelled one (none).
struct TRecordingDocumentServices : ScopedServices<TDocumentServices, SetDocumentServices> {
    void SetSACOutOfDate() override { ++outOfDate; }
    int outOfDate = 0;
};

class MeasureHullDialogTest : public DialogFixture {
protected:
    // Three surfaces; visible flags as given; every contour family clean.
    void MakeSurfaces(const std::vector<int>& visible) {
        // The tests address surfaces by fixed numbers and expect as many list items as flags, so
        // the module is initialised afresh before any are added.
        InitSurfaceModule();
        for (int v : visible) {
            // A failing ASSERT leaves only this helper, not the test that called it; the test
            // would run on with fewer surfaces.
            ASSERT_EQ(AddSurface(), 1);
            // Surfaces are numbered from 1, so the current count is also the number of the surface
            // just added.
            GetSurface(SurfaceCount())->visible = v;
        }
        // Cleared once all surfaces exist, so that a dirty flag of 1 seen later can only come from
        // what the test did afterwards.
        for (int i = 1; i <= SurfaceCount(); ++i) {
            GetSurface(i)->sectionsDirty = 0;
            GetSurface(i)->waterlinesDirty = 0;
        }
    }
    void TearDown() override {
        InitSurfaceModule();
        DialogFixture::TearDown();
    }
};

TEST_F(MeasureHullDialogTest, SectionCountOutsideItsRangeIsRefused) {
    struct Case {
        const char* name;
        const char* typed;
        int count;
        bool refused;
    };
    // The third value is the count the dialog holds at the end: a refused entry leaves the initial
    // 21, while 150 lies within 11..200 and replaces it.
    const Case kCases[] = {
        {"above 200", "250", 21, true},
        {"below 11", "4", 21, true},
        {"inside", "150", 150, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TMeasureHullDialog dialog;
        dialog.surfaces.SetCount(1);
        // One surface has to be ticked, or the OK that ends the accepted case would be stopped by
        // the check for an empty selection.
        dialog.surfaces.Item(1).value = 1;
        // The answer is queued before DoModal. Its callback works the controls while the dialog is
        // open, and the last argument names the button pressed afterwards: Cancel for a refused
        // count, whose text is still in the field.
        QueueDialogAnswer(
            192,
            [&](platform::Window* w) {
                EXPECT_EQ(FieldText(w, 1061), "3");
                EXPECT_FALSE(platform::ProbeControl(w, 1061).enabled);
                EXPECT_EQ(FieldText(w, 1059), "21");
                // An answer is queued only where a message is expected. The pending count of 0
                // after leaving the field then shows that the message really appeared and used it
                // up.
                if (c.refused) {
                    platform::QueueMessageAnswer(platform::kAnswerOk);
                }
                TypeAndLeave(w, 1059, c.typed, 1082);
                EXPECT_EQ(platform::PendingAnswerCount(), 0);
                EXPECT_EQ(FieldRejected(w, 1059), c.refused);
                EXPECT_EQ(FieldText(w, 1059), c.typed);
            },
            c.refused ? platform::kIdCancel : platform::kIdOk);
        dialog.DoModal();
        EXPECT_EQ(dialog.sectionCount, c.count);
        EXPECT_EQ(dialog.mappingTerms, 3);
    }
}

TEST_F(MeasureHullDialogTest, FillRaisesASmallRequestToEleven) {
    struct Case {
        const char* name;
        int request, trimmingMode;
        int shown, trim;
    };
    // Requests of 5 and 10 are raised to 11, while 21 is shown unchanged. Trimming mode 3 ticks
    // the box 1082 and mode 1 leaves it clear.
    const Case kCases[] = {
        {"5 sections", 5, 3, 11, 1}, {"10 sections", 10, 1, 11, 0}, {"21 sections", 21, 3, 21, 1}};
    // The trimming mode is held outside the dialog and the loop changes it, so the value found
    // here is put back at the end for whatever runs next.
    const int mode = SurfaceTrimmingMode();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TAnalysisEngine engine;
        engine.SetMappingTerms(3);
        SetSurfaceTrimmingMode(c.trimmingMode);
        TMeasureHullDialog dialog;
        FillMeasureHullDialog(engine, c.request, &dialog);
        dialog.surfaces.SetCount(1);
        QueueDialogAnswer(
            192,
            [&](platform::Window* w) {
                EXPECT_EQ(FieldText(w, 1059), std::to_string(c.shown));
                EXPECT_EQ(platform::ProbeControl(w, 1082).check, c.trim);
            },
            platform::kIdCancel);
        dialog.DoModal();
    }
    SetSurfaceTrimmingMode(mode);
}

TEST_F(MeasureHullDialogTest, AnEmptyCountSaysItIsEmpty) {
    TMeasureHullDialog dialog;
    dialog.surfaces.SetCount(1);
    QueueDialogAnswer(
        192,
        [&](platform::Window* w) {
            // Queued before the field is left, because leaving it raises the message within the
            // same call.
            platform::QueueMessageAnswer(platform::kAnswerOk);
            TypeAndLeave(w, 1059, "", 1082);
            EXPECT_EQ(platform::LastModalText(), "Number of mapped sections is empty.");
            EXPECT_TRUE(platform::ProbeControl(w, 1059).focused);
        },
        platform::kIdCancel);
    dialog.DoModal();
}

TEST_F(MeasureHullDialogTest, OkNeedsATickedSurface) {
    TMeasureHullDialog dialog;
    dialog.surfaces.SetCount(2);
    dialog.surfaces.Item(1).value = 1;
    dialog.surfaces.Item(2).value = 1;
    // Two answers serve one DoModal. The first unticks everything and presses OK, which is refused
    // with a message; the dialog stays open and takes the second answer, which ticks all and
    // presses OK again.
    QueueDialogAnswer(
        192,
        [&](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, 1100)); // Measure none
        },
        platform::kIdOk);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    QueueDialogAnswer(
        192,
        [&](platform::Window* w) {
            // still open after OK, whose message was answered, and nothing ticked
            EXPECT_TRUE(platform::ProbeControl(w, 1098).focused);
            EXPECT_EQ(dialog.surfaces.Item(1).value, 0);
            EXPECT_EQ(dialog.surfaces.Item(2).value, 0);
            ASSERT_TRUE(platform::ClickControl(w, 1099)); // Measure all
        },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_EQ(dialog.surfaces.Item(1).value, 1);
    EXPECT_EQ(dialog.surfaces.Item(2).value, 1);
}

TEST_F(MeasureHullDialogTest, SelectionWritesTheVisibleFlags) {
    MakeSurfaces({1, 0, 1});
    TRecordingDocumentServices services;
    TMeasureHullDialog dialog;
    QueueDialogAnswer(
        192,
        [](platform::Window* w) {
            const platform::ListControlView list = platform::ProbeListControl(w, 1098);
            ASSERT_EQ(list.items.size(), 3u);
            // List items count from 0 and surfaces from 1, so item 1 is surface 2 and item 2 is
            // surface 3. The two clicks turn the flags {1, 0, 1} into {1, 1, 0}.
            ASSERT_TRUE(platform::ClickListItem(w, 1098, 1)); // tick the hidden surface
            ASSERT_TRUE(platform::ClickListItem(w, 1098, 2)); // untick the third
        },
        platform::kIdOk);
    ASSERT_EQ(FillSurfaceSelection(&dialog), 1);
    EXPECT_EQ(dialog.surfaces.Item(2).text, "Surface 2");
    EXPECT_EQ(GetSurface(1)->visible, 1);
    EXPECT_EQ(GetSurface(2)->visible, 1);
    EXPECT_EQ(GetSurface(3)->visible, 0);
    // only the surface ticked anew has its contours marked for recomputation
    EXPECT_EQ(GetSurface(1)->sectionsDirty, 0);
    EXPECT_EQ(GetSurface(2)->sectionsDirty, 1);
    EXPECT_EQ(GetSurface(2)->waterlinesDirty, 1);
    EXPECT_EQ(GetSurface(3)->sectionsDirty, 0);
    // Two flags changed, yet the notice goes out once for the whole selection.
    EXPECT_EQ(services.outOfDate, 1);
}

TEST_F(MeasureHullDialogTest, CancelChangesNothing) {
    MakeSurfaces({1, 0});
    TRecordingDocumentServices services;
    TMeasureHullDialog dialog;
    // 40 is a valid count that differs from the initial 21, and 60 replaces it in the field before
    // the dialog is cancelled.
    dialog.sectionCount = 40;
    QueueDialogAnswer(
        192,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, 1099));
            TypeAndLeave(w, 1059, "60", 1082);
            // Typing without leaving the field keeps 250 unchecked, so Cancel meets an entry that
            // would be refused if it were looked at.
            ASSERT_TRUE(platform::TypeIntoControl(w, 1059, "250")); // still being edited
        },
        platform::kIdCancel);
    // The beep counter runs on across tests, so only the difference around the call means
    // anything.
    const int beeps = platform::BeepCount();
    EXPECT_EQ(FillSurfaceSelection(&dialog), 0);
    EXPECT_EQ(platform::BeepCount(), beeps); // Cancel checks no field
    EXPECT_EQ(GetSurface(1)->visible, 1);
    EXPECT_EQ(GetSurface(2)->visible, 0);
    EXPECT_EQ(GetSurface(2)->sectionsDirty, 0);
    EXPECT_EQ(services.outOfDate, 0);
}

} // namespace
