// The grid window's mouse rules, its notifications to the parent and its popup menus.
#include "framework/menu.h"
#include "platform/frame.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "resources/resource_ids.h"
#include "results/browser_wnd.h"

namespace {

// The notification code OnCellClick hands to NotifyParent; a parent recognises the click by this
// number.
constexpr int kNotifyClick = 3;

// Key flags of a mouse message.
constexpr std::uintptr_t kMouseShift = 0x04;
// These are the values Windows itself uses for Shift and Control in a mouse message, so a receiver
// can test them the same way. Both keys held give 0x0C.
constexpr std::uintptr_t kMouseControl = 0x08;

// Popup menus of a right-button release.
enum PopupMenu {
    // These numbers name menu resources and must match them. PopupMenuFor picks one of the first
    // seven; kMenuFill is never opened alone but appended to the chosen menu.
    kMenuColumns = 1521,
    kMenuTable = 1522,
    kMenuColumnsHiding = 1523,
    kMenuTableHiding = 1524,
    kMenuColumnsSorting = 1525,
    kMenuTableSorting = 1526,
    kMenuCells = 1527,
    kMenuFill = 1528,
};

// The frame a window lies in: the nearest frame window above it, else its top-level window.
platform::Window* FrameOf(platform::Window* window) {
    // Trails the loop by one step, so when the walk runs out of parents it holds the topmost
    // window. A null window gives null back.
    platform::Window* top = window;
    for (platform::Window* w = window; w != nullptr; w = w->Parent()) {
        if (platform::IsMainFrame(w) || platform::IsChildFrame(w)) {
            return w;
        }
        top = w;
    }
    return top;
}

} // namespace

void TBrowserWnd::NotifyParent(int code) {
    platform::Window* window = GetSafeHwnd();
    if (window == nullptr || window->Parent() == nullptr) {
        return;
    }
    // Follows the Windows convention for control notifications: the window's id and the code share
    // wParam, and lParam identifies the window.
    platform::SendMessageTo(window->Parent(), platform::kWmCommand,
                            platform::MakeWParam(window->Id(), code),
                            reinterpret_cast<std::intptr_t>(window));
}

void TBrowserWnd::NotifySelectionEnded() {
    platform::Window* window = GetSafeHwnd();
    // Sent in sheet view only. The message carries no data, so the parent has to ask the grid for
    // the selection itself.
    if (inSheetView != 0 && window != nullptr && window->Parent() != nullptr) {
        platform::SendMessageTo(window->Parent(), kMsgGridSelectionEnded, 0, 0);
    }
}

void TBrowserWnd::NotifyPushButton(int modifiers, platform::Point point) {
    platform::Window* window = GetSafeHwnd();
    if (window == nullptr || window->Parent() == nullptr) {
        return;
    }
    // The grid's modifier bits are translated to mouse-message flags one by one; other modifiers
    // are dropped.
    std::uintptr_t flags = (modifiers & platform::kGridShift) != 0 ? kMouseShift : 0;
    flags |= (modifiers & platform::kGridCtrl) != 0 ? kMouseControl : 0;
    platform::SendMessageTo(window->Parent(), kMsgGridPushButton, flags,
                            platform::MakeLParam(point.x, point.y));
}

// A table selection counts as every column. A block of cells never counts, even one that covers
// the whole column. With columns 2 to 4 selected, 3 answers true and 5 false.
bool TBrowserWnd::ColumnSelected(int column) const {
    const platform::GridRange range = grid->Selection();
    return range.kind == platform::GridRangeKind::kTable ||
           (range.kind == platform::GridRangeKind::kColumns && column >= range.left &&
            column <= range.right);
}

bool TBrowserWnd::RowSelected(int row) const {
    const platform::GridRange range = grid->Selection();
    return range.kind == platform::GridRangeKind::kTable ||
           (range.kind == platform::GridRangeKind::kRows && row >= range.top &&
            row <= range.bottom);
}

void TBrowserWnd::OnCellClick(int row, int column) {
    if (row == 0 && column == 0) {
        // The corner selects the whole table, unless it is selected already, and neither the
        // source nor the parent is told.
        if (grid->Selection().kind != platform::GridRangeKind::kTable) {
            grid->Select({platform::GridRangeKind::kTable, 0, 0, 0, 0});
        }
        return;
    }
    if (!InData(row, column)) {
        return;
    }
    // The source hears first, in its own numbering, since sorting and hiding make displayed
    // numbers differ from it. The parent is notified even without a source.
    if (source != nullptr) {
        source->CellClicked(data.SourceRowOf(row), data.ColumnIndexOf(column));
    }
    NotifyParent(kNotifyClick);
}

// A header double-click cycles unsorted, ascending, descending; elsewhere the source hears of
// it and a cell that cannot be edited beeps.
void TBrowserWnd::OnCellDoubleClick(int row, int column) {
    if (row <= data.HeaderRows() && column > data.HeaderColumns() && rowSorting != 0) {
        data.clickedRow = row;
        data.clickedColumn = column;
        // Sort takes the displayed column but SortColumn holds a list index, so the comparison
        // needs the translation. With list column 2 hidden and no header columns, displayed column
        // 2 is index 3.
        const int index = data.ColumnIndexOf(column);
        if (!data.Sorted()) {
            data.Sort(column, true, false);
        } else if (data.SortColumn() == index && data.Ascending()) {
            data.Sort(column, false, false);
        } else {
            // Also reached from a column other than the sorted one: sorted by 3, a double-click on
            // 5 only unsorts, and the next one sorts by 5.
            data.Unsort();
        }
        return;
    }
    const bool inData = InData(row, column);
    if (inData && source != nullptr) {
        source->CellDoubleClicked(data.SourceRowOf(row), data.ColumnIndexOf(column));
    }
    if (row > data.DisplayedRows() || column > data.DisplayedColumns() ||
        (inData && (CellStyle(row, column).readOnly || !CellStyle(row, column).enabled))) {
        platform::Beep();
    }
}

// Selects the header's column or row only when it is not selected yet, so a selection of several
// columns survives for the menu. A press on a cell leaves the selection alone.
void TBrowserWnd::OnRightPress(int row, int column) {
    if (row == 0 && column == 0) {
        if (grid->Selection().kind != platform::GridRangeKind::kTable) {
            grid->Select({platform::GridRangeKind::kTable, 0, 0, 0, 0});
        }
    } else if (row == 0 && !ColumnSelected(column)) {
        grid->Select({platform::GridRangeKind::kColumns, 1, column, 1, column});
    } else if (column == 0 && !RowSelected(row)) {
        grid->Select({platform::GridRangeKind::kRows, row, 1, row, 1});
    }
    // PopupMenuFor reads the clicked column later, when the button is released.
    data.clickedRow = row;
    data.clickedColumn = column;
}

bool TBrowserWnd::SheetReadOnly() const {
    const int top = data.HeaderRows() + 1;
    const int left = data.HeaderColumns() + 1;
    // A sheet without data cells counts as read-only; otherwise one editable cell anywhere is
    // enough to make it writable.
    return top > data.DisplayedRows() || left > data.DisplayedColumns() ||
           !HasCellWhoseReadOnlyIs(false, top, left, data.DisplayedRows(),
                                   data.DisplayedColumns());
}

// Fill is offered only when it is switched on, something is selected, the sheet has an editable
// cell and the selection is more than one cell: rows 2 to 3 of one column qualify, a single cell
// does not.
int TBrowserWnd::PopupMenuFor(bool* withFill) const {
    const platform::GridRange range = grid->Selection();
    *withFill = fill != 0 && range.kind != platform::GridRangeKind::kNone && !SheetReadOnly() &&
                !(range.kind == platform::GridRangeKind::kCells && range.top == range.bottom &&
                  range.left == range.right);
    // Must come before the column test, because ColumnSelected is true for a table selection too.
    // Sorting matters only when column hiding is on.
    if (range.kind == platform::GridRangeKind::kTable) {
        return columnHiding == 0 ? kMenuTable
               : rowSorting != 0 ? kMenuTableSorting
                                 : kMenuTableHiding;
    }
    if (ColumnSelected(data.clickedColumn)) {
        return columnHiding == 0 ? kMenuColumns
               : rowSorting != 0 ? kMenuColumnsSorting
                                 : kMenuColumnsHiding;
    }
    return kMenuCells;
}

void TBrowserWnd::OnRightRelease(int /*row*/, int /*column*/) {
    if (inSheetView != 0) {
        OpenPopupMenu(platform::PointerScreenPosition());
    }
}

std::uint32_t TBrowserWnd::OpenPopupMenu(platform::WindowPoint screenPoint) {
    bool withFill = false;
    const int number = PopupMenuFor(&withFill);
    TMenu popup;
    std::string title;
    if (GetSafeHwnd() == nullptr || !popup.LoadPopupFromResource(number, 1, &title)) {
        return 0;
    }
    int paste = 0;
    // Paste goes only when no cell could take it, and before the fill items are added.
    if (SheetReadOnly() && popup.FindCommandPosition(IDM_GRID_PASTE, &paste)) {
        popup.DeleteItem(paste);
    }
    if (withFill) {
        popup.AppendItemsFromResource(kMenuFill);
    }
    // The frame is given as the menu's owner, not the grid window.
    const std::uint32_t chosen = platform::TrackPopupMenu(
        popup.GetSafeHmenu(), screenPoint.x, screenPoint.y, FrameOf(GetSafeHwnd()), false);
    // The handle is detached first, so that popup no longer holds the menu destroyed here.
    platform::DestroyMenu(popup.DetachMenu());
    return chosen;
}

std::intptr_t TBrowserWnd::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    // Windows sends these when a drag is broken off from outside, so the grid must drop its mouse
    // mode. They may arrive while there is no grid, and the base class gets them in either case.
    if ((code == platform::kWmCancelMode || code == platform::kWmCaptureChanged) && grid) {
        grid->CancelMouseMode();
    }
    return TWindowObject::WindowProc(code, wParam, lParam);
}
