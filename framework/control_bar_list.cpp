// A frame's list of toolbars.
#include "framework/control_bar_list.h"

#include "framework/dock_bar.h"
#include "framework/tool_bar.h"
#include "platform/menu.h"

// Keeps a frame's toolbars in a 1-based list and carries out the frame's requests by position. A
// position becomes a bar through GetBar or its window through BarWindow, and both answer null when
// it is out of range. AddToolBar stores a bar before it makes the window, so an entry can exist
// without one. The list registers itself with its host for as long as it lives and asks the host
// for the frame window at each use.
TControlBarList::TControlBarList(TBarHost* barHost) : host(barHost) {
    entries.SetSize(0, 15);
    if (host != nullptr) {
        host->barList = this;
    }
}

TControlBarList::~TControlBarList() {
    // The host is cleared only if it still points here, since a list made later for the same host
    // has taken the place over. The host must outlive the list.
    if (host != nullptr && host->barList == this) {
        host->barList = nullptr;
    }
}

platform::Window* TControlBarList::Frame() const {
    return host != nullptr ? host->GetFrameWindow() : nullptr;
}

TToolBar* TControlBarList::GetBar(int index) const {
    return index >= 1 && index <= Count() ? entries.At(index).bar : nullptr;
}

platform::Window* TControlBarList::BarWindow(int index) const {
    const TToolBar* bar = GetBar(index);
    return bar != nullptr ? bar->GetSafeHwnd() : nullptr;
}

bool TControlBarList::AddToolBar(TToolBar* bar, int* index, int id, std::uint32_t style) {
    *index = 0;
    // InsertAt answers 0 when it could not store the entry. Null bars are refused here, which lets
    // the loops over 1..Count() use GetBar(i) without a check.
    if (bar == nullptr || entries.InsertAt(Count() + 1, TEntry{bar, 0}) == 0) {
        return false;
    }
    *index = Count();
    if (!CreateBar(*index, style, id)) {
        return false;
    }
    bar->SetListIndex(*index);
    return true;
}

bool TControlBarList::CreateBar(int index, std::uint32_t style, int id) {
    TToolBar* bar = GetBar(index);
    // With id 0 the third bar gets 1250 + 3 = 1253, so bars at different positions get different
    // ids.
    return bar != nullptr && bar->CreateBar(Frame(), style, id != 0 ? id : kAutoBarIdBase + index);
}

void TControlBarList::EnableBarDocking(int index, std::uint32_t sides) {
    if (TToolBar* bar = GetBar(index)) {
        bar->EnableDocking(sides);
    }
    // The frame is opened for docking on any side, even when the index names no bar; sides is
    // passed to the one bar only.
    EnableFlatDocking(host, Frame(), platform::kBarAlignAny);
}

void TControlBarList::DockBar(int index, int dockAreaId) {
    platform::DockBar(platform::FindDockArea(Frame(), dockAreaId), BarWindow(index));
}

void TControlBarList::DockBeside(int index, int reference, int side) {
    platform::Window* bar = BarWindow(index);
    platform::Window* other = BarWindow(reference);
    platform::Window* area = platform::DockAreaOfBar(other);
    // A reference that floats or has no dock area offers no row to join, so the bar stays where it
    // is.
    if (bar == nullptr || area == nullptr || platform::IsBarFloating(other)) {
        return;
    }
    platform::RecalcDockLayout(Frame());
    using platform::DockPlace;
    DockPlace place = DockPlace::kAfter;
    if (platform::IsHorizontalDock(area->Id())) {
        // The tables are read with side - 1. On a horizontal dock, side 2 reads places[1],
        // kRowAbove; a side outside 1..4 falls back to kAfter.
        const DockPlace places[] = {DockPlace::kBefore, DockPlace::kRowAbove, DockPlace::kAfter,
                                    DockPlace::kRowBelow};
        place = side >= 1 && side <= 4 ? places[side - 1] : DockPlace::kAfter;
    } else {
        // Rows stand upright on a side dock, so 1 and 3 choose a neighbouring column here, while 2
        // and 4 choose a place within the reference's own.
        const DockPlace places[] = {DockPlace::kRowAbove, DockPlace::kAfter, DockPlace::kRowBelow,
                                    DockPlace::kBefore};
        place = side >= 1 && side <= 4 ? places[side - 1] : DockPlace::kAfter;
    }
    platform::DockBar(area, bar, place, other);
}

void TControlBarList::DockLeftOrRightOf(int index, int reference, bool before) {
    DockBeside(index, reference, before ? 1 : 3);
}

void TControlBarList::FloatBar(int index, std::uint32_t style, platform::WindowPoint point) {
    if (TToolBar* bar = GetBar(index)) {
        // Only the low 16 bits of style are taken, and they are added to the present ones:
        // 0x12340005 adds 0x0005. Bits already set stay set.
        bar->SetBarStyle(bar->GetBarStyle() | (style & 0xFFFFu) | platform::kBarFloating);
        platform::FloatBar(Frame(), bar->GetSafeHwnd(), point);
        bar->UpdateMargins();
    }
}

void TControlBarList::ShowBarToolTips(int index, bool on) {
    if (TToolBar* bar = GetBar(index)) {
        bar->ShowToolTips(on);
    }
}

bool TControlBarList::FindBarById(int resourceId, int* index) const {
    *index = 0;
    for (int i = 1; i <= Count(); ++i) {
        // Several bars may share a resource id; the lowest position wins, and the methods that
        // work by id act on that bar alone.
        if (GetBar(i)->ResourceId() == resourceId) {
            *index = i;
            return true;
        }
    }
    return false;
}

TToolBar* TControlBarList::GetBarById(int resourceId) const {
    int index = 0;
    return FindBarById(resourceId, &index) ? GetBar(index) : nullptr;
}

void TControlBarList::ToggleBarById(int resourceId) {
    int index = 0;
    if (FindBarById(resourceId, &index)) {
        ShowBar(index, !IsBarVisible(index), true);
    }
}

bool TControlBarList::IsBarVisibleById(int resourceId) const {
    int index = 0;
    return FindBarById(resourceId, &index) && IsBarVisible(index);
}

void TControlBarList::ShowBar(int index, bool show, bool delay) {
    platform::ShowBar(BarWindow(index), show, delay);
}

bool TControlBarList::IsBarVisible(int index) const {
    const platform::Window* bar = BarWindow(index);
    return bar != nullptr && bar->IsShown();
}

void TControlBarList::ShowAllBars(bool show, bool delay) {
    for (int i = 1; i <= Count(); ++i) {
        ShowBar(i, show, delay);
    }
}

void TControlBarList::SaveBarVisibility() {
    if (visibilitySaved) {
        return;
    }
    for (int i = 1; i <= Count(); ++i) {
        entries.At(i).savedVisible = IsBarVisible(i) ? 1 : 0;
    }
    visibilitySaved = true;
}

void TControlBarList::RestoreBarVisibility() {
    if (!visibilitySaved) {
        return;
    }
    for (int i = 1; i <= Count(); ++i) {
        // A bar added after the save still has the 0 that AddToolBar stored, so it is hidden here.
        ShowBar(i, entries.At(i).savedVisible != 0, true);
    }
    visibilitySaved = false;
}

bool TControlBarList::LoadDockState(const std::string& section) {
    platform::DockState state;
    return platform::ReadDockState(section, &state) && platform::ApplyDockState(Frame(), state);
}

bool TControlBarList::SaveDockState(const std::string& section) const {
    return platform::WriteDockState(section, platform::GetDockState(Frame()));
}

std::string TControlBarList::GetBarTitle(int index) const {
    const platform::Window* bar = BarWindow(index);
    return bar != nullptr ? bar->Text() : std::string();
}

int TControlBarList::BarMenuBase() const {
    return host != nullptr && host->IsMainFrame() ? kMainBarMenuBase : kChildBarMenuBase;
}

bool TControlBarList::OnBarMenuCommand(int command) {
    // The reverse of the numbering in ShowBarMenu; the two must change together. In a main frame
    // command 1222 gives 1222 - 1220 + 1 = 3, the third bar.
    const int index = command - BarMenuBase() + 1;
    if (index < 1 || index > Count()) {
        return false;
    }
    ShowBar(index, !IsBarVisible(index), true);
    return true;
}

void TControlBarList::SetAllBarsFlat(bool flat) {
    for (int i = 1; i <= Count(); ++i) {
        GetBar(i)->SetFlat(flat, true);
    }
}

void TControlBarList::ShowBarMenu(int x, int y) {
    const platform::MenuHandle menu = platform::CreatePopupMenu();
    for (int i = 1; i <= Count(); ++i) {
        const std::uint32_t command = static_cast<std::uint32_t>(BarMenuBase() + i - 1);
        // Menu positions count from 0 while bars count from 1, hence i - 1. Showing the menu
        // switches no bar by itself: that happens when the chosen id reaches OnBarMenuCommand.
        platform::InsertMenuText(menu, i - 1, GetBarTitle(i), command);
        platform::CheckMenuItem(menu, command, false, IsBarVisible(i));
    }
    platform::TrackPopupMenu(menu, x, y, Frame(), false);
    platform::DestroyMenu(menu);
}

bool TControlBarList::LoadBarButtons(int index, int resourceId, const std::vector<int>& commands) {
    TToolBar* bar = GetBar(index);
    return bar != nullptr && bar->LoadToolBarButtons(resourceId, commands);
}
