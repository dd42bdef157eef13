// The print preview host: in a frame's client area, in place of the frame's view, a pane with
// a bar made from a dialog template across its top and the pages below, drawn by a callback
// into page images of the default page size. The bar's commands reach the handler from the
// event loop, after the button's click has been handled. Zoom states 0 (whole pages), 1 and 2
// (each twice the one before, one page), one or two pages side by side, the current page. A
// page larger than the window scrolls: scroll bars appear, the wheel and the arrow, Page Up,
// Page Down, Home and End keys move it; Escape sends the bar's Close command. Each page is recorded once and drawn at the size it is
// shown, as it is drawn onto the paper (PreviewPage). The host closes only when told. Only standard types cross this header.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/printing.h"
#include "platform/window.h"

namespace platform {

// The command of the bar's Close button, which Escape in the pages sends too.
constexpr int kPreviewCloseCommand = 58112;

class PrintPreview {
public:
    // The bar's commands: the id of the button pressed.
    using CommandHandler = std::function<void(int id)>;

    PrintPreview();
    ~PrintPreview(); // closes
    PrintPreview(const PrintPreview&) = delete;
    PrintPreview& operator=(const PrintPreview&) = delete;

    // Opens in the frame: the view hidden, the bar of the template and the page window made.
    // False, with nothing changed, for a frame that does not exist, an unknown template or a
    // page count below 1.
    bool Open(Window* frame, Window* view, int barTemplate, int pageCount, bool onePageOnly,
              PagePainter painter, CommandHandler commands);
    // The bar and the pages removed, the view shown again.
    void Close();
    bool IsOpen() const { return pane != nullptr; }

    Window* Bar() const { return bar; }
    Window* PageWindow() const { return pages; }

    int ZoomState() const { return zoom; }
    void ZoomIn();  // up to 2
    void ZoomOut(); // down to 0
    // Pages side by side: two only when zoomed out, two are wanted and the preview is not
    // limited to one page and has more than one.
    int PagesShown() const;
    void SetTwoPages(bool two);
    bool TwoPagesWanted() const { return twoPages; }
    int CurrentPage() const { return current; }
    void NextPage(); // the shown pages stay within the document
    void PrevPage();
    int PageCount() const { return pageCount; }
    bool OnePageOnly() const { return onePageOnly; }
    // Draws the pages again (their images remade).
    void Repaint();

    // Where page n is drawn in the page window now; empty when it is not shown.
    Rect PageRect(int page) const;

    // How far the pages are scrolled right and down, in pixels, and how far they can be (0
    // along an axis without a scroll bar).
    Point ScrollPosition() const { return scroll; }
    Point ScrollLimit() const { return limit; }
    bool ScrollBarShown(bool vertical) const;
    // Scrolls by the pixels given, kept within 0..ScrollLimit().
    void ScrollBy(int dx, int dy);
    // The bar and the pages fitted to the pane again (done on each size change of the pane,
    // which takes the view's id: a frame that fills its pane by id fills the preview).
    void Layout();

private:
    static std::intptr_t BarProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                      std::intptr_t lParam);
    static std::intptr_t PaneProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                       std::intptr_t lParam);
    static std::intptr_t PagesProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                        std::intptr_t lParam);
    struct ScrollBars; // the toolkit's bars and the wheel's filter
    struct Shown { // a page drawn at the size it is shown at
        int width = 0;
        int height = 0;
        PixelImage pixels;
    };

    void PaintPages();
    const PreviewPage& Page(int page);
    const PixelImage& ShownImage(int page, int width, int height);
    void Changed();
    // The scale of the pages on the screen: whole pages fitted into the room below the bar,
    // each zoom step twice as large.
    double Scale() const;
    // The pages' extent with their margins, in pixels.
    Point ContentSize() const;
    bool OnKey(int key);

    Window* frame = nullptr;
    Window* view = nullptr;
    Window* pane = nullptr; // holds the bar and the pages, in the frame under the view's id
    Window* bar = nullptr;
    Window* pages = nullptr;
    int barHeight = 0;
    int pageCount = 1;
    bool onePageOnly = false;
    bool twoPages = false;
    int zoom = 0;
    int current = 1;
    PagePainter painter;
    CommandHandler commands;
    std::map<int, std::unique_ptr<PreviewPage>> images;
    std::map<int, Shown> shownImages;
    int pageWidth = 0;
    int pageHeight = 0;
    Point room;   // the pages' room below the bar, scroll bars not taken off
    Point scroll; // how far the pages are scrolled
    Point limit;  // how far they can be
    std::unique_ptr<ScrollBars> bars;
};

} // namespace platform
