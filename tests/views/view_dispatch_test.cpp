// The press dispatch of the design views, with the tool operations recorded, and the views'
// commands with their update rules, in design views of child frames.
#include "design/view_tables.h"
#include "views/view_dispatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/undo_manager.h"
#include "drawing/view_transform.h"
#include "framework/command_target.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "tests/views/design_view_fixture.h"
#include "views/view_navigation.h"

namespace {

using namespace designviewtest;
using Names = std::vector<std::string>;

// Every tool operation recorded by name; the answers of the finding ones are the fields.
struct TRecordingActions : TViewToolActions {
    // Installs itself as the one set of tool operations for as long as it lives. The destructor
    // sets none rather than putting back an earlier set.
    TRecordingActions() { SetViewToolActions(this); }
    ~TRecordingActions() override { SetViewToolActions(nullptr); }
    // True means that the press was taken by the station pick and the active tool must not run.
    bool PickStationOrRow(int, int) override { return Note("station", inInset); }
    void InsertColumnAtClick(int, int) override { Note("insert column"); }
    void InsertRowAtClick(int, int) override { Note("insert row"); }
    void DeleteColumnAtClick(int, int) override { Note("delete column"); }
    void DeleteRowAtClick(int, int) override { Note("delete row"); }
    void AddMarkerAtClick(int, int) override { Note("add marker"); }
    void DeleteMarkerAtClick(int, int) override { Note("delete marker"); }
    void MoveSurfaceAtClick(int, int) override { Note("move surface"); }
    // The false answer stands for a zoom that did not take place; the rectangle is left unread.
    bool ZoomToRect(int, int, const IntPoint*) override {
        Note("zoom");
        return false;
    }
    void PanViewTo(const TLView&, int, int) override { Note("pan"); }
    void TrimRegionAtClick(int, int) override { Note("trim"); }
    bool PickControlPoint(int, int, bool, int* doubleClick) override {
        // The double-click flag goes in and out. Clearing it when the press misses a point is how
        // the caller learns to go on to the marker and the reference point instead of the point
        // dialog.
        if (!onPoint) {
            *doubleClick = 0;
        }
        return Note("point", picked);
    }
    // Never takes the press, so the chain always goes on past the rubber band.
    bool RubberBandPickTool(int, int, bool) override { return Note("band", false); }
    // The toggle argument is logged as a different name, so a case can tell an added selection
    // from a replacing one.
    bool SelectAt(int, int, bool toggle) override {
        return Note(toggle ? "select toggle" : "select", selected);
    }
    void RunControlPointInfoDialog() override { Note("point dialog"); }
    bool FindMarkerAtClick(int, int, int* index) override {
        *index = onMarker ? 3 : 0;
        // The index 3 written above reappears as "marker dialog 3", which shows that the found
        // index is the one handed on.
        return Note("find marker", onMarker);
    }
    void RunMarkerInfoDialog(int index) override { Note("marker dialog " + std::to_string(index)); }
    bool IsOnReferencePoint(int, int) override { return Note("on reference", onReference); }
    void DoReferencePointDialog() override { Note("reference dialog"); }
    bool ToggleNormalAtClick(int, int) override { return Note("normal", false); }
    void ClearPickedPoints() override { Note("clear"); }
    void ResizeSelectionSets() override { Note("resize sets"); }

    // Logs the call and hands back the answer, so an operation can record and reply in one
    // statement.
    bool Note(const std::string& name, bool answer = false) {
        log.push_back(name);
        return answer;
    }
    // In the order of the calls; Press empties it before each press.
    Names log;
    // All false by default: no step takes the press and the pick chain runs to its end.
    bool inInset = false, picked = false, onPoint = false, selected = false;
    bool onMarker = false, onReference = false;
};

// A menu item's update: what the handler set.
struct TRecordingCmdUI : TCmdUI {
    // Starts out disabled, without a text and with no check, so a handler that sets nothing is
    // seen as such.
    explicit TRecordingCmdUI(int id) : TCmdUI(id) {}
    void Enable(bool on) override { enabled = on; }
    void SetCheck(int state) override { checked = state; }
    void SetText(const std::string& t) override { text = t; }
    bool enabled = false;
    int checked = -1; // never set
    std::string text;
};

// Opens one design view and lets each case choose the view kind, the tool and the answers of the
// operations. The dispatch is then judged by the log and by the tool left active.
class ViewDispatchTest : public DesignViewTest {
protected:
    void SetUp() override {
        // The base class sets up first, because Open needs what it prepares.
        DesignViewTest::SetUp();
        view = Open<TLView3>();
        view->Select();
        // A press without a loaded design runs nothing, so the cases start with one loaded.
        SetDesignLoaded(1);
    }
    // A press of the view in view kind `kind` with `tool` active; the operations run.
    Names Press(int kind, TViewTool tool, int flags = 0, int doubleClick = 0) {
        WindowList().SetCurrent(static_cast<std::int16_t>(kind));
        // Resets the tool state first, so that what an earlier press left behind cannot affect
        // this one; the wanted tool must be set after it.
        InitViewToolState();
        SetViewTool(tool);
        // Emptied just before the press, so operations run by the set-up steps do not count.
        actions.log.clear();
        view->MouseDown(50, 60, TMouseFlags(flags), doubleClick);
        return actions.log;
    }
    // The expectation inside checks that the view handles the command at all. Without it an
    // unhandled command would look the same as a disabled one.
    TRecordingCmdUI Update(int id) {
        TRecordingCmdUI ui(id);
        EXPECT_TRUE(view->OnUpdateCommand(&ui)) << id;
        return ui;
    }

    // Built with the fixture, so it is already installed when SetUp opens the view.
    TRecordingActions actions;
    TLView3* view = nullptr;
};

TEST_F(ViewDispatchTest, EachKindAndToolRunsItsOperation) {
    const Names none;
    // The whole pick chain, as no operation takes the press with the default answers: point,
    // rubber band, normal, selection, and at last the clearing of the picked points.
    const Names pick = {"point", "band", "normal", "select", "clear"};
    const struct {
        TViewTool tool;
        Names perspective, bodyPlan, profile, plan; // the body plan's after the station pick
    } cases[] = {
        {TViewTool::addRowOrColumn,
         none,
         {"insert column", "resize sets"},
         {"insert row", "resize sets"},
         {"insert row", "resize sets"}},
        {TViewTool::pick, pick, pick, pick, pick},
        {TViewTool::deleteRowOrColumn,
         none,
         {"delete column", "resize sets"},
         {"delete row", "resize sets"},
         {"delete row", "resize sets"}},
        {TViewTool::zoom, {"zoom"}, {"zoom"}, {"zoom"}, {"zoom"}},
        {TViewTool::pan, {"pan"}, {"pan"}, {"pan"}, {"pan"}},
        {TViewTool::moveSurface,
         {"move surface"},
         {"move surface"},
         {"move surface"},
         {"move surface"}},
        {TViewTool::addMarker, none, {"add marker"}, {"add marker"}, {"add marker"}},
        {TViewTool::deleteMarker,
         {"delete marker"},
         {"delete marker"},
         {"delete marker"},
         {"delete marker"}},
        {TViewTool::trim, {"trim"}, {"trim"}, {"trim"}, {"trim"}},
        {TViewTool::none, none, none, none, none},
        {static_cast<TViewTool>(5), none, none, none, none},
        {TViewTool::shrink, none, none, none, none},
        {TViewTool::homeView, none, none, none, none},
    };
    // One table row gives four presses, one for each view kind from 1 to 4. The same tool can
    // differ between them: addRowOrColumn does nothing in the perspective, inserts a column in the
    // body plan and a row in the other two.
    for (const auto& c : cases) {
        SCOPED_TRACE("tool " + std::to_string(static_cast<int>(c.tool)));
        EXPECT_EQ(Press(1, c.tool), c.perspective);
        // The station pick comes first in the body plan whatever the tool is, even for tools that
        // then run nothing.
        Names bodyPlan = {"station"};
        bodyPlan.insert(bodyPlan.end(), c.bodyPlan.begin(), c.bodyPlan.end());
        EXPECT_EQ(Press(2, c.tool), bodyPlan);
        EXPECT_EQ(Press(3, c.tool), c.profile);
        EXPECT_EQ(Press(4, c.tool), c.plan);
    }
    // The pick tool acts in all four kinds above, so an empty log here is due to the kind and not
    // the tool.
    EXPECT_EQ(Press(0, TViewTool::pick), none);
    EXPECT_EQ(Press(22, TViewTool::pick), none);
}

// Deleting rows or columns keeps its tool, so that the next press can delete again. The other four
// go back to the pick tool after one press.
TEST_F(ViewDispatchTest, TheStepsAfterAnOperationEndOrKeepTheTool) {
    const struct {
        const char* name;
        TViewTool tool, after;
    } cases[] = {{"insert ends", TViewTool::addRowOrColumn, TViewTool::pick},
                 {"delete stays", TViewTool::deleteRowOrColumn, TViewTool::deleteRowOrColumn},
                 {"add marker ends", TViewTool::addMarker, TViewTool::pick},
                 {"delete marker ends", TViewTool::deleteMarker, TViewTool::pick},
                 {"move surface ends", TViewTool::moveSurface, TViewTool::pick}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetCursorKind(5);
        Press(3, c.tool);
        EXPECT_EQ(GetViewTool(), c.after);
    }
}

TEST_F(ViewDispatchTest, ABodyPlanPressTakenByTheStationPickGoesNoFurther) {
    // Makes the station pick take the press. The tool operation must then not run, and the tool
    // stays active for the next press.
    actions.inInset = true;
    EXPECT_EQ(Press(2, TViewTool::zoom), Names{"station"});
    EXPECT_EQ(Press(2, TViewTool::pan), Names{"station"});
    EXPECT_EQ(GetViewTool(), TViewTool::pan);
}

TEST_F(ViewDispatchTest, ThePickChainStopsAtTheFirstStepThatTakesThePress) {
    const struct {
        const char* name;
        // A flags value of 4 or 8 turns the selection into a toggle. Both the normal step and the
        // clearing of the picked points are then left out.
        int flags, doubleClick;
        // The answers in the order the chain asks for them. A picked point ends it at once; a
        // selection only spares the final clearing.
        bool picked, onPoint, selected, onMarker, onReference;
        // A double click takes another branch after the rubber band: the point dialog on a point,
        // otherwise the marker and then the reference point. These two do not exclude each other,
        // so where both answer yes, both dialogs run.
        Names log;
    } cases[] = {
        {"a point picked", 0, 0, true, true, false, false, false, {"point"}},
        {"shift toggles the selection", 4, 0, false, false, false, false, false,
         {"point", "band", "select toggle"}},
        {"ctrl too", 8, 0, false, false, false, false, false, {"point", "band", "select toggle"}},
        {"a selection keeps the points", 0, 0, false, false, true, false, false,
         {"point", "band", "normal", "select"}},
        {"double click on a point", 0, 1, false, true, false, false, false,
         {"point", "band", "point dialog"}},
        {"marker before reference point", 0, 1, false, false, false, true, true,
         {"point", "band", "find marker", "marker dialog 3", "on reference", "reference dialog"}},
        {"only the reference point", 0, 1, false, false, false, false, true,
         {"point", "band", "find marker", "on reference", "reference dialog"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All five answers are written for each case, so none carries over from the case before.
        actions.picked = c.picked;
        actions.onPoint = c.onPoint;
        actions.selected = c.selected;
        actions.onMarker = c.onMarker;
        actions.onReference = c.onReference;
        EXPECT_EQ(Press(3, TViewTool::pick, c.flags, c.doubleClick), c.log);
    }
}

// The check for a design comes before everything else: in the body plan not even the station pick
// is asked.
TEST_F(ViewDispatchTest, WithoutADesignAPressRunsNothing) {
    SetDesignLoaded(0);
    for (const TViewTool tool : {TViewTool::addRowOrColumn, TViewTool::pick, TViewTool::zoom,
                                 TViewTool::pan, TViewTool::trim}) {
        SCOPED_TRACE(static_cast<int>(tool));
        EXPECT_EQ(Press(3, tool), Names{});
        EXPECT_EQ(Press(2, tool), Names{});
    }
}

TEST_F(ViewDispatchTest, AZoomClickWithoutADragRearmsTheCrossHairAtTheClick) {
    SetViewToolActions(nullptr); // the real zoom
    // The command selects the zoom tool and creates the cross hair that the click below has to
    // move.
    EXPECT_TRUE(view->DoCommand(kCommandZoom));
    // Greater than 2147483647, the largest signed 32-bit value, so the time stamps only work if
    // they are handled as unsigned.
    const std::uint32_t time = 3000000000u;
    // Press and release are queued at the same pixel, so there is no drag and no rectangle to zoom
    // to.
    platform::PostMouseEvent(Window(view), ProbeMouse::kPress, ProbeButton::kLeft, 120, 80, time);
    platform::PostMouseEvent(Window(view), ProbeMouse::kRelease, ProbeButton::kLeft, 120, 80,
                             time + 100);
    // Both events are in the queue by now. If the press were processed before the release was
    // posted, a tool that waits for the release could find none.
    platform::ProcessWindowEvents();
    EXPECT_EQ(GetViewTool(), TViewTool::zoom);
    // ASSERT rather than EXPECT, since the lines below dereference the cross hair.
    ASSERT_NE(ZoomCrossHair(), nullptr);
    EXPECT_EQ(ZoomCrossHair()->GetPoint().x, 120);
    EXPECT_EQ(ZoomCrossHair()->GetPoint().y, 80);
    // Puts the recording operations back in place of the real ones for the rest of the fixture's
    // life.
    SetViewToolActions(&actions);
}

// ---- the commands -------------------------------------------------------------------------

TEST_F(ViewDispatchTest, TheViewCommandsAreEnabledOnlyWithADesign) {
    // Runs without a design first and then with one, so the same view must change its answer when
    // the state changes.
    for (const int loaded : {0, 1}) {
        SetDesignLoaded(loaded);
        for (const int id : {kCommandZoom, kCommandShrink, kCommandPan, kCommandHomeView,
                             kCommandViewFont}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(Update(id).enabled, loaded == 1);
        }
    }
}

TEST_F(ViewDispatchTest, ZoomAndPanShowNoCheckOnAMenuItem) {
    EXPECT_TRUE(view->DoCommand(kCommandZoom));
    // The zoom tool is active at this moment, so a check mark would appear now if the handler set
    // one; -1 shows that SetCheck was not called.
    EXPECT_EQ(Update(kCommandZoom).checked, -1);
    EXPECT_TRUE(view->DoCommand(kCommandPan));
    EXPECT_EQ(GetViewTool(), TViewTool::pan);
    EXPECT_EQ(Update(kCommandPan).checked, -1);
    EXPECT_EQ(ZoomCrossHair(), nullptr); // the pan removed it
}

TEST_F(ViewDispatchTest, ZoomArmsOnceAndKeepsItsCrossHair) {
    EXPECT_TRUE(view->DoCommand(kCommandZoom));
    // Kept for comparing addresses: the same pointer after the second command means that the cross
    // hair was not built anew.
    const TCrossHair* first = ZoomCrossHair().get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(view->DoCommand(kCommandZoom));
    EXPECT_EQ(ZoomCrossHair().get(), first);
    EXPECT_EQ(GetViewTool(), TViewTool::zoom);
}

TEST_F(ViewDispatchTest, TheRowToolTextsFollowTheCurrentViewKind) {
    const struct {
        int kind;
        bool enabled;
        // Empty strings mean that the handler set no text, as in the perspective, where these
        // tools do nothing.
        std::string add, remove;
    } cases[] = {
        {2, true, "&Add Row\tCtrl+A", "&Delete Row\tCtrl+D"},
        {3, true, "&Add Column\tCtrl+A", "&Delete Column\tCtrl+D"},
        {4, true, "&Add Column\tCtrl+A", "&Delete Column\tCtrl+D"},
        {1, false, "", ""},
    };
    // The disabled state expected below rests on there being no surface, so a leftover one must
    // stop the test here.
    ASSERT_EQ(SurfaceCount(), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        WindowList().SetCurrent(static_cast<std::int16_t>(c.kind));
        // The text is set even though the item is disabled, so the menu names the right operation
        // for the view kind either way.
        const TRecordingCmdUI add = Update(kCommandAddRowTool);
        const TRecordingCmdUI remove = Update(kCommandDeleteRowTool);
        EXPECT_EQ(add.text, c.add);
        EXPECT_EQ(remove.text, c.remove);
        EXPECT_FALSE(add.enabled); // no surface
        EXPECT_FALSE(remove.enabled);
        // The marker tools stay enabled outside the perspective.
        EXPECT_EQ(Update(kCommandAddMarkerTool).enabled, c.kind != 1);
        EXPECT_EQ(Update(kCommandDeleteMarkerTool).enabled, c.kind != 1);
    }
}

TEST_F(ViewDispatchTest, TheToolCommandsSelectTheirToolsAndTheMarkerToolsNotInThePerspective) {
    const struct {
        int id, kind;
        TViewTool tool;
        // The cursor kind expected after the command. Both delete tools share kind 2; in the two
        // refused cases it is the kind already in place.
        int cursor;
    } cases[] = {
        {kCommandAddRowTool, 3, TViewTool::addRowOrColumn, 0},
        {kCommandDeleteRowTool, 2, TViewTool::deleteRowOrColumn, 2},
        {kCommandAddMarkerTool, 4, TViewTool::addMarker, 6},
        {kCommandDeleteMarkerTool, 3, TViewTool::deleteMarker, 2},
        {kCommandAddMarkerTool, 1, TViewTool::pick, 1},
        {kCommandDeleteMarkerTool, 1, TViewTool::pick, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " in " + std::to_string(c.kind));
        // The refused marker commands must leave the pick tool that this reset sets, which is why
        // their expected tool is pick.
        InitViewToolState();
        SetCursorKind(c.cursor);
        // Reads what the expected kind yields by setting it for a moment, so the comparison at the
        // end needs no knowledge of cursor values.
        const PortCursor cursor = GetCursorForKind();
        // Moves to a different kind, since otherwise a command that never touched the cursor would
        // pass.
        SetCursorKind(c.cursor == 1 ? 3 : 1);
        if (c.tool == TViewTool::pick) {
            SetCursorKind(1); // left as it was
        }
        WindowList().SetCurrent(static_cast<std::int16_t>(c.kind));
        // Returns true in the refused cases too: the command counts as handled even when it
        // selects nothing.
        EXPECT_TRUE(view->DoCommand(c.id));
        EXPECT_EQ(GetViewTool(), c.tool);
        EXPECT_EQ(GetCursorForKind(), cursor);
    }
}

TEST_F(ViewDispatchTest, UndoFollowsTheUndoHistory) {
    ClearUndoHistory();
    const TRecordingCmdUI undo = Update(kCommandViewUndo);
    EXPECT_FALSE(undo.enabled);
    // The text comes from the undo history even when there is nothing to undo; only the enabling
    // depends on an entry.
    EXPECT_EQ(undo.text, UndoMenuText());
    EXPECT_FALSE(Update(kCommandViewRedo).enabled);
}

// Prints nothing: every job's page count and pages drawn are counted.
struct TCountingJob : TPageJob {
    explicit TCountingJob(int* drawn) : drawn(drawn) {}
    // A fixed count of two pages, whatever the context, which the print range is later compared
    // with.
    int CountPages(TPrintContext*) override { return 2; }
    void PrintPage(TPrintContext*) override { ++*drawn; }
    // Borrowed from the maker, so the count can still be read after the job is gone. The maker
    // must outlive the printing.
    int* drawn;
};

// Stands in for the exporter and the print job maker. It records what it was asked for and,
// through cancel, plays a user who does or does not dismiss the scale dialog.
struct TJobMaker : ScopedServices<TViewsServices, SetViewsServices> {
    bool CanExportDesignView() override { return true; }
    int ExportDesignView(bool toClipboard) override {
        exports.push_back(toClipboard);
        // Read during the call, because what matters is which transform is current while the
        // export draws.
        transformCurrent = CurrentTransform() == &DesignViewTransform();
        return 0;
    }
    bool CanMakeDesignPrintJob() override { return true; }
    std::unique_ptr<TPageJob> NewDesignViewPrintJob(int kind, int flags) override {
        // Packs both arguments into one number: the profile, kind 3, with flags 0 gives 30.
        asked.push_back(kind * 10 + flags);
        // A null pointer is the answer for a cancelled dialog; the caller must take it as having
        // no job.
        return cancel ? nullptr : std::make_unique<TCountingJob>(&drawn);
    }
    std::vector<bool> exports;
    std::vector<int> asked;
    bool cancel = true;
    bool transformCurrent = false;
    int drawn = 0;
};

TEST_F(ViewDispatchTest, CopyAndPrintStayDisabledUntilAnExporterAndAJobMakerAreInstalled) {
    // First without services, then with the maker alive. The design is loaded in both rounds, so
    // the services alone make the difference.
    for (const int id : {kCommandViewCopy, kCommandPrintPreview, kCommandPrint, kCommandPageSetup}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Update(id).enabled);
    }
    TJobMaker maker;
    for (const int id : {kCommandViewCopy, kCommandPrintPreview, kCommandPrint, kCommandPageSetup}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Update(id).enabled);
    }
    // The maker is still installed, so it is the missing design that disables the commands now.
    SetDesignLoaded(0);
    EXPECT_FALSE(Update(kCommandViewCopy).enabled);
    EXPECT_FALSE(Update(kCommandPrintPreview).enabled);
}

TEST_F(ViewDispatchTest, CopyExportsTheViewWithTheClipboardAmongTheTargets) {
    TJobMaker maker;
    EXPECT_TRUE(view->DoCommand(kCommandViewCopy));
    // Exactly one export, with the clipboard flag set.
    EXPECT_EQ(maker.exports, std::vector<bool>{true});
    EXPECT_TRUE(maker.transformCurrent);
}

TEST_F(ViewDispatchTest, ACancelledPrintScaleDialogLeavesNoJobAndPrintsNothing) {
    TJobMaker maker;
    WindowList().SetCurrent(view_kind::profile);
    // Returns true although the dialog was cancelled: the command was handled, it just made no
    // job.
    EXPECT_TRUE(view->DoCommand(kCommandPrintPreview));
    EXPECT_EQ(maker.asked, std::vector<int>{30});
    EXPECT_EQ(view->PrintJob(), nullptr);
    // Print without a job makes one first; cancelled, no print dialog comes.
    EXPECT_TRUE(view->DoCommand(kCommandPrint));
    // The second entry shows that the cancelled attempt was not remembered and that printing asked
    // for a job again.
    EXPECT_EQ(maker.asked, (std::vector<int>{30, 30}));
    EXPECT_EQ(maker.drawn, 0);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}

TEST_F(ViewDispatchTest, TheJobsPageCountBecomesThePrintRange) {
    TJobMaker maker;
    maker.cancel = false;
    WindowList().SetCurrent(view_kind::profile);
    TPrintInfo info;
    info.preview = true;
    // A preview needs a job made beforehand; preparing does not make one itself.
    EXPECT_FALSE(view->OnPreparePrinting(&info)); // no job yet
    platform::ModalAnswer cancelPrint;
    cancelPrint.kind = "print";
    cancelPrint.button = 2;
    // The dialog is modal, so its answer has to be waiting before the command opens it. One queued
    // answer serves one dialog.
    platform::QueueAnswer(cancelPrint);
    EXPECT_TRUE(view->DoCommand(kCommandPrint)); // the job made, the print dialog cancelled
    ASSERT_NE(view->PrintJob(), nullptr);
    EXPECT_EQ(maker.drawn, 0);
    // The job outlived the cancelled print dialog, so the same info that was refused above is now
    // accepted.
    EXPECT_TRUE(view->OnPreparePrinting(&info));
    // The job's CountPages answer, stored in the view's layout by the preparation.
    EXPECT_EQ(view->PrintLayout().pageCount, 2);
    TPrintInfo printing; // the print dialog offers both pages
    // The first answer was used up by the print command, so this dialog needs one of its own.
    platform::QueueAnswer(cancelPrint);
    // False because of the cancelled dialog and not for lack of a job. The range is filled in
    // before the dialog opens, so it can be read below all the same.
    EXPECT_FALSE(view->OnPreparePrinting(&printing));
    EXPECT_EQ(printing.maxPage, 2);
    EXPECT_EQ(printing.toPage, 2);
}

} // namespace
