// The view base: message translation, painting, tool tips and the view's settings.
#include "framework/kv_view.h"

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "foundation/alerts.h"
#include "framework/busy_state.h"
#include "framework/child_frame.h"
#include "framework/control_bar_list.h"
#include "framework/framework_services.h"
#include "framework/preview_view.h"
#include "framework/tool_tip.h"
#include "platform/draw_objects.h"
#include "platform/keys.h"
#include "platform/printing.h"
#include "platform/view_window.h"
#include "platform/window_surface.h"

namespace {

// Turns a view window's messages into calls of the view's drawing, sizing, mouse and key handlers,
// and runs its printing. Create makes the window and binds the drawing port to its surface;
// OnInitialUpdate then opens the view and restores its bars, and the destroy message stores the
// settings again. Printing carries one TPrintInfo from the page range through the dialog and the
// pages to the end. Screen and printer drawing share the view's port, which a guard points at the
// right device for the length of each handler.
int MessageX(std::intptr_t lParam) {
    return platform::SignedLowWord(lParam);
}
// Both coordinates are read as signed 16-bit halves because a point above or left of the client
// area is negative: a word of 0xFFFB gives -5, not 65531.
int MessageY(std::intptr_t lParam) {
    return platform::SignedHighWord(lParam);
}

// This range test relies on the mouse messages being numbered in one run from the move to the
// right double click.
bool IsMouseMessage(unsigned code) {
    return code >= platform::kWmMouseMove && code <= platform::kWmRButtonDoubleClick;
}

} // namespace

kvTView::kvTView() = default;

kvTView::~kvTView() {
    // The frame must drop its pointer to this view before the object goes. Detaching ahead of
    // DestroyWindow keeps the destroy message from being handled by an object whose derived parts
    // are already gone.
    LeaveFrame();
    if (platform::Window* window = GetSafeHwnd()) {
        Detach();
        platform::DestroyWindow(window);
    }
}

// Clears the frame's record only while it still names this view, so a successor's record is left
// alone. The destroy message and the destructor both come here; the second call then changes
// nothing.
void kvTView::LeaveFrame() {
    if (TChildFrame* frame = GetFrame(); frame != nullptr && frame->GetWindowRecord() == this) {
        frame->SetWindowRecord(nullptr);
    }
}

bool kvTView::Create(platform::Window* parent, const platform::WindowRect& rect,
                     std::uint32_t style, int id) {
    platform::WindowCreation creation;
    creation.className = platform::RegisterViewWindowClass(nullptr);
    creation.style = style;
    creation.id = id;
    creation.rect = rect;
    creation.parent = parent;
    platform::Window* window = platform::CreateWindowOfClass(creation);
    if (window == nullptr) {
        return false;
    }
    // A window that cannot be attached is destroyed here, so a false answer leaves no window
    // behind.
    if (!Attach(window)) {
        platform::DestroyWindow(window);
        return false;
    }
    BindPort(&window->Surface());
    return true;
}

void kvTView::OnInitialUpdate() {
    if (const TPaletteObject* palette = GetPalette()) {
        // The handler is attached only once, so a repeated initial update just realizes the
        // palette again.
        if (paletteHandler.Window() == nullptr) {
            paletteHandler.Attach(GetSafeHwnd(), palette);
        }
        paletteHandler.Realize(GetSafeHwnd() != nullptr && GetSafeHwnd()->HasFocus());
    }
    Open();
    TControlBarList* bars = GetFrameBars();
    // The bars are set up before the stored docking is loaded onto them. SetupBars is called even
    // when the frame has no bar list, so it has to accept nullptr; a view with an empty key loads
    // nothing.
    SetupBars(bars);
    if (!Key().empty() && bars != nullptr) {
        bars->LoadDockState(Key());
    }
}

bool kvTView::CreatePane(platform::Window* frame, std::uint32_t style, int id,
                         const TCreateContext* /*context*/) {
    return frame != nullptr && Create(frame, frame->ClientRect(), style, id);
}

bool kvTView::HandlesCommand(int id) {
    return id == kCommandPageSetup || id == kCommandPrint || id == kCommandPrintPreview;
}

bool kvTView::DoCommand(int id) {
    switch (id) {
    case kCommandPrintPreview: {
        TPreviewSource source;
        source.view = this;
        source.titles = &PrintLayout();
        StartPrintPreview(&source);
        return true;
    }
    case kCommandPrint:
        OnFilePrint();
        return true;
    case kCommandPageSetup:
        FrameworkServices().RunPageSetup();
        return true;
    default:
        return false;
    }
}

bool kvTView::OnCommand(std::uintptr_t wParam, std::intptr_t /*lParam*/) {
    // Only the low word is the command id; the high word and lParam play no part.
    return DoCommand(platform::LowWord(wParam));
}

bool kvTView::OnUpdateCommand(TCmdUI* ui) {
    if (!HandlesCommand(ui->Id())) {
        return false;
    }
    ui->Enable(true);
    return true;
}

void kvTView::OnPrepareDC(platform::Dc* dc, TPrintInfo* info) {
    // Paint passes no info, so the print mapping is set for printed and previewed pages and left
    // out on the screen.
    if (info != nullptr) {
        TPrintContext context{info, dc};
        FrameworkServices().SetPrintMapping(&context);
    }
}

bool kvTView::OnPreparePrinting(TPrintInfo* info) {
    TPrintContext context{info, nullptr};
    // The range has to be set first, because the dialog takes its limits and its proposed pages
    // from info. A preview skips the dialog and is always accepted.
    FrameworkServices().SetPrintPageRange(&context, &PrintLayout());
    return info->preview || RunPrintDialogFor(info, &printFile);
}

// Copies the range into a request and takes back only the chosen pages and the file path. With
// pages 1 to 5 and a choice of 2 to 3, fromPage and toPage become 2 and 3 while minPage and
// maxPage stay 1 and 5. A declined dialog leaves info and pdfPath untouched.
bool RunPrintDialogFor(TPrintInfo* info, std::string* pdfPath) {
    platform::PrintRequest request;
    request.minPage = info->minPage;
    request.maxPage = info->maxPage;
    request.fromPage = info->fromPage;
    request.toPage = info->toPage;
    if (!platform::RunPrintDialog(&request)) {
        return false;
    }
    info->fromPage = request.fromPage;
    info->toPage = request.toPage;
    *pdfPath = request.pdfPath;
    return true;
}

void kvTView::OnPrint(platform::Dc* dc, TPrintInfo* info) {
    TPrintContext context{info, dc};
    const TPortGuard guard(GetPort(), dc, PortGuardMode::kBeginDrawing);
    // The order matters: the margins set the page rectangle, the titles are laid out round it, and
    // the body is then clipped to the drawing rectangle as it stands after the titles. The clip is
    // lifted before the frame is drawn, since the frame lies outside the body.
    FrameworkServices().ApplyPageMargins(&context);
    LayoutTitles(&PrintLayout(), &context);
    TClipSaver clip;
    clip.ClipTo(GetPrintDrawRect(context));
    PrintPage(&context);
    clip.Restore();
    // The preview's frame round the page less the margins goes on last, so that a body that
    // fills its rectangle does not cover it.
    const platform::Rect body = GetPrintDrawRect(context);
    // The page rectangle stands in for the drawing rectangle only during the frame call; the
    // body's rectangle is put back for whoever reads info next.
    info->drawRect = GetPrintPageRect(context);
    FrameworkServices().DrawPreviewFrame(&context);
    info->drawRect = body;
}

void kvTView::OnEndPrinting(TPrintInfo* info) {
    if (!info->preview) {
        Invalidate();
    }
}

void kvTView::PrintPageImage(TPrintInfo* info, int page, platform::Dc& image) {
    // The page number goes in first, because the mapping, the titles and the body all work from
    // this same info.
    info->currentPage = page;
    OnPrepareDC(&image, info);
    OnPrint(&image, info);
}

void kvTView::OnFilePrint() {
    TPrintInfo info;
    // Clearing the path keeps the file chosen for an earlier print from carrying over into this
    // one.
    printFile.clear();
    if (OnPreparePrinting(&info)) {
        platform::PrintRequest request{info.minPage, info.maxPage, info.fromPage, info.toPage,
                                       printFile};
        platform::PrintPages(request, [this, &info](int page, platform::Dc& image) {
            PrintPageImage(&info, page, image);
            // Read after the page is drawn, so a handler that clears the flag while printing is
            // heeded at once.
            return info.continuePrinting;
        });
        OnEndPrinting(&info);
    }
}

void kvTView::OnActivateView(bool activate) {
    if (activate) {
        Select();
    } else {
        Deselect();
    }
}

bool kvTView::EnableToolTips() {
    // The tool tip window is made on the first call and kept. If Create fails, toolTipMade stays 0
    // and the next call tries again; DisableToolTips clears only the flag.
    if (toolTipMade == 0) {
        auto made = std::make_unique<TToolTip>(this);
        if (made->Create(0)) {
            toolTip = std::move(made);
            toolTipMade = 1;
        }
    }
    if (toolTipMade != 0) {
        SetToolTipsFlag(true);
    }
    return toolTipMade != 0 && ToolTipsEnabled();
}

bool kvTView::DisableToolTips() {
    SetToolTipsFlag(false);
    return true;
}

bool kvTView::GetTextStyle(TTextStyle* style) const {
    GetPortFontRecord(*GetPort(), style);
    return true;
}

bool kvTView::SetTextStyle(const TTextStyle& style) {
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kMakeCurrent);
    GetPort()->Font().SetTextStyle(style);
    return true;
}

bool kvTView::ToolTipShown() const {
    // No window of this platform holds the mouse capture across messages.
    return ToolTipsEnabled() && toolTip != nullptr;
}

void kvTView::EraseBackground(platform::Dc& dc, const platform::Rect& box) {
    const platform::OwnedObject brush(platform::CreateSolidBrush(dc.BackColour()));
    dc.FillRect(box, brush.Get());
}

void kvTView::Paint() {
    platform::Window* window = GetSafeHwnd();
    if (!CanDraw()) {
        // Busy or already painting: the uncovered part only takes the background colour.
        const platform::PaintScope paint(window);
        if (paint.Device() != nullptr) {
            EraseBackground(*paint.Device(), paint.PaintBox());
        }
        return;
    }
    // While this flag is set, a paint message arriving from within OnDraw takes the background
    // branch above instead of drawing again. The inner block ends the guard and the paint scope
    // before the flag is cleared.
    SetPainting(true);
    {
        const platform::PaintScope paint(window);
        if (paint.Device() != nullptr) {
            OnPrepareDC(paint.Device(), nullptr);
            const TPortGuard guard(GetPort(), paint.Device(), PortGuardMode::kBeginDrawing);
            platform::Rect portRect;
            GetPortRect(&portRect);
            // OnDraw is skipped when the area to repaint lies wholly outside the port's rectangle.
            if (paint.Meets(portRect)) {
                OnDraw(paint.Device());
            }
        }
    }
    SetPainting(false);
}

std::intptr_t kvTView::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    if (ToolTipShown() && IsMouseMessage(code)) {
        toolTip->RelayEvent(platform::CurrentMessage());
    }
    const TMouseFlags flags(static_cast<std::uint32_t>(wParam));
    switch (code) {
    case platform::kWmPaint:
        Paint();
        return 0;
    case platform::kWmEraseBackground: {
        platform::Window* window = GetSafeHwnd();
        const platform::WindowRect box = window->UpdateRect();
        EraseBackground(window->Surface().Device(), {box.left, box.top, box.right, box.bottom});
        // A result of 1 tells the window manager that the background has been erased.
        return 1;
    }
    case platform::kWmSize:
        // Size messages that come before the view is opened get only the default handling.
        if (Opened()) {
            const platform::WindowRect client = GetSafeHwnd()->ClientRect();
            {
                const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
                Resize(platform::Rect{client.left, client.top, client.right, client.bottom});
            }
            if (ToolTipShown()) {
                // The text belonged to the old layout; the next mouse move works out a new one.
                toolTip->ClearText();
            }
        }
        return Default();
    case platform::kWmMouseMove: {
        const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
        AdjustCursor();
        if (ToolTipShown()) {
            toolTip->SetTipText(GetToolTipText(MessageX(lParam), MessageY(lParam), flags));
        }
        return Default();
    }
    case platform::kWmSetCursor: {
        const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
        AdjustCursor();
        return Default();
    }
    case platform::kWmLButtonDown:
    case platform::kWmLButtonDoubleClick:
    case platform::kWmRButtonDown:
    case platform::kWmRButtonDoubleClick: {
        const bool right =
            code == platform::kWmRButtonDown || code == platform::kWmRButtonDoubleClick;
        // A double click arrives as a plain press with twice 0, followed by this message with
        // twice 1, so a handler sees both.
        const int twice =
            code == platform::kWmLButtonDoubleClick || code == platform::kWmRButtonDoubleClick;
        const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
        if (right) {
            RightMouseDown(MessageX(lParam), MessageY(lParam), flags, twice);
        } else {
            MouseDown(MessageX(lParam), MessageY(lParam), flags, twice);
        }
        return Default();
    }
    case platform::kWmKeyDown: {
        const int key = static_cast<int>(wParam);
        // Modifier keys pressed alone never reach KeyDown; the shift state is read when another
        // key arrives.
        if (key == platform::kKeyShift || key == platform::kKeyControl ||
            key == platform::kKeyAlt) {
            return Default();
        }
        if (key == platform::kKeyEscape) {
            // Escape raises the abort flag first and is then still passed to KeyDown like other
            // keys.
            SetProgressAborted(1);
        }
        {
            const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
            KeyDown(key & 0xFF, ShiftKeyDown() ? 1 : 0);
        }
        return Default();
    }
    case platform::kWmDestroy:
        // The docking and the placement are saved while the view still belongs to its frame, since
        // the bar list is reached through the frame. Resetting toolTipMade along with the pointer
        // keeps the two in step. The base class sees the message last.
        toolTip.reset();
        toolTipMade = 0;
        if (TControlBarList* bars = GetFrameBars(); bars != nullptr && !Key().empty()) {
            bars->SaveDockState(Key());
        }
        SavePlacement();
        LeaveFrame();
        return TWindowObject::WindowProc(code, wParam, lParam);
    default:
        return TWindowObject::WindowProc(code, wParam, lParam);
    }
}
