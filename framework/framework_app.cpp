// The application base: start-up, placement, shut-down and the frames' application.
#include "framework/framework_app.h"

#include <algorithm>

#include "drawing/bit_icon.h"
#include "drawing/bitmap_dib.h"
#include "drawing/text_style.h"
#include "foundation/alerts.h"
#include "foundation/file.h"
#include "foundation/registry.h"
#include "foundation/settings_file.h"
#include "foundation/string_list.h"
#include "foundation/system_info.h"
#include "framework/busy_state.h"
#include "framework/child_frame.h"
#include "framework/custom_controls.h"
#include "framework/document_base.h"
#include "framework/floating_point.h"
#include "framework/framework_services.h"
#include "framework/main_frame.h"
#include "framework/user_control.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "platform/desktop_link.h"
#include "platform/frame.h"
#include "platform/help_window.h"
#include "platform/keys.h"
#include "platform/resources.h"

namespace {

// Takes the program from start-up to exit. InitInstance reads the settings, makes the main frame,
// has the start-up windows created and then places them; SaveAllModified stores the placement when
// the frame is to close, and ExitInstance saves what is left and destroys the frames. The
// constructor makes the object both the current application and the one the frames call. Menu
// commands arrive through TAppCommands, which passes them to the exit, recent-file and help
// methods.
constexpr int kSettingsNameList = 4300; // 1 the section, 4 "Window Size", 5 "Window State"
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;
constexpr int kShowNormal = 5;
// Stored beside the bars' state. InitInstance loads that state only when the stored number equals
// this one, so changing it makes bars saved under another number be ignored.
constexpr std::int16_t kToolBarVersion = 3;
constexpr const char* kToolBarVersionName = "TOOLBAR_VERSION";
constexpr const char* kDockStateName = ""; // the bars' state under the empty profile name

TFrameworkApp*& CurrentApp() {
    static TFrameworkApp* app = nullptr;
    return app;
}

std::string WindowStateName() {
    return GetIndString(kSettingsNameList, 5);
}

std::string WindowSizeName() {
    return GetIndString(kSettingsNameList, 4);
}

} // namespace

TFrameworkApp* TheFrameworkApp() {
    return CurrentApp();
}

std::string GetProgramPath() {
    return platform::ProgramFilePath();
}

std::string GetProgramFolder() {
    const std::string path = GetProgramPath();
    const std::size_t slash = path.rfind('/');
    // The slash is kept so that a file name can be appended directly: "/opt/app/prog" gives
    // "/opt/app/". A path without a slash gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

TFrameworkApp::TFrameworkApp(int frameResourceId, std::string appName)
    : frameResourceId(frameResourceId), appName(std::move(appName)) {
    CurrentApp() = this;
    SetFrameApp(this);
}

TFrameworkApp::~TFrameworkApp() {
    ::CloseStartupWindow(this);
    // The child frames were made on the main frame's window, so they go before it.
    childFrames.clear();
    mainFrame.reset();
    // An application constructed later has replaced this one and must stay installed.
    if (CurrentApp() == this) {
        CurrentApp() = nullptr;
        SetFrameApp(nullptr);
    }
}

// ---- start-up --------------------------------------------------------------------------------

bool TFrameworkApp::InitInstance(const platform::CommandLine& commandLine) {
    // Placement, bar version and print titles are all stored under this section name, so it is
    // read before them.
    section = GetIndString(kSettingsNameList, 1);
    FrameworkServices().StartGridComponent();
    ReadDibSetting(section, commandLine.toggleDib || platform::IsKeyDown(platform::kKeyF9));
    FrameworkServices().LoadPrintTitleSettings(section);
    if (!PrepareStartup()) {
        return false;
    }
    mainFrame = std::make_unique<TMainFrame>();
    if (!mainFrame->LoadFrame(frameResourceId, 0)) {
        // Without this reset the later tests for a main frame would find one that was never
        // loaded.
        mainFrame.reset();
        return false;
    }
    if (commandLine.showStartupWindow) {
        CreateStartupWindow(); // start-up goes on without it
    }
    ShowStartupStatus(GetIndString(kAppStatusList, 1));
    // Shift held at start-up offers to clear the stored settings. This comes before the placement
    // and the bar version are read, so after a yes those fall back to their defaults. The settings
    // read further up are already in memory.
    if (ShiftKeyDown() &&
        AlertFromList(kAppAlertList, 2, kAlertYesNo, kAlertExclamation) == kAlertAnswerYes) {
        TRegistry::DeleteTree(std::string()); // the program's own key only: its whole store
    }
    InitModules();
    if (CancelStartup()) {
        CloseStartupWindow(); // the start-up window goes with the start-up
        return false;
    }
    const std::string helpName = platform::FindTableString(kHelpFileNameId).value_or("");
    // With no help file named, the path stays empty, which ShowHelp tests for, instead of naming
    // the bare folder.
    helpPath = helpName.empty() ? std::string() : GetProgramFolder() + helpName;

    recentFiles.Load(); // before the windows, so that the command line's file enters it
    UpdateRecentMenu();
    TFile startupFile(commandLine.fileName);
    CreateStartupWindows(&startupFile);
    // The answer is taken once, before the frame is placed. AfterStartupWindows runs exactly once
    // in either case: before the placement when all windows opened, otherwise after the placement
    // and the bars.
    const bool allOpened = WindowList().AllOpened();
    if (allOpened) {
        ShowStartupStatus(std::string());
        // A fresh TFile is built from the command line, since CreateStartupWindows had a pointer
        // to the first one and could change it.
        TFile file(commandLine.fileName);
        AfterStartupWindows(&file);
    }
    RestoreFramePlacement();
    // With nothing stored the version reads 0, which does not match, so the bars keep the
    // arrangement LoadFrame gave them.
    if (TRegistry(section).GetShort(kToolBarVersionName, 0) == kToolBarVersion) {
        mainFrame->GetControlBarList().LoadDockState(kDockStateName);
    }
    if (!allOpened) {
        ShowStartupStatus(std::string());
        TFile file(commandLine.fileName);
        AfterStartupWindows(&file);
    }
    CloseStartupWindow();
    TellSettingsLoadProblem();
    ResetFloatingPoint(); // files dropped on the main frame reach OpenDocumentFile
    return FinishStartup();
}

// Runs once the main frame exists and before CreateStartupWindows, so that the control classes,
// text styles and icons are ready for the windows made there.
void TFrameworkApp::InitModules() {
    RegisterUserControlClass();
    RegisterPictureButtonClass();
    BuildStandardTextStyles();
    FrameworkServices().LoadDrawingScales();
    if (TIconList* icons = GetIconList()) {
        icons->Build();
    }
    ResetBusyState();
    FrameworkServices().ResetExportState();
    FrameworkServices().ResetShadedRendering();
    FrameworkServices().InitImport();
}

// Works with two rectangles: move is where the frame is put at once, r is the normal rectangle it
// returns to when it is no longer maximised.
bool TFrameworkApp::RestoreFramePlacement() {
    const TMetricPair maximised = GetTheSystemInfo().maximisedSize;
    const int w = maximised.x;
    const int h = maximised.y;
    IntRect move{0, 0, w, h};
    const TRegistry settings(section);
    int state = settings.GetShort(WindowStateName(), kShowMaximized);
    // The program does not start minimised: the 2 that SaveAllModified stores for a minimised
    // frame is read back here as maximised.
    if (state != kShowMaximized && state != kShowNormal) {
        state = kShowMaximized;
    }
    IntRect r;
    if (settings.GetRectRaw(WindowSizeName(), &r) != 0) {
        // The stored rectangle is cut to the maximised size. At 1920 x 1080, (-20, -10, 2000, 900)
        // becomes (0, 0, 1920, 900).
        r.left = std::max(r.left, 0);
        r.top = std::max(r.top, 0);
        r.right = std::min(r.right, w);
        r.bottom = std::min(r.bottom, h);
        if (state == kShowNormal) {
            move = r;
        }
    } else {
        // With no stored size, an eighth is left free on each side: 1920 x 1080 gives (240, 135,
        // 1680, 945).
        const int dx = w / 8;
        const int dy = h / 8;
        r = IntRect{dx, dy, w - dx, h - dy};
    }
    platform::Window* frame = mainFrame != nullptr ? mainFrame->GetSafeHwnd() : nullptr;
    if (frame != nullptr) {
        // The frame gets its size before RestoreAll puts the windows into it. The show state and
        // the normal rectangle follow with the placement below.
        frame->Move(platform::WindowRect{move.left, move.top, move.right, move.bottom}, false);
    }
    const bool restored = WindowList().RestoreAll(true);
    if (frame != nullptr) {
        platform::WindowPlacement placement;
        placement.showCommand = state;
        placement.normal = platform::WindowRect{r.left, r.top, r.right, r.bottom};
        platform::SetWindowPlacement(frame, placement);
        frame->UpdateNow();
    }
    // The default arrangement fills the client area of the frame as it is shown.
    PlaceWindows(restored);
    if (restored) {
        WindowList().ActivateAll(true);
    }
    placementsRestored = restored;
    // Remembers the area only for a maximised frame. An empty rectangle tells OnMainFrameSized
    // that there is nothing to redo.
    placedInArea = frame != nullptr && platform::IsMaximized(frame) ? GetClientArea() : IntRect{};
    return true;
}

// Restored windows keep their own places and are only kept inside the client area; without
// restored places they are tiled.
void TFrameworkApp::PlaceWindows(bool restored) {
    if (restored) {
        WindowList().KeepInside(GetClientArea());
    } else {
        ArrangeWindows();
    }
}

// Repeats the placing once if the maximised frame turns out larger than it was when the windows
// were first placed.
void TFrameworkApp::OnMainFrameSized() {
    if (placedInArea.right <= placedInArea.left || mainFrame == nullptr) {
        return;
    }
    const IntRect area = GetClientArea();
    if (!platform::IsMaximized(mainFrame->GetSafeHwnd())) {
        placedInArea = IntRect{}; // restored by the user: nothing more to wait for
        return;
    }
    // Growth in one direction is enough. After placing in 1900 x 1000, an area of 1900 x 1000
    // keeps waiting, while 1900 x 1040 places the windows again.
    if (area.right - area.left <= placedInArea.right - placedInArea.left &&
        area.bottom - area.top <= placedInArea.bottom - placedInArea.top) {
        return;
    }
    // Cleared before the windows are placed, so that a further size report, even one arriving
    // during the placing, returns at the first test.
    placedInArea = IntRect{};
    if (placementsRestored) {
        // The first pass may have moved windows to fit the smaller area, so their stored places
        // are restored before they are fitted to the larger one.
        WindowList().RestoreAll(true);
    }
    PlaceWindows(placementsRestored);
}

bool TFrameworkApp::CreateStartupWindow() {
    StartupInfo info;
    GetStartupInfo(&info);
    // The leading :: is needed: without it the name finds this method, which takes no arguments,
    // and the call would not compile.
    return ::CreateStartupWindow(this, info);
}

void TFrameworkApp::ShowStartupStatus(const std::string& text) {
    ::ShowStartupStatus(this, text);
}

void TFrameworkApp::CloseStartupWindow() {
    ::CloseStartupWindow(this);
}

// ---- shut-down -------------------------------------------------------------------------------

bool TFrameworkApp::SaveAllModified() {
    // The placement and the bars are stored before OnCloseMainFrame and the document are asked, so
    // they are kept even when the close is then refused.
    if (platform::Window* frame = mainFrame != nullptr ? mainFrame->GetSafeHwnd() : nullptr) {
        const int state = platform::IsMinimized(frame)   ? kShowMinimized
                          : platform::IsMaximized(frame) ? kShowMaximized
                                                         : kShowNormal;
        // The normal rectangle is stored, not the present one, so a maximised or minimised frame
        // keeps the size it returns to.
        const platform::WindowRect normal = platform::GetWindowPlacement(frame).normal;
        const TRegistry settings(section);
        settings.PutShort(WindowStateName(), static_cast<std::int16_t>(state));
        settings.PutRect(WindowSizeName(),
                         IntRect{normal.left, normal.top, normal.right, normal.bottom});
        settings.PutShort(kToolBarVersionName, kToolBarVersion);
        mainFrame->GetControlBarList().SaveDockState(kDockStateName);
    }
    FrameworkServices().SavePrintTitleSettings(section);
    if (!OnCloseMainFrame()) {
        return false;
    }
    TDocument* document = GetDocument();
    // Without a document there is nothing to ask about and the frame may close.
    return document == nullptr || document->QueryClose();
}

int TFrameworkApp::ExitInstance() {
    // Called first, while the frames and services still exist. The frames go last, children before
    // the main frame; the destructor then finds both already gone.
    OnExitApplication();
    FrameworkServices().SaveDrawingScales();
    FrameworkServices().ExitImport();
    FrameworkServices().EndGridComponent();
    recentFiles.Save();
    DestroySystemInfo();
    childFrames.clear();
    mainFrame.reset();
    return 0;
}

// ---- files -----------------------------------------------------------------------------------

TDocument* TFrameworkApp::OpenDocumentFile(const std::string& path) {
    TFile file;
    file.SetFullPath(path);
    // The file is opened by the application's current document, and that document is the answer.
    return OpenFile(&file) ? GetDocument() : nullptr;
}

bool TFrameworkApp::OpenFile(TFile* file) {
    if (file == nullptr) {
        return false;
    }
    // A missing file is reported by name before any document is asked for. A missing document
    // answers false without a message.
    if (file->Exists() == 0) {
        WarnFromListWithParams(kAppAlertList, 3, file->GetFileName(), "", "", "");
        return false;
    }
    TDocument* document = GetDocument();
    return document != nullptr && document->DoOpenFile(file);
}

void TFrameworkApp::NoteOpenedFile(const TFile& file) {
    // Files without a path, or that IsRecentFile turns down, leave the list and the menu as they
    // are.
    if (!file.GetFullPath().empty() && IsRecentFile(file)) {
        recentFiles.Add(file.GetFullPath());
        UpdateRecentMenu();
    }
}

void TFrameworkApp::ForgetOpenedFile(const TFile& file) {
    // Runs from the last entry down: a removal only shifts entries already looked at, so none is
    // skipped and repeated paths all go.
    for (int i = recentFiles.Count(); i >= 1; --i) {
        if (recentFiles.At(i) == file.GetFullPath()) {
            recentFiles.Remove(i);
            UpdateRecentMenu();
        }
    }
}

void TFrameworkApp::ExitFromMenu() {
    if (mainFrame != nullptr && mainFrame->GetSafeHwnd() != nullptr) {
        // The exit takes the frame's own close path rather than ending the program from here.
        mainFrame->OnClose();
    }
}

bool TFrameworkApp::OpenRecentFile(int position) {
    // The path is a copy, because opening the file can reorder the list through NoteOpenedFile
    // while the path is still in use.
    const std::string path = recentFiles.At(position);
    if (path.empty()) {
        return false;
    }
    TFile file;
    file.SetFullPath(path);
    return OpenFile(&file);
}

void TFrameworkApp::UpdateRecentMenu() {
    if (mainFrame != nullptr) {
        recentFiles.UpdateMenu(mainFrame->GetMenu());
    }
}

// ---- windows ---------------------------------------------------------------------------------

void TFrameworkApp::ArrangeWindows() {
    WindowList().ActivateAll(true);
    if (mainFrame != nullptr) {
        mainFrame->OnFrameCommand(kCommandTileVertical);
    }
}

TChildFrame* TFrameworkApp::CreateChildWindow(TDocument* document, TFile** fileReference,
                                              const std::string& viewClass,
                                              const std::string& title) {
    // The child is made on the main frame's window, so there is no child without one.
    if (mainFrame == nullptr || mainFrame->GetSafeHwnd() == nullptr) {
        return nullptr;
    }
    auto child = std::make_unique<TChildFrame>();
    child->SetDocumentFileRef(fileReference);
    TCreateContext context;
    context.viewClass = viewClass;
    context.document = document;
    // On failure the half-made child is destroyed with its unique_ptr and never enters the list.
    if (!child->LoadFrame(mainFrame->GetSafeHwnd(), platform::kWsVisible, title, &context)) {
        return nullptr;
    }
    if (TPaneObject* view = child->GetActiveView()) {
        view->OnInitialUpdate(); // a view registers in the window list here
    }
    childFrames.push_back(std::move(child));
    // The list owns the frame and the caller only borrows the pointer. It stays valid while the
    // list grows, since only the unique_ptr is moved, and ends when the list is cleared.
    return childFrames.back().get();
}

// The menu is loaded into the frame's own menu object, which the window and the document then
// share by handle. If loading fails, window, keys and document stay as they were.
bool TFrameworkApp::SetFrameMenu(TDocument* document, int menuId) {
    if (mainFrame == nullptr || !mainFrame->GetFrameMenu().LoadFromResource(menuId)) {
        return false;
    }
    const platform::MenuHandle menu = mainFrame->GetFrameMenu().GetSafeHmenu();
    platform::SetWindowMenu(mainFrame->GetSafeHwnd(), menu);
    // The keys of the menu's commands come with it, in place of the frame's own.
    if (const platform::AcceleratorTable* keys = platform::FindAccelerators(menuId)) {
        platform::SetFrameAccelerators(mainFrame->GetSafeHwnd(), keys);
        mainFrame->GetFrameMenu().LoadAccelerators(keys);
    }
    // The newly loaded menu does not show the recent files yet, so they are entered again.
    UpdateRecentMenu();
    if (document != nullptr) {
        document->SetDefaultMenu(menu);
    }
    return true;
}

TMainFrame* TFrameworkApp::GetMainFrame() const {
    // Asks the free function, not the mainFrame member, so the two need not agree at every moment.
    return ::GetMainFrame();
}

void TFrameworkApp::SetStatusText(const std::string& text) {
    if (TMainFrame* frame = GetMainFrame()) {
        frame->GetStatusBar().SetMessageText(text);
    }
}

std::string TFrameworkApp::GetStatusText() const {
    TMainFrame* frame = GetMainFrame();
    return frame != nullptr ? frame->GetStatusBar().GetPaneText(0) : std::string();
}

IntRect TFrameworkApp::GetClientArea() const {
    const TMainFrame* frame = GetMainFrame();
    const platform::Window* client =
        frame != nullptr ? platform::MdiClient(frame->GetSafeHwnd()) : nullptr;
    // No frame or no client window gives an empty rectangle, which OnMainFrameSized and the
    // placing code receive as an area without size.
    if (client == nullptr) {
        return IntRect{};
    }
    const platform::WindowRect r = client->ClientRect();
    return IntRect{r.left, r.top, r.right, r.bottom};
}

// ---- messages, idle and help -----------------------------------------------------------------

void TFrameworkApp::SysCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    if (TWindowRecord* record = WindowList().Current()) {
        record->SysCommand(wParam, lParam);
    }
}

bool TFrameworkApp::PreTranslateMessage(unsigned code, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
    if (code == platform::kWmSysCommand) {
        ResetFloatingPoint();
        SysCommand(wParam, lParam);
    }
    // False leaves the message to its normal handling, even after the current window record has
    // been given the system command.
    return false;
}

bool TFrameworkApp::OnIdle(int /*count*/) {
    ResetFloatingPoint();
    return false;
}

// The help command is ignored. An empty help path skips the desktop and goes straight to the
// warning, which appears only when neither source could be shown.
void TFrameworkApp::ShowHelp(unsigned /*command*/) {
    // the manual in the resources; the help file named in the strings where it lacks one
    if (!platform::ShowHelpTopic("") &&
        (helpPath.empty() || !platform::OpenFileWithDesktop(helpPath))) {
        WarnFromListWithParams(kAppAlertList, 3, helpPath, "", "", "");
    }
}

namespace {

bool IsHelpCommand(int id) {
    return id == kCommandHelpIndex || id == kCommandHelpContents ||
           (id >= kCommandHelpFinder && id <= kCommandHelpF1);
}

// The recent-file entry of a command, 1 the newest; 0 for another command.
int RecentPosition(int id, const TRecentFileList& list) {
    // The range follows the list's size, not its filled entries. With a size of 4, the first id
    // gives 1, the fourth gives 4 and the fifth gives 0.
    return id >= kCommandRecentFileFirst && id < kCommandRecentFileFirst + list.Size()
               ? id - kCommandRecentFileFirst + 1
               : 0;
}

} // namespace

// Accepts the same ids that DoCommand carries out; a command added to one has to be added to the
// other.
bool TFrameworkApp::TAppCommands::HandlesCommand(int id) {
    return IsHelpCommand(id) || id == kCommandAppExit ||
           RecentPosition(id, app->recentFiles) != 0;
}

bool TFrameworkApp::TAppCommands::DoCommand(int id) {
    if (id == kCommandAppExit) {
        app->ExitFromMenu();
        return true;
    }
    if (const int position = RecentPosition(id, app->recentFiles); position != 0) {
        app->OpenRecentFile(position);
        return true;
    }
    if (!IsHelpCommand(id)) {
        return false;
    }
    app->ShowHelp(id == kCommandHelpIndex ? kHelpIndex : kHelpFinderCall);
    return true;
}

bool TFrameworkApp::TAppCommands::OnUpdateCommand(TCmdUI* ui) {
    if (ui->Id() == kCommandAppExit) {
        ui->Enable(true);
        return true;
    }
    if (const int position = RecentPosition(ui->Id(), app->recentFiles); position != 0) {
        // Entries beyond the files held are disabled: with 2 files, positions 1 and 2 are enabled
        // and position 3 is not.
        ui->Enable(position <= app->recentFiles.Count());
        return true;
    }
    // Help commands end here too, so their state is not set by this target.
    return false;
}
