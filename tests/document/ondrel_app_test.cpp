// The program's application object: its start-up windows, bars, menu and icon list, the unit
// settings kept across runs, the close with unsaved data, files by type, and the commands.
#include "design/view_tables.h"
#include "document/ondrel_app.h"
#include "foundation/settings_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/design_lifecycle.h"
#include "design/design_services.h"
#include "document/document_services.h"
#include "foundation/display_units.h"
#include "foundation/file.h"
#include "foundation/foundation_services.h"
#include "foundation/registry.h"
#include "foundation/system_info.h"
#include "framework/control_bar_list.h"
#include "framework/kv_view.h"
#include "framework/main_frame.h"
#include "framework/runtime_class.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "platform/answers.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/toolbar.h"
#include "tests/document/design_model.h"
#include "tests/support/scoped_services.h"
#include "trimming/trim_block.h"

namespace {

// A document window that registers under its id.
template <int Id> class TIdView final : public kvTView {
public:
    // The id comes from the template argument, so each instantiation is a class of its own that
    // can be found in the window list by that number.
    std::int16_t GetId() const override { return Id; }
};

// Gives RegisterRuntimeClass a plain function for each id; the view it makes belongs to whoever
// receives the pointer.
template <int Id> std::unique_ptr<TPaneObject> MakeView() {
    return std::make_unique<TIdView<Id>>();
}

// The layers above: a pre-built results window (a view with id 57) and what the commands ask.
struct TAbove final : ScopedServices<TDocumentServices, SetDocumentServices> {
    // Hands out the address of a member, so the window lives as long as this object. The matching
    // delete call therefore only counts and frees nothing.
    TPaneObject* CreateResultsTabWindow() override { return &results; }
    void DeleteResultsTabWindow() override { ++deleted; }
    TPaneObject* FindTabWindowForView(const std::string& viewClass) override {
        return viewClass == kResultsViewClass ? &results : nullptr;
    }
    void ShowResultsTabWindow() override { ++resultsShown; }
    void SetGraphKind(int kind) override { graphKinds.push_back(kind); }
    // Answers from graphKind, which the tests set by hand. A kind recorded by SetGraphKind does
    // not change it, so the checks and the commands can be tested apart.
    int GraphKind() override { return graphKind; }
    void DrawGraph() override { ++graphDrawn; }
    void SetResultSheetHeaders(int kind, int /*flag*/) override { sheets.push_back(kind); }
    bool RunUnitsDialog(int unitSet) override {
        unitSets.push_back(unitSet);
        return unitsConfirmed;
    }
    int HullViewId() override { return hullWindow; }
    void SetHullViewKind(int kind) override { hullKinds.push_back(kind); }
    void InitStabilitySettings() override { ++stabilityReset; }
    void SetupLoadConditions() override { ++conditionsSet; }

    TIdView<kResultsWindowId> results;
    int deleted = 0;
    int resultsShown = 0;
    std::vector<int> graphKinds;
    int graphKind = 0;
    int graphDrawn = 0;
    std::vector<int> sheets;
    std::vector<int> unitSets;
    bool unitsConfirmed = true;
    // Matches the id of the view registered as kHullViewClass. A test that sets another number
    // makes the hull view's window impossible to find.
    int hullWindow = 1;
    std::vector<int> hullKinds;
    int stabilityReset = 0;
    int conditionsSet = 0;
};

// Keeps what an update handler sets. The initial -1 means the handler did not touch that state,
// which differs from 0 for disabled or unchecked.
class TStateUI : public TCmdUI {
public:
    explicit TStateUI(int id) : TCmdUI(id) {}
    void Enable(bool on) override { enabled = on ? 1 : 0; }
    void SetCheck(int state) override { checked = state; }
    int enabled = -1;
    int checked = -1;
};

class OndrelApp : public testing::Test {
protected:
    // Brings the settings, the view classes and the shared design model to a known state. The
    // classes have to be registered before a test calls InitInstance, since its windows 1 and
    // kGraphWindowId are expected to exist afterwards.
    void SetUp() override {
        ResetSettings();
        DesignServices().trimming.Install(&trimBlocks);
        RegisterRuntimeClass(kHullViewClass, MakeView<1>);
        RegisterRuntimeClass(kGraphViewClass, MakeView<kGraphWindowId>);
        EmptyDesignModel();
        LastFilePath().clear();
    }
    void TearDown() override {
        UnregisterRuntimeClass(kHullViewClass);
        UnregisterRuntimeClass(kGraphViewClass);
        WindowList().Clear();
        ShutDownDesignModules();
        EmptyDesignModel();
        // A section that does not exist supplies no value, so each unit falls back to its default
        // and a unit set by one test does not reach the next.
        ReadDisplayUnits(TRegistry("no such section")); // the defaults again
        LastFilePath().clear();
        DesignServices().trimming.Install(nullptr);
        // An answer still queued means that a message or dialog the test expected did not appear.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
    // Empties the settings in memory and in the file, reads them back, and then builds the system
    // information anew. The deletion has to be flushed before the reload, or the old values would
    // return from the file. It is static and void because ASSERT_EQ returns from the function it
    // stands in.
    static void ResetSettings() {
        platform::DeleteSettingsKey("");
        ASSERT_EQ(FlushSettingsFile(), 0); // as the run's end writes it
        platform::ReloadSettings();
        DestroySystemInfo();
        platform::EnsureApplication(); // the screen's measures, as in the program
        CreateSystemInfo();
    }
    // Sends one update request through the application's command target and returns what was set.
    // A new TStateUI each time keeps the result of an earlier update from being taken for this
    // one.
    TStateUI Update(TOndrelApp& app, int id) {
        TStateUI ui(id);
        EXPECT_TRUE(app.CommandTarget()->OnUpdateCommand(&ui)) << id;
        return ui;
    }
    TAbove above;
    // SetUp installs this by address, and TearDown installs nullptr while the object still exists.
    TTrimBlockDesignServices trimBlocks; // design files' trimming blocks, as in the program
};

TEST_F(OndrelApp, StartsWithItsWindowsBarsMenuIconsAndUnitSettings) {
    // The values are stored before the application is created, so they must be read during
    // start-up. The power unit is left out, to show its default next to the two stored units.
    const TRegistry settings("Settings");
    settings.PutLong(kLengthUnitsValue, 1);
    settings.PutLong(kForceUnitsValue, 0);
    settings.PutString("Last File", "/designs/last.tld");

    TOndrelApp app;
    EXPECT_EQ(TheOndrelApp(), &app);
    StartupInfo info;
    app.GetStartupInfo(&info);
    EXPECT_EQ(info.titleText, "Corvalind");
    EXPECT_EQ(info.statusFlag, 1);
    EXPECT_EQ(info.titleColour, platform::MakeColour(0, 0, 128));
    EXPECT_EQ(info.statusColour, platform::MakeColour(0, 0, 128));
    ASSERT_TRUE(app.InitInstance({}));
    // Window 1 is the hull view and comes from the class registered in SetUp, as does the graph
    // window; the results window is the one that the services hand out.
    for (const std::int16_t id : {std::int16_t{1}, kResultsWindowId, kGraphWindowId}) {
        EXPECT_NE(GetViewWindow(id), nullptr) << id;
    }
    EXPECT_EQ(app.ResultsWindow(), &above.results);
    EXPECT_EQ(above.stabilityReset, 1);
    EXPECT_EQ(above.conditionsSet, 1);

    EXPECT_EQ(app.GetIconList()->Count(), 73);

    const platform::MenuHandle menu = app.GetMainFrame()->GetMenu();
    EXPECT_EQ(platform::MenuItemCount(menu), 8);
    platform::MenuItemInfo item;
    item.mask = platform::kMiimId;
    EXPECT_TRUE(platform::GetMenuItemInfo(menu, kCommandOpenAnalysisData, false, &item));

    // View, Contours and Windows docked after the frame's own bar, in one row
    TControlBarList& bars = app.GetMainFrame()->GetControlBarList();
    // The frame's own bar takes place 1 in a list that counts from 1, which puts View, Contours
    // and Windows at 2, 3 and 4.
    ASSERT_EQ(bars.Count(), 4);
    EXPECT_EQ(app.ViewToolBar().ListIndex(), 2);
    EXPECT_EQ(app.ContoursToolBar().ListIndex(), 3);
    EXPECT_EQ(app.WindowsToolBar().ListIndex(), 4);
    // The list order alone does not show where the bars are docked, so the rows of the top dock
    // area are compared window by window, from the first to the last.
    const auto rows = platform::DockAreaRows(
        platform::FindDockArea(app.GetMainFrame()->GetSafeHwnd(), platform::kDockTop));
    ASSERT_EQ(rows.size(), 1u);
    const std::vector<platform::Window*> expected = {
        bars.GetBar(1)->GetSafeHwnd(), app.ViewToolBar().GetSafeHwnd(),
        app.ContoursToolBar().GetSafeHwnd(), app.WindowsToolBar().GetSafeHwnd()};
    EXPECT_EQ(rows[0], expected);
    EXPECT_EQ(bars.GetBarTitle(2), "View");
    EXPECT_EQ(bars.GetBarTitle(3), "Contours");
    EXPECT_EQ(bars.GetBarTitle(4), "Windows");

    EXPECT_EQ(GetLengthUnit(), 1);
    EXPECT_EQ(GetForceUnit(), 0);
    EXPECT_EQ(GetPowerUnit(), 1); // absent: the default
    EXPECT_EQ(LastFilePath(), "/designs/last.tld");

    app.ExitInstance();
    EXPECT_EQ(app.ResultsWindow(), nullptr);
    EXPECT_EQ(above.deleted, 1);
    // ExitInstance has already let go of the results window, so a second delete must not reach the
    // services; the count stays at 1.
    app.DeleteResultsWindow();
    EXPECT_EQ(above.deleted, 1);
}

TEST_F(OndrelApp, ClosingWithUnsavedDataAsksAndAlwaysWritesTheUnitSettings) {
    TOndrelApp app;
    ASSERT_TRUE(app.InitInstance({}));
    app.Document().SetTitle("analysis");
    app.Document().Flags().DataSaved = 0;
    // Both values change after start-up, so finding them in the settings later proves that the
    // closing step wrote them.
    SetLengthUnit(2);
    LastFilePath() = "/designs/next.tld";

    // Cancel stops the close, but the unit settings and the last path are written all the same.
    // The title and the unsaved flag stay as they were.
    platform::QueueMessageAnswer(platform::kAnswerCancel);
    EXPECT_FALSE(app.SaveAllModified());
    const TRegistry settings("Settings");
    EXPECT_EQ(settings.GetLong(kLengthUnitsValue, 0), 2);
    EXPECT_EQ(settings.GetString("Last File", ""), "/designs/next.tld");
    EXPECT_EQ(app.Document().GetTitle(), "analysis");
    EXPECT_EQ(app.Document().Flags().DataSaved, 0);

    // No drops the data: the title is emptied and the data count as saved, so a further close
    // would have nothing to ask about.
    platform::QueueMessageAnswer(platform::kAnswerNo);
    EXPECT_TRUE(app.SaveAllModified());
    EXPECT_EQ(app.Document().GetTitle(), "");
    EXPECT_EQ(app.Document().Flags().DataSaved, 1);
    app.ExitInstance();
}

TEST_F(OndrelApp, OpensAndRemembersFilesByType) {
    TOndrelApp app;
    // The extension alone does not decide. A .tld or .qvd path counts as recent, but not when it
    // lies in a folder named Corvalind Data, and a .txt path does not count in either place.
    const struct {
        const char* path;
        bool recent;
    } cases[] = {
        {"/ships/hull.tld", true},
        {"/ships/run.qvd", true},
        {"/ships/Corvalind Data/run.qvd", false},
        {"/ships/Corvalind Data/hull.tld", false},
        {"/ships/notes.txt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        TFile file(c.path);
        EXPECT_EQ(app.IsRecentFile(file), c.recent);
    }
    // another type goes to the design reader, which says what it could not read; a design
    // file reaches the document
    TFile text(testing::TempDir() + "/notes.txt");
    platform::QueueMessageAnswer(platform::kAnswerOk);
    EXPECT_FALSE(app.OpenFile(&text));
    EXPECT_NE(platform::LastModalText().find("notes.txt"), std::string::npos);
    TFile design(WrittenWigley());
    EXPECT_TRUE(app.OpenFile(&design));
    EXPECT_EQ(DesignLoaded(), 1);
    EXPECT_EQ(app.Document().GetTitle(), design.GetFullPath());
}

TEST_F(OndrelApp, WindowAndGraphCommands) {
    TOndrelApp app;
    ASSERT_TRUE(app.InitInstance({}));
    TCmdTarget* commands = app.CommandTarget();

    // Of the kinds 1 to 9, only 2 to 7 reach SetGraphKind; 1, 8 and 9 pass without setting a kind.
    for (int kind = 1; kind <= 9; ++kind) {
        app.ShowWindowKind(kGraphWindowId, kind);
    }
    EXPECT_EQ(above.graphKinds, (std::vector<int>{2, 3, 4, 5, 6, 7}));
    above.graphKinds.clear();
    app.ShowWindowKind(44, 3); // no such window
    EXPECT_TRUE(above.graphKinds.empty());

    // graph commands: enabled by their results, checked at their kind
    const struct {
        int id;
        int kind;
        // A pointer to a member lets one loop switch on a different flag for each command.
        std::int32_t TAnalysisFlags::*flag;
    } graphs[] = {
        {kCommandGraphRAOs, 2, &TAnalysisFlags::RAOsValid},
        {kCommandGraphCGSpectra, 3, &TAnalysisFlags::SpectraValid},
        {kCommandGraphRemoteSpectra, 4, &TAnalysisFlags::RemoteSpectraValid},
        {kCommandGraphGlobalHydro, 5, &TAnalysisFlags::RAOsValid},
        {kCommandGraphSectionHydro, 6, &TAnalysisFlags::RAOsValid},
        {kCommandGraphMSI, 7, &TAnalysisFlags::RemoteSpectraValid},
        {kCommandGraphWaveLoads, 9, &TAnalysisFlags::LoadsValid},
    };
    for (const auto& g : graphs) {
        SCOPED_TRACE(g.id);
        TAnalysisFlags& flags = app.Document().Flags();
        // All flags return to their defaults for each command, so the change from disabled to
        // enabled can only come from the one flag set below.
        flags = TAnalysisFlags{};
        above.graphKind = g.kind;
        EXPECT_EQ(Update(app, g.id).enabled, 0);
        EXPECT_EQ(Update(app, g.id).checked, 1);
        flags.*g.flag = 1;
        EXPECT_EQ(Update(app, g.id).enabled, 1);
        // Picks a kind that differs from the command's own: 3 for the command of kind 2, and 2 for
        // the others.
        above.graphKind = g.kind == 2 ? 3 : 2;
        EXPECT_EQ(Update(app, g.id).checked, 0);
    }
    above.graphKinds.clear();
    EXPECT_TRUE(commands->DoCommand(kCommandGraphWaveLoads)); // to the front, kind kept
    EXPECT_TRUE(commands->DoCommand(kCommandGraphMSI));
    // The wave loads command sets no kind, so the single entry 7 comes from the second command.
    EXPECT_EQ(above.graphKinds, (std::vector<int>{7}));

    // window checks follow the current window
    WindowList().SetCurrent(kResultsWindowId);
    EXPECT_EQ(Update(app, kCommandShowResults).checked, 1);
    EXPECT_EQ(Update(app, kCommandShowGraph).checked, 0);
    EXPECT_EQ(Update(app, kCommandShowPerspective).checked, 0);
    WindowList().SetCurrent(view_kind::perspective);
    EXPECT_EQ(Update(app, kCommandShowPerspective).checked, 1);
    EXPECT_EQ(Update(app, kCommandMenuPerspective).checked, 1);
    EXPECT_EQ(Update(app, kCommandShowPlan).checked, 0);
    EXPECT_TRUE(commands->DoCommand(kCommandShowResults));
    EXPECT_EQ(above.resultsShown, 1);
    // The modal answer has to be waiting before the command runs, because DoCommand does not
    // return until the box is closed.
    platform::QueueAnswer(platform::ModalAnswer{"dialog", platform::kIdOk, "", nullptr});
    EXPECT_TRUE(commands->DoCommand(kCommandAbout)); // the About box, answered

    // hull-view focus: the kind set only while the hull view's window exists
    EXPECT_TRUE(commands->DoCommand(kCommandShowPlan));
    EXPECT_TRUE(commands->DoCommand(kCommandMenuBodyPlan));
    above.hullWindow = 3;
    EXPECT_TRUE(commands->DoCommand(kCommandShowProfile));
    // The plan command gives 4 and the body plan command 2. The profile command adds nothing,
    // because hull window 3 does not exist by then, though the command still reports that it was
    // handled.
    EXPECT_EQ(above.hullKinds, (std::vector<int>{4, 2}));

    // toolbar toggles hide and show their bar and check it while shown
    TControlBarList& bars = app.GetMainFrame()->GetControlBarList();
    const struct {
        int id;
        TToolBar& bar;
    } toggles[] = {
        {kCommandToggleViewBar, app.ViewToolBar()},
        {kCommandToggleContoursBar, app.ContoursToolBar()},
        {kCommandToggleWindowsBar, app.WindowsToolBar()},
    };
    // Each toggle runs twice, so its bar is shown again at the end and one row of the table does
    // not affect the next.
    for (const auto& t : toggles) {
        SCOPED_TRACE(t.id);
        EXPECT_EQ(Update(app, t.id).checked, 1);
        EXPECT_TRUE(commands->DoCommand(t.id));
        EXPECT_FALSE(bars.IsBarVisible(t.bar.ListIndex()));
        EXPECT_EQ(Update(app, t.id).checked, 0);
        EXPECT_TRUE(commands->DoCommand(t.id));
        EXPECT_TRUE(bars.IsBarVisible(t.bar.ListIndex()));
    }
    app.ExitInstance();
}

TEST_F(OndrelApp, ConfirmedUnitsRefreshTheSheetsInOrderAndTheGraph) {
    TOndrelApp app;
    ASSERT_TRUE(app.InitInstance({}));
    above.unitsConfirmed = false;
    EXPECT_TRUE(app.CommandTarget()->DoCommand(kCommandUnits));
    EXPECT_TRUE(above.sheets.empty());
    EXPECT_EQ(above.graphDrawn, 0);
    above.unitsConfirmed = true;
    EXPECT_TRUE(app.CommandTarget()->DoCommand(kCommandUnits));
    // The units dialog is asked for set 2 on both runs, the declined one included; only the
    // confirmed run goes on to the sheets and the graph.
    EXPECT_EQ(above.unitSets, (std::vector<int>{2, 2}));
    // The order is part of the expectation: sheet 9 is refreshed between 5 and 6, not at the end.
    EXPECT_EQ(above.sheets, (std::vector<int>{1, 2, 3, 4, 5, 9, 6, 7}));
    EXPECT_EQ(above.graphDrawn, 1);
    app.ExitInstance();
}

} // namespace
