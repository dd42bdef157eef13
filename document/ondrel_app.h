// TOndrelApp: the program's application object over the application base: the embedded
// analysis document, the program's icon list, the three product toolbars, the results tab
// window, the start-up windows, the unit settings and the application's commands.
#pragma once

#include <cstdint>
#include <string>

#include "document/ondrel_document.h"
#include "drawing/bit_icon.h"
#include "framework/framework_app.h"
#include "framework/tool_bar.h"

class TPaneObject;

// The application's commands.
enum TAppCommand : int {
    kCommandAbout = 57664,
    kCommandAppPageSetup = 57605,
    kCommandShowPerspective = 33702,
    kCommandShowBodyPlan = 33703,
    kCommandShowProfile = 33701,
    kCommandShowPlan = 33700,
    kCommandShowGraph = 33724,
    kCommandShowResults = 33725,
    kCommandWindow17 = 33723, // sent by nothing
    kCommandMenuPlan = 33075,
    kCommandMenuProfile = 33076,
    kCommandMenuBodyPlan = 33077,
    kCommandMenuPerspective = 33078,
    kCommandGraphRAOs = 33868,
    kCommandGraphCGSpectra = 33869,
    kCommandGraphRemoteSpectra = 33870,
    kCommandGraphGlobalHydro = 33871,
    kCommandGraphSectionHydro = 33875,
    kCommandGraphMSI = 33878,
    kCommandGraphWaveLoads = 33873,
    kCommandToggleViewBar = 33729,
    kCommandToggleContoursBar = 33727,
    kCommandToggleWindowsBar = 33728,
};

inline constexpr int kProductMenuId = 129;

// The program's icon list: the glyphs, then the images 11 to 73.
class TOndrelIconList final : public TIconList {
public:
    void Build() override;
};

class TOndrelApp final : public TFrameworkApp {
public:
    TOndrelApp();
    ~TOndrelApp() override;

    void CreateStartupWindows(TFile* file) override;
    void OnExitApplication() override;
    bool OnCloseMainFrame() override;
    // Design ('VED3') and data ('CLAM') files go to the document; any other type is refused.
    bool OpenFile(TFile* file) override;
    // Design and data files, except a path naming the program's own data folder.
    bool IsRecentFile(const TFile& file) override;
    // The results tab window for its view class, through the results library.
    TPaneObject* FindClientForView(const std::string& viewClass) override;
    TIconList* GetIconList() override { return &iconList; }
    void ArrangeWindows() override;
    // Keeps the main frame's title on the design, the data file and their changes.
    bool OnIdle(int count) override;
    void GetStartupInfo(StartupInfo* info) override;
    TDocument* GetDocument() override { return &document; }
    bool AddFrameBars(TControlBarList* list) override;
    TCmdTarget* CommandTarget() override { return &route; }

    // The window to the front and redrawn; the graph window (43) shows the kind when it is
    // 2..7. Nothing for a window that does not exist.
    void ShowWindowKind(int windowId, int kind);
    void ShowResultsWindow();
    int GetGraphKind(); // 0 without a graph window
    void CreateResultsWindow();
    void DeleteResultsWindow(); // a second call does nothing

    // The display units and LastFilePath from the settings section, and back.
    void LoadUnitSettings();
    void SaveUnitSettings();

    TOndrelDocument& Document() { return document; }
    TPaneObject* ResultsWindow() const { return resultsWindow; }
    TToolBar& ViewToolBar() { return viewToolBar; }
    TToolBar& ContoursToolBar() { return contoursToolBar; }
    TToolBar& WindowsToolBar() { return windowsToolBar; }

private:
    class TAppCommands : public TCmdTarget {
    public:
        explicit TAppCommands(TOndrelApp* owner) : app(owner) {}
        bool HandlesCommand(int id) override;
        bool DoCommand(int id) override;
        bool OnUpdateCommand(TCmdUI* ui) override;

    private:
        TOndrelApp* app;
    };
    void UnitsCommand();
    void FocusHullView(int kind);
    void ToggleBar(const TToolBar& bar);
    bool BarVisible(const TToolBar& bar) const;

    TOndrelDocument document;
    TOndrelIconList iconList;
    TToolBar windowsToolBar;
    TToolBar viewToolBar;
    TToolBar contoursToolBar;
    TToolBar spareToolBar;                // never created
    TPaneObject* resultsWindow = nullptr; // the results library's
    TAppCommands commands{this};
    TCommandRoute route;
};

// The program's application object while it exists, else nullptr.
TOndrelApp* TheOndrelApp();
