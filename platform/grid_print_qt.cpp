// Printing the grid into a rectangle of a printer context: pagination and page drawing at the
// context's resolution, screen pixels scaled by its dots per inch / 96.
#include <QPainter>

#include <algorithm>
#include <utility>

#include "platform/dc.h"
#include "platform/grid.h"
#include "platform/qt_dc.h"
#include "platform/qt_grid.h"

namespace platform {
namespace {

// The grid's measures on a printer context: screen pixels and the scale to the context's.
struct PageGeometry {
    double scale = 1.0;
    int headerHeight = 0;   // screen pixels
    int rowHeight = 1;      // screen pixels
    int rowHeaderWidth = 0; // screen pixels
    int lineWidth = 1;      // the context's pixels
    // An offset from the table's top or left edge in the context's pixels; edges are placed
    // from their whole offset, so that widths do not gather rounding along a row.
    int At(int screenPixels) const { return int(screenPixels * scale + 0.5); }
};

PageGeometry GeometryOf(const GridWindow::Impl& d, int dotsPerInch) {
    PageGeometry g;
    g.scale = dotsPerInch / 96.0;
    g.headerHeight = std::max(0, d.headerRowHeight);
    g.rowHeight = std::max(1, d.DataRowHeightUnscaled());
    g.rowHeaderWidth = std::max(0, d.rowHeaderWidth);
    g.lineWidth = std::max(1, dotsPerInch / 200);
    return g;
}

GridPrintPages Paginate(const GridWindow::Impl& d, const PageGeometry& g, const Rect& rect,
                        int repeatedColumns) {
    GridPrintPages pages;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (d.source == nullptr || width <= 0 || height <= 0) {
        return pages;
    }
    std::vector<GridPrintColumn> shown;
    for (int c = 1; c <= d.source->ColumnCount(); ++c) {
        if (const int w = d.source->ColumnWidth(c); w > 0) {
            shown.push_back({c, w});
        }
    }
    const int rows = std::max(0, d.source->RowCount());
    const auto fits = [&](int used) { return g.At(g.rowHeaderWidth + used) <= width; };
    int perPage = int((height / g.scale - g.headerHeight) / g.rowHeight) + 1;
    while (perPage > 0 && g.At(g.headerHeight + perPage * g.rowHeight) > height) {
        --perPage;
    }
    if (shown.empty() || rows == 0 || !fits(1) || perPage <= 0) {
        return pages;
    }
    int widest = int(width / g.scale) - g.rowHeaderWidth + 1; // a page's width of columns
    while (widest > 1 && !fits(widest)) {
        --widest;
    }
    const std::size_t repeated = std::size_t(std::clamp(repeatedColumns, 0, int(shown.size())));
    int repeatedWidth = 0;
    for (std::size_t k = 0; k < repeated; ++k) {
        repeatedWidth += shown[k].width;
    }
    for (std::size_t next = 0; next < shown.size();) {
        std::vector<GridPrintColumn> band;
        int used = 0;
        if (next >= repeated && next > 0 && fits(repeatedWidth + shown[next].width)) {
            band.assign(shown.begin(), shown.begin() + std::ptrdiff_t(repeated));
            used = repeatedWidth;
        }
        const std::size_t first = next;
        while (next < shown.size() && fits(used + shown[next].width)) {
            used += shown[next].width;
            band.push_back(shown[next++]);
        }
        if (next == first) { // wider than the page
            band.push_back({shown[next++].column, widest});
        }
        pages.columnBands.push_back(std::move(band));
    }
    for (int first = 1; first <= rows; first += perPage) {
        pages.rowBands.emplace_back(first, std::min(rows, first + perPage - 1));
    }
    return pages;
}

void PaintHeaderCell(QPainter* painter, const QRect& rect, const GridCellStyle& style,
                     const GridWindow::Impl& d, double scale) {
    GridCellStyle look = style;
    if (!look.background.given) {
        look.background = {true, false, 224, 224, 224, 0};
    }
    look.control = kGridStatic;
    look.enabled = true;
    PaintGridCell(painter, rect, look, d, scale, false, false);
}

// The geometry on a printer context once the source has prepared for printing at its
// resolution (rows refreshed, column widths fitted), so that laying out the pages and
// printing one see the same source; the output is left as the printer's.
PageGeometry PrinterGeometry(GridWindow::Impl* d, Dc& context) {
    d->printerDpi = context.PixelsPerInchX();
    if (d->source != nullptr) {
        d->output = GridOutput::kPrinter;
        d->source->BeforePaint(GridOutput::kPrinter);
    }
    return GeometryOf(*d, d->printerDpi);
}

} // namespace

GridPrintPages GridWindow::LayOutPages(Dc& context, const Rect& rect, int repeatedColumns) {
    const PageGeometry geometry = PrinterGeometry(impl_.get(), context);
    impl_->output = GridOutput::kScreen;
    return Paginate(*impl_, geometry, rect, repeatedColumns);
}

int GridWindow::PageCount(Dc& context, const Rect& rect) {
    return LayOutPages(context, rect).Count();
}

bool GridWindow::PrintPage(int page, Dc& context, const Rect& rect) {
    return PrintPage(LayOutPages(context, rect), page, context, rect);
}

bool GridWindow::PrintPage(const GridPrintPages& pages, int page, Dc& context, const Rect& rect) {
    Impl* d = impl_.get();
    const PageGeometry g = PrinterGeometry(d, context);
    QPaintDevice* target = PaintTargetOf(context);
    if (page < 1 || page > pages.Count() || StateOf(context).technology == kTechPicture ||
        target == nullptr || d->source == nullptr) {
        d->output = GridOutput::kScreen;
        return false;
    }
    const auto rowBand = pages.rowBands[std::size_t(page - 1) % pages.rowBands.size()];
    const int lastRow = std::min(rowBand.second, d->source->RowCount());
    const int columnCount = d->source->ColumnCount();
    std::vector<int> columns{0};
    std::vector<int> xs{rect.left, rect.left + g.At(g.rowHeaderWidth)}; // column edges
    int across = g.rowHeaderWidth;
    for (const GridPrintColumn& c :
         pages.columnBands[std::size_t(page - 1) / pages.rowBands.size()]) {
        if (c.column <= columnCount) {
            columns.push_back(c.column);
            across += c.width;
            xs.push_back(rect.left + g.At(across));
        }
    }
    std::vector<int> rows{0};
    std::vector<int> ys{rect.top, rect.top + g.At(g.headerHeight)}; // row edges
    for (int row = rowBand.first; row <= lastRow; ++row) {
        rows.push_back(row);
        ys.push_back(rect.top + g.At(g.headerHeight + int(rows.size() - 1) * g.rowHeight));
    }

    const int w = g.lineWidth;
    QPainter painter(target);
    // The rectangle, widened to the table where pages laid out on a finer context round up.
    painter.setClipRect(QRect(rect.left, rect.top, std::max(rect.right, xs.back() + w) - rect.left,
                              std::max(rect.bottom, ys.back() + w) - rect.top));
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        for (std::size_t j = 0; j + 1 < xs.size(); ++j) {
            const QRect cell(xs[j], ys[i], xs[j + 1] - xs[j], ys[i + 1] - ys[i]);
            const GridCellStyle style = d->source->CellStyle(rows[i], columns[j]);
            if (rows[i] == 0 || columns[j] == 0) {
                PaintHeaderCell(&painter, cell, style, *d, g.scale);
            } else {
                PaintGridCell(&painter, cell, style, *d, g.scale, false, false);
            }
        }
    }
    // Solid lines over the whole table, drawn last so that no cell breaks them.
    for (const int y : ys) {
        painter.fillRect(QRect(xs.front(), y - w / 2, xs.back() - xs.front() + w, w), Qt::black);
    }
    for (const int x : xs) {
        painter.fillRect(QRect(x - w / 2, ys.front(), w, ys.back() - ys.front() + w), Qt::black);
    }
    painter.end();
    d->output = GridOutput::kScreen;
    return true;
}

} // namespace platform
