/*
 * Shows the areas of the visible surfaces in a grid and computes them on request. The dialog, the
 * grid's data source and the computation all share the one table returned by AreaTable.
 * FillAreaTable must come first, as it fixes the rows that ComputeAreaTable then fills. The grid
 * keeps to that table: its cells are formatted from it by GetCellText, so a new result needs only
 * a repaint.
 */
#include "designdialogs/area_dialog.h"

#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h"
#include "framework/busy_state.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dialog.h"
#include "results/browser_functions.h"
#include "results/dialog_browser_wnd.h"

namespace {

constexpr int kTemplate = 5021;
constexpr int kGrid = 5023;
constexpr int kOverall = 5024;
constexpr int kImmersed = 5025;
constexpr int kFinished = 5022;
constexpr int kTitles = 142;
constexpr int kTotalItem = 6;

std::string Number(double value) { return NumToStr(value, 3, false); }

} // namespace

// Rows count from 1, and row count + 1 is the total. The text is cleared first, so a row or column
// outside the table reads as empty.
void TAreaTableSource::GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                                   std::int32_t /*reserved*/) {
    const TAreaTable& table = AreaTable();
    text->clear();
    if (row < 1 || row > table.count + 1) {
        return;
    }
    const TAreaRow& r = table.rows.At(row);
    const Point3D zero = GetZeroPoint();
    const std::int32_t unit = GetLengthUnit();
    switch (column) {
    case 1:
        if (row > table.count) {
            *text = GetIndString(kTitles, kTotalItem);
        } else {
            GetSurfaceName(r.surface, text);
        }
        break;
    case 2:
        *text = Number(AreaToUnit(r.area, unit));
        break;
    case 3:
        *text = Number(LengthToUnit(r.centroid.x - zero.x, unit));
        break;
    // Design z grows downward, so the difference is reversed to make heights above the zero point
    // positive: zero at 2.0 and centroid at 0.5 give 1.5.
    case 4:
        *text = Number(LengthToUnit(zero.z - r.centroid.z, unit));
        break;
    case 5:
        *text = Number(LengthToUnit(r.centroid.y - zero.y, unit));
        break;
    default:
        break;
    }
}

// Hidden surfaces get no row. With surfaces 1 and 3 visible and 2 hidden, rows 1 and 2 hold
// surfaces 1 and 3, count is 2, and row 3 is the total.
void FillAreaTable() {
    TAreaTable& table = AreaTable();
    table.count = 0;
    table.rows.SetSize(0);
    for (int s = 1; s <= SurfaceCount(); ++s) {
        if (GetSurface(s)->visible != 0) {
            table.rows.SetSize(++table.count);
            table.rows.At(table.count).surface = s;
        }
    }
    table.rows.SetSize(table.count + 1);
    for (int i = 1; i <= table.count + 1; ++i) {
        table.rows.At(i).area = 0.0;
        table.rows.At(i).centroid = Point3D{};
    }
}

void ComputeAreaTable(int immersed) {
    TAreaTable& table = AreaTable();
    BeginBusy(0);
    for (int i = 1; i <= table.count; ++i) {
        TAreaRow& row = table.rows.At(i);
        SurfaceAreaAndCentroid(row.surface, &row.area, &row.centroid, immersed);
    }
    // Must follow the loop, since the total is summed from the finished rows.
    AreaTotals(table.rows.At(table.count + 1));
    EndBusy();
}

TAreaTableSource& AreaTableSource() {
    static TAreaTableSource* source = new TAreaTableSource; // lives to the end of the program
    return *source;
}

TAreaDialog::TAreaDialog(platform::Window* parentWindow) : TGridDialog(kTemplate, parentWindow) {}

bool TAreaDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // The rows must exist before the grid is made, because its source takes the row count from the
    // table.
    FillAreaTable();
    const TAreaTable& table = AreaTable();
    MakeGrid(kGrid, &AreaTableSource());
    TDialogBrowserWnd* browser = Grid();
    if (browser != nullptr) {
        browser->SetBrowserRowSorting(true, true);
        const std::int32_t unit = GetLengthUnit();
        const std::string length = LengthUnitName(unit);
        BrowserAddColumn(GetIndString(kTitles, 1), "", 0, 145, 0, browser, 0);
        BrowserAddColumn(GetIndString(kTitles, 2), AreaUnitName(unit), 1, 70, 0, browser, 0);
        // Columns are added in the order of the cases in GetCellText; these three are the
        // centroid's coordinates and share the length unit.
        for (int item = 3; item <= 5; ++item) {
            BrowserAddColumn(GetIndString(kTitles, item), length, 1, 70, 0, browser, 0);
        }
        BrowserUpdateRows(table.count + 1, browser);
    }
    UpdateDialogData(Ref(), false);
    return true;
}

void TAreaDialog::Compute(int immersed) {
    ComputeAreaTable(immersed);
    // Without this the grid would go on showing the previous figures.
    BrowserInvalidate(Grid());
}

bool TAreaDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    if ((wParam >> 16) != platform::kBnClicked) {
        return TDialog::OnCommand(wParam, lParam);
    }
    switch (static_cast<int>(wParam & 0xFFFF)) {
    case kOverall:
        Compute(0);
        return true;
    case kImmersed:
        Compute(1);
        return true;
    // Closes only when the exchange of the fields succeeds; the kIdOk result is what makes
    // RunAreaDialog return 1.
    case kFinished:
        if (UpdateDialogData(Ref(), true)) {
            EndDialog(platform::kIdOk);
        }
        return true;
    default:
        return TDialog::OnCommand(wParam, lParam);
    }
}

int RunAreaDialog() {
    TAreaDialog dialog;
    return RunGridDialog(dialog) == platform::kIdOk ? 1 : 0;
}
