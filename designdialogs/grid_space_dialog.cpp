/*
 * Edits the stations, buttocks, waterlines and diagonals of the design in a table that shows one
 * kind at a time. OnInitDialog copies the design's lines into the shared lists behind
 * GridSpaceLists; the table source, the sort callbacks and the buttons then work on those lists,
 * for the kind set in Lists().kind. OnOK removes the design's grid lines and rebuilds them from
 * the lists. RunGridSpaceDialog empties the lists once the dialog has ended. The lists are one
 * static object, so two such dialogs could not hold separate data.
 */
#include "designdialogs/grid_space_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "design/design_state.h" // DesignChanged
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "designdialogs/space_dialog.h"
#include "document/setup_dialog.h" // the field checks and their messages
#include "drawing/graphics_port.h"
#include "foundation/display_units.h"
#include "foundation/number_text.h"
#include "foundation/string_list.h"
#include "foundation/units_module.h"
#include "foundation/value_text.h"
#include "framework/busy_state.h"
#include "framework/view_services.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dialog.h"
#include "results/browser_functions.h"
#include "results/dialog_browser_wnd.h"
#include "results/grid_scopes.h"
#include "tanks/stability_setup_dialogs.h" // TypedNumberRefusal
#include "views/row_count_dialog.h"
#include "views/sectional_area.h"

namespace {

constexpr int kTemplate = 5006;
constexpr int kGrid = 5009;
constexpr int kAdd = 5010;
constexpr int kDelete = 5011;
constexpr int kSort = 5012;
constexpr int kSpace = 5013;
constexpr int kTitles = 142;
constexpr int kGridClicked = 3; // the grid's click notification
// Indexed by kind, 1 to 4, with slot 0 unused. The ids do not run in kind order: 5013 + 2 would
// give the button of kind 3, so look them up here.
constexpr int kRadio[5] = {0, 5014, 5016, 5015, 5017}; // by kind
constexpr int kPositionTitle[5] = {0, 9, 8, 10, 11};
constexpr int kAngleTitle = 14;
constexpr int kAngleUnitWords = 2202; // 1 "deg"
constexpr int kDegreeWord = 1;
constexpr double kMaxDiagonalAngle = 180.0; // degrees either way
constexpr double kBlankDiagonalAngle = 45.0; // a blank cell's angle
constexpr int kNamePrefix[5] = {0, 17, 18, 19, 20};

TGridSpaceLists& Lists() { return GridSpaceLists(); }
int Kind() { return Lists().kind; }
int Count() { return GridKindList(Kind()).Count(); }

std::int32_t& SplitFlag(int station) { return Lists().split.At(station); }

// The line of sort index i: sections sort from the last station up.
int LineOfSortIndex(int i) { return Kind() == grid_kind::sections ? ReversedStationRow(i) : i; }

// Line `to` of the current kind becomes a copy of line `from`, with its split flag or angle.
void CopyLine(int from, int to) {
    TGridSpaceLists& lists = Lists();
    GridKindList(lists.kind).At(to) = GridKindList(lists.kind).At(from);
    // Split flags and angles are separate lists kept parallel to the lines, so whatever moves a
    // line has to move its companion entry too.
    if (lists.kind == grid_kind::sections) {
        lists.split.At(to) = lists.split.At(from);
    } else if (lists.kind == grid_kind::diagonals) {
        lists.angles.At(to) = lists.angles.At(from);
    }
}

// The current kind's lists (with the split flags or angles) sized to n lines.
void SizeLines(int n) {
    TGridSpaceLists& lists = Lists();
    GridKindList(lists.kind).SetSize(n);
    if (lists.kind == grid_kind::sections) {
        lists.split.SetSize(n);
    } else if (lists.kind == grid_kind::diagonals) {
        lists.angles.SetSize(n);
    }
}

void Fill(NamedItemArray& list, int count, double (*position)(int),
          std::string (*name)(int)) {
    list.SetSize(count);
    for (int i = 1; i <= count; ++i) {
        list.At(i) = TGridLine{static_cast<float>(position(i)), name(i)};
    }
}

void RestoreCursor() { SetPortCursor(GetCursorForKind(), false); }

} // namespace

TGridSpaceLists& GridSpaceLists() {
    static TGridSpaceLists lists;
    return lists;
}

void ClearGridSpaceLists() {
    TGridSpaceLists& lists = Lists();
    for (NamedItemArray* list :
         {&lists.stations, &lists.buttocks, &lists.waterlines, &lists.diagonals, &lists.angles}) {
        list->SetSize(0);
    }
    lists.split.SetSize(0);
}

NamedItemArray& GridKindList(int kind) {
    TGridSpaceLists& lists = Lists();
    switch (kind) {
    case grid_kind::buttocks:
        return lists.buttocks;
    case grid_kind::waterlines:
        return lists.waterlines;
    case grid_kind::diagonals:
        return lists.diagonals;
    default:
        return lists.stations;
    }
}

int GridKindLimit(int kind) {
    switch (kind) {
    case grid_kind::buttocks:
        return kMaxButtocks;
    case grid_kind::waterlines:
        return kMaxWaterlines;
    case grid_kind::diagonals:
        return kMaxDiagonals;
    default:
        return kMaxStations;
    }
}

// Turns a position as shown into the absolute one the lists hold. Sections add zero.x. Waterlines
// and diagonals run opposite to the stored z, so with zero.z = 2.0 a shown 0.5 is stored as 1.5.
// Buttocks do not depend on the zero point.
double StoredGridPosition(int kind, double shown) {
    const Point3D zero = GetZeroPoint();
    switch (kind) {
    case grid_kind::sections:
        return shown + zero.x;
    case grid_kind::buttocks:
        return shown;
    default:
        return zero.z - shown;
    }
}

// Inverse of StoredGridPosition: with zero.z = 2.0 a stored 1.5 is shown as 0.5. Change the two
// together, or a typed position would be redrawn as another value.
double ShownGridPosition(int kind, double stored) {
    const Point3D zero = GetZeroPoint();
    switch (kind) {
    case grid_kind::sections:
        return stored - zero.x;
    case grid_kind::buttocks:
        return stored;
    default:
        return zero.z - stored;
    }
}

// Mirrors a row about the middle of the station list: of 10 stations, row 2 becomes 9 and row 9
// becomes 2. Applying it twice gives the row back, so it turns rows into sort indices and sort
// indices into rows.
int ReversedStationRow(int i) {
    return Lists().stations.Count() - i + 1;
}

// The key is the stored position, not the shown one, so an ascending sort puts the waterlines and
// diagonals with the largest shown position first.
double GridLineKey(int i) {
    return GridKindList(Kind()).At(LineOfSortIndex(i)).position;
}

// Takes sort indices, not table rows, and maps them as GridLineKey does; the two have to agree, or
// the sort would compare one line and move another. The split flag or angle travels with its line.
void GridLineSwap(int i, int j) {
    const int a = LineOfSortIndex(i);
    const int b = LineOfSortIndex(j);
    NamedItemArray& list = GridKindList(Kind());
    std::swap(list.At(a), list.At(b));
    if (Kind() == grid_kind::sections) {
        std::swap(SplitFlag(a), SplitFlag(b));
    } else if (Kind() == grid_kind::diagonals) {
        std::swap(Lists().angles.At(a), Lists().angles.At(b));
    }
}

double TGridLineKey::KeyOf(std::int16_t i) {
    return GridLineKey(i);
}

void TGridLineSwap::SwapItems(std::int16_t i, std::int16_t j) {
    GridLineSwap(i, j);
}

void TGridSpaceSource::GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                                   std::int32_t /*reserved*/) {
    text->clear();
    if (row < 1 || row > Count()) {
        return;
    }
    const int kind = Kind();
    const int line = row;
    const TGridLine& item = GridKindList(kind).At(line);
    if (column == 1) {
        *text = item.name;
    } else if (column == 2) {
        *text = LengthToString(ShownGridPosition(kind, item.position), GetLengthUnit(),
                               DefaultLengthDecimals(), false, true, false);
    } else if (column == 3 && kind == grid_kind::diagonals) {
        *text = NumToStr(Lists().angles.At(line).position, 2, true);
    } else if (column == 3 && kind == grid_kind::sections && SplitFlag(line) != 0) {
        *text = kSplitMark;
    }
}

// Column 3 of the sections is not handled here: the split is set by a click, through SplitClicked,
// not by typing.
void TGridSpaceSource::SetCellText(std::int16_t row, std::int16_t column, const std::string& text,
                                   std::int32_t /*reserved*/) {
    if (row < 1 || row > Count()) {
        return;
    }
    const int kind = Kind();
    const int line = row;
    TGridLine& item = GridKindList(kind).At(line);
    // a text the cell cannot take is refused in words naming the column; the line keeps its
    // value
    if (column == 1) {
        item.name = CopyChars(text, 1, kGridNameLength);
    } else if (column == 2) {
        const std::string name = GetIndString(kTitles, kPositionTitle[kind]);
        double value = 0.0;
        if (const TRefusal refusal = CheckTableLength(text, name, &value)) {
            ShowRefusal(*refusal);
        } else {
            item.position = static_cast<float>(StoredGridPosition(kind, value));
        }
    } else if (column == 3 && kind == grid_kind::diagonals) {
        const std::string name = GetIndString(kTitles, kAngleTitle);
        double value = kBlankDiagonalAngle;
        std::string refusal;
        // A single space skips the parse and leaves value at its default, so the cell takes 45
        // degrees.
        if (text != " ") {
            refusal = TypedNumberRefusal(TFieldKind::kNumber, text, name, &value);
        }
        if (!refusal.empty()) {
            ShowRefusal(refusal); // "0.2x", "1.2.3" said so in words
        } else if (!(std::fabs(value) <= kMaxDiagonalAngle)) {
            // The range test is written as a negated <= so that NaN, for which <= is false, ends
            // up here as out of range.
            ShowRefusal(RangeText(name, -kMaxDiagonalAngle, kMaxDiagonalAngle,
                                  GetIndString(kAngleUnitWords, kDegreeWord)));
        } else {
            Lists().angles.At(line).position = static_cast<float>(value);
        }
    }
}

// Only remembers the cell; SplitClicked fetches it when the grid's click notification reaches
// OnCommand.
void TGridSpaceSource::CellClicked(std::int32_t row, std::int32_t column) {
    clickedRow = row;
    clickedColumn = column;
}

bool TGridSpaceSource::TakeClickedCell(int* row, int* column) {
    *row = clickedRow;
    *column = clickedColumn;
    // Cleared on reading so that one click is used once; a second call without a new click gives
    // row 0 and returns false.
    clickedRow = clickedColumn = 0;
    return *row > 0;
}

std::int32_t TGridSpaceSource::RowCount() {
    return Count();
}

TGridSpaceSource& GridSpaceSource() {
    static TGridSpaceSource* source = new TGridSpaceSource; // lives to the end of the program
    return *source;
}

TGridSpaceDialog::TGridSpaceDialog(int sections, int waterlines, int diagonals, int buttocks,
                                   platform::Window* parentWindow)
    : TGridDialog(kTemplate, parentWindow) {
    enabled[grid_kind::sections] = sections;
    enabled[grid_kind::buttocks] = buttocks;
    enabled[grid_kind::waterlines] = waterlines;
    enabled[grid_kind::diagonals] = diagonals;
}

bool TGridSpaceDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    TGridSpaceLists& lists = Lists();
    Fill(lists.stations, StationCount(), StationPosition, GetStationName);
    lists.split.SetSize(StationCount());
    for (int i = 1; i <= StationCount(); ++i) {
        // At most one flag is set, the one of the design's split station; if no index matches, the
        // flags are all 0.
        lists.split.At(i) = i == GetBodyPlanSplitStation() ? 1 : 0;
    }
    Fill(lists.waterlines, WaterlineCount(), WaterlinePosition, GetWaterlineName);
    Fill(lists.buttocks, ButtockCount(), ButtockPosition, GetButtockName);
    Fill(lists.diagonals, DiagonalCount(), DiagonalPosition, GetDiagonalName);
    // Angles borrow the line type: the angle sits in position and the name stays empty.
    Fill(lists.angles, DiagonalCount(), DiagonalAngle, [](int) { return std::string(); });
    MakeGrid(kGrid, &GridSpaceSource());
    if (Grid() != nullptr) {
        Grid()->SetBrowserRowSorting(true, true);
    }
    lists.kind = grid_kind::sections;
    // The last enabled kind in this order wins, so the table starts on sections if enabled, else
    // on buttocks, then waterlines, then diagonals. With just diagonals and waterlines enabled,
    // kind is set to diagonals first and ends as waterlines.
    for (const int kind : {grid_kind::diagonals, grid_kind::waterlines, grid_kind::buttocks,
                           grid_kind::sections}) {
        GetDialogItem(Ref(), kRadio[kind]).Enable(enabled[kind] != 0);
        if (enabled[kind] != 0) {
            lists.kind = static_cast<std::int16_t>(kind);
        }
    }
    for (int kind = 1; kind <= 4; ++kind) {
        platform::SetCheckState(GetDlgItem(kRadio[kind]),
                                kind == lists.kind ? platform::kChecked : platform::kUnchecked);
    }
    ShowGridKind();
    SetPortCursor(GetArrowCursor(), false);
    UpdateGridButtons();
    UpdateDialogData(Ref(), false);
    return true;
}

void TGridSpaceDialog::SetGridColumns(const std::string& positionTitle) {
    TDialogBrowserWnd* browser = Grid();
    if (browser == nullptr) {
        return;
    }
    GridLockUpdate lock(&browser->Grid(), 1);
    BrowserAddColumn(GetIndString(kTitles, 13), "", 1, 40, 1, browser, 0);
    BrowserAddColumn(positionTitle, "", 1, 70, 1, browser, 0);
    // Buttocks and waterlines have just the name and position columns. The third column holds the
    // angle or the split mark, and GetCellText, SetCellText and SplitClicked count on this order.
    if (Kind() == grid_kind::diagonals) {
        BrowserAddColumn(GetIndString(kTitles, 14), "", 1, 40, 1, browser, 0);
    } else if (Kind() == grid_kind::sections) {
        BrowserAddColumn(GetIndString(kTitles, 15), "", 1, 40, 1, browser, kCellCheckBox);
    }
    BrowserUpdateRows(Count(), browser);
}

void TGridSpaceDialog::ShowGridKind() {
    SetGridColumns(GetIndString(kTitles, kPositionTitle[Kind()]));
    BrowserInvalidate(Grid());
}

void TGridSpaceDialog::RemoveGridColumns() {
    TDialogBrowserWnd* browser = Grid();
    if (browser == nullptr) {
        return;
    }
    GridLockUpdate lock(&browser->Grid(), 1);
    const int columns = BrowserColumnCount(browser);
    // Removed from the last column down, so that the numbers of the columns still to go do not
    // shift.
    for (int c = columns; c >= 1; --c) {
        BrowserRemoveColumn(c, browser);
    }
    BrowserUpdateRows(0, browser);
}

void TGridSpaceDialog::UpdateGridButtons() {
    const int count = Count();
    GetDialogItem(Ref(), kAdd).Enable(count < GridKindLimit(Kind()));
    for (const int id : {kDelete, kSort, kSpace}) {
        GetDialogItem(Ref(), id).Enable(count > 0);
    }
}

void TGridSpaceDialog::ChooseKind(int kind) {
    if (kind == Kind()) {
        return;
    }
    // The old columns go while kind still names the old list; after the switch the table is built
    // again with the new kind's columns and row count.
    RemoveGridColumns();
    Lists().kind = static_cast<std::int16_t>(kind);
    ShowGridKind();
    UpdateGridButtons();
}

std::string TGridSpaceDialog::KindName() {
    std::string name = GetDialogItem(Ref(), kRadio[Kind()]).GetText();
    name.erase(std::remove(name.begin(), name.end(), '&'), name.end());
    return name;
}

std::int32_t TGridSpaceDialog::AskCount(int action, std::int32_t proposed) {
    std::int32_t n = proposed;
    return AskGridLineCount(action, Count(), &n, KindName()) == 1 ? n : 0;
}

void TGridSpaceDialog::Add() {
    HideBrowser(Grid());
    const std::int32_t n = AskCount(row_count::add, 1);
    if (n > 0) {
        AddGridLines(n);
    }
    // Runs also when the prompt gave 0, since the table was hidden before it.
    ShowBrowser(Grid());
    UpdateGridButtons();
}

void TGridSpaceDialog::AddGridLines(int n) {
    const int kind = Kind();
    const int count = Count();
    std::int32_t firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    BrowserGetSelection(&firstColumn, &lastColumn, &firstRow, &lastRow, Grid());
    // New lines go below the last selected row, or at the end when there is no usable selection.
    const int c = lastRow < 1 || lastRow > count ? count : lastRow;
    SizeLines(count + n);
    for (int i = count; i > c; --i) {
        CopyLine(i, i + n);
    }
    TGridSpaceLists& lists = Lists();
    const Point3D zero = GetZeroPoint();
    for (int i = c + 1; i <= c + n; ++i) {
        TGridLine& item = GridKindList(kind).At(i);
        // The number in the name is the line's place in the table, 4 and 5 in the case above; the
        // lines moved down keep their names.
        item.name = CopyChars(GetIndString(kTitles, kNamePrefix[kind]) + IntToString(i), 1,
                              kGridNameLength);
        switch (kind) {
        case grid_kind::sections:
            item.position = static_cast<float>(zero.x);
            lists.split.At(i) = 0;
            break;
        case grid_kind::buttocks:
            item.position = 0.0f;
            break;
        default:
            item.position = static_cast<float>(zero.z);
            if (kind == grid_kind::diagonals) {
                lists.angles.At(i) = TGridLine{};
            }
            break;
        }
    }
    BrowserUpdateRows(count + n, Grid());
    GetDialogItem(Ref(), kGrid).SetFocus();
    BrowserSelectCells(2, 2, c + 1, c + 1, Grid());
    RestoreCursor();
}

void TGridSpaceDialog::Delete() {
    std::int32_t firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    BrowserGetSelection(&firstColumn, &lastColumn, &firstRow, &lastRow, Grid());
    // Proposes the number of selected rows: rows 3 to 6 give 4. Without a selection, rows 0 to 0
    // give 1.
    const std::int32_t n = AskCount(row_count::remove, std::max(1, lastRow - firstRow + 1));
    if (n > 0) {
        DeleteGridLines(n);
        BrowserInvalidate(Grid());
        UpdateGridButtons();
    }
}

void TGridSpaceDialog::DeleteGridLines(int n) {
    const int count = Count();
    const int b = std::min(n, count);
    std::int32_t firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    BrowserGetSelection(&firstColumn, &lastColumn, &firstRow, &lastRow, Grid());
    int e = std::max(lastRow, b);
    if (e <= 0 || e > count) {
        e = count;
    }
    for (int i = e + 1; i <= count; ++i) {
        CopyLine(i, i - b);
    }
    SizeLines(count - b);
    BrowserUpdateRows(count - b, Grid());
    RestoreCursor();
}

void TGridSpaceDialog::Sort() {
    std::int32_t firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    BrowserGetSelection(&firstColumn, &lastColumn, &firstRow, &lastRow, Grid());
    int first = firstRow;
    int last = lastRow;
    // One selected row, or none, means the whole list.
    if (first == last) {
        first = 1;
        last = Count();
    }
    if (Kind() == grid_kind::sections) {
        // Sort indices of sections count from the bottom, so the rows are mirrored and their ends
        // change places. Of 10 stations, rows 2 to 4 become indices 7 to 9; ascending keys then
        // put the smallest position in row 4 and the largest in row 2.
        SortGridLines(true, ReversedStationRow(last), ReversedStationRow(first));
    } else {
        SortGridLines(true, first, last);
    }
    BrowserSelectCells(firstColumn, lastColumn, firstRow, lastRow, Grid());
    BrowserInvalidate(Grid());
    UpdateGridButtons();
}

void TGridSpaceDialog::SortGridLines(bool ascending, int first, int last) {
    BeginBusy(0);
    first = std::max(first, 1);
    last = std::min(last, Count());
    TGridLineKey key;
    TGridLineSwap swap;
    SortByKey(static_cast<std::int16_t>(first), static_cast<std::int16_t>(last), ascending, key,
              swap);
    EndBusy();
    RestoreCursor();
}

void TGridSpaceDialog::Space() {
    std::int32_t firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    BrowserGetSelection(&firstColumn, &lastColumn, &firstRow, &lastRow, Grid());
    const TGridSpaceLists& lists = Lists();
    if (RunSpaceDialog(Kind(), firstRow, lastRow, lists.buttocks.Count(),
                       lists.waterlines.Count(), lists.diagonals.Count()) == 1) {
        BrowserInvalidate(Grid());
        UpdateGridButtons();
    }
}

void TGridSpaceDialog::SplitClicked() {
    int row = 0;
    int column = 0;
    // Taking the click clears it even when its column, kind or row is then turned down, so it
    // cannot count later.
    if (!GridSpaceSource().TakeClickedCell(&row, &column) || column != 3 ||
        Kind() != grid_kind::sections || row < 1 || row > Count()) {
        return;
    }
    TDynArray<std::int32_t>& split = Lists().split;
    // Clearing all flags before setting one keeps a single split station; clicking the row already
    // marked leaves it marked.
    for (int i = 1; i <= split.Count(); ++i) {
        split.At(i) = 0;
    }
    SplitFlag(row) = 1;
    BrowserSelectCells(3, 3, 1, Count(), Grid());
    BrowserRedrawColumn(3, Grid());
}

bool TGridSpaceDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = static_cast<int>(wParam & 0xFFFF);
    const int code = static_cast<int>(wParam >> 16);
    if (id == kGrid) {
        if (code == kGridClicked) {
            SplitClicked();
        }
        return true;
    }
    if (code == platform::kBnClicked) {
        for (int kind = 1; kind <= 4; ++kind) {
            if (id == kRadio[kind]) {
                ChooseKind(kind);
                return true;
            }
        }
        switch (id) {
        case kAdd:
            Add();
            return true;
        case kDelete:
            Delete();
            return true;
        case kSort:
            Sort();
            return true;
        case kSpace:
            Space();
            return true;
        default:
            break;
        }
    }
    return TDialog::OnCommand(wParam, lParam);
}

void TGridSpaceDialog::OnOK() {
    if (!UpdateDialogData(Ref(), true)) {
        return;
    }
    // Read before the stations go: the getter replaces an index beyond the count.
    const int current = GetCurrentStation();
    // The old lines go before the lists are stored, so that numbering starts again at 1 and the
    // names can be set by list index.
    RemoveAllGridLines();
    const TGridSpaceLists& lists = Lists();
    // Stays 0 when no station is flagged; if several were, the last one would count.
    int splitStation = 0;
    for (int i = 1; i <= lists.stations.Count(); ++i) {
        AddStationIfRoom(lists.stations.At(i).position);
        SetStationName(i, lists.stations.At(i).name);
        if (lists.split.At(i) != 0) {
            splitStation = i;
        }
    }
    SetBodyPlanSplitStation(static_cast<std::int16_t>(splitStation));
    for (int i = 1; i <= lists.waterlines.Count(); ++i) {
        AddWaterlineIfRoom(lists.waterlines.At(i).position);
        SetWaterlineName(i, lists.waterlines.At(i).name);
    }
    for (int i = 1; i <= lists.buttocks.Count(); ++i) {
        AddButtockIfRoom(lists.buttocks.At(i).position);
        SetButtockName(i, lists.buttocks.At(i).name);
    }
    for (int i = 1; i <= lists.diagonals.Count(); ++i) {
        AddDiagonalIfRoom(lists.diagonals.At(i).position, lists.angles.At(i).position);
        SetDiagonalName(i, lists.diagonals.At(i).name);
    }
    // The list may have become shorter: with station 8 current and 5 stations left, the current
    // one becomes 5.
    SetCurrentStation(std::min(current, StationCount()));
    // The contours belong to the old grid lines, so all four kinds are invalidated, on visible
    // surfaces only.
    for (int s = 1; s <= SurfaceCount(); ++s) {
        if (GetSurface(s)->visible != 0) {
            for (const int kind : {contour_kind::sections, contour_kind::buttocks,
                                   contour_kind::diagonals, contour_kind::waterlines}) {
                InvalidateSurfaceContours(s, kind);
            }
        }
    }
    DesignChanged(2);
    SetSACOutOfDate();
    InvalidateView(kCurrentView);
    EndDialog(platform::kIdOk);
}

int RunGridSpaceDialog(int sections, int waterlines, int diagonals, int buttocks) {
    TGridSpaceDialog dialog(sections, waterlines, diagonals, buttocks);
    const int answer = RunGridDialog(dialog);
    ClearGridSpaceLists();
    return answer == platform::kIdOk ? 1 : 0;
}

namespace {

// Opens this dialog for callers that know just the base interface. The four arguments are passed
// on in the order sections, waterlines, diagonals, buttocks, and a nonzero value enables its kind.
class TGridSpaceDocumentServices final : public TDocumentDesignDialogServices {
public:
    bool RunSurfaceDialog(int a, int b, int c, int d) override {
        return RunGridSpaceDialog(a, b, c, d) == 1;
    }
};

} // namespace

TDocumentDesignDialogServices& DesignDialogDocumentServices() {
    static TGridSpaceDocumentServices services;
    return services;
}
