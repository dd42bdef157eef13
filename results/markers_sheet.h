// The markers sheet TLMarkersView (one row per design marker), its row source, the grid
// pointer MarkersGrid, and the marker list's refreshes of it.
#pragma once

#include <cstdint>
#include <string>

#include "results/browser_types.h"
#include "results/sheet_views.h"

class TBrowserWnd;
class TCmdUI;

inline constexpr const char* kMarkersViewClass = "TLMarkersView";
inline constexpr std::int16_t kMarkersWindowId = 6;
inline constexpr int kCommandAddMarkerRows = 32955;
inline constexpr int kCommandDeleteMarkerRows = 32956;
inline constexpr int kCommandMarkersFillDown = 33005;
inline constexpr int kCommandSelectAll = 57642;

// The markers sheet's grid; null while no markers sheet is open.
TBrowserWnd* MarkersGrid();

// Rows are the markers 1..MarkerCount: station, position, offset and height from the zero
// point in the current length unit.
class MarkersGridSource : public TGridDataSource {
public:
    std::int32_t RowCount() override;
    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t reserved) override;
    // A station outside 1..350 stores 1; a position that cannot be read changes nothing.
    void SetCellText(std::int16_t row, std::int16_t column, const std::string& text,
                     std::int32_t reserved) override;
};

// Inserts a marker at the zero point, station 1, after the marker shown in the last row of
// the grid's selected block (the last marker without a grid, a selection or a row showing
// one); *position becomes the row after that. The rows refreshed, design change level 1.
void AddMarkerAfterSelection(std::int16_t* position);
// The four column titles with their units lines (a blank for Station, the length unit's name
// for the others), the selection cleared and the view redrawn; nothing without the grid.
void RefreshMarkersColumnTitles();

class TLMarkersView : public TSingleSheetView {
public:
    ~TLMarkersView() override;

    // The sheet's title, grid, columns and titles, and its settings section.
    void Setup() override;
    std::int16_t GetId() const override { return kMarkersWindowId; }

    // Add rows, delete rows, Fill Down and Select All, then the sheet's own commands.
    bool HandlesCommand(int id) override;
    bool DoCommand(int id) override;
    bool OnUpdateCommand(TCmdUI* ui) override;
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;

private:
    void AddRows();
    void DeleteRows();
    void SelectAll();
    void ForgetGrid();
};

// Registers the factory of TLMarkersView under kMarkersViewClass.
void RegisterMarkersViewClass();
