// The grid sheet views, the sheet record with its settings, and the two sheet windows.
#include "results/sheet_views.h"

#include <memory>

#include "drawing/text_style.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "framework/child_frame.h"
#include "framework/framework_services.h"
#include "framework/preview_view.h"
#include "framework/small_dialogs.h"
#include "framework/window_list.h"
#include "platform/keys.h"
#include "platform/printing.h"
#include "platform/tab_window.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "results/browser_wnd.h"
#include "results/byte_text_buffer.h"
#include "results/grid_scopes.h"

namespace {

// Puts a grid on each sheet view and lets either one sheet or a set of tabs act as a single
// program window with fonts, column widths, printing and commands. A leaf owns its grid; the sheet
// record handles what concerns the whole window, and a single sheet is both at once. Commands go
// from the tabbed window to the leaf in front and on to its grid. Closing saves the placement once
// and needs the sheets alive, so both window classes close before they take anything down.
constexpr int kValueNames = 4300;
constexpr int kWindowTexts = 403;
constexpr int kFirstPaneId = 0xE900;
constexpr int kGridId = 1;

std::string FontValueName() {
    // Loading and saving both take the name from here; if it changed between runs, the stored font
    // would not be found.
    std::string name = GetIndString(kValueNames, 3);
    return name.empty() ? std::string("Font Structure") : name;
}

std::string ColumnValueName(int index) {
    return "Column" + std::to_string(index);
}

// The accepted stored widths: 10..700 either sign.
bool RestorableWidth(std::int32_t value) {
    // The sign marks a hidden column, so -120 passes as 120. A value of 0 is refused, which covers
    // both a missing entry and a column saved as fitted to its texts.
    const std::int32_t width = value < 0 ? -value : value;
    return width >= 10 && width <= 700;
}

// A plain child window filling the parent's client area.
platform::Window* MakeChildWindow(platform::Window* parent, const platform::WindowRect& rect,
                                  int id) {
    platform::WindowCreation creation;
    creation.style = platform::kWsChild | platform::kWsVisible;
    creation.id = id;
    creation.rect = rect;
    creation.parent = parent;
    return platform::CreateWindowOfClass(creation);
}

// A tab page owning its sheet view; the view goes before the page's window.
class SheetPage : public platform::TabPage {
public:
    explicit SheetPage(std::unique_ptr<TTabGridLeaf> leaf) : leaf(std::move(leaf)) {
        // The parameter has the member's name and has already been moved from, so the body must go
        // through this->leaf.
        HostWindow(*this->leaf->GetSafeHwnd());
        if (TBrowserWnd* grid = this->leaf->Grid()) {
            ShareScrollBars(grid->Grid());
        }
    }
    ~SheetPage() override { leaf.reset(); }
    void Activated() override {
        if (TMultiSheetView* window = leaf->GetTabWindow()) {
            leaf->SheetActivated();
            window->SyncTabSelection();
        }
    }
    TTabGridLeaf* Leaf() const { return leaf.get(); }

private:
    std::unique_ptr<TTabGridLeaf> leaf;
};

// A command listed here is enabled through the grid's CommandEnabled and run through its
// RunCommand. One left out is not claimed by the leaf as a grid command.
bool IsGridCommand(int id) {
    switch (id) {
    case IDM_GRID_COPY:
    case IDM_GRID_PASTE:
    case IDM_GRID_HIDE_COLUMNS:
    case IDM_GRID_SHOW_COLUMNS:
    case IDM_GRID_SHOW_ALL_COLUMNS:
    case IDM_GRID_SORT_ASCENDING:
    case IDM_GRID_SORT_DESCENDING:
    case IDM_GRID_UNSORT:
    case IDM_GRID_SIZE_TO_TEXT:
    case IDM_GRID_FILL_DOWN:
    case IDM_GRID_FILL_RIGHT:
    case IDM_GRID_FREEZE_COLUMNS:
    case IDM_GRID_UNFREEZE_COLUMNS:
    case IDM_GRID_CELL_COMMAND:
    case IDM_GRID_ZOOM_IN:
    case IDM_GRID_ZOOM_OUT:
    case IDM_GRID_ERASE:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- TTabGridLeaf ----------------------------------------------------------------------

TTabGridLeaf::TTabGridLeaf() = default;

TTabGridLeaf::~TTabGridLeaf() {
    // The grid was made inside this window, so it goes before the window does. The window pointer
    // is fetched ahead of Detach, after which the object no longer holds it for destroying.
    grid.reset();
    if (platform::Window* window = GetSafeHwnd()) {
        Detach();
        platform::DestroyWindow(window);
    }
}

TSheetRecord* TTabGridLeaf::GetSheetRecord() const {
    // Null until SetTabWindow has been called, so the callers in this class test the result.
    return tabWindow;
}

bool TTabGridLeaf::Create(platform::Window* parent, const platform::WindowRect& rect, int id) {
    platform::Window* window = MakeChildWindow(parent, rect, id);
    if (window == nullptr) {
        return false;
    }
    // A window that cannot be attached has no owner yet and is destroyed here, so that false
    // leaves nothing behind.
    if (!Attach(window)) {
        platform::DestroyWindow(window);
        return false;
    }
    const platform::WindowRect client = window->ClientRect();
    grid = std::make_unique<TBrowserWnd>(
        window, platform::WindowRect{0, 0, client.Width(), client.Height()}, kGridId);
    grid->SetInSheetView(true);
    // The grid asks this leaf before and after painting, through BeginGridPaint and EndGridPaint.
    grid->SetPaintGate(this);
    return true;
}

bool TTabGridLeaf::CreatePane(platform::Window* frame, std::uint32_t /*style*/, int id,
                              const TCreateContext* /*context*/) {
    return frame != nullptr && Create(frame, frame->ClientRect(), id);
}

void TTabGridLeaf::OnSize(int width, int height) {
    // A size message can come while Create has attached the window but not yet made the grid.
    if (grid != nullptr && grid->GetSafeHwnd() != nullptr) {
        grid->GetSafeHwnd()->Move({0, 0, width, height});
    }
    TWindowObject::OnSize(width, height);
}

void TTabGridLeaf::OnSetFocus(platform::Window* previous) {
    TWindowObject::OnSetFocus(previous);
    if (grid != nullptr && grid->GetSafeHwnd() != nullptr) {
        grid->GetSafeHwnd()->SetFocus();
    }
}

bool TTabGridLeaf::HandlesCommand(int id) {
    return id == kCommandSheetFont || id == kCommandSheetCut || id == kCommandZoomReset ||
           id == kCommandPrint || id == kCommandPrintPreview || id == kCommandUndo ||
           id == kCommandRedo || IsGridCommand(id);
}

bool TTabGridLeaf::OnUpdateCommand(TCmdUI* ui) {
    const int id = ui->Id();
    if (!HandlesCommand(id)) {
        return false;
    }
    if (id == kCommandSheetCut) {
        // Cut is claimed but kept disabled; DoCommand likewise accepts it and does nothing.
        ui->Enable(false);
    } else if (id == kCommandUndo || id == kCommandRedo) {
        ui->Enable(grid != nullptr &&
                   (id == kCommandUndo ? grid->Grid().CanUndo() : grid->Grid().CanRedo()));
    } else if (IsGridCommand(id)) {
        bool checked = false;
        ui->Enable(grid != nullptr && grid->CommandEnabled(id, &checked));
        // The check mark is set for the two sort commands alone; other grid commands get just the
        // enabled state.
        if (id == IDM_GRID_SORT_ASCENDING || id == IDM_GRID_SORT_DESCENDING) {
            ui->SetCheck(checked ? 1 : 0);
        }
    } else {
        ui->Enable(true);
    }
    return true;
}

bool TTabGridLeaf::DoCommand(int id) {
    if (!HandlesCommand(id)) {
        return false;
    }
    if (id == kCommandSheetFont) {
        RunFontCommand();
    } else if (id == kCommandPrint) {
        PrintSheet();
    } else if (id == kCommandPrintPreview) {
        PreviewSheet();
    } else if (grid != nullptr && id == kCommandUndo) {
        grid->Undo();
    } else if (grid != nullptr && id == kCommandRedo) {
        grid->Redo();
    } else if (grid != nullptr && id == kCommandZoomReset) {
        grid->Grid().SetZoom(100);
        grid->RedrawWindow();
    } else if (grid != nullptr && IsGridCommand(id)) {
        grid->RunCommand(id);
    }
    // True means the command belongs to this sheet, not that something was done: it is also the
    // answer when there is no grid.
    return true;
}

bool TTabGridLeaf::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    // The high word carries a notification code, so a nonzero one goes to the base class even if
    // the low word matches a command id.
    if (platform::HighWord(wParam) == 0 && HandlesCommand(id)) {
        return DoCommand(id);
    }
    return TWindowObject::OnCommand(wParam, lParam);
}

void TTabGridLeaf::RunFontCommand() {
    if (grid == nullptr) {
        return;
    }
    TTextStyle style(TSheetRecord::GetGridLogFont(*grid));
    if (!RunFontDialog(&style)) {
        return;
    }
    if (TSheetRecord* record = GetSheetRecord()) {
        // The dialog starts from this sheet's font, but the choice goes to the record, which in a
        // tabbed window applies it to every sheet.
        record->SetSheetFont(style.logFont);
    }
}

std::uint32_t TTabGridLeaf::CellCentre(int row, int column) const {
    if (grid == nullptr || row <= 0 || column <= 0) {
        return 0;
    }
    const platform::Rect cell = grid->Grid().CellRect(row, column);
    // A cell with no area gives 0, the same answer as a missing grid or a row or column below 1.
    if (cell.right <= cell.left || cell.bottom <= cell.top) {
        return 0;
    }
    return PackCellCentre(cell, grid->Grid().ToScreen({0, 0}));
}

std::uint32_t PackCellCentre(const platform::Rect& cell, platform::Point origin) {
    const int x = origin.x + (cell.left + cell.right) / 2;
    const int y = origin.y + (cell.top + cell.bottom) / 2;
    // x goes into the high word and y into the low one. A cell from 10 to 50 across and 20 to 40
    // down, with the origin at (100, 200), has its centre at (130, 230), packed as 130 * 65536 +
    // 230 = 8519910. Each part keeps 16 bits, so -5 is stored as 0xFFFB and a reader must restore
    // the sign.
    return (std::uint32_t(x & 0xFFFF) << 16) | std::uint32_t(y & 0xFFFF);
}

void TTabGridLeaf::CopyCellText(int row, int column) {
    if (grid == nullptr || row <= 0 || column <= 0) {
        return;
    }
    BrowserCell cell;
    // An empty or unreadable cell leaves the clipboard as it was.
    if (grid->GetCellAt(row, column, &cell) == 0 || cell.text.empty()) {
        return;
    }
    ByteTextBuffer buffer(15);
    buffer.AppendString(cell.text);
    buffer.PutOnClipboard(true);
}

bool TTabGridLeaf::PasteCellText(int row, int column) {
    BrowserCell cell;
    if (grid == nullptr || row <= 0 || column <= 0 || grid->GetCellAt(row, column, &cell) == 0) {
        return false;
    }
    ByteTextBuffer buffer(15);
    std::int32_t length = 0;
    std::string line;
    // A result of 0 from TakeFromClipboard is success. One line is read, so the rest of a longer
    // text is ignored, and an empty clipboard changes nothing.
    if (buffer.TakeFromClipboard(&length) != 0 || !buffer.ReadLine(&line)) {
        return false;
    }
    platform::GridTextBlock block;
    block.rows = 1;
    block.columns = 1;
    block.cells = {{line}};
    // The text goes through the grid's block paste as a block of one cell. If the grid refuses it,
    // the user hears a beep and the caller gets false.
    if (!grid->Grid().PasteBlock(row, column, block)) {
        platform::Beep();
        return false;
    }
    grid->RedrawBlock(row, column, row, column);
    return true;
}

TPrintLayout* TTabGridLeaf::LayOutSheetPage(TPrintContext* context) {
    FrameworkServices().ApplyPageMargins(context);
    if (context->info->preview) {
        FrameworkServices().DrawPreviewFrame(context);
    }
    TSheetRecord* record = GetSheetRecord();
    if (record == nullptr) {
        return nullptr;
    }
    // The layout belongs to the record and is filled anew for each page, so a caller must use it
    // before laying out the next one.
    TPrintLayout* titles = &record->PrintLayout();
    FrameworkServices().SetPrintPageCount(titles, context->info->maxPage);
    record->LayoutTitles(titles, context);
    return titles;
}

int TTabGridLeaf::LayOutJobPages(const TPrintInfo& info) {
    // On the printer's page also for a preview, whose coarser page images would round the
    // titles and rows into other pages.
    const std::unique_ptr<platform::Dc> page = platform::NewPageDevice(false);
    // Page 1 is set in a copy, leaving the caller's print info unchanged. The page breaks found
    // are kept in jobPages, from which PrintSheetPage then draws. The grid must exist, which
    // OnPreparePrinting checks before calling.
    TPrintInfo first = info;
    first.currentPage = 1;
    TPrintContext context{&first, page.get()};
    jobPages = grid->PrintPages(LayOutSheetPage(&context), &context);
    return jobPages.Count();
}

bool TTabGridLeaf::OnPreparePrinting(TPrintInfo* info) {
    TPrintContext context{info, nullptr};
    if (TSheetRecord* record = GetSheetRecord()) {
        FrameworkServices().SetPrintPageRange(&context, &record->PrintLayout());
    }
    // The pages actually counted replace the range taken from the record's layout. Three pages
    // give 1 to 3 with page choice on; one page turns the choice off; with none the earlier range
    // stands.
    if (const int pages = grid != nullptr ? LayOutJobPages(*info) : 0; pages > 0) {
        info->minPage = 1;
        info->maxPage = pages;
        info->fromPage = 1;
        info->toPage = pages;
        info->pageNumbers = pages > 1;
    }
    // A preview goes ahead without the dialog. Otherwise the dialog's answer decides, and false
    // stops the job.
    return info->preview || RunPrintDialogFor(info, &printFile);
}

bool TTabGridLeaf::PrintSheetPage(TPrintInfo* info, int page, platform::Dc& dc) {
    if (grid == nullptr) {
        return false;
    }
    info->currentPage = page;
    TPrintContext context{info, &dc};
    FrameworkServices().SetPrintMapping(&context); // margins from the paper's edge
    TPrintLayout* titles = LayOutSheetPage(&context);
    // a page printed outside a prepared job lays out its own
    return jobPages.Count() > 0 ? grid->PrintPage(jobPages, titles, &context)
                                : grid->PrintPage(titles, &context);
}

void TTabGridLeaf::PrintPageImage(TPrintInfo* info, int page, platform::Dc& image) {
    PrintSheetPage(info, page, image);
}

void TTabGridLeaf::PrintSheet() {
    TPrintInfo info;
    // Cleared so that an output file chosen for an earlier job does not carry over.
    printFile.clear();
    if (!OnPreparePrinting(&info)) {
        // A job refused in preparation ends here, without OnEndPrinting.
        return;
    }
    const platform::PrintRequest request{info.minPage, info.maxPage, info.fromPage, info.toPage,
                                         printFile};
    platform::PrintPages(request, [this, &info](int page, platform::Dc& image) {
        // Either a page that fails or a cleared continuePrinting gives false to the page loop.
        return PrintSheetPage(&info, page, image) && info.continuePrinting;
    });
    OnEndPrinting(&info);
}

void TTabGridLeaf::PreviewSheet() {
    TSheetRecord* record = GetSheetRecord();
    if (record == nullptr) {
        return;
    }
    TPreviewSource source;
    // In a tabbed window GetView gives the leaf in front, so the preview shows that sheet.
    source.view = dynamic_cast<TPrintableView*>(record->GetView());
    source.titles = &record->PrintLayout();
    StartPrintPreview(&source);
}

platform::Window* TTabGridLeaf::PreviewFrame() const {
    return FrameWindowOf(GetSafeHwnd());
}

TControlBarList* TTabGridLeaf::PreviewFrameBars() const {
    TSheetRecord* record = GetSheetRecord();
    return record != nullptr ? record->GetFrameBars() : nullptr;
}

platform::Window* TTabGridLeaf::PreviewPane() const {
    platform::Window* frame = PreviewFrame();
    platform::Window* pane = GetSafeHwnd();
    // The sheet may lie several windows below the frame, inside a page and the tabs. The climb
    // stops at the ancestor whose parent is the frame, or gives null if the top is passed without
    // meeting it.
    while (pane != nullptr && pane->Parent() != frame) {
        pane = pane->Parent();
    }
    return pane;
}

void TTabGridLeaf::RedrawAfterPreview() {
    if (platform::Window* pane = PreviewPane()) {
        pane->Invalidate(true);
    }
}

bool TTabGridLeaf::BeginGridPaint() {
    TSheetRecord* record = GetSheetRecord();
    // A sheet without a record may paint freely. With one, the record decides, and its painting
    // mark is set only when the answer is yes.
    return record == nullptr || record->BeginSheetDrawing();
}

void TTabGridLeaf::EndGridPaint() {
    if (TSheetRecord* record = GetSheetRecord()) {
        record->EndSheetDrawing();
    }
}

std::intptr_t TTabGridLeaf::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    if (code == kMsgGridSelectionEnded) {
        // The end of a selection in the grid counts as activating the sheet; it and the
        // push-button message are answered here and not passed to the base class.
        SheetActivated();
        return 0;
    }
    if (code == kMsgGridPushButton) {
        if (TSheetRecord* record = GetSheetRecord()) {
            record->AdjustCursor();
        }
        return 0;
    }
    return TWindowObject::WindowProc(code, wParam, lParam);
}

// ---- TSheetRecord ----------------------------------------------------------------------

LogicalFont TSheetRecord::GetGridLogFont(TBrowserWnd& grid) {
    return grid.Grid().StandardFont();
}

void TSheetRecord::ApplyGridFont(TTabGridLeaf& sheet, const LogicalFont& font) {
    if (TBrowserWnd* grid = sheet.Grid()) {
        grid->SetGridFont(font);
    }
    if (platform::Window* window = sheet.GetSafeHwnd()) {
        window->Invalidate(true);
    }
}

TBrowserWnd* TSheetRecord::AddSheetWithOptions(const std::string& name, TGridDataSource* source,
                                               int showCaption, bool sortable, bool hideable) {
    const int number = AddSheet(name, source, showCaption);
    // AddSheet gives 0 when no sheet could be made, and the caller then gets null.
    TBrowserWnd* grid = number > 0 ? GetSheetGrid(number) : nullptr;
    if (grid != nullptr) {
        grid->SetColumnHidingEnabled(hideable);
        grid->SetFillEnabled(true);
        grid->SetBrowserRowSorting(sortable, true);
    }
    return grid;
}

TBrowserWnd* TSheetRecord::GetSheetGrid(int number) const {
    TTabGridLeaf* sheet = GetSheet(number);
    return sheet != nullptr ? sheet->Grid() : nullptr;
}

void TSheetRecord::OpenSheetWindow() {
    TBrowserWnd* grid = GetSheetGrid(CurrentSheetNumber());
    // The lock holds back drawing while the sheets are filled, and its former state is put back at
    // the end. The grid is fetched before Open and used after it, so opening must not remove the
    // sheet that was in front.
    const bool locked = grid != nullptr && grid->Grid().LockUpdate(true);
    if (grid != nullptr) {
        grid->Grid().SetUndoRecording(false);
    }
    Open();
    // Recording was off during opening so that filling the sheet cannot be undone. The current
    // sheet is looked up again because opening may have changed which one is in front.
    if (TBrowserWnd* current = GetSheetGrid(CurrentSheetNumber())) {
        current->Grid().SetUndoRecording(true);
    }
    if (grid != nullptr) {
        grid->Grid().LockUpdate(locked);
        grid->RedrawWindow();
    }
}

bool TSheetRecord::BeginSheetDrawing() {
    if (!CanDraw()) {
        return false;
    }
    SetPainting(true);
    return true;
}

void TSheetRecord::LoadSettings(const TRegistry& section) {
    LogicalFont font;
    // Without a stored font the sheets keep the one they have.
    if (section.GetLogFont(FontValueName(), &font) == 1) {
        SetSheetFont(font);
    }
}

void TSheetRecord::RestoreColumnWidths(const std::string& section) {
    for (int n = 1; n <= SheetCount(); ++n) {
        RestoreSheetColumnWidths(SheetSection(n, section), n);
    }
}

void TSheetRecord::RestoreSheetColumnWidths(const std::string& section, int number) {
    TBrowserWnd* grid = GetSheetGrid(number);
    if (grid == nullptr) {
        return;
    }
    const TRegistry values(section);
    const bool locked = grid->Grid().LockUpdate(true);
    TBrowserData& data = grid->Data();
    for (int c = 1; c <= data.ColumnCount(); ++c) {
        const std::int32_t w = values.GetLong(ColumnValueName(c), 0);
        // A refused value leaves the column's present width and visibility alone, so a column
        // without a saved width keeps its fitted one.
        if (!RestorableWidth(w)) {
            continue;
        }
        data.StoreColumnWidth(c, w < 0 ? -w : w);
        if (BrowserColumn* column = data.Column(c)) {
            // Marks the width as chosen, without which the next save would write 0 for a column
            // that is shown and fitted to its texts, and the restored width would be lost.
            column->widthByUser = true;
        }
        // A stored -80 gives a hidden column that is 80 wide when shown again; a stored 80 shows
        // it at that width.
        data.SetColumnHidden(c, w < 0);
    }
    grid->Grid().LockUpdate(locked);
    grid->RedrawWindow();
}

void TSheetRecord::SaveSettings(const TRegistry& section) {
    if (TBrowserWnd* grid = GetSheetGrid(CurrentSheetNumber())) {
        // One font is kept for the whole window, taken from the sheet in front; LoadSettings hands
        // it to the record's SetSheetFont.
        section.PutLogFont(FontValueName(), GetGridLogFont(*grid));
    }
    for (int n = SheetCount(); n >= 1; --n) {
        SaveSheetColumnWidths(SheetSection(n, section.GetSection()), n);
    }
}

void TSheetRecord::SaveSheetColumnWidths(const std::string& section, int number) {
    TBrowserWnd* grid = GetSheetGrid(number);
    if (grid == nullptr) {
        return;
    }
    const TRegistry values(section);
    const TBrowserData& data = grid->Data();
    for (int c = 1; c <= data.ColumnCount(); ++c) {
        const BrowserColumn* column = data.Column(c);
        // a width fitted to the texts is not kept: the next run fits its own texts
        const std::int32_t width =
            column->fitsText && !column->widthByUser && column->shown != 0 ? 0 : column->width;
        // A shown column 80 wide is stored as 80 and a hidden one as -80. A hidden column keeps
        // its width even if it was fitted, because 0 has no sign to mark it as hidden.
        values.PutLong(ColumnValueName(c), column->shown == 0 ? -width : width);
    }
}

void TSheetRecord::CloseSheetWindow() {
    // Closing is reached from the destroy message and again from the destructor; the flag makes
    // the second call do nothing. A window that was not opened has no placement to save.
    if (saved || !Opened()) {
        return;
    }
    saved = true;
    SavePlacement();
    // The frame may already point to another record, so its pointer is cleared only while it is
    // still this one.
    if (TChildFrame* frame = GetFrame(); frame != nullptr && frame->GetWindowRecord() == this) {
        frame->SetWindowRecord(nullptr);
    }
}

void TSheetRecord::LayoutTitles(TPrintLayout* layout, TPrintContext* context) {
    if (TBrowserWnd* grid = GetSheetGrid(CurrentSheetNumber())) {
        FrameworkServices().LayoutGridPrintTitles(layout, &grid->Grid(), context);
    } else {
        TWindowRecord::LayoutTitles(layout, context);
    }
}

void TSheetRecord::SysCommand(std::uintptr_t /*wParam*/, std::intptr_t /*lParam*/) {
    if (TBrowserWnd* grid = GetSheetGrid(CurrentSheetNumber())) {
        // Text still being typed is handed over to the grid first, so a system command does not
        // find it waiting in the cell editor.
        grid->TransferPendingEdit();
    }
}

void TSheetRecord::Invalidate() {
    TTabGridLeaf* sheet = GetSheet(CurrentSheetNumber());
    if (sheet == nullptr) {
        return;
    }
    if (platform::Window* window = sheet->GetSafeHwnd()) {
        window->Invalidate(true);
    }
    if (TBrowserWnd* grid = sheet->Grid()) {
        grid->RedrawWindow();
    }
}

bool TSheetRecord::GetTextStyle(TTextStyle* style) const {
    TBrowserWnd* grid = GetSheetGrid(CurrentSheetNumber());
    if (grid == nullptr) {
        return false;
    }
    *style = TTextStyle(GetGridLogFont(*grid));
    return true;
}

bool TSheetRecord::SetTextStyle(const TTextStyle& style) {
    TBrowserWnd* grid = GetSheetGrid(CurrentSheetNumber());
    if (grid == nullptr) {
        return false;
    }
    // Changes the sheet in front alone, unlike SetSheetFont, which in a tabbed window goes to all
    // sheets.
    grid->SetGridFont(style.logFont);
    return true;
}

void TSheetRecord::GetTitle(std::string* out) const {
    TWindowRecord::GetTitle(out);
    std::string view = GetIndString(kWindowTexts, 1);
    *out += " " + (view.empty() ? std::string("View") : view);
}

// ---- TSingleSheetView ------------------------------------------------------------------

TSingleSheetView::TSingleSheetView() = default;

TSingleSheetView::~TSingleSheetView() {
    // Closing looks up the sheet and its grid through virtual calls, so it must run here, before
    // the base destructors free the grid and the window.
    CloseSheetWindow();
}

int TSingleSheetView::AddSheet(const std::string& /*name*/, TGridDataSource* source,
                               int showCaption) {
    if (Grid() != nullptr) {
        // There is one grid, so the name is not used and a further call attaches its source to
        // that same grid. The number is 1 even while no grid exists.
        Grid()->AttachSource(source, showCaption);
    }
    return 1;
}

void TSingleSheetView::SetSheetFont(const LogicalFont& font) {
    ApplyGridFont(*this, font);
}

TTabGridLeaf* TSingleSheetView::GetSheet(int number) const {
    return number == 1 ? const_cast<TSingleSheetView*>(this) : nullptr;
}

std::string TSingleSheetView::SheetSection(int /*number*/, const std::string& section) const {
    // With one sheet the section needs no sheet name, so its widths lie beside the window's other
    // values.
    return section;
}

void TSingleSheetView::OnInitialUpdate() {
    // A repeated initial update must not open the window again.
    if (!Opened()) {
        OpenSheetWindow();
    }
}

void TSingleSheetView::OnActivateView(bool activate) {
    if (activate) {
        Select();
    } else {
        Deselect();
    }
}

std::intptr_t TSingleSheetView::WindowProc(unsigned code, std::uintptr_t wParam,
                                           std::intptr_t lParam) {
    if (code == platform::kWmDestroy) {
        // Saves while the window still exists, ahead of the base class's own handling of the
        // message.
        CloseSheetWindow();
    }
    return TTabGridLeaf::WindowProc(code, wParam, lParam);
}

// ---- TMultiSheetView -------------------------------------------------------------------

TMultiSheetView::TMultiSheetView() = default;

TMultiSheetView::~TMultiSheetView() {
    CloseSheetWindow();
    // The list holds plain pointers to leaves owned by the tab pages, so it is emptied before the
    // tabs delete them. The window that contains the tabs goes last.
    leaves.clear();
    tabs.reset();
    if (platform::Window* window = GetSafeHwnd()) {
        Detach();
        platform::DestroyWindow(window);
    }
}

void TMultiSheetView::OnDestroy() {
    CloseSheetWindow();
    TWindowObject::OnDestroy();
}

bool TMultiSheetView::Create(platform::Window* frame, const TCreateContext* context) {
    if (frame == nullptr || context == nullptr) {
        return false;
    }
    platform::Window* window = MakeChildWindow(frame, frame->ClientRect(), kFirstPaneId);
    if (window == nullptr) {
        return false;
    }
    Attach(window);
    createContext = *context;
    tabs = std::make_unique<platform::TabWindow>(window);
    // Tabs count from 0 and sheets from 1, so tab 0 is put to CanActivateSheet as sheet 1.
    tabs->SetVeto([this](int index) { return CanActivateSheet(index + 1); });
    // The first tab is made without a name or source so that a sheet exists during opening; the
    // first AddSheetView call takes it over. On failure the window stays attached, for the
    // destructor to remove.
    if (AddTabWithView(context->viewClass, {}) < 0) {
        return false;
    }
    // CurrentSheetNumber reads the number from the leaf, so it has to be set before opening looks
    // up the sheet in front.
    leaves.front()->SetSheetNumber(1);
    OpenSheetWindow();
    return true;
}

bool TMultiSheetView::CreatePane(platform::Window* frame, std::uint32_t /*style*/, int /*id*/,
                                 const TCreateContext* context) {
    return Create(frame, context);
}

int TMultiSheetView::AddTabWithView(const std::string& viewClass, const std::string& name) {
    std::unique_ptr<TPaneObject> object = CreateRuntimeObject(viewClass);
    auto* leaf = dynamic_cast<TTabGridLeaf*>(object.get());
    // An object of another class is still held by its first owner here and is freed on return.
    if (leaf == nullptr || GetSafeHwnd() == nullptr) {
        return -1;
    }
    object.release();
    std::unique_ptr<TTabGridLeaf> owned(leaf);
    if (!leaf->Create(GetSafeHwnd(), GetSafeHwnd()->ClientRect(), 0)) {
        return -1;
    }
    // Set before the tab is added, so that a page activated while being added already finds its
    // window.
    leaf->SetTabWindow(this);
    // The page takes the view over inside the callback, which holds a reference to a local and so
    // must run before AddTab returns. If it does not run, the view is freed on return.
    const int index =
        tabs->AddTab(name, [&owned] { return std::make_unique<SheetPage>(std::move(owned)); });
    if (index >= 0) {
        leaves.push_back(leaf);
    }
    return index;
}

int TMultiSheetView::AddSheet(const std::string& name, TGridDataSource* source, int showCaption) {
    return AddSheetView(SheetViewClass(), name, source, showCaption);
}

int TMultiSheetView::AddSheetView(const std::string& viewClass, const std::string& name,
                                  TGridDataSource* source, int showCaption) {
    TTabGridLeaf* leaf = nullptr;
    // The first sheet reuses the unnamed tab from Create, and viewClass has no effect for it. Each
    // later call adds a tab at the end.
    if (firstSheetNamed == 0) {
        leaf = GetSheet(1);
        if (leaf != nullptr) {
            tabs->RenameTab(0, name);
            firstSheetNamed = 1;
        }
    } else if (AddTabWithView(viewClass, name) >= 0) {
        leaf = leaves.back();
    }
    if (leaf == nullptr || leaf->Grid() == nullptr) {
        return 0;
    }
    // The new tab is the last one, so the count is its number: 1 for the reused tab, then 2, 3 and
    // so on.
    leaf->SetSheetNumber(SheetCount());
    leaf->Grid()->AttachSource(source, showCaption);
    // Recording stays off for a new sheet; OpenSheetWindow turns it on for the one in front once
    // opening is done.
    leaf->Grid()->Grid().SetUndoRecording(false);
    return leaf->SheetNumber();
}

void TMultiSheetView::SetSheetFont(const LogicalFont& font) {
    for (int n = SheetCount(); n >= 1; --n) {
        ApplyGridFont(*GetSheet(n), font);
    }
}

void TMultiSheetView::RestoreColumnWidths(const std::string& section) {
    TSheetRecord::RestoreColumnWidths(section);
}

int TMultiSheetView::CurrentSheetNumber() const {
    if (tabs == nullptr) {
        return 0;
    }
    TTabGridLeaf* leaf = GetSheet(tabs->ActiveIndex() + 1);
    // The number comes from the leaf and not from the tab index; 0 stands for no sheet in front,
    // and callers test for it.
    return leaf != nullptr ? leaf->SheetNumber() : 0;
}

TTabGridLeaf* TMultiSheetView::GetSheet(int number) const {
    if (tabs == nullptr) {
        return nullptr;
    }
    auto* page = dynamic_cast<SheetPage*>(tabs->PageAt(number - 1));
    // A page of another kind gives null, not a wrongly typed leaf.
    return page != nullptr ? page->Leaf() : nullptr;
}

int TMultiSheetView::SheetCount() const {
    return tabs != nullptr ? tabs->TabCount() : 0;
}

std::string TMultiSheetView::SheetName(int number) const {
    return tabs != nullptr ? tabs->TabName(number - 1) : std::string();
}

TWindowObject* TMultiSheetView::GetView() const {
    TTabGridLeaf* current = GetSheet(CurrentSheetNumber());
    if (current != nullptr) {
        return current;
    }
    // Without a sheet in front the window stands in as its own view, so the result is not null.
    return const_cast<TMultiSheetView*>(this);
}

void TMultiSheetView::GetTitle(std::string* out) const {
    TSheetRecord::GetTitle(out);
    // Follows the view word added by the base class: a title "Ship" with sheet "Loads" in front
    // reads "Ship View - Loads" when the default word is used.
    if (const int current = CurrentSheetNumber(); current > 0) {
        *out += " - " + SheetName(current);
    }
}

std::string TMultiSheetView::SheetSection(int number, const std::string& section) const {
    // Section "Results" and sheet "Loads" give "Results\Loads". The name is part of the path, so
    // widths saved under one sheet name are not found after it changes.
    return section + "\\" + SheetName(number);
}

void TMultiSheetView::Invalidate() {
    if (platform::Window* window = GetSafeHwnd()) {
        window->Invalidate(true);
    }
    TSheetRecord::Invalidate();
}

bool TMultiSheetView::HandlesCommand(int id) {
    TTabGridLeaf* current = GetSheet(CurrentSheetNumber());
    // With no sheet in front no command is claimed, and the two methods below answer false in the
    // same way.
    return current != nullptr && current->HandlesCommand(id);
}

bool TMultiSheetView::DoCommand(int id) {
    TTabGridLeaf* current = GetSheet(CurrentSheetNumber());
    return current != nullptr && current->DoCommand(id);
}

bool TMultiSheetView::OnUpdateCommand(TCmdUI* ui) {
    TTabGridLeaf* current = GetSheet(CurrentSheetNumber());
    return current != nullptr && current->OnUpdateCommand(ui);
}

void TMultiSheetView::OnActivateView(bool activate) {
    if (TTabGridLeaf* current = GetSheet(CurrentSheetNumber())) {
        current->SheetActivated();
    }
    SyncTabSelection(activate); // told while the frame's activation is still changing
}

void TMultiSheetView::SyncTabSelection() {
    // Used when a tab page is activated, when the window's active state is settled and can simply
    // be asked for.
    SyncTabSelection(IsActiveWindow());
}

void TMultiSheetView::SyncTabSelection(bool active) {
    // The window list's current id shows whether this window is already selected. Select runs when
    // it is active but not current, Deselect when it is current but not active, and equal states
    // do nothing, so repeated notices have no effect. GetId may follow the sheet in front, so it
    // is asked anew each time.
    const bool current = static_cast<std::int16_t>(WindowList().CurrentId()) == GetId();
    if (active == current) {
        return;
    }
    if (active) {
        Select();
    } else {
        Deselect();
    }
}
