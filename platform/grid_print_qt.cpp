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

struct PageLayout {
    double scale = 1.0;
    int headerHeight = 0;
    int rowHeight = 0;
    int rowHeaderWidth = 0;
    int lineWidth = 1;
    std::vector<int> columns;                     // the shown data columns
    std::vector<int> widths;                      // their printed widths
    std::vector<std::pair<int, int>> columnBands; // first and last position in columns
    std::vector<std::pair<int, int>> rowBands;    // first and last data row
    int Pages() const { return int(columnBands.size() * rowBands.size()); }
};

int ScaledBy(int pixels, double scale) {
    return std::max(1, int(pixels * scale + 0.5));
}

PageLayout LayOut(const GridWindow::Impl& d, int dotsPerInch, const Rect& rect) {
    PageLayout layout;
    if (d.source == nullptr || rect.right <= rect.left || rect.bottom <= rect.top) {
        return layout;
    }
    layout.scale = dotsPerInch / 96.0;
    layout.headerHeight = ScaledBy(d.headerRowHeight, layout.scale);
    layout.rowHeight = ScaledBy(d.DataRowHeightUnscaled(), layout.scale);
    layout.rowHeaderWidth = ScaledBy(d.rowHeaderWidth, layout.scale);
    layout.lineWidth = std::max(1, dotsPerInch / 200);
    const int columns = std::max(0, d.source->ColumnCount());
    for (int c = 1; c <= columns; ++c) {
        const int width = d.source->ColumnWidth(c);
        if (width > 0) {
            layout.columns.push_back(c);
            layout.widths.push_back(ScaledBy(width, layout.scale));
        }
    }
    const int rows = std::max(0, d.source->RowCount());
    const int freeWidth = rect.right - rect.left - layout.rowHeaderWidth;
    const int freeHeight = rect.bottom - rect.top - layout.headerHeight;
    if (layout.columns.empty() || rows == 0 || freeWidth <= 0 || freeHeight < layout.rowHeight) {
        return layout;
    }
    for (std::size_t first = 0; first < layout.columns.size();) {
        std::size_t last = first;
        int used = layout.widths[first];
        while (last + 1 < layout.columns.size() && used + layout.widths[last + 1] <= freeWidth) {
            used += layout.widths[++last];
        }
        layout.columnBands.emplace_back(int(first), int(last));
        first = last + 1;
    }
    const int perPage = freeHeight / layout.rowHeight;
    for (int first = 1; first <= rows; first += perPage) {
        layout.rowBands.emplace_back(first, std::min(rows, first + perPage - 1));
    }
    return layout;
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

// The layout on a printer context once the source has prepared for printing at its
// resolution (rows refreshed, column widths fitted to the printer's font metrics), so that
// counting the pages and printing one lay out alike; the output is left as the printer's.
PageLayout PrinterLayout(GridWindow::Impl* d, Dc& context, const Rect& rect) {
    d->printerDpi = context.PixelsPerInchX();
    if (d->source != nullptr) {
        d->output = GridOutput::kPrinter;
        d->source->BeforePaint(GridOutput::kPrinter);
    }
    return LayOut(*d, d->printerDpi, rect);
}

} // namespace

int GridWindow::PageCount(Dc& context, const Rect& rect) {
    const int pages = PrinterLayout(impl_.get(), context, rect).Pages();
    impl_->output = GridOutput::kScreen;
    return pages;
}

bool GridWindow::PrintPage(int page, Dc& context, const Rect& rect) {
    Impl* d = impl_.get();
    const PageLayout layout = PrinterLayout(d, context, rect);
    if (page < 1 || page > layout.Pages() || StateOf(context).technology == kTechPicture) {
        d->output = GridOutput::kScreen;
        return false;
    }
    QPaintDevice* target = PaintTargetOf(context);
    if (target == nullptr) {
        d->output = GridOutput::kScreen;
        return false;
    }
    const auto rowBand = layout.rowBands[std::size_t(page - 1) % layout.rowBands.size()];
    const auto columnBand = layout.columnBands[std::size_t(page - 1) / layout.rowBands.size()];

    QPainter painter(target);
    painter.setClipRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
    std::vector<int> xs{rect.left, rect.left + layout.rowHeaderWidth}; // column edges
    for (int k = columnBand.first; k <= columnBand.second; ++k) {
        xs.push_back(xs.back() + layout.widths[std::size_t(k)]);
    }
    std::vector<int> ys{rect.top, rect.top + layout.headerHeight}; // row edges
    for (int row = rowBand.first; row <= rowBand.second; ++row) {
        ys.push_back(ys.back() + layout.rowHeight);
    }
    auto cellRect = [&](std::size_t i, std::size_t j) {
        return QRect(xs[j], ys[i], xs[j + 1] - xs[j], ys[i + 1] - ys[i]);
    };
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        const int row = i == 0 ? 0 : rowBand.first + int(i) - 1;
        for (std::size_t j = 0; j + 1 < xs.size(); ++j) {
            const int column = j == 0 ? 0 : layout.columns[std::size_t(columnBand.first) + j - 1];
            const GridCellStyle style = d->source->CellStyle(row, column);
            if (row == 0 || column == 0) {
                PaintHeaderCell(&painter, cellRect(i, j), style, *d, layout.scale);
            } else {
                PaintGridCell(&painter, cellRect(i, j), style, *d, layout.scale, false, false);
            }
        }
    }
    // Solid lines over the whole table, drawn last so that no cell breaks them.
    const int w = layout.lineWidth;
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
