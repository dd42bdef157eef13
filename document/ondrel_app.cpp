// The program's application object: start-up windows, bars, unit settings and commands.
#include "document/ondrel_app.h"

#include <cstdint>
#include <vector>

#include "design/design_lifecycle.h"
#include "design/design_prefs.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "document/document_services.h"
#include "drawing/graphics_port.h"
#include "foundation/display_units.h"
#include "foundation/file.h"
#include "foundation/file_types.h"
#include "foundation/registry.h"
#include "foundation/rgb_colour.h"
#include "foundation/string_list.h"
#include "foundation/units_module.h"
#include "foundation/utilities.h"
#include "framework/control_bar_list.h"
#include "framework/framework_services.h"
#include "framework/main_frame.h"
#include "framework/startup_window.h"
#include "framework/utilities.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "sections/stage_records.h"

namespace {

constexpr int kMainFrameResourceId = 128;
constexpr int kProgramTitleId = 57344; // the program's name
constexpr int kStartupTexts = 999; // 1 "Creating windows", 3 "Corvalind Data"
constexpr int kCreatingWindowsItem = 1;
constexpr int kDataFolderItem = 3;
constexpr int kDocumentTexts = 299;
constexpr int kResultsTitleItem = 7;
constexpr int kGraphTitleItem = 8;
constexpr int kHullViewTexts = 5112;
constexpr int kPerspectiveTitleItem = 1;
constexpr int kStartupHullSections = 45;
constexpr std::uint32_t kBarStyle = 0x50002800; // child, visible, top-aligned, bottom border
constexpr std::uint32_t kDockAnySide = 0xF000;
constexpr int kMainToolBar = 1;
constexpr const char* kLastFileValue = "Last File";
// The sheets whose column titles follow the display units, in their refresh order.
constexpr int kUnitSheets[] = {1, 2, 3, 4, 5, 9, 6, 7};

// The pointer lives in a function-local static, so it exists from the first use on, whatever the
// order in which global objects are constructed. It is null until an application object has been
// constructed.
TOndrelApp*& CurrentOndrelApp() {
    static TOndrelApp* app = nullptr;
    return app;
}

// The frame's high byte of each 16-bit component.
platform::Colour PlatformColour(const RGBColour16& c) {
    // Each component keeps its upper 8 bits: 0x8000 becomes 0x80, or 128.
    return platform::MakeColour(c.red >> 8, c.green >> 8, c.blue >> 8);
}

// Type starts at 0, so if GetFileType does not set it, the file matches none of the four-character
// codes tested by the callers.
std::uint32_t FileType(const TFile& file) {
    std::uint32_t type = 0;
    file.GetFileType(&type);
    return type;
}

// Names each bar by the accessor that returns it, so one table can serve any application object;
// AddFrameBars applies it to its own.
struct TProductBar {
    TToolBar& (TOndrelApp::*bar)();
    int resourceId;
    int titleItem;
};

// The window id each hull-view command shows, and the graph kind each graph command shows.
int HullKindOf(int id) {
    // A toolbar command and its menu counterpart give the same kind. The 0 for all other commands
    // doubles as the test for being a hull-view command, so no view may have the kind 0.
    switch (id) {
    case kCommandShowPerspective:
    case kCommandMenuPerspective:
        return 1;
    case kCommandShowBodyPlan:
    case kCommandMenuBodyPlan:
        return 2;
    case kCommandShowProfile:
    case kCommandMenuProfile:
        return 3;
    case kCommandShowPlan:
    case kCommandMenuPlan:
        return 4;
    default:
        return 0;
    }
}

// As with the hull views, 0 means that the command is not a graph command; DoCommand and
// OnUpdateCommand rely on it.
int GraphKindOf(int id) {
    switch (id) {
    case kCommandGraphRAOs:
        return 2;
    case kCommandGraphCGSpectra:
        return 3;
    case kCommandGraphRemoteSpectra:
        return 4;
    case kCommandGraphGlobalHydro:
        return 5;
    case kCommandGraphSectionHydro:
        return 6;
    case kCommandGraphMSI:
        return 7;
    case kCommandGraphWaveLoads:
        return 9;
    default:
        return 0;
    }
}

// Whether the results of a graph kind are current.
bool GraphKindValid(int kind, const TAnalysisFlags& flags) {
    // Several kinds share one result set: 2, 5 and 6 need the RAOs, 4 and 7 the remote spectra. A
    // kind not listed counts as not current, which keeps its command disabled.
    switch (kind) {
    case 2:
    case 5:
    case 6:
        return flags.RAOsValid != 0;
    case 3:
        return flags.SpectraValid != 0;
    case 4:
    case 7:
        return flags.RemoteSpectraValid != 0;
    case 9:
        return flags.LoadsValid != 0;
    default:
        return false;
    }
}

} // namespace

TOndrelApp* TheOndrelApp() {
    return CurrentOndrelApp();
}

void TOndrelIconList::Build() {
    TIconList::Build();
    BuildIconImages(this);
}

// The route names this program's own command handler ahead of the framework's target. Storing the
// object here is what makes TheOndrelApp return it.
TOndrelApp::TOndrelApp()
    : TFrameworkApp(kMainFrameResourceId, "Corvalind"),
      route({&commands, TFrameworkApp::CommandTarget()}) {
    CurrentOndrelApp() = this;
}

// The global pointer is cleared only while it still names this object, so destroying one
// application cannot unregister another that was constructed after it.
TOndrelApp::~TOndrelApp() {
    DeleteResultsWindow();
    if (CurrentOndrelApp() == this) {
        CurrentOndrelApp() = nullptr;
    }
}

// ---- start-up and shut-down ------------------------------------------------------------------

void TOndrelApp::CreateStartupWindows(TFile* file) {
    ShowStartupStatus(GetIndString(kStartupTexts, kCreatingWindowsItem));
    SetFrameMenu(&document, kProductMenuId);
    // The display units are read before the results window and the views are created, as these may
    // show values in them.
    LoadUnitSettings();
    CreateResultsWindow();
    // A window whose view class is not registered stays absent.
    CreateChildWindow(&document, document.FileReference(), kHullViewClass,
                      GetIndString(kHullViewTexts, kPerspectiveTitleItem));
    CreateChildWindow(&document, document.FileReference(), kResultsViewClass,
                      GetIndString(kDocumentTexts, kResultsTitleItem));
    CreateChildWindow(&document, document.FileReference(), kGraphViewClass,
                      GetIndString(kDocumentTexts, kGraphTitleItem));
    ShowStartupStatus(GetIndString(kStartupTexts, kCreatingWindowsItem));
    InitDesignModules();
    DocumentServices().tanks->InitStabilitySettings();
    DocumentServices().tanks->SetupLoadConditions();
    ZeroPointState().readoutSwitch = 0; // the cursor read-out shows nothing
    // A starting count for the hull sections, set before a file is opened.
    SetHullSectionCount(kStartupHullSections);
    SetPortCursor(GetCursorForKind(), false);
    // Opened last, when the windows, design modules and load conditions exist. If it came earlier,
    // the defaults set above would be applied on top of what the file had loaded.
    if (file != nullptr) {
        OpenFile(file);
    }
}

// The results window is removed here and again in the destructor; the second call finds the
// pointer null and does nothing.
void TOndrelApp::OnExitApplication() {
    DeleteResultsWindow();
    SavePalette();
    SaveDesignPrefs();
}

// The unit settings are written whatever the answer. The base then asks the document's
// QueryClose (the save question of the analysis data), so it is not asked here a second time.
bool TOndrelApp::OnCloseMainFrame() {
    SaveUnitSettings();
    return true;
}

void TOndrelApp::LoadUnitSettings() {
    const TRegistry settings(GetSection());
    FrameworkServices().LoadPrinterSettings(GetSection());
    ReadDisplayUnits(settings);
    // The path is also the fallback passed to GetString, so it is emptied first: with no stored
    // value it ends up empty instead of keeping an earlier path.
    LastFilePath().clear();
    LastFilePath() = settings.GetString(kLastFileValue, LastFilePath());
}

// Writes to the same section and under the same value name that LoadUnitSettings reads, so the two
// must change together.
void TOndrelApp::SaveUnitSettings() {
    const TRegistry settings(GetSection());
    FrameworkServices().SavePrinterSettings(GetSection());
    WriteDisplayUnits(settings);
    settings.PutString(kLastFileValue, LastFilePath());
}

// ---- files -----------------------------------------------------------------------------------

bool TOndrelApp::OpenFile(TFile* file) {
    if (file == nullptr) {
        return false;
    }
    // A file object without a path names nothing that could be read, so it is refused before its
    // type is asked.
    if (file->GetFullPath().empty()) {
        return false;
    }
    const std::uint32_t type = FileType(*file);
    // These two types go to the document's own reader. ZUR2, which IsRecentFile also accepts, is
    // not listed and goes to the design reader below.
    if (type == FourCharCode("VED3") || type == FourCharCode("CLAM")) {
        return document.DoOpenFile(file);
    }
    // a folder or a file of no known type: the design reader says what it could not read
    return document.OpenDesignNamed(*file);
}

// Two tests decide: the path must not contain the data folder's name, and the type must be one of
// three. The first is a plain substring search over the full path, so it excludes files at any
// depth below that folder.
bool TOndrelApp::IsRecentFile(const TFile& file) {
    if (file.GetFullPath().find(GetIndString(kStartupTexts, kDataFolderItem)) !=
        std::string::npos) {
        return false;
    }
    const std::uint32_t type = FileType(file);
    return type == FourCharCode("VED3") || type == FourCharCode("ZUR2") ||
           type == FourCharCode("CLAM");
}

// ---- windows ---------------------------------------------------------------------------------

TPaneObject* TOndrelApp::FindClientForView(const std::string& viewClass) {
    return DocumentServices().results->FindTabWindowForView(viewClass);
}

void TOndrelApp::ArrangeWindows() {
    WindowList().ArrangeDefault(false, GetClientArea());
}

// The defaults are filled in first, because the assignments after them replace only some of the
// fields.
void TOndrelApp::GetStartupInfo(StartupInfo* info) {
    FillDefaultStartupInfo(info);
    info->titleText = GetAppName();
    info->secondLineText.clear();
    info->statusFlag = 1;
    // the title, version and status lines in navy, which reads on the picture's pale sky and
    // on the ship's white deckhouse
    const RGBColour16 navy{0x0000, 0x0000, 0x8000};
    info->titleColour = PlatformColour(navy);
    info->statusColour = PlatformColour(navy);
}

// Does nothing when the window does not exist, so commands may call it without checking.
void TOndrelApp::ShowWindowKind(int windowId, int kind) {
    TWindowRecord* record = GetViewWindow(static_cast<std::int16_t>(windowId));
    if (record == nullptr) {
        return;
    }
    record->ShowInFront();
    record->Invalidate();
    // The kind matters for the graph window alone. The plain show-graph command passes 1, which is
    // outside 2 to 7, so the window comes forward with the graph it already had.
    if (windowId == kGraphWindowId && kind >= 2 && kind <= 7) {
        DocumentServices().graphs->SetGraphKind(kind);
    }
}

void TOndrelApp::ShowResultsWindow() {
    DocumentServices().results->ShowResultsTabWindow();
}

// The 0 for a missing graph window equals no graph command's kind, so none of those commands is
// shown checked.
int TOndrelApp::GetGraphKind() {
    return GetViewWindow(kGraphWindowId) != nullptr ? DocumentServices().graphs->GraphKind() : 0;
}

// The pointer guards against a second window. If the creation returns null, a later call tries
// again.
void TOndrelApp::CreateResultsWindow() {
    if (resultsWindow == nullptr) {
        resultsWindow = DocumentServices().results->CreateResultsTabWindow();
    }
}

// Resetting the pointer allows repeated calls, and lets CreateResultsWindow make a new window
// afterwards.
void TOndrelApp::DeleteResultsWindow() {
    if (resultsWindow != nullptr) {
        DocumentServices().results->DeleteResultsTabWindow();
        resultsWindow = nullptr;
    }
}

// Adds the bars in table order, each docked next to the last one that succeeded, beginning with
// the main bar. If the contours bar fails, the windows bar docks beside the view bar. One failure
// makes the result false but does not stop the others.
bool TOndrelApp::AddFrameBars(TControlBarList* list) {
    const TProductBar bars[] = {
        {&TOndrelApp::ViewToolBar, 141, 13},
        {&TOndrelApp::ContoursToolBar, 142, 14},
        {&TOndrelApp::WindowsToolBar, 138, 16},
    };
    bool all = true;
    int previous = kMainToolBar;
    for (const TProductBar& entry : bars) {
        TToolBar& bar = (this->*entry.bar)();
        int index = 0;
        // An index of 0 counts as failure because BarVisible and ToggleBar take a list index of 0
        // to mean that the bar is not in the frame.
        if (!list->AddToolBar(&bar, &index, 0, kBarStyle) || index == 0 ||
            !bar.LoadToolBar(entry.resourceId)) {
            all = false;
            continue;
        }
        // Stored only after the bar's resource has loaded; from here on the toggle commands can
        // act on the bar.
        bar.SetListIndex(index);
        list->ShowBarToolTips(index, true);
        list->EnableBarDocking(index, kDockAnySide);
        list->DockLeftOrRightOf(index, previous, false);
        if (platform::Window* window = bar.GetSafeHwnd()) {
            window->SetText(GetIndString(kDocumentTexts, entry.titleItem));
        }
        previous = index;
    }
    return all;
}

// A bar without a list index, or a frame that does not exist yet, reads as hidden. The cast serves
// only to reach the list and ask it.
bool TOndrelApp::BarVisible(const TToolBar& bar) const {
    const TMainFrame* frame = GetMainFrame();
    return bar.ListIndex() != 0 && frame != nullptr &&
           const_cast<TMainFrame*>(frame)->GetControlBarList().IsBarVisible(bar.ListIndex());
}

// Shows a hidden bar and hides a visible one; the menu's check mark follows when BarVisible is
// next asked.
void TOndrelApp::ToggleBar(const TToolBar& bar) {
    TMainFrame* frame = GetMainFrame();
    if (bar.ListIndex() == 0 || frame == nullptr) {
        return;
    }
    TControlBarList& list = frame->GetControlBarList();
    list.ShowBar(bar.ListIndex(), !list.IsBarVisible(bar.ListIndex()), true);
}

// ---- commands --------------------------------------------------------------------------------

void TOndrelApp::UnitsCommand() {
    if (!DocumentServices().views->RunUnitsDialog(2)) {
        return;
    }
    for (const int sheet : kUnitSheets) {
        DocumentServices().results->SetResultSheetHeaders(sheet, 0);
    }
    InvalidateView(kCurrentView);
    if (GetViewWindow(kGraphWindowId) != nullptr) {
        DocumentServices().graphs->DrawGraph();
    }
}

// The hull view's window id is also its kind. The existing window is therefore looked up under the
// current id, and only after the kind is changed is it shown under the new one. Reversing the two
// steps would look for a window that is not yet known by that id.
void TOndrelApp::FocusHullView(int kind) {
    const int current = DocumentServices().views->HullViewId();
    if (GetViewWindow(static_cast<std::int16_t>(current)) == nullptr) {
        return;
    }
    DocumentServices().views->SetHullViewKind(kind);
    ShowWindowKind(kind, 1);
}

// Must agree with DoCommand: an id added to one needs adding to the other, except for hull-view
// and graph commands, which both find through the same two lookups.
bool TOndrelApp::TAppCommands::HandlesCommand(int id) {
    switch (id) {
    case kCommandAbout:
    case kCommandAppPageSetup:
    case kCommandUnits:
    case kCommandShowGraph:
    case kCommandShowResults:
    case kCommandWindow17:
    case kCommandToggleViewBar:
    case kCommandToggleContoursBar:
    case kCommandToggleWindowsBar:
        return true;
    default:
        return HullKindOf(id) != 0 || GraphKindOf(id) != 0;
    }
}

bool TOndrelApp::TAppCommands::DoCommand(int id) {
    // The lookup result is both the test and the argument: 0 falls through to the next group, and
    // any other value is the kind to show.
    if (const int kind = HullKindOf(id)) {
        app->FocusHullView(kind);
        return true;
    }
    if (const int kind = GraphKindOf(id)) {
        app->ShowWindowKind(kGraphWindowId, kind);
        return true;
    }
    switch (id) {
    case kCommandAbout:
        ShowAboutBox(app);
        return true;
    case kCommandAppPageSetup:
        FrameworkServices().RunPageSetup();
        return true;
    case kCommandUnits:
        app->UnitsCommand();
        return true;
    case kCommandShowGraph:
        app->ShowWindowKind(kGraphWindowId, 1);
        return true;
    case kCommandShowResults:
        app->ShowResultsWindow();
        return true;
    case kCommandWindow17:
        return true;
    case kCommandToggleViewBar:
        app->ToggleBar(app->viewToolBar);
        return true;
    case kCommandToggleContoursBar:
        app->ToggleBar(app->contoursToolBar);
        return true;
    case kCommandToggleWindowsBar:
        app->ToggleBar(app->windowsToolBar);
        return true;
    default:
        // False reports that the command was not handled here.
        return false;
    }
}

// Sets the enabled state and the check mark of the commands handled above. Hull-view commands are
// always enabled, and the one whose kind equals the current view id is checked: with view 2 in
// front, that is the body plan.
bool TOndrelApp::TAppCommands::OnUpdateCommand(TCmdUI* ui) {
    const int id = ui->Id();
    const int current = CurrentViewId();
    if (const int kind = HullKindOf(id)) {
        ui->Enable(true);
        ui->SetCheck(current == kind ? 1 : 0);
        return true;
    }
    if (const int kind = GraphKindOf(id)) {
        // Enabled only while the results behind the graph are current, so changing the geometry,
        // which clears the motion results, can disable these commands. The check mark is
        // independent of this and follows the graph's kind.
        ui->Enable(GraphKindValid(kind, app->document.Flags()));
        ui->SetCheck(app->GetGraphKind() == kind ? 1 : 0);
        return true;
    }
    switch (id) {
    case kCommandAppPageSetup:
        ui->Enable(true);
        return true;
    case kCommandShowGraph:
    case kCommandShowResults:
    case kCommandWindow17: {
        // Turns the command into the window id that is compared with the current view, so the
        // check marks the window in front.
        const int window = id == kCommandShowGraph     ? kGraphWindowId
                           : id == kCommandShowResults ? kResultsWindowId
                                                       : 17;
        ui->Enable(true);
        ui->SetCheck(current == window ? 1 : 0);
        return true;
    }
    case kCommandToggleViewBar:
    case kCommandToggleContoursBar:
    case kCommandToggleWindowsBar: {
        const TToolBar& bar = id == kCommandToggleViewBar       ? app->viewToolBar
                              : id == kCommandToggleContoursBar ? app->contoursToolBar
                                                                : app->windowsToolBar;
        ui->Enable(true);
        // Asks the bar list each time instead of keeping a state, so a bar hidden by other means
        // than its command still shows the right mark.
        ui->SetCheck(app->BarVisible(bar) ? 1 : 0);
        return true;
    }
    default:
        // The About and Units commands end here although DoCommand carries them out: nothing is
        // set for them.
        return false;
    }
}

// Keeps the frame's title in step with the document by composing it again on idle. The frame or
// its window may not exist yet, in which case the title waits for a later pass.
bool TOndrelApp::OnIdle(int count) {
    if (TMainFrame* frame = GetMainFrame(); frame != nullptr && frame->GetSafeHwnd() != nullptr) {
        const std::string title =
            document.FrameTitle(platform::FindTableString(kProgramTitleId).value_or("Corvalind"));
        // The title is written only when it differs, which spares the window a needless update on
        // every idle pass.
        if (frame->GetSafeHwnd()->Text() != title) {
            frame->GetSafeHwnd()->SetText(title);
        }
    }
    // The base is called in every case, with its count unchanged, and its answer is returned, so
    // the title work does not alter the framework's idle processing.
    return TFrameworkApp::OnIdle(count);
}
