// The print preview host over platform windows and page images, with the toolkit's scroll bars.
#include "platform/print_preview.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cstdint>

#include "platform/dialog.h"
#include "platform/draw_objects.h"
#include "platform/qt_window.h"
#include "platform/resources.h"
#include "platform/window_surface.h"

namespace platform {
namespace {

// Open tests only this class before registering all three, so the three must stay registered
// together.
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

constexpr int kLineStep = 20; // pixels an arrow key or a scroll bar arrow moves
// Qt reports wheel turns in eighths of a degree, and the usual notch of 15 degrees gives 120.
constexpr int kWheelNotch = 120;
// These codes are compared with the wParam of kWmKeyDown in OnKey, so they must match what the
// platform's windows send.
constexpr int kKeyEscape = 0x1B;
constexpr int kKeyPageUp = 0x21;
constexpr int kKeyPageDown = 0x22;
constexpr int kKeyEnd = 0x23;
constexpr int kKeyHome = 0x24;
constexpr int kKeyLeft = 0x25;
constexpr int kKeyUp = 0x26;
constexpr int kKeyRight = 0x27;
constexpr int kKeyDown = 0x28;

// A horizontal dialog unit is a quarter of the font's base width and a vertical one an eighth of
// its base height. With base.x 8, 50 units give 50 * 8 / 4 = 100 pixels; fractions are dropped.
int DluX(int units, const DialogBaseUnits& base) {
    return units * base.x / 4;
}
int DluY(int units, const DialogBaseUnits& base) {
    return units * base.y / 8;
}

} // namespace

// The two bars in the pane beside and below the pages, and the wheel over the pages handed to
// the host.
struct PrintPreview::ScrollBars : QObject {
    explicit ScrollBars(PrintPreview* owner) : host(owner) {}
    PrintPreview* host;
    // Qt's parent and child rule makes the pane's widget the owner of both bars. The guarded
    // pointers turn null when it deletes them, which Moved, Layout and ScrollBy test for.
    QPointer<QScrollBar> horizontal;
    QPointer<QScrollBar> vertical;
    bool setting = false; // the host sets the bars' values; no scrolling back from them

    void Make(QWidget* pane, QWidget* pages) {
        horizontal = new QScrollBar(Qt::Horizontal, pane);
        vertical = new QScrollBar(Qt::Vertical, pane);
        for (QScrollBar* bar : {horizontal.data(), vertical.data()}) {
            bar->hide();
            bar->setSingleStep(kLineStep);
            // Without focus of their own the bars leave the keyboard with the pages when they are
            // clicked, so the arrow keys go on reaching OnKey.
            bar->setFocusPolicy(Qt::NoFocus);
            QObject::connect(bar, &QScrollBar::valueChanged, this, [this] { Moved(); });
        }
        pages->setFocusPolicy(Qt::StrongFocus);
        // The wheel arrives as a Qt event on the pages' widget, so it is caught here and not in
        // PagesProcedure.
        pages->installEventFilter(this);
    }
    // Turns the bars' absolute values into a distance for ScrollBy, which clamps it and repaints.
    // While the host itself sets the bars this does nothing, else a half-updated pair of values
    // would be read back as a scroll by the user.
    void Moved() {
        if (setting || horizontal.isNull() || vertical.isNull()) {
            return;
        }
        host->ScrollBy(horizontal->value() - host->scroll.x, vertical->value() - host->scroll.y);
    }
    static int Thickness() {
        return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel) {
            return QObject::eventFilter(watched, event);
        }
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        const int lines = QApplication::wheelScrollLines();
        // Turning the wheel away gives a positive delta and must lower the scroll position, hence
        // the minus sign. One notch down with 3 lines set gives 120 * 3 * 20 / 120 = 60 pixels.
        int dx = -delta.x() * lines * kLineStep / kWheelNotch;
        int dy = -delta.y() * lines * kLineStep / kWheelNotch;
        // the wheel turns the page sideways with Shift held, or when it cannot move it down
        if ((wheel->modifiers() & Qt::ShiftModifier) != 0 || host->limit.y == 0) {
            dx += dy;
            dy = 0;
        }
        host->ScrollBy(dx, dy);
        // The wheel event ends here even when the page is already at its limit and nothing moved.
        return true;
    }
};

PrintPreview::PrintPreview() = default;

PrintPreview::~PrintPreview() {
    Close();
}

bool PrintPreview::Open(Window* inFrame, Window* inView, int barTemplate, int count, bool onePage,
                        PagePainter pagePainter, CommandHandler handler) {
    const DialogTemplate* t = FindDialog(barTemplate);
    // Everything that can refuse the opening is tested before any member is changed, so a failed
    // call leaves the preview as it was. At least one page is required, which lets current start
    // at 1.
    if (IsOpen() || !IsWindow(inFrame) || t == nullptr || count < 1) {
        return false;
    }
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
    view = IsWindow(inView) ? inView : nullptr;
    pageCount = count;
    onePageOnly = onePage;
    twoPages = false;
    // The zoom is a power of two over the size that fits: 0 fits the pages into the room, 1
    // doubles that and 2 makes it four times as large.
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
        // The view's rectangle is known on the screen, but a child window is placed in its
        // parent's client coordinates.
        const WindowPoint corner = frame->ScreenToClient({at.left, at.top});
        creation.rect = {corner.x, corner.y, corner.x + at.Width(), corner.y + at.Height()};
    }
    // The view's id is read before it is replaced: the pane takes it, so the frame places the pane
    // where it would have placed the view. Close gives the id back.
    creation.id = view != nullptr ? view->Id() : 0;
    if (view != nullptr) {
        view->SetId(kSavedPaneId);
    }
    pane = CreateWindowOfClass(creation);
    // The window procedures find the preview through this pointer. Messages sent while a window is
    // being created still see null and go to the default handling.
    pane->SetUserData(this);
    creation.className = kBarClass;
    creation.parent = pane;
    creation.id = 0;
    creation.rect = {0, 0, pane->ClientRect().Width(), barHeight};
    bar = CreateWindowOfClass(creation);
    bar->SetUserData(this);
    for (const DialogControl& c : t->controls) {
        WindowCreation button;
        button.className = "Button";
        button.text = c.text;
        button.style = kWsChild | kWsVisible | kWsTabStop | kBsPushButton;
        button.id = c.id;
        button.parent = bar;
        // Both edges are converted, not the width, so that controls that touch in the template
        // also touch in pixels. With base.x 7, x 3 and width 50 the edges are 21 / 4 = 5 and 371 /
        // 4 = 92.
        button.rect = {DluX(c.x, base), DluY(c.y, base), DluX(c.x + c.width, base),
                       DluY(c.y + c.height, base)};
        CreateControl(button);
    }
    // The record still holds the bar's parent, id and rectangle. The first two suit the pages as
    // well, and Layout below gives them their real place.
    creation.className = kPagesClass;
    pages = CreateWindowOfClass(creation);
    pages->SetUserData(this);
    // A position left from an earlier opening must not carry over to the new document.
    scroll = {};
    limit = {};
    bars = std::make_unique<ScrollBars>(this);
    bars->Make(WidgetOf(pane), WidgetOf(pages));
    if (view != nullptr) {
        view->Show(kSwHide);
    }
    Layout();
    pages->SetFocus();
    return true;
}

void PrintPreview::Close() {
    if (!IsOpen()) {
        return;
    }
    Window* closingPane = pane;
    // The members are cleared before the window is destroyed, because the pane's and the pages'
    // procedures compare them with their window and so ignore messages that arrive during the
    // destruction. The painter and the command handler are kept, so a handler that closes the
    // preview is not destroyed while it runs.
    pages = nullptr;
    bar = nullptr;
    pane = nullptr;
    // The pane holds the view's own id, which has to be read while the pane still exists.
    const int paneId = closingPane->Id();
    DestroyWindow(closingPane); // the bar, the pages and the scroll bars with it
    bars.reset();
    images.clear();
    shownImages.clear();
    // The view may have been destroyed while the preview was open, so it is tested again before it
    // gets its id back and is shown.
    if (IsWindow(view)) {
        view->SetId(paneId);
        view->Show(kSwShow);
    }
    view = nullptr;
    frame = nullptr;
}

void PrintPreview::Layout() {
    // A size message can arrive while Open is still making the windows, when the bar or the pages
    // do not exist yet.
    if (!IsOpen() || !IsWindow(pane) || bar == nullptr || pages == nullptr) {
        return;
    }
    const WindowRect client = pane->ClientRect();
    bar->Move({0, 0, client.Width(), barHeight});
    // The room is what the pages would have without scroll bars. Scale works from it and not from
    // the pages' window, so showing a bar does not change the scale that decided whether the bar
    // was needed.
    room = {std::max(1, client.Width()), std::max(1, client.Height() - barHeight)};
    // A bar along one side takes room from the other, which may then need its bar too.
    const Point content = ContentSize();
    const int thickness = ScrollBars::Thickness();
    bool across = content.x > room.x;
    bool down = content.y > room.y;
    // In a room of 800 x 600 with bars 16 thick, content of 790 x 700 needs the vertical bar. That
    // leaves 784 across, less than 790, so the horizontal bar comes too. The pages get 784 x 584
    // and the limits are 6 and 116.
    across = across || (down && content.x > room.x - thickness);
    down = down || (across && content.y > room.y - thickness);
    const int width = std::max(1, room.x - (down ? thickness : 0));
    const int height = std::max(1, room.y - (across ? thickness : 0));
    limit = {across ? content.x - width : 0, down ? content.y - height : 0};
    // A smaller content or a larger window may leave the old position beyond the new limits. The
    // clamp comes before the bars are set, since they take their values from it.
    scroll = {std::clamp(scroll.x, 0, limit.x), std::clamp(scroll.y, 0, limit.y)};
    pages->Move({0, barHeight, width, barHeight + height});
    if (bars != nullptr && bars->horizontal != nullptr && bars->vertical != nullptr) {
        // Setting a range can move a bar's value and so emit valueChanged. The flag keeps Moved
        // from scrolling the host in the middle of the layout.
        bars->setting = true;
        const struct {
            QScrollBar* bar;
            bool shown;
            int range, value, page;
            QRect place;
        } sides[] = {
            {bars->horizontal, across, limit.x, scroll.x, width,
             QRect(0, barHeight + height, width, thickness)},
            {bars->vertical, down, limit.y, scroll.y, height,
             QRect(width, barHeight, thickness, height)},
        };
        for (const auto& side : sides) {
            side.bar->setRange(0, side.range);
            // A page step leaves one line step of the old view in sight, as the Page Up and Page
            // Down keys do.
            side.bar->setPageStep(std::max(1, side.page - kLineStep));
            side.bar->setValue(side.value);
            side.bar->setGeometry(side.place);
            side.bar->setVisible(side.shown);
        }
        bars->setting = false;
    }
    pages->Invalidate(true);
}

// The smaller of the two ratios makes the whole page fit, then each zoom step doubles it. A page
// of 1000 x 2000 in a room of 1016 x 1016 has 1000 x 1000 left inside the margins: the ratios are
// 1.0 and 0.5, so the scale is 0.5, 1.0 or 2.0 for zoom 0, 1 or 2.
double PrintPreview::Scale() const {
    const int shown = PagesShown();
    const int roomWidth = std::max(1, (room.x - kMargin * (shown + 1)) / shown);
    const int roomHeight = std::max(1, room.y - 2 * kMargin);
    const double fit = std::min(static_cast<double>(roomWidth) / std::max(1, pageWidth),
                                static_cast<double>(roomHeight) / std::max(1, pageHeight));
    return fit * (1 << zoom);
}

// The pages shown side by side with a margin before, between and after them. Two pages 300 wide
// need 2 * 300 + 3 * 8 = 624 pixels across.
Point PrintPreview::ContentSize() const {
    const int shown = PagesShown();
    const double scale = Scale();
    const int width = std::max(1, static_cast<int>(pageWidth * scale));
    const int height = std::max(1, static_cast<int>(pageHeight * scale));
    return {shown * width + (shown + 1) * kMargin, height + 2 * kMargin};
}

bool PrintPreview::ScrollBarShown(bool vertical) const {
    return IsOpen() && (vertical ? limit.y : limit.x) > 0;
}

// The wheel, the keys and the scroll bars all come through here. The target is clamped to
// 0..limit, and a move that changes nothing returns before the bars are set or a repaint is asked
// for.
void PrintPreview::ScrollBy(int dx, int dy) {
    if (!IsOpen()) {
        return;
    }
    const Point moved{std::clamp(scroll.x + dx, 0, limit.x), std::clamp(scroll.y + dy, 0, limit.y)};
    if (moved.x == scroll.x && moved.y == scroll.y) {
        return;
    }
    scroll = moved;
    if (bars != nullptr && bars->horizontal != nullptr && bars->vertical != nullptr) {
        bars->setting = true;
        bars->horizontal->setValue(scroll.x);
        bars->vertical->setValue(scroll.y);
        bars->setting = false;
    }
    pages->Invalidate(true);
}

bool PrintPreview::OnKey(int key) {
    const WindowRect area = pages->ClientRect();
    // One line step of the old view stays in sight, and a very low window still moves by at least
    // a line step.
    const int pageStep = std::max(kLineStep, area.Height() - kLineStep);
    switch (key) {
    case kKeyLeft:
        ScrollBy(-kLineStep, 0);
        return true;
    case kKeyRight:
        ScrollBy(kLineStep, 0);
        return true;
    case kKeyUp:
        ScrollBy(0, -kLineStep);
        return true;
    case kKeyDown:
        ScrollBy(0, kLineStep);
        return true;
    case kKeyPageUp:
        ScrollBy(0, -pageStep);
        return true;
    case kKeyPageDown:
        ScrollBy(0, pageStep);
        return true;
    case kKeyHome:
        // Home and End move along both axes, to the top left and the bottom right corner of the
        // content.
        ScrollBy(-scroll.x, -scroll.y);
        return true;
    case kKeyEnd:
        ScrollBy(limit.x - scroll.x, limit.y - scroll.y);
        return true;
    case kKeyEscape:
        // as the Close button: handed on from the event loop, which may close the preview
        PostMessageTo(bar, kBarCommand, kPreviewCloseCommand);
        return true;
    default:
        return false;
    }
}

void PrintPreview::ZoomIn() {
    zoom = std::min(zoom + 1, 2);
    Changed();
}

void PrintPreview::ZoomOut() {
    zoom = std::max(zoom - 1, 0);
    Changed();
}

// Two pages side by side appear only at zoom 0. The choice itself stays in twoPages while zoomed
// in, so zooming out again brings the pair back.
int PrintPreview::PagesShown() const {
    return zoom == 0 && twoPages && !onePageOnly && pageCount > 1 ? 2 : 1;
}

void PrintPreview::SetTwoPages(bool two) {
    twoPages = two;
    // PagesShown depends on twoPages, so the flag is set first. With 5 pages shown in pairs the
    // last start is 5 - 2 + 1 = 4, so from page 5 the view steps back to 4 and 5.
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
    // Both stores go: the scaled images are made from the recordings, so dropping only one would
    // still show old content. The painter runs again for a page when it is next painted.
    images.clear();
    shownImages.clear();
    Changed();
}

void PrintPreview::Changed() {
    Layout(); // a zoom or the pages shown may bring or take away the scroll bars
}

Rect PrintPreview::PageRect(int page) const {
    const int shown = PagesShown();
    // A page that is not on show gets an empty rectangle.
    if (!IsOpen() || page < current || page >= current + shown || pageWidth <= 0 ||
        pageHeight <= 0) {
        return Rect{};
    }
    const WindowRect area = pages->ClientRect();
    const double scale = Scale();
    const int width = std::max(1, static_cast<int>(pageWidth * scale));
    const int height = std::max(1, static_cast<int>(pageHeight * scale));
    const int total = shown * width + (shown - 1) * kMargin;
    // centred while they fit, else from the margin less the scrolled distance
    const int first =
        limit.x > 0 ? kMargin - scroll.x : std::max(kMargin, (area.Width() - total) / 2);
    const int left = first + (page - current) * (width + kMargin);
    // Only the fitted view is centred from top to bottom; a zoomed page starts at the top margin
    // even if it would fit.
    const int top = zoom == 0 && limit.y == 0 ? (area.Height() - height) / 2 : kMargin - scroll.y;
    return Rect{left, top, left + width, top + height};
}

const PreviewPage& PrintPreview::Page(int page) {
    // A page is recorded once, on first use, by running the painter. Later sizes replay that
    // recording, so scrolling and zooming do not call the painter again.
    auto found = images.find(page);
    if (found == images.end()) {
        found = images.emplace(page, std::make_unique<PreviewPage>(page, painter)).first;
    }
    return *found->second;
}

const PixelImage& PrintPreview::ShownImage(int page, int width, int height) {
    Shown& shown = shownImages[page];
    // The scaled image is reused while the size is unchanged, which is what makes scrolling cheap;
    // a new zoom or window size makes it anew.
    if (shown.width != width || shown.height != height || shown.pixels.pixels.empty()) {
        shown.pixels = Page(page).Shown(width, height);
        shown.width = width;
        shown.height = height;
    }
    return shown.pixels;
}

void PrintPreview::PaintPages() {
    Dc& dc = pages->Surface().Device();
    const WindowRect area = pages->ClientRect();
    const OwnedObject background(CreateSolidBrush(pages->Background()));
    dc.FillRect({0, 0, area.right, area.bottom}, background.Get());
    const OwnedObject edge(CreateSolidBrush(0x000000));
    for (int page = current; page < current + PagesShown(); ++page) {
        const Rect r = PageRect(page);
        // A black rectangle one pixel larger on each side shows as the page's outline once the
        // page is drawn over its middle.
        dc.FillRect({r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}, edge.Get());
        const int width = r.right - r.left;
        const int height = r.bottom - r.top;
        dc.DrawPixels(r, ShownImage(page, width, height), {0, 0, width, height}, kOpSrcCopy);
    }
    // only the pages shown keep their pixels
    std::erase_if(shownImages, [this](const auto& entry) {
        return entry.first < current || entry.first >= current + PagesShown();
    });
    pages->Surface().ReleaseDevice();
}

std::intptr_t PrintPreview::BarProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                         std::intptr_t lParam) {
    auto* preview = static_cast<PrintPreview*>(window->UserData());
    if (code == kWmCommand) {
        // The button's click only posts its id to the bar. The handler then runs from kBarCommand,
        // when no button code is active any more.
        PostMessageTo(window, kBarCommand, LowWord(wParam));
        return 0;
    }
    if (code == kBarCommand && preview != nullptr && preview->commands) {
        preview->commands(static_cast<int>(wParam));
        // The handler may have closed the preview or opened it again with other windows, so the
        // pages are given the focus only if this bar is still the current one.
        if (preview->IsOpen() && preview->bar == window) {
            preview->pages->SetFocus(); // the keys scroll the pages again after a button
        }
        return 0;
    }
    return DefaultWindowProcedure(window, code, wParam, lParam);
}

std::intptr_t PrintPreview::PaneProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                          std::intptr_t lParam) {
    auto* preview = static_cast<PrintPreview*>(window->UserData());
    if (code == kWmSize && preview != nullptr && preview->pane == window) {
        preview->Layout();
    }
    return DefaultWindowProcedure(window, code, wParam, lParam);
}

std::intptr_t PrintPreview::PagesProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                           std::intptr_t lParam) {
    auto* preview = static_cast<PrintPreview*>(window->UserData());
    if (code == kWmPaint && preview != nullptr && preview->pages == window) {
        // The message ends here without the default procedure, so the area is marked as painted by
        // hand. This comes first, so that an invalidation made during painting is not wiped out.
        window->Validate();
        preview->PaintPages();
        return 0;
    }
    if (code == kWmKeyDown && preview != nullptr && preview->pages == window &&
        preview->OnKey(static_cast<int>(wParam))) {
        return 0;
    }
    if (code == kWmLButtonDown && preview != nullptr && preview->pages == window) {
        // A click brings the keyboard back to the pages and then still goes through the default
        // handling.
        window->SetFocus();
    }
    return DefaultWindowProcedure(window, code, wParam, lParam);
}

} // namespace platform
