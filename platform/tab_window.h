// The tab window: named tabs, each showing one page; the user's pick of a tab passes a veto.
// Its two scroll bars, at the right and along the bottom, are shared: they scroll the grid of
// the active page that uses them (a page without one leaves them disabled). Only standard
// types cross this header.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class GridWindow;
class Window;

// What one tab shows. Derive to be told when the user's pick makes it active.
class TabPage {
public:
    TabPage();
    virtual ~TabPage();
    TabPage(const TabPage&) = delete;
    TabPage& operator=(const TabPage&) = delete;

    virtual void Activated() {} // the user picked this page's tab and the veto let it

    // Shows the grid filling the page. The grid is the caller's (usually a member of the
    // derived page) and may be destroyed before or after the page.
    void HostGrid(GridWindow& grid);
    // Shows a child window filling the page. The window keeps its platform parent (and so its
    // frame); only where it is shown changes.
    void HostWindow(Window& window);
    // The grid (shown in this page) gives up its own scroll bars for the tab window's shared
    // ones while this page is active.
    void ShareScrollBars(GridWindow& grid);

    struct Impl;
    Impl* impl() const { return impl_.get(); }

private:
    std::unique_ptr<Impl> impl_;
};

using TabPageFactory = std::function<std::unique_ptr<TabPage>()>;

class TabWindow {
public:
    // Fills the parent's client area (and follows its size), shown; without a parent a
    // top-level window hidden until Show.
    explicit TabWindow(Window* parent = nullptr);
    ~TabWindow();
    TabWindow(const TabWindow&) = delete;
    TabWindow& operator=(const TabWindow&) = delete;

    void Show(bool show);
    void SetGeometry(int x, int y, int width, int height);

    // Adds a tab at the end with the factory's page; its 0-based position, or -1 when the
    // factory made none.
    int AddTab(const std::string& name, const TabPageFactory& factory);
    bool RenameTab(int index, const std::string& name); // false for a position without a tab
    std::string TabName(int index) const;               // "" for a position without a tab
    int TabCount() const;
    TabPage* PageAt(int index) const; // null for a position without a tab
    TabPage* ActivePage() const;      // null without tabs
    int ActiveIndex() const;          // -1 without tabs
    // Makes a tab active from code (no veto, the page is not told); false without that tab.
    bool Activate(int index);

    // Asked with the 0-based position of the tab the user picked: false keeps the previous
    // tab shown, active and focused; true activates and focuses the page and tells it.
    void SetVeto(std::function<bool(int index)> veto);

    struct Impl;
    Impl* impl() const { return impl_.get(); }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
