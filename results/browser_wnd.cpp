// The grid window: its platform window, the grid's questions answered from the source and the
// table model, and edits stored back.
#include "results/browser_wnd.h"

#include <algorithm>

#include "foundation/number_text.h"
#include "foundation/string_utils.h"
#include "foundation/value_text.h"
#include "results/grid_scopes.h"

namespace {

// The floor holds for added, dragged and text-sized columns alike.
constexpr int kMinimumWidth = 10;
constexpr int kSizeToTextMargin = 20;
constexpr int kNotifyControlEvent = 1;
constexpr int kNotifyBeforeEdit = 2;

// Keeps the high byte of each 16-bit component, so 0xFFFF becomes 0xFF. In mode 1 the colour is a
// palette index, put together from the red byte (low) and the green byte (high): bytes 0x12 and
// 0x03 give index 0x0312.
platform::GridColour GridColourOf(const RGBColour16& colour) {
    platform::GridColour result;
    result.given = true;
    result.red = static_cast<std::uint8_t>(colour.red >> 8);
    result.green = static_cast<std::uint8_t>(colour.green >> 8);
    result.blue = static_cast<std::uint8_t>(colour.blue >> 8);
    result.paletteIndex = colour.mode == 1;
    result.index = result.red | (result.green << 8);
    return result;
}

// Choice and check-box columns keep their control even when read-only; the separate readOnly flag
// in ColumnBaseStyle covers them. An edit column turns static instead.
int ControlOf(const BrowserColumn& column) {
    switch (column.kind) {
    case kCellStatic:
        return platform::kGridStatic;
    case kCellChoice:
        return platform::kGridChoice;
    case kCellCheckBox:
        return platform::kGridCheckBox;
    default:
        return column.readOnly != 0 ? platform::kGridStatic : platform::kGridEdit;
    }
}

// What every cell of the column inherits.
platform::GridCellStyle ColumnBaseStyle(const BrowserColumn& column) {
    platform::GridCellStyle style;
    style.alignment = column.justification;
    style.wordWrap = false;
    style.readOnly = column.readOnly != 0;
    style.control = ControlOf(column);
    return style;
}

// Flags can take rights away but not give them: a disabled cell becomes read-only, while an
// enabled one keeps the read-only state of its column. Call it after the column's base style is
// set.
void ApplyFlags(const BrowserStyleFlags& flags, platform::GridCellStyle* style) {
    if (flags.enabled == 0) {
        style->enabled = false;
        style->readOnly = true;
    }
    style->weight = flags.bold != 0 ? 700 : 400;
    style->italic = flags.upright == 0;
}

// Position, tooltip, window and doNotStore take no part, since they are not content a user can
// edit.
bool SameCell(const BrowserCell& a, const BrowserCell& b) {
    if (!(a.style == b.style) || a.kind != b.kind || a.text != b.text || a.value != b.value) {
        return false;
    }
    // Membership is compared first, so the colour tests below need to look at just one of the two
    // sets. A colour left outside the set has no effect on the result.
    for (int member : {kBackgroundColourSet, kTextColourSet}) {
        if (a.HasColour(member) != b.HasColour(member)) {
            return false;
        }
    }
    const auto same = [](const RGBColour16& x, const RGBColour16& y) {
        return x.red == y.red && x.green == y.green && x.blue == y.blue && x.mode == y.mode;
    };
    if (a.HasColour(kBackgroundColourSet) && !same(a.background, b.background)) {
        return false;
    }
    return !a.HasColour(kTextColourSet) || same(a.textColour, b.textColour);
}

// The item a typed text stands for: a whole item ignoring case, else the first item that
// begins with it; 0 when none.
int ChoiceFor(const std::string& typed, const StringArray& choices) {
    // The whole-item pass runs over the entire list before any prefix is tried. With the items
    // "Abc" and "A", typing "a" gives 2, although item 1 also begins with it.
    for (int i = 1; i <= choices.Count(); ++i) {
        if (EqualIgnoringCase(typed, choices.At(i)) != 0) {
            return i;
        }
    }
    // An empty text is a prefix of any item, so without this test clearing a cell would pick item
    // 1. An item that is itself empty was already matched above.
    if (typed.empty()) {
        return 0;
    }
    for (int i = 1; i <= choices.Count(); ++i) {
        const std::string& item = choices.At(i);
        if (item.size() >= typed.size() && EqualIgnoringCase(typed, item.substr(0, typed.size()))) {
            return i;
        }
    }
    return 0;
}

} // namespace

// The platform window comes first because the grid is created inside it. The event handlers
// capture this object, so it must stay at its address for as long as the grid lives.
TBrowserWnd::TBrowserWnd(platform::Window* parent, const platform::WindowRect& rect, int id) {
    platform::WindowCreation creation;
    creation.style = platform::kWsChild | platform::kWsVisible | platform::kWsTabStop;
    creation.id = id;
    creation.rect = rect;
    creation.parent = parent;
    platform::Window* window = platform::CreateWindowOfClass(creation);
    Attach(window);
    caption.window = this;
    grid = std::make_unique<platform::GridWindow>(this, window);
    GridUndoSwitch undoOff(this, 1);
    platform::GridEvents events;
    events.columnWidth = [this](int column, int width) {
        // A drag marks the column as set by hand before the width is stored, which keeps
        // RefitColumnsToText from overriding it later.
        if (BrowserColumn* dragged = data.Column(data.ColumnIndexOf(column))) {
            dragged->widthByUser = true;
        }
        SetDisplayedColumnWidth(column, width);
    };
    events.click = [this](int row, int column, int) { OnCellClick(row, column); };
    events.doubleClick = [this](int row, int column, int) { OnCellDoubleClick(row, column); };
    events.rightPress = [this](int row, int column, int) { OnRightPress(row, column); };
    events.rightRelease = [this](int row, int column, int) { OnRightRelease(row, column); };
    events.beforeEdit = [this](int, int) { NotifyParent(kNotifyBeforeEdit); };
    events.controlEvent = [this](int, int) { NotifyParent(kNotifyControlEvent); };
    events.selectionChangeEnded = [this] { NotifySelectionEnded(); };
    events.pushButton = [this](int, int, int modifiers, platform::Point point) {
        NotifyPushButton(modifiers, point);
    };
    events.keyDown = [this](int key, int modifiers) { return OnGridKey(key, modifiers); };
    events.focusGained = [this] { OnGridFocus(); };
    grid->SetEvents(events);
    // Without a window the grid gets an empty area instead of a null access.
    const platform::WindowRect client =
        window != nullptr ? window->ClientRect() : platform::WindowRect{};
    grid->SetGeometry(0, 0, client.Width(), client.Height());
    grid->Show(true);
}

std::int32_t TBrowserWnd::ShowBrowserWithSource(TGridDataSource* rows, int captionSwitch) {
    grid->SetRowHeaderWidth(20);
    const int shown = AttachSource(rows, captionSwitch);
    if (GetSafeHwnd() != nullptr) {
        GetSafeHwnd()->Show(platform::kSwShow);
    }
    grid->Show(true);
    return shown;
}

// The grid goes first: it lies in the platform window and asks this object for cells, so both must
// still exist while it is torn down. The window is then detached, and destroyed if it still
// exists.
TBrowserWnd::~TBrowserWnd() {
    grid.reset();
    platform::Window* window = Detach();
    if (platform::IsWindow(window)) {
        platform::DestroyWindow(window);
    }
}

void TBrowserWnd::OnSize(int width, int height) {
    LayoutCaption(width, height);
}

// A later call with another source changes nothing but can still measure the caption.
int TBrowserWnd::AttachSource(TGridDataSource* newSource, int captionSwitch) {
    if (source == nullptr) {
        source = newSource;
    }
    return captionSwitch != 0 ? (MeasureCaption() ? 1 : 0) : 1;
}

// A negative count from the source is treated as no rows, so the range checks against it reject
// every row.
int TBrowserWnd::SourceRowCount() const {
    return source != nullptr ? std::max(0, static_cast<int>(source->RowCount())) : 0;
}

void TBrowserWnd::SetBrowserRowSorting(bool enabled, bool lastRowSorts) {
    rowSorting = enabled ? 1 : 0;
    data.SetLastRowSorts(lastRowSorts);
}

int TBrowserWnd::AddColumn(const BrowserColumn& column) {
    GridUndoSwitch undoOff(this, 1);
    BrowserColumn added = column;
    // A negative width is a minimum that the texts can exceed: -80 with a title 95 wide and units
    // 40 wide gives 95, and with both texts narrower than 80 it gives 80.
    if (added.width < 0) {
        added.width =
            std::max({-added.width, grid->TextWidth(added.title), grid->TextWidth(added.units)});
    }
    added.width = std::max(added.width, kMinimumWidth);
    // When the model appends nothing the count is returned as it stands, so a caller can detect
    // this by comparing counts.
    if (data.AppendColumn(added) == 0) {
        return data.ColumnCount();
    }
    data.RefreshColumns(true);
    grid->RefitHeaderRow();
    return data.ColumnCount();
}

// Asks the source for each displayed data row, so the cost grows with the table. A widest text of
// 64 gives 84, and a column with no texts gives 30.
int TBrowserWnd::SizeToTextWidth(int columnIndex) {
    const BrowserColumn* column = data.Column(columnIndex);
    if (column == nullptr) {
        return 0;
    }
    int widest =
        std::max({kMinimumWidth, grid->TextWidth(column->title), grid->TextWidth(column->units)});
    const int displayedColumn = data.DisplayedColumnOf(columnIndex);
    // A column that has no displayed position is sized from its header texts alone.
    for (int row = data.HeaderRows() + 1; displayedColumn > 0 && row <= data.DisplayedRows();
         ++row) {
        // Measures the text as drawn, so a choice cell counts with its item's text and not with
        // the item number.
        widest = std::max(widest, grid->TextWidth(DataCellStyle(row, displayedColumn).value));
    }
    return widest + kSizeToTextMargin;
}

// Stores widths without refreshing the grid; the caller must do that, as BeforePaint does.
void TBrowserWnd::RefitColumnsToText() {
    for (int c = 1; c <= data.ColumnCount(); ++c) {
        const BrowserColumn* column = data.Column(c);
        if (column != nullptr && column->fitsText && !column->widthByUser) {
            data.StoreColumnWidth(c, SizeToTextWidth(c));
        }
    }
}

void TBrowserWnd::SetDisplayedColumnWidth(int displayedColumn, int width) {
    const int index = data.ColumnIndexOf(displayedColumn);
    if (data.Column(index) == nullptr || displayedColumn <= data.HeaderColumns()) {
        return;
    }
    // The computed width is at least 30 here, so it passes the minimum test below.
    if (width == -1) {
        width = SizeToTextWidth(index);
    }
    if (width >= kMinimumWidth) {
        data.StoreColumnWidth(index, width);
    }
    // Runs for a refused width too, so that the view returns to the stored one.
    grid->Refresh();
}

// Header counts are exclusive bounds and displayed counts inclusive ones: with 0 header rows and 5
// displayed rows, rows 1 to 5 are data and row 0 is not.
bool TBrowserWnd::InData(int displayedRow, int displayedColumn) const {
    return displayedRow > data.HeaderRows() && displayedRow <= data.DisplayedRows() &&
           displayedColumn > data.HeaderColumns() && displayedColumn <= data.DisplayedColumns();
}

// The record is reset first, so nothing from an earlier cell survives in it. On false it holds the
// position and window but no source content, so callers must test the answer before they use the
// text or value.
bool TBrowserWnd::FetchCell(int displayedRow, int displayedColumn, BrowserCell* cell) {
    *cell = BrowserCell();
    cell->displayedRow = displayedRow;
    cell->displayedColumn = displayedColumn;
    cell->window = this;
    const int index = data.ColumnIndexOf(displayedColumn);
    const BrowserColumn* column = data.Column(index);
    if (column == nullptr || !InData(displayedRow, displayedColumn)) {
        return false;
    }
    cell->kind = column->kind;
    const int row = data.SourceRowOf(displayedRow);
    // The map can name a row the source no longer has, so the row is checked against the current
    // count before the call.
    if (source == nullptr || row < 1 || row > SourceRowCount()) {
        return false;
    }
    source->GetCell(static_cast<std::int16_t>(row), static_cast<std::int16_t>(index), cell);
    return true;
}

bool TBrowserWnd::Choices(int displayedRow, int displayedColumn, StringArray* choices) {
    choices->SetSize(0);
    if (!InData(displayedRow, displayedColumn)) {
        return false;
    }
    const int index = data.ColumnIndexOf(displayedColumn);
    std::int32_t answer = 0;
    if (source != nullptr) {
        answer = source->GetCellChoices(data.SourceRowOf(displayedRow), index, choices);
    }
    // The column's list is asked when the source answers 0 or when there is no source.
    if (answer == 0) {
        answer = data.GetColumnChoices(index, choices);
    }
    // A nonzero answer with an empty list still counts as no choices.
    return answer != 0 && choices->Count() >= 1;
}

std::string TBrowserWnd::CellText(int displayedRow, int displayedColumn) {
    BrowserCell cell;
    return FetchCell(displayedRow, displayedColumn, &cell) ? cell.text : std::string();
}

int TBrowserWnd::GetCellAt(int displayedRow, int displayedColumn, BrowserCell* cell) {
    return FetchCell(displayedRow, displayedColumn, cell) ? 1 : 0;
}

int TBrowserWnd::SetCellAt(int displayedRow, int displayedColumn, BrowserCell* cell) {
    BrowserCell stored;
    // The fetched record is not used; the call proves that a source is attached and that the
    // position maps to one of its rows. The answer 1 means the source was called, not that it
    // accepted the cell.
    if (!FetchCell(displayedRow, displayedColumn, &stored)) {
        return 0;
    }
    source->SetCell(static_cast<std::int16_t>(data.SourceRowOf(displayedRow)),
                    static_cast<std::int16_t>(data.ColumnIndexOf(displayedColumn)), cell);
    return 1;
}

void TBrowserWnd::SetGridFont(const platform::LogicalFont& font) {
    grid->SetStandardFont(font);
    grid->Redraw();
}

void TBrowserWnd::RedrawWindow() {
    // Tracking is 0 or 1, so the request is remembered while the tracker runs and has no effect
    // otherwise.
    redrawRequested |= tracking;
    grid->Redraw();
}

void TBrowserWnd::RedrawRow(int displayedRow) {
    // The lower bound of 1 keeps the block from ending before its first column when nothing is
    // displayed.
    RedrawBlock(displayedRow, 1, displayedRow, std::max(1, data.DisplayedColumns()));
}

void TBrowserWnd::RedrawColumn(int displayedColumn) {
    RedrawBlock(1, displayedColumn, std::max(1, data.DisplayedRows()), displayedColumn);
}

void TBrowserWnd::RedrawBlock(int top, int left, int bottom, int right) {
    redrawRequested |= tracking;
    grid->RedrawRange(top, left, bottom, right);
}

// Turns each kind of selection into four explicit edges, so callers need not tell them apart. Row
// and column selections get their open sides filled from the displayed counts, and without a
// selection the current cell becomes a block of one.
bool TBrowserWnd::SelectedBlock(platform::GridRange* block) const {
    platform::GridRange range = grid->Selection();
    const int rows = data.DisplayedRows();
    const int columns = data.DisplayedColumns();
    switch (range.kind) {
    case platform::GridRangeKind::kNone: {
        int row = 0;
        int column = 0;
        if (!grid->CurrentCell(&row, &column)) {
            return false;
        }
        range = {platform::GridRangeKind::kCells, row, column, row, column};
        break;
    }
    case platform::GridRangeKind::kRows:
        range.left = 1;
        range.right = columns;
        break;
    case platform::GridRangeKind::kColumns:
        range.top = 1;
        range.bottom = rows;
        break;
    case platform::GridRangeKind::kTable:
        range = {platform::GridRangeKind::kCells, 1, 1, rows, columns};
        break;
    case platform::GridRangeKind::kCells:
        break;
    }
    // Row and column selections still carry their old kind here, although their edges now describe
    // cells.
    range.kind = platform::GridRangeKind::kCells;
    *block = range;
    return true;
}

// The note is cleared at the start, so requests made before it do not count towards the answer of
// StopRedrawTracker.
void TBrowserWnd::StartRedrawTracker() {
    tracking = 1;
    redrawRequested = 0;
    grid->StartSelectionTracker();
}

bool TBrowserWnd::StopRedrawTracker() {
    const bool changed = grid->StopSelectionTracker();
    tracking = 0;
    return changed || redrawRequested != 0;
}

// During a resize by the model the grid is not asked at all, and the edit counts as transferred.
bool TBrowserWnd::TransferPendingEdit() {
    return data.ResizeInProgress() || grid->TransferPendingEdit();
}

int TBrowserWnd::RowCount() {
    return data.DisplayedRows();
}

int TBrowserWnd::ColumnCount() {
    return data.DisplayedColumns();
}

bool TBrowserWnd::ScreenPaintAllowed() {
    return paintGate == nullptr || paintGate->BeginGridPaint();
}

void TBrowserWnd::ScreenPaintEnded() {
    if (paintGate != nullptr) {
        paintGate->EndGridPaint();
    }
}

// Header rows are tested before header columns, so a cell where both cross gets the plain style.
// What remains goes to DataCellStyle.
platform::GridCellStyle TBrowserWnd::CellStyle(int row, int column) {
    if (row == 0 && column == 0) {
        return platform::GridCellStyle();
    }
    if (row <= data.HeaderRows()) {
        return column > data.HeaderColumns() ? HeaderCellStyle(column) : platform::GridCellStyle();
    }
    if (column <= data.HeaderColumns()) {
        return RowHeaderStyle(row);
    }
    return DataCellStyle(row, column);
}

platform::GridCellStyle TBrowserWnd::HeaderCellStyle(int column) {
    platform::GridCellStyle style;
    const BrowserColumn* record = data.Column(data.ColumnIndexOf(column));
    if (record == nullptr) {
        return style;
    }
    style.value = record->title;
    // Word wrap goes with the line break that puts the units under the title; a header without
    // units stays on one line.
    if (!record->units.empty()) {
        style.value += "\n" + record->units;
        style.wordWrap = true;
    }
    return style;
}

platform::GridCellStyle TBrowserWnd::RowHeaderStyle(int row) {
    platform::GridCellStyle style;
    const int sourceRow = data.SourceRowOf(row);
    if (source == nullptr || row > data.DisplayedRows() || sourceRow < 1 ||
        sourceRow > SourceRowCount()) {
        return style;
    }
    BrowserRowInfo info;
    info.sourceRow = sourceRow;
    source->GetRowInfo(sourceRow, &info);
    ApplyFlags(info.headerStyle, &style);
    // Numbers follow the displayed position, not the source row: after a sort the first data row
    // still reads 1, whichever source row it shows.
    style.value = IntToText(row - data.HeaderRows());
    return style;
}

// Builds the look in layers: the column's base style, then the cell's flags, then its colours. A
// later layer overrides an earlier one, so the order matters.
platform::GridCellStyle TBrowserWnd::DataCellStyle(int row, int column) {
    const BrowserColumn* record = data.Column(data.ColumnIndexOf(column));
    if (record == nullptr) {
        return platform::GridCellStyle();
    }
    platform::GridCellStyle style = ColumnBaseStyle(*record);
    BrowserCell cell;
    // A position without source data keeps the column's look and an empty value.
    if (!FetchCell(row, column, &cell)) {
        return style;
    }
    ApplyFlags(cell.style, &style);
    if (cell.HasColour(kBackgroundColourSet)) {
        style.background = GridColourOf(cell.background);
    }
    if (cell.HasColour(kTextColourSet)) {
        style.text = GridColourOf(cell.textColour);
    }
    style.tooltip = cell.tooltip;
    switch (record->kind) {
    case kCellCheckBox: {
        // A value of 0 or 1 decides by itself. Any other value, such as the default -1, leaves it
        // to the text: "" and "0" are unchecked, "5" is checked.
        const bool checked = cell.value == 0 || cell.value == 1
                                 ? cell.value == 1
                                 : !cell.text.empty() && cell.text != "0";
        style.value = IntToText(checked ? 1 : 0);
        break;
    }
    case kCellChoice:
        // A negative value means that no item was chosen by number, so the text is shown. In a
        // list of three, value 2 shows the second item, while 0 and 4 show nothing.
        if (cell.value < 0) {
            style.value = cell.text;
        } else if (cell.value >= 1) {
            StringArray choices;
            Choices(row, column, &choices);
            style.value = cell.value <= choices.Count() ? choices.At(cell.value) : std::string();
        }
        break;
    default:
        style.value = cell.text;
        break;
    }
    return style;
}

// A hidden column answers 0 but keeps its stored width for when it is shown again.
int TBrowserWnd::ColumnWidth(int column) {
    const BrowserColumn* record = data.Column(data.ColumnIndexOf(column));
    return record != nullptr && record->shown != 0 ? record->width : 0;
}

std::vector<std::string> TBrowserWnd::CellChoices(int row, int column) {
    StringArray choices;
    std::vector<std::string> result;
    if (Choices(row, column, &choices)) {
        for (int i = 1; i <= choices.Count(); ++i) {
            result.push_back(choices.At(i));
        }
    }
    return result;
}

// Turns the edited style back into a cell record and passes it to the source. The source is not
// called when the fetch fails (answer false) or when the content is unchanged (answer true).
bool TBrowserWnd::StoreCell(int row, int column, const platform::GridCellStyle& style) {
    BrowserCell stored;
    if (!FetchCell(row, column, &stored)) {
        return false;
    }
    BrowserCell typed;
    typed.displayedRow = row;
    typed.displayedColumn = column;
    typed.window = this;
    typed.kind = stored.kind;
    // Reverses ApplyFlags: italic becomes upright 0, read-only becomes enabled 0 and a weight of
    // 700 or more becomes bold 1.
    typed.style.Set(style.italic ? 0 : 1, style.readOnly ? 0 : 1, style.weight >= 700 ? 1 : 0);
    typed.text = style.value;
    if (typed.kind == kCellCheckBox) {
        typed.value = StrToLong(typed.text);
        // The text is rebuilt from the number, so text and value agree when the source reads
        // either.
        typed.text = IntToText(typed.value);
    } else if (typed.kind == kCellChoice) {
        StringArray choices;
        Choices(row, column, &choices);
        const int item = ChoiceFor(typed.text, choices);
        // Text that matches no item goes to the source as typed, with the value left at -1.
        if (item > 0) {
            typed.value = item;
            typed.text = choices.At(item);
        }
    }
    if (SameCell(stored, typed)) {
        return true;
    }
    source->SetCell(static_cast<std::int16_t>(data.SourceRowOf(row)),
                    static_cast<std::int16_t>(data.ColumnIndexOf(column)), &typed);
    // The flag is read after the call because the source sets it in there. Outside a bulk change
    // it is ignored and the store counts as done.
    return !(bulkChange != 0 && typed.doNotStore != 0);
}

void TBrowserWnd::BeforePaint(platform::GridOutput output) {
    // A change of rows refits; either refit reaches the view before this paint draws.
    const bool refitted = data.RefreshRows(false) != 0;
    // The pending refit is skipped when the row change has already refitted the columns, which
    // avoids measuring all the texts twice.
    if (refitPending && !refitted) {
        RefitColumnsToText();
    }
    if (refitted || refitPending) {
        grid->Refresh();
    }
    // Clearing the flag here lets several refit requests between two paints cost one refit.
    refitPending = false;
    const platform::GridFontMetrics metrics = grid->FontMetrics(output);
    // Rescaling can change the widths again after the refit, so it needs a refresh of its own.
    if (data.RescaleForMetrics(output, metrics.averageWidth, metrics.height)) {
        grid->Refresh();
    }
}
