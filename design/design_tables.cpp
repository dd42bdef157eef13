/*
 * Translates between the rows and columns of the marker and control-point tables and the design's
 * own data. Cell texts are made on demand from the current markers and nets, so no table contents
 * are stored here. An edited cell is parsed, shifted from the zero point back to design
 * coordinates and passed on to the marker list or the design views. Control-point rows have no
 * stored index either: ControlPointAt and ControlPointTableRow compute the mapping in opposite
 * directions and must stay in step, both with each other and with the column type.
 */
#include "design/design_tables.h"

#include <algorithm>

#include "design/design_grid.h"
#include "design/design_services.h"
#include "design/design_state.h"
#include "design/position_text.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "foundation/number_text.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"

namespace {

// maxRow and maxCol are last indices, not counts: 3 and 5 mean 4 * 6 = 24 points.
int PointCount(const TSurface& s) {
    return (s.maxRow + 1) * (s.maxCol + 1);
}

// Clears the selection and redraws every view after new titles.
void FinishTitles(TableWindow window) {
    TDesignSeams& services = DesignServices();
    services.results->BrowserSelectCells(window, -1, -1, -1, -1);
    services.framework->InvalidateView(kCurrentView);
}

} // namespace

int MarkerRowCount() {
    return MarkerCount();
}

void MarkerCellText(int row, int column, std::string* text) {
    const TMarker m = GetMarker(row);
    if (column == 1) {
        *text = std::to_string(m.station);
    } else if (column >= 2 && column <= 4) {
        *text = DesignPointCellText(column - 2, m.x, m.y, m.z);
    }
}

void SetMarkerCell(int row, int column, const std::string& text) {
    TMarker m = GetMarker(row);
    // Typed positions are relative to the zero point, and heights count upward while z counts
    // downward: with zero.z = 2.0, a typed height of 0.5 is stored as z = 1.5. The y value takes
    // no shift.
    const Point3D zero = GetZeroPoint();
    int ok = 0;
    // Starts from the marker's present values, so that SetMarker, which takes them all at once,
    // changes only the edited column.
    double x = m.x, y = m.y, z = m.z;
    int station = m.station;
    switch (column) {
    case 1: {
        const double n = TextToReal(text);
        // The range is tested on the real number before the cast, so a huge value never reaches
        // the conversion to int. A fraction is cut off: 3.7 gives station 3.
        station = n >= 1.0 && n <= kMaxStations ? static_cast<int>(n) : 1;
        break;
    }
    case 2:
        x = ParsePositionText(text, &ok) + zero.x;
        break;
    case 3:
        y = ParsePositionText(text, &ok);
        break;
    case 4:
        z = zero.z - ParsePositionText(text, &ok);
        break;
    default:
        break;
    }
    // The station column never sets ok, so the test is limited to the position columns.
    if (column >= 2 && column <= 4 && ok == 0) {
        return; // the parser beeped; the marker keeps its place
    }
    SetMarker(row, x, y, z, m.hidden, station, m.screenX, m.screenY, m.tag);
}

void AppendMarkerRow(int* count) {
    TMarker m;
    m.station = 1;
    InsertMarker(m, MarkerCount());
    *count = MarkerCount();
}

void InsertZeroPointMarker(int after) {
    const Point3D zero = GetZeroPoint();
    TMarker m;
    m.x = static_cast<float>(zero.x);
    m.z = static_cast<float>(zero.z);
    m.station = 1;
    InsertMarker(m, after);
}

void InsertMarkerRow(int* row) {
    TDesignSeams& services = DesignServices();
    int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    int after = MarkerCount();
    if (services.results->BrowserGetSelection(TableWindow::markers, &firstColumn, &lastColumn,
                                              &firstRow, &lastRow) &&
        lastRow >= 1 && lastRow <= MarkerCount()) {
        // With 5 markers and rows 2 to 3 selected, the new marker goes after 3 and becomes row 4;
        // without a usable selection it goes after 5 and becomes row 6.
        after = lastRow;
    }
    InsertZeroPointMarker(after);
    *row = after + 1;
    services.results->BrowserUpdateRows(TableWindow::markers);
    DesignChanged(1);
}

void SetMarkerTableTitles() {
    TDesignSeams& services = DesignServices();
    if (!services.results->TableWindowOpen(TableWindow::markers)) {
        return;
    }
    const std::string unit = LengthUnitName(GetLengthUnit());
    for (int k = 1; k <= 4; ++k) {
        services.results->BrowserSetColumnTitles(
            TableWindow::markers, GetIndString(kMarkerColumnList, k), k == 1 ? " " : unit, k);
    }
    FinishTitles(TableWindow::markers);
}

int ControlPointRowCount() {
    int rows = 0;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        rows += PointCount(*GetSurface(s));
    }
    return rows;
}

bool ControlPointAt(int tableRow, int* surface, int* i, int* j) {
    // The first table row of surface s; each surface takes up PointCount rows without a gap.
    int first = 1;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        const TSurface& surf = *GetSurface(s);
        const int n = PointCount(surf);
        if (tableRow >= first && tableRow < first + n) {
            // Offset within the surface. Example: surface 1 has 6 points, surface 2 has maxRow = 2
            // and maxCol = 3. Table row 11 gives first = 7 and k = 4, which is i = 1, j = 1 for
            // column type 0 and i = 1, j = 0 for type 1.
            const int k = tableRow - first;
            *surface = s;
            if (CPColumnType() == 0) {
                *i = k % (surf.maxRow + 1);
                *j = k / (surf.maxRow + 1);
            } else {
                *j = k % (surf.maxCol + 1);
                *i = k / (surf.maxCol + 1);
            }
            return true;
        }
        first += n;
    }
    return false;
}

bool ControlPointTableRow(int surface, int i, int j, int* tableRow) {
    *tableRow = 0;
    if (IsValidSurfaceIndex(surface) == 0) {
        return false;
    }
    int before = 0;
    for (int s = 1; s < surface; ++s) {
        before += PointCount(*GetSurface(s));
    }
    // The reverse of ControlPointAt. In the example there, i = 1, j = 1 under type 0 gives 6 + 1 +
    // 1 + 1 * 3 = 11. Only the surface number is checked, so i and j must lie within the net.
    const TSurface& surf = *GetSurface(surface);
    *tableRow =
        before + 1 + (CPColumnType() == 0 ? i + j * (surf.maxRow + 1) : j + i * (surf.maxCol + 1));
    return true;
}

void ControlPointCellText(int tableRow, int column, std::string* text) {
    int s = 0, i = 0, j = 0;
    // A row beyond the last point leaves the caller's text as it was.
    if (!ControlPointAt(tableRow, &s, &i, &j)) {
        return;
    }
    const TSurface& surf = *GetSurface(s);
    if (surf.lockState == 2) {
        *text = "";
        return;
    }
    const TControlPoint& p = SurfaceNetPoint(surf, i, j);
    // Column 2 shows the index that changes slowly down the table and column 3 the fast one: j
    // then i for type 0, i then j for type 1.
    const bool type0 = CPColumnType() == 0;
    if (column == 1) {
        *text = surf.name;
    } else if (column == 2 || column == 3) {
        *text = std::to_string((column == 2) == type0 ? j : i);
    } else if (column >= 4 && column <= 6) {
        *text = DesignPointCellText(column - 4, p.x, p.y, p.z);
    } else if (column == 7) {
        *text = NumToStr(p.w, 6, true);
    }
}

int SetControlPointCell(int tableRow, int column, const std::string& text) {
    const Point3D zero = GetZeroPoint();
    int ok = 0;
    double value = 0.0;
    switch (column) {
    case 4:
        value = ParsePositionText(text, &ok) + zero.x;
        break;
    case 5:
        value = ParsePositionText(text, &ok);
        break;
    case 6:
        // Turns the typed upward height back into z, as SetMarkerCell does.
        value = zero.z - ParsePositionText(text, &ok);
        break;
    case 7:
        value = TextToReal(text);
        break;
    default:
        break;
    }
    // The undo step has to come before the edit, while the point still has its old value.
    BeginUndoableChange(5085, 10);
    int s = 0, i = 0, j = 0;
    if (!ControlPointAt(tableRow, &s, &i, &j)) {
        return 0;
    }
    return DesignServices().views->EditControlPointValue(s, i, j, column, value);
}

void SetControlPointTableTitles() {
    TDesignSeams& services = DesignServices();
    if (!services.results->TableWindowOpen(TableWindow::controlPoints)) {
        return;
    }
    const std::string unit = LengthUnitName(GetLengthUnit());
    const bool type1 = CPColumnType() == 1;
    for (int k = 1; k <= 7; ++k) {
        // Columns 2 and 3 swap titles with the column type, in step with the indices that
        // ControlPointCellText puts there. Only the three position columns carry the length unit.
        int item = k;
        if (k == 2) {
            item = type1 ? 3 : 2;
        } else if (k == 3) {
            item = type1 ? 2 : 3;
        }
        services.results->BrowserSetColumnTitles(TableWindow::controlPoints,
                                                 GetIndString(kControlPointColumnList, item),
                                                 k >= 4 && k <= 6 ? unit : " ", k);
    }
    FinishTitles(TableWindow::controlPoints);
}

// Only the heading of column 13 is renewed; the cells are left to the redraw of all windows.
void SetSurfaceTableThicknessUnit() {
    TDesignSeams& services = DesignServices();
    services.results->BrowserSetColumnTitles(TableWindow::surfaces,
                                             GetIndString(kSurfaceColumnList, 13),
                                             LengthUnitName(GetLengthUnit()), 13);
    services.framework->InvalidateAllWindows();
}
