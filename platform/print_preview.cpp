// The print preview host over platform windows and page images.
#include "platform/print_preview.h"

#include <algorithm>

#include "platform/dialog.h"
#include "platform/draw_objects.h"
#include "platform/resources.h"
#include "platform/window_surface.h"

namespace platform {
namespace {

// Shows page images in a pane that covers a frame's view, with a bar of buttons above them. Open
// builds the pane, bar and pages windows and stores the preview in each one's user data, through
// which the three window procedures find it again. Resizing the pane leads to Layout, painting to
// PaintPages, and a button press to the caller's handler by way of a posted message. Zoom and page
// changes just invalidate the pages window, which redraws from images cached by page number. Close
// destroys the pane and gives the view back its id and place.
constexpr const char* kBarClass = "CorvalindPreviewBar";
constexpr const char* kPagesClass = "CorvalindPreviewPages";
constexpr const char* kPaneClass = "CorvalindPreviewPane";
// The id the view keeps while the preview's pane has taken its own (the frame lays its pane
// out by id).
constexpr int kSavedPaneId = 59937;
constexpr int kMargin = 8; // pixels around and between the pages
// A bar command handed on once the button's own click handling has ended, so that the
// handler may close the preview.
constexpr unsigned kBarCommand = kWmUser + 0x150;

// Dialog units are quarters of the base width across and eighths of the base height down. With a
// base of 8 by 16, 50 units across are 100 pixels and 14 units down are 28.
int DluX(int units, const DialogBaseUnits& base) {
    return units * base.x / 4;
}
int DluY(int units, const DialogBaseUnits& base) {
    return units * base.y / 8;
}

} // namespace

PrintPreview::~PrintPreview() {
    Close();
}

bool PrintPreview::Open(Window* inFrame, Window* inView, int barTemplate, int count, bool onePage,
                        PagePainter pagePainter, CommandHandler handler) {
    const DialogTemplate* t = FindDialog(barTemplate);
    if (IsOpen() || !IsWindow(inFrame) || t == nullptr || count < 1) {
        return false;
    }
    // The three classes are registered together, so finding the bar's class stands for all of them
    // on later opens.
    if (!IsWindowClassRegistered(kBarClass)) {
        WindowClass barClass;
        barClass.name = kBarClass;
        barClass.procedure = BarProcedure;
        barClass.background = SystemColour(kColourButtonFace);
        RegisterWindowClass(barClass);
        WindowClass pagesClass;
        pagesClass.name = kPagesClass;
        pagesClass.procedure = PagesProcedure;
        pagesClass.background = SystemColour(kColourButtonShadow);
        pagesClass.styles = kCsHRedraw | kCsVRedraw;
        RegisterWindowClass(pagesClass);
        WindowClass paneClass;
        paneClass.name = kPaneClass;
        paneClass.procedure = PaneProcedure;
        RegisterWindowClass(paneClass);
    }
    frame = inFrame;
    // A missing view is allowed: the pane then fills the frame's client area and takes id 0.
    view = IsWindow(inView) ? inView : nullptr;
    pageCount = count;
    onePageOnly = onePage;
    twoPages = false;
    zoom = 0;
    current = 1;
    painter = std::move(pagePainter);
    commands = std::move(handler);
    DefaultPageSize(&pageWidth, &pageHeight);

    const DialogBaseUnits base = MeasureDialogBaseUnits(t->fontName, t->fontSize);
    barHeight = DluY(t->height, base);
    WindowCreation creation;
    creation.className = kPaneClass;
    creation.style = kWsChild | kWsVisible;
    creation.parent = frame;
    // Where the view is: the part of the frame its pane fills.
    creation.rect = frame->ClientRect();
    if (view != nullptr) {
        const WindowRect at = view->ScreenRect();
        // A child's rectangle is relative to its parent's client area, so the view's screen
        // position is converted first.
        const WindowPoint corner = frame->ScreenToClient({at.left, at.top});
        creation.rect = {corner.x, corner.y, corner.x + at.Width(), corner.y + at.Height()};
    }
    // The id must be read before the view is renamed just below. Renaming before the pane is
    // created keeps two windows from holding the same id.
    creation.id = view != nullptr ? view->Id() : 0;
    if (view != nullptr) {
        view->SetId(kSavedPaneId);
    }
    pane = CreateWindowOfClass(creation);
    // Messages that arrive while the window is being created come before this line, which is why
    // the window procedures test the pointer for null.
    pane->SetUserData(this);
    creation.className = kBarClass;
    creation.parent = pane;
    creation.id = 0;
    creation.rect = {0, 0, pane->ClientRect().Width(), barHeight};
    bar = CreateWindowOfClass(creation);
    bar->SetUserData(this);
    // Each control of the template becomes a push button, whatever its kind there.
    for (const DialogControl& c : t->controls) {
        WindowCreation button;
        button.className = "Button";
        button.text = c.text;
        button.style = kWsChild | kWsVisible | kWsTabStop | kBsPushButton;
        button.id = c.id;
        button.parent = bar;
        // The right edge is converted from the sum, not from the width alone, so controls that
        // touch in the template touch on screen. With a base width of 7, x 5 and width 5 run from
        // 8 to 17; converted apart they would end at 16.
        button.rect = {DluX(c.x, base), DluY(c.y, base), DluX(c.x + c.width, base),
                       DluY(c.y + c.height, base)};
        CreateControl(button);
    }
    // The creation data still holds the pane as parent, id 0 and the bar's rectangle; Layout below
    // puts the pages in their real place.
    creation.className = kPagesClass;
    pages = CreateWindowOfClass(creation);
    pages->SetUserData(this);
    if (view != nullptr) {
        view->Show(kSwHide);
    }
    Layout();
    return true;
}

// Can run inside the command handler itself, so it leaves commands in place: clearing it would
// destroy the function being executed. On a preview that is not open it does nothing.
void PrintPreview::Close() {
    if (!IsOpen()) {
        return;
    }
    Window* closingPane = pane;
    // The pointers are cleared before the windows are destroyed, so messages sent during
    // destruction find the preview closed and do not reach Layout or PaintPages.
    pages = nullptr;
    bar = nullptr;
    pane = nullptr;
    const int paneId = closingPane->Id();
    DestroyWindow(closingPane); // the bar and the pages with it
    images.clear();
    // The view may have been destroyed while the preview was open. Its id is restored after the
    // pane is gone, so the two do not share it.
    if (IsWindow(view)) {
        view->SetId(paneId);
        view->Show(kSwShow);
    }
    view = nullptr;
    frame = nullptr;
}

void PrintPreview::Layout() {
    if (!IsOpen() || !IsWindow(pane) || bar == nullptr || pages == nullptr) {
        return;
    }
    const WindowRect client = pane->ClientRect();
    bar->Move({0, 0, client.Width(), barHeight});
    // In a pane lower than the bar the pages get height 0 instead of a negative one: with a bar of
    // 30 and a pane of 20 they run from 30 to 30.
    pages->Move({0, barHeight, client.Width(), std::max(barHeight, client.Height())});
    Changed();
}

void PrintPreview::ZoomIn() {
    zoom = std::min(zoom + 1, 2);
    Changed();
}

void PrintPreview::ZoomOut() {
    zoom = std::max(zoom - 1, 0);
    Changed();
}

int PrintPreview::PagesShown() const {
    // The wish for two pages is kept while zoomed in, so zooming back out shows the pair again.
    return zoom == 0 && twoPages && !onePageOnly && pageCount > 1 ? 2 : 1;
}

void PrintPreview::SetTwoPages(bool two) {
    twoPages = two;
    // PagesShown reads twoPages, so that is set first. With 5 pages and two shown, the first one
    // shown can be at most 4, and a current page of 5 moves back to 4.
    current = std::min(current, std::max(1, pageCount - PagesShown() + 1));
    Changed();
}

void PrintPreview::NextPage() {
    current = std::min(current + 1, std::max(1, pageCount - PagesShown() + 1));
    Changed();
}

void PrintPreview::PrevPage() {
    current = std::max(current - 1, 1);
    Changed();
}

void PrintPreview::Repaint() {
    // Dropping the images makes the page callback run again; Changed alone would redraw the old
    // ones.
    images.clear();
    Changed();
}

void PrintPreview::Changed() {
    // State may change while closed; there is just no window to redraw then.
    if (IsOpen()) {
        pages->Invalidate(true);
    }
}

Rect PrintPreview::PageRect(int page) const {
    const int shown = PagesShown();
    if (!IsOpen() || page < current || page >= current + shown || pageWidth <= 0 ||
        pageHeight <= 0) {
        return Rect{};
    }
    const WindowRect area = pages->ClientRect();
    // There is one margin more than there are pages. In an area of 1024 by 816 with two pages,
    // each gets (1024 - 24) / 2 = 500 by 800.
    const int roomWidth = std::max(1, (area.Width() - kMargin * (shown + 1)) / shown);
    const int roomHeight = std::max(1, area.Height() - 2 * kMargin);
    // Whole pages fitted, then each zoom step twice as large.
    const double fit = std::min(static_cast<double>(roomWidth) / pageWidth,
                                static_cast<double>(roomHeight) / pageHeight);
    const double scale = fit * (1 << zoom);
    const int width = std::max(1, static_cast<int>(pageWidth * scale));
    const int height = std::max(1, static_cast<int>(pageHeight * scale));
    const int total = shown * width + (shown - 1) * kMargin;
    // The pages are centred as a group. Continuing the example, pages of 1000 by 1600 fit at scale
    // 0.5, the group is 1008 wide, and the pages start at 8 and 516.
    const int left = (area.Width() - total) / 2 + (page - current) * (width + kMargin);
    // Once zoomed, a page starts at the margin rather than being centred, which keeps its top edge
    // in view.
    const int top = zoom == 0 ? (area.Height() - height) / 2 : kMargin;
    return Rect{left, top, left + width, top + height};
}

const Dc& PrintPreview::PageImage(int page) {
    // A page is drawn by the callback when first needed and then reused at any zoom. The returned
    // reference lasts until Repaint or Close clears the images.
    auto found = images.find(page);
    if (found == images.end()) {
        auto image = std::make_unique<PrinterImageDevice>(pageWidth, pageHeight, kPageImageDpi);
        if (painter) {
            painter(page, *image);
        }
        found = images.emplace(page, std::move(image)).first;
    }
    return *found->second;
}

void PrintPreview::PaintPages() {
    Dc& dc = pages->Surface().Device();
    const WindowRect area = pages->ClientRect();
    const OwnedObject background(CreateSolidBrush(pages->Background()));
    dc.FillRect({0, 0, area.right, area.bottom}, background.Get());
    const OwnedObject edge(CreateSolidBrush(0x000000));
    for (int page = current; page < current + PagesShown(); ++page) {
        const Rect r = PageRect(page);
        // A black rectangle one pixel larger on each side goes down first; the page image then
        // covers all but its edge.
        dc.FillRect({r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}, edge.Get());
        dc.StretchBlt(r, PageImage(page), {0, 0, pageWidth, pageHeight}, kOpSrcCopy);
    }
    pages->Surface().ReleaseDevice();
}

std::intptr_t PrintPreview::BarProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                         std::intptr_t lParam) {
    auto* preview = static_cast<PrintPreview*>(window->UserData());
    if (code == kWmCommand) {
        // Just the button's id travels with the posted message.
        PostMessageTo(window, kBarCommand, LowWord(wParam));
        return 0;
    }
    if (code == kBarCommand && preview != nullptr && preview->commands) {
        // Nothing may touch the preview or the window after this call, because the handler can
        // close the preview and destroy the bar.
        preview->commands(static_cast<int>(wParam));
        return 0;
    }
    return DefaultWindowProcedure(window, code, wParam, lParam);
}

std::intptr_t PrintPreview::PaneProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                          std::intptr_t lParam) {
    auto* preview = static_cast<PrintPreview*>(window->UserData());
    // The comparison fails while the pane is being created and after Close has cleared the
    // pointer, so Layout is not run at those times.
    if (code == kWmSize && preview != nullptr && preview->pane == window) {
        preview->Layout();
    }
    return DefaultWindowProcedure(window, code, wParam, lParam);
}

std::intptr_t PrintPreview::PagesProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                           std::intptr_t lParam) {
    auto* preview = static_cast<PrintPreview*>(window->UserData());
    if (code == kWmPaint && preview != nullptr && preview->pages == window) {
        // Marked valid before drawing, so an invalidation raised while the page callback runs is
        // not cancelled afterwards.
        window->Validate();
        preview->PaintPages();
        return 0;
    }
    return DefaultWindowProcedure(window, code, wParam, lParam);
}

} // namespace platform
