// TFrameworkApp: the application base. It runs the start-up and shut-down, keeps the main
// frame and the document windows, the settings section, the recent-file list and the help
// path, answers the frames' application interface and hands the product's decisions to
// virtual operations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/rectangles.h"
#include "framework/command_target.h"
#include "framework/frame_app.h"
#include "framework/recent_file_list.h"
#include "framework/startup_window.h"
#include "platform/command_line.h"

class TChildFrame;
class TDocument;
class TFile;
class TIconList;
class TMainFrame;

// The help commands the application handles, and the help calls they make.
inline constexpr int kCommandHelpIndex = 57666;
inline constexpr int kCommandHelpContents = 57667;
inline constexpr int kCommandHelpFinder = 57669;
inline constexpr int kCommandHelpUsing = 57670;
inline constexpr int kCommandHelpF1 = 57671;
inline constexpr int kCommandAppExit = 57665;
inline constexpr unsigned kHelpIndex = 3;
inline constexpr unsigned kHelpFinderCall = 11;

inline constexpr int kAppAlertList = 1001;  // 2 the preference wipe, 3 a missing file
inline constexpr int kAppStatusList = 1002; // 1 "Initialising Application"
inline constexpr int kHelpFileNameId = 669; // the help file's name, in the program folder

class TFrameworkApp : public TFrameApp, public TStartupHost {
public:
    // The frame resource id of the main frame's menu, accelerators and toolbar, and the
    // program's name. The object becomes the frames' application until it is destroyed.
    TFrameworkApp(int frameResourceId, std::string appName);
    ~TFrameworkApp() override;
    TFrameworkApp(const TFrameworkApp&) = delete;
    TFrameworkApp& operator=(const TFrameworkApp&) = delete;

    // ---- the product's hooks ----
    virtual bool PrepareStartup() { return true; } // false ends the start-up
    virtual bool FinishStartup() { return true; }  // the start-up's answer
    // Makes the program's document windows; the file holds the command line's file name.
    virtual void CreateStartupWindows(TFile* file) = 0;
    virtual void AfterStartupWindows(TFile* /*file*/) {}
    virtual void OnExitApplication() = 0;
    virtual bool OnCloseMainFrame() = 0; // false keeps the main frame open
    // Opens an existing file through the document; a missing one gives the alert of list
    // 1001 item 3 and false.
    virtual bool OpenFile(TFile* file);
    // Whether a file just opened enters the recent-file list. Base: true.
    virtual bool IsRecentFile(const TFile& /*file*/) { return true; }
    virtual TIconList* GetIconList() = 0;
    // The windows' default arrangement: each one not minimised made current, then tiled.
    virtual void ArrangeWindows();
    virtual TDocument* GetDocument() = 0;
    virtual bool CancelStartup() { return false; } // true ends the start-up
    // The start-up window of GetStartupInfo's record (false: none shown), its status line
    // and its end.
    virtual bool CreateStartupWindow();
    virtual void ShowStartupStatus(const std::string& text);
    virtual void CloseStartupWindow();

    // ---- start-up and shut-down ----
    // The start-up sequence; false when a step ended it (the program then ends).
    bool InitInstance(const platform::CommandLine& commandLine);
    // The shut-down after the event loop; answers the exit code 0.
    int ExitInstance();
    // The main frame's placement and the windows' own, from the settings.
    bool RestoreFramePlacement();
    // A frame shown maximised is often made so by the window manager only after it is shown:
    // the windows' placements are then laid out again, once, in the larger client area.
    void OnMainFrameSized() override;

    // ---- the frames' application interface ----
    // Stores the placement, the bar layout and the page titles, then asks the product.
    bool SaveAllModified() override;
    // Given to the window list's current window.
    void SysCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    TDocument* OpenDocumentFile(const std::string& path) override;
    // Exit, the recent-file entries and the help commands.
    TCmdTarget* CommandTarget() override { return &appCommands; }
    bool OnIdle(int count) override; // the floating-point reset; no further passes
    // The manual in the resources in the help window at its beginning; without one, the help
    // file in the program folder with the desktop's viewer, a missing one giving the alert of
    // list 1001 item 3 with its path.
    void ShowHelp(unsigned command) override;
    // A system command resets the floating-point state and reaches the current window. The
    // message is never consumed: false.
    bool PreTranslateMessage(unsigned code, std::uintptr_t wParam, std::intptr_t lParam);

    // ---- services ----
    TMainFrame* GetMainFrame() const;
    void SetStatusText(const std::string& text);
    std::string GetStatusText() const;
    const std::string& GetAppName() const { return appName; }
    const std::string& GetSection() const { return section; }
    int GetFrameResourceId() const { return frameResourceId; }
    IntRect GetClientArea() const; // the main frame's client area; empty without one
    // A document window: a child frame with the view class (or the application's pre-built
    // client) and the document, visible, captioned with the title, its view given its first
    // update; kept until exit. nullptr, and no window, when it cannot be made.
    TChildFrame* CreateChildWindow(TDocument* document, TFile** fileReference,
                                   const std::string& viewClass, const std::string& title);
    // The main frame's menu from the resource; its handle becomes the document's default.
    // An accelerator table of the same id replaces the frame's keys.
    bool SetFrameMenu(TDocument* document, int menuId);
    TRecentFileList& RecentFiles() { return recentFiles; }
    // A file that opened: into the recent-file list when IsRecentFile says so.
    void NoteOpenedFile(const TFile& file);
    // A file that opened but could not be read: out of the recent-file list.
    void ForgetOpenedFile(const TFile& file);
    // File > Exit: the main frame's close, as its close box (placement written, the save
    // question asked); the program ends when the frame went.
    void ExitFromMenu();
    // A recent-file entry (1 the newest) opened through OpenFile; false for none.
    bool OpenRecentFile(int position);
    const std::string& GetHelpPath() const { return helpPath; }

private:
    class TAppCommands : public TCmdTarget {
    public:
        explicit TAppCommands(TFrameworkApp* owner) : app(owner) {}
        bool HandlesCommand(int id) override;
        bool DoCommand(int id) override;
        // Exit is always enabled, a recent-file entry while it names a file.
        bool OnUpdateCommand(TCmdUI* ui) override;

    private:
        TFrameworkApp* app;
    };
    void InitModules();
    void UpdateRecentMenu();
    // The windows' placements (or their default arrangement) in the frame's client area.
    void PlaceWindows(bool restored);

    int frameResourceId;
    std::string appName;
    std::string section;
    std::string helpPath;
    TRecentFileList recentFiles;
    TAppCommands appCommands{this};
    std::unique_ptr<TMainFrame> mainFrame;
    std::vector<std::unique_ptr<TChildFrame>> childFrames;
    // The client area the windows were placed in while the frame shown maximised had not yet
    // grown to its maximised size; empty when no such placing waits.
    IntRect placedInArea;
    bool placementsRestored = false;
};

// The application base in use, or nullptr.
TFrameworkApp* TheFrameworkApp();

// The program's file path and its folder (up to and with the last '/'; "/" at the root).
std::string GetProgramPath();
std::string GetProgramFolder();
