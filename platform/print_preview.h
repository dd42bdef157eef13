// The print preview host: in a frame's client area, in place of the frame's view, a pane with
// a bar made from a dialog template across its top and the pages below, drawn by a callback
// into page images of the default page size. The bar's commands reach the handler from the
// event loop, after the button's click has been handled. Zoom states 0 (whole pages), 1 and 2
// (each twice the one before, one page), one or two pages side by side, the current page. The
// host closes only when told. Only standard types cross this header.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/printing.h"
#include "platform/window.h"

namespace platform {

class PrintPreview {
public:
    // The bar's commands: the id of the button pressed.
    using CommandHandler = std::function<void(int id)>;

    PrintPreview() = default;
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
    void PaintPages();
    const Dc& PageImage(int page);
    void Changed();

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
    std::map<int, std::unique_ptr<Dc>> images;
    int pageWidth = 0;
    int pageHeight = 0;
};

} // namespace platform
