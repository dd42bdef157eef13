// A frame's toolbars: the 1-based list through which the frame adds, docks, shows and hides
// its bars, offers them in the bar menu and keeps their docking state in the settings store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/dyn_array.h"
#include "platform/toolbar.h"

class TToolBar;
class TControlBarList;

// Bar-menu command ranges: the main frame's 1220.., a child frame's 1251..; a bar added
// without a window id gets kAutoBarIdBase plus its position.
inline constexpr int kMainBarMenuBase = 1220;
inline constexpr int kChildBarMenuBase = 1251;
inline constexpr int kAutoBarIdBase = 1250;
inline constexpr int kFirstToolBarId = 59392;

// What a frame gives its bar list.
class TBarHost {
public:
    virtual ~TBarHost() = default;
    virtual bool IsMainFrame() const { return false; }
    virtual platform::Window* GetFrameWindow() const = 0;
    TControlBarList* BarList() const { return barList; }

private:
    friend class TControlBarList;
    TControlBarList* barList = nullptr;
};

class TControlBarList {
public:
    explicit TControlBarList(TBarHost* host);
    ~TControlBarList();
    TControlBarList(const TControlBarList&) = delete;
    TControlBarList& operator=(const TControlBarList&) = delete;

    int Count() const { return entries.Count(); }
    TToolBar* GetBar(int index) const; // nullptr outside 1..Count()

    // Appends the bar and makes its window; *index is its position (0 when it could not be
    // stored). A bar whose window could not be made stays in the list; the answer is false.
    bool AddToolBar(TToolBar* bar, int* index, int id, std::uint32_t style);
    // The bar's window in the frame, with the id or, for 0, kAutoBarIdBase + index.
    bool CreateBar(int index, std::uint32_t style, int id);
    void EnableBarDocking(int index, std::uint32_t sides);
    // Into the frame's dock area with that id, on a row of its own.
    void DockBar(int index, int dockAreaId);
    // Beside a docked reference bar. On a top or bottom dock: 1 before it in its row, 3 after
    // it, 2 on a row above, 4 below. On a side dock: 4 before it in its column, 2 after it,
    // 1 in a column to its left, 3 to its right.
    void DockBeside(int index, int reference, int side);
    void DockLeftOrRightOf(int index, int reference, bool before);
    void FloatBar(int index, std::uint32_t style, platform::WindowPoint point);
    void ShowBarToolTips(int index, bool on);

    // The first bar loaded from the resource; *index 0 when none.
    bool FindBarById(int resourceId, int* index) const;
    TToolBar* GetBarById(int resourceId) const;
    void ToggleBarById(int resourceId);
    bool IsBarVisibleById(int resourceId) const;

    void ShowBar(int index, bool show, bool delay);
    bool IsBarVisible(int index) const;
    void ShowAllBars(bool show, bool delay);
    // Keeps each bar's visibility once (a second call before the restore keeps the first);
    // the restore shows and hides them as kept.
    void SaveBarVisibility();
    void RestoreBarVisibility();
    bool VisibilitySaved() const { return visibilitySaved; }

    // The docking state under a settings name. Loading applies it only when it is complete
    // and names only bars the frame has; otherwise the bars stay where they are (false).
    bool LoadDockState(const std::string& section);
    bool SaveDockState(const std::string& section) const;

    std::string GetBarTitle(int index) const; // the bar's window text
    // The bar menu at a screen point: one item per bar, its title, checked while visible.
    void ShowBarMenu(int x, int y);
    // Shows a hidden bar or hides a shown one for its menu command; false for a command that
    // names no bar.
    bool OnBarMenuCommand(int command);
    int BarMenuBase() const;

    void SetAllBarsFlat(bool flat);
    // The bar's buttons for the commands with the images of a bitmap resource.
    bool LoadBarButtons(int index, int resourceId, const std::vector<int>& commands);

private:
    struct TEntry {
        TToolBar* bar = nullptr; // the frame owns its bars
        std::int32_t savedVisible = 0;
    };
    platform::Window* Frame() const;
    platform::Window* BarWindow(int index) const;
    TBarHost* host;
    TDynArray<TEntry> entries;
    bool visibilitySaved = false;
};
