// Grid sheet views: TTabGridLeaf (a view filled by one grid window), the sheet window record
// TSheetRecord, the single-sheet window TSingleSheetView and the tabbed window TMultiSheetView.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/font_record.h"
#include "framework/kv_view.h" // kCommandPrint, kCommandPrintPreview
#include "framework/print_context.h"
#include "framework/runtime_class.h"
#include "framework/window_object.h"
#include "framework/window_record.h"
#include "platform/draw_types.h"
#include "results/browser_types.h"
#include "results/browser_wnd.h" // TGridPaintGate

class TBrowserWnd;
class TMultiSheetView;
class TRegistry;
class TSheetRecord;

namespace platform {
class TabPage;
class TabWindow;
} // namespace platform

// Command ids of the sheet views besides the grid's own.
inline constexpr int kCommandSheetFont = 32872;
inline constexpr int kCommandSheetCut = 57635;
inline constexpr int kCommandZoomReset = 29018;
inline constexpr int kCommandUndo = 57643;
inline constexpr int kCommandRedo = 57644;

// The centre of a cell rectangle (the grid's pixels, whose origin lies at the screen point)
// on the screen, packed x << 16 | y.
std::uint32_t PackCellCentre(const platform::Rect& cell, platform::Point origin);

// A view hosting one grid window over its whole client area.
class TTabGridLeaf : public TWindowObject,
                     public TPaneObject,
                     public TPrintableView,
                     public TGridPaintGate {
public:
    TTabGridLeaf();
    ~TTabGridLeaf() override;

    // The record that owns the sheet: the tabbed window's; none outside one.
    virtual TSheetRecord* GetSheetRecord() const;
    virtual TMultiSheetView* GetTabWindow() const { return tabWindow; }
    // Run when the sheet is activated in its tabbed window and when a selection change of
    // its grid ends; nothing here. A press of a cell's push button runs the record's
    // AdjustCursor instead.
    virtual void SheetActivated() {}

    // The view's window inside the parent with its grid filling it; false when it fails.
    bool Create(platform::Window* parent, const platform::WindowRect& rect, int id);
    bool CreatePane(platform::Window* frame, std::uint32_t style, int id,
                    const TCreateContext* context) override;
    platform::Window* PaneWindow() const override { return GetSafeHwnd(); }

    TBrowserWnd* Grid() const { return grid.get(); }
    std::int32_t SheetNumber() const { return sheetNumber; }
    void SetSheetNumber(std::int32_t number) { sheetNumber = number; }
    void SetTabWindow(TMultiSheetView* leafWindow) { tabWindow = leafWindow; }

    // The sheet's commands: the grid's (undo and redo included), Font, zoom reset, print,
    // preview and a greyed Cut.
    bool HandlesCommand(int id) override;
    bool DoCommand(int id) override;
    bool OnUpdateCommand(TCmdUI* ui) override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;

    // Cell operations by displayed row and column (headers 0), for the program's own code:
    // the cell's centre on the screen packed x << 16 | y (0 for a header or a cell out of
    // view); a data cell's text to the clipboard (an empty text leaves it); the clipboard's
    // first line stored whole into a data cell through the grid's storing of edits (false,
    // with a beep, when the cell refuses; false, nothing stored, without clipboard text).
    std::uint32_t CellCentre(int row, int column) const;
    void CopyCellText(int row, int column);
    bool PasteCellText(int row, int column);

    // Printing, and the preview of the record's current sheet (nothing without a record).
    // Preparing: the record's page range, the grid's pages laid out on the printer's page
    // (a preview shows those same pages), then, printing, the print dialog. A page: the
    // margins, the preview frame, the page count and titles of the record (in the grid's
    // font), then the grid's page in the rectangle left; false when the grid has no such page.
    bool OnPreparePrinting(TPrintInfo* info) override;
    void PrintPageImage(TPrintInfo* info, int page, platform::Dc& image) override;
    void OnEndPrinting(TPrintInfo* /*info*/) override { jobPages = {}; }
    bool PrintSheetPage(TPrintInfo* info, int page, platform::Dc& dc);
    void PrintSheet();
    void PreviewSheet();
    platform::Window* PreviewFrame() const override;
    TControlBarList* PreviewFrameBars() const override;
    platform::Window* PreviewPane() const override;
    void RedrawAfterPreview() override;
    void PrintFromPreview() override { PrintSheet(); }

    // The grid paints only while the record can draw, its drawing flag set meanwhile.
    bool BeginGridPaint() override;
    void EndGridPaint() override;

    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;

protected:
    void OnSize(int width, int height) override;
    // The view's focus goes on to its grid.
    void OnSetFocus(platform::Window* previous) override;

private:
    void RunFontCommand();
    // The page's margins, preview frame and the record's titles; the record's titles or none.
    TPrintLayout* LayOutSheetPage(TPrintContext* context);
    // The job's pages, laid out on the printer's page; their count.
    int LayOutJobPages(const TPrintInfo& info);

    std::unique_ptr<TBrowserWnd> grid;
    TMultiSheetView* tabWindow = nullptr;
    std::int32_t sheetNumber = 0;
    std::string printFile; // the print dialog's PDF file; empty: the printer
    platform::GridPrintPages jobPages; // of the print or preview being made
};

// The window record of a sheet window: the window list, the settings, the title and the
// font reach the current grid through it.
class TSheetRecord : public TWindowRecord {
public:
    virtual int AddSheet(const std::string& name, TGridDataSource* source, int showCaption) = 0;
    virtual void SetSheetFont(const LogicalFont& font) = 0;
    virtual void RestoreColumnWidths(const std::string& section);
    virtual int CurrentSheetNumber() const = 0;
    virtual TTabGridLeaf* GetSheet(int number) const = 0;
    virtual int SheetCount() const = 0;

    // AddSheet, then the grid's switches: hiding, fill on, sorting with the last row sorting.
    TBrowserWnd* AddSheetWithOptions(const std::string& name, TGridDataSource* source,
                                     int showCaption, bool sortable, bool hideable);
    TBrowserWnd* GetSheetGrid(int number) const;
    // Opens the record with the current grid locked and its undo recording off.
    void OpenSheetWindow();
    // A grid's screen drawing: false when the record cannot draw now, else its drawing flag
    // set until the end.
    bool BeginSheetDrawing();
    void EndSheetDrawing() { SetPainting(false); }

    // The font of exactly 60 bytes; the columns are restored by RestoreColumnWidths.
    void LoadSettings(const TRegistry& section) override;
    // The current grid's font into the section, each sheet's columns into its own section.
    void SaveSettings(const TRegistry& section) override;
    // The frame's title and " View".
    void GetTitle(std::string* out) const override;
    // The page titles in the current grid's font.
    void LayoutTitles(TPrintLayout* layout, TPrintContext* context) override;
    // A command for the front window: first the current grid's pending edit is stored.
    void SysCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    // The current sheet's view redrawn with its grid.
    void Invalidate() override;
    // The current grid's font as a text style; setting it changes that grid only and leaves
    // the view valid. False without a grid.
    bool GetTextStyle(TTextStyle* style) const override;
    bool SetTextStyle(const TTextStyle& style) override;

    // The grid's standard font, unscaled by its zoom.
    static LogicalFont GetGridLogFont(TBrowserWnd& grid);
    static void ApplyGridFont(TTabGridLeaf& sheet, const LogicalFont& font);

protected:
    // The section of a sheet's column values within the window's section.
    virtual std::string SheetSection(int number, const std::string& section) const = 0;
    // Once: the placement and settings written, the frame let go of the record.
    void CloseSheetWindow();

private:
    bool saved = false;
    void RestoreSheetColumnWidths(const std::string& section, int number);
    void SaveSheetColumnWidths(const std::string& section, int number);
};

// A child window showing one sheet, which is its own record.
class TSingleSheetView : public TTabGridLeaf, public TSheetRecord {
public:
    TSingleSheetView();
    ~TSingleSheetView() override;

    TSheetRecord* GetSheetRecord() const override { return const_cast<TSingleSheetView*>(this); }
    TMultiSheetView* GetTabWindow() const override { return nullptr; }

    int AddSheet(const std::string& name, TGridDataSource* source, int showCaption) override;
    void SetSheetFont(const LogicalFont& font) override;
    int CurrentSheetNumber() const override { return 1; }
    TTabGridLeaf* GetSheet(int number) const override;
    int SheetCount() const override { return 1; }
    TWindowObject* GetView() const override { return const_cast<TSingleSheetView*>(this); }

    // The record opens on the first update.
    void OnInitialUpdate() override;
    // The window made current when its frame becomes active; Deselect when it stops being.
    void OnActivateView(bool activate) override;
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;

protected:
    std::string SheetSection(int number, const std::string& section) const override;
};

// A tab window whose tabs are sheets, with one record for all of them. Later sheet views
// come from the factory registered under SheetViewClass.
class TMultiSheetView : public TWindowObject, public TPaneObject, public TSheetRecord {
public:
    TMultiSheetView();
    ~TMultiSheetView() override; // the settings are written once, before any sheet goes

    // Whether the tab of sheet n (1-based) may become active; always here.
    virtual bool CanActivateSheet(int /*number*/) { return true; }
    // The class name of the views later tabs get.
    virtual std::string SheetViewClass() const = 0;

    // The tab window filling the frame, its first tab a view of the context's class; then
    // the record opened. False when no window or first view could be made.
    bool Create(platform::Window* frame, const TCreateContext* context);
    bool CreatePane(platform::Window* frame, std::uint32_t style, int id,
                    const TCreateContext* context) override;
    platform::Window* PaneWindow() const override { return GetSafeHwnd(); }

    int AddSheet(const std::string& name, TGridDataSource* source, int showCaption) override;
    // The first call names the tab made with the window; later ones add tabs. The new sheet's
    // number, or 0.
    int AddSheetView(const std::string& viewClass, const std::string& name, TGridDataSource* source,
                     int showCaption);
    void SetSheetFont(const LogicalFont& font) override;
    void RestoreColumnWidths(const std::string& section) override;
    int CurrentSheetNumber() const override;
    TTabGridLeaf* GetSheet(int number) const override;
    int SheetCount() const override;
    std::string SheetName(int number) const;
    TWindowObject* GetView() const override; // the current sheet
    void GetTitle(std::string* out) const override;

    // The whole tab window and its current sheet redrawn.
    void Invalidate() override;

    // The frame's commands go to the current sheet.
    bool HandlesCommand(int id) override;
    bool DoCommand(int id) override;
    bool OnUpdateCommand(TCmdUI* ui) override;

    // Keeps the window list's current window in step with the frame's activation (as given,
    // or as it is now).
    void SyncTabSelection();
    void SyncTabSelection(bool frameActive);
    // The frame's activation: the current sheet's hook, then SyncTabSelection.
    void OnActivateView(bool activate) override;
    platform::TabWindow* Tabs() const { return tabs.get(); }

protected:
    std::string SheetSection(int number, const std::string& section) const override;

private:
    // A tab page holding a sheet view of the class.
    int AddTabWithView(const std::string& viewClass, const std::string& name);
    void OnDestroy() override;

    std::unique_ptr<platform::TabWindow> tabs;
    std::vector<TTabGridLeaf*> leaves; // owned by their tab pages, in tab order
    std::int32_t firstSheetNamed = 0;
    TCreateContext createContext;
};
