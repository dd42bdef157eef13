// The results tab window TOndrelResultsTabWnd with its seven sheets, the sheets' view class
// TOndrelResultsView, the row sources ResultSheetSource and the table ResultSheetGrid.
#pragma once

#include <cstdint>
#include <string>

#include "document/document_services.h"
#include "document/document_services.h" // kResultsViewClass, kResultsWindowId
#include "foundation/rectangles.h"
#include "results/browser_types.h"
#include "results/sheet_views.h"

class TBrowserWnd;

inline constexpr int kResultSheetCount = 7;

// The window id of sheet 1..7 (57, 44, 45, 46, 47, 49, 60); 0 for another number.
std::int16_t ResultSheetWindowId(int sheet);
// The rows of the kind for the installed results reader's state and counts, computed anew.
std::int32_t ResultSheetRowCount(int kind);
// The caption of sheet 1..7: what its numbers are, or while the sheet's results are not
// calculated the commands that calculate them. UpdateResultSheetCaptions sets every sheet's.
std::string ResultSheetCaption(int kind);
void UpdateResultSheetCaptions();
// The title of column 1.. of sheet 1..7 as its header shows it: "<title> [<units>]", or the
// title alone where the column has no units.
std::string ResultColumnTitle(int sheet, int column);

// The rows of one results sheet kind; every cell from FormatResultCell.
class ResultSheetSource : public TGridDataSource {
public:
    explicit ResultSheetSource(int sheetKind) : kind(sheetKind) {}
    void GetCell(std::int16_t row, std::int16_t column, BrowserCell* cell) override;
    std::int32_t RowCount() override { return ResultSheetRowCount(kind); }
    int Kind() const { return kind; }

private:
    int kind;
};

// The row source of kinds 1..7 and 9, made on first use and kept for the run; none otherwise.
ResultSheetSource* ResultSheetSourceOf(int kind);

// The grid of the sheet of kinds 1..7; kind 9 and other numbers have none.
TBrowserWnd* ResultSheetGrid(int kind);

// Every sheet of the results window; its grid leaves ResultSheetGrid when the view's window
// or the view goes.
class TOndrelResultsView : public TTabGridLeaf {
public:
    ~TOndrelResultsView() override;
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;

private:
    void ForgetGrid();
};

// Registers the factory of TOndrelResultsView under kResultsViewClass.
void RegisterResultsViewClass();

class TOndrelResultsTabWnd : public TMultiSheetView {
public:
    TOndrelResultsTabWnd();
    ~TOndrelResultsTabWnd() override;

    // Sheets 1..7: the window id follows the sheet, which becomes current; others refused.
    bool CanActivateSheet(int number) override;
    std::string SheetViewClass() const override { return kResultsViewClass; }

    // The window list's entry moved to the id.
    void SetResultWindowId(std::int16_t id);
    // A new id: SetResultWindowId, then the window redrawn whole; the present id: nothing.
    void SwitchResultWindowId(std::int16_t id);
    // The frame in the normal state at the rectangle's lower third.
    void PlaceInLowerThird(const IntRect& rect);
    // The column titles of sheet 1..7 as "title [units]"; with resize, each column fitted to
    // its title and cells, and refitted as its rows change. Other numbers: nothing.
    void SetResultSheetHeaders(int sheet, int resize);
    int CurrentResultSheet() const { return currentSheet; }
    // The sheets in order with their columns, captions and titles.
    void CreateResultSheets();

    // The window opening: id 57, sheet 1, the settings section, the sheets, the saved widths.
    void Setup() override;
    std::int16_t GetId() const override { return windowId; }
    // Made current, then the id of the sheet in front applied.
    void Select() override;
    // Minimised, or normal over the area's full width from two thirds of its height down.
    bool GetDefaultPlacement(bool minimiseAll, const IntRect& area,
                             TWindowPlacement* placement) override;

private:
    std::int16_t windowId = kResultsWindowId;
    std::int32_t currentSheet = 1;
};

// The application's one results tab window: made (the one there is answered when made
// already), deleted and found.
TOndrelResultsTabWnd* CreateResultsTabWindow();
void DeleteResultsTabWindow();
TOndrelResultsTabWnd* ResultsTabWindow();
