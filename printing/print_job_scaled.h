// The design views' print jobs: TScaledPrintJob draws the current view kind at the current
// drawing scale through the scaled world drawing, tiled over as many pages as it needs;
// TPerspectivePrintJob draws the perspective (the rendered picture too) at the scale through
// the view mapping, tiled the same way; TViewPrintJob prints a window's own print drawing.
// All lay out into picture pages.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "drawing/text_style.h"     // TTextStyle
#include "foundation/rectangles.h" // IntRect
#include "foundation/vectors.h"    // Point3D
#include "platform/draw_types.h"
#include "printing/print_job.h"
#include "printing/world_drawing.h" // TWorldBox

class TGraphicsPort;
class TPrinterSettings;

// Pages beyond this count are refused.
inline constexpr int kMostPrintedPages = 500;
// The least size of the texts a design print job or copy draws, points of paper: a cap
// height above 2 mm in a sans face (about 0.72 of the size), so a label reads at any scale.
inline constexpr int kPaperLabelPoints = 9;

// The current port's font at least kPaperLabelPoints high for a scope, then as it was.
class TPaperLabelFont {
public:
    TPaperLabelFont();
    ~TPaperLabelFont();
    TPaperLabelFont(const TPaperLabelFont&) = delete;
    TPaperLabelFont& operator=(const TPaperLabelFont&) = delete;

private:
    TGraphicsPort* port;
    TTextStyle saved;
    bool changed = false;
};

class TDesignPrintJob : public TPrintJob {
public:
    // Paper from HORZSIZE and VERTSIZE, the world resolution from the printable area over
    // them, then Draw with the world drawing active.
    void Layout(TPrintContext* context) override;
    void PageHeader(const platform::Rect& textArea, int page) override; // three new lines
    virtual void Draw(TPrintContext* context) = 0;
    // 0, with a message naming the pages and the scale, for more than kMostPrintedPages.
    int CountPages(TPrintContext* context) override;

    double PaperWidth() const { return paperWidth; } // metres
    double PaperHeight() const { return paperHeight; }
    // The body of a page: the text area less the room of the page titles; outside a layout
    // that of the last one (the text area before any).
    platform::Rect PageBody() const;
    int RefusedPages() const { return refused; } // the pages of the last refused layout

protected:
    int refused = 0; // set by a Draw that needs more than kMostPrintedPages

private:
    double paperWidth = 0.0;
    double paperHeight = 0.0;
    mutable platform::Rect laidBody{};
};

// The tiles of a drawing: columns by rows of page bodies, laid from the top left, their
// middle on the middle of the drawing.
struct TTileGrid {
    int columns = 1;
    int rows = 1;
    double middleX = 0.0; // world metres
    double middleY = 0.0;
    double stepX = 0.0; // world metres between neighbouring tiles
    double stepY = 0.0;

    double Pages() const { return static_cast<double>(columns) * rows; }
    // The world point at the middle of tile (column, row), each from 1.
    double CentreX(int column) const { return middleX + (column - (columns + 1) / 2.0) * stepX; }
    double CentreY(int row) const { return middleY - (row - (rows + 1) / 2.0) * stepY; }
};

// The tiles over a drawing's extents (world metres) on page bodies stepX by stepY metres of
// world: as few columns and rows as cover it, their middle shifted within the room the last
// tile leaves so that the fewest of the text cells cross a joint between pages (the least
// shift among equals). Counts too large for an int are held at INT_MAX.
TTileGrid TilesOver(const TWorldBox& extents, const std::vector<TWorldBox>& texts, double stepX,
                    double stepY);
// Whether tile (column, row) of the grid shows any of the drawing: a line crossing its body, or
// a text whose cell's middle lies in it (a text is printed on the page of its middle).
bool TileHoldsInk(const TTileGrid& grid, const TWorldMeasure& drawing, int column, int row);
class TScaledPrintJob : public TDesignPrintJob {
public:
    // No markers, no control points and the current view kind drawn into every page's body,
    // its texts at least kPaperLabelPoints.
    void Draw(TPrintContext* context) override;
    // The tiles the drawing of the current view kind needs on the body of the context's page,
    // its lines and every text it prints taken in; the geometry of a run of CountPages that
    // has set up the page, with the world drawing active. The drawing as measured goes to
    // `drawing` when given.
    TTileGrid Tiles(TWorldMeasure* drawing = nullptr) const;
};

// The current view kind drawn (texts at least kPaperLabelPoints) at zoom 1 into a rectangle of
// the design's extents at the drawing scale, its middle on the middle of the page body, tiled
// over as many bodies as it covers (columns by rows from the top left, the middle tile's body
// on the drawing's middle). The kind's zoom is put back, its view origin keeps the value of
// the drawing's middle.
class TPerspectivePrintJob : public TDesignPrintJob {
public:
    void Draw(TPrintContext* context) override;
    // The drawing rectangle and the view origin at the scale, in the printer's pixels (hres
    // pixels per metre) for a page body.
    static void PlaceDrawing(double ratio, double hres, const platform::Rect& textArea,
                             platform::Rect* drawing, platform::Point* origin);
};

class TViewPrintJob : public TDesignPrintJob {
public:
    explicit TViewPrintJob(std::int16_t viewWindow) : window(viewWindow) {}
    void Draw(TPrintContext* context) override;
    std::int16_t Window() const { return window; }

private:
    std::int16_t window;
};

// After the Customize Scales dialog ended with OK, a job at the chosen scale; none while a
// design view draws, after Cancel, or for a ratio that is not a finite positive number (with
// a message).
std::unique_ptr<TScaledPrintJob> NewScaledPrintJob(TPrinterSettings* settings);
std::unique_ptr<TPerspectivePrintJob> NewPerspectivePrintJob(TPrinterSettings* settings);
// The print command's job for a design view of kind 1..4: the perspective job for the
// rendered perspective in simple shading, a beep and none for another rendering, else the
// scaled job.
std::unique_ptr<TDesignPrintJob> NewDesignViewPrintJob(int kind, TPrinterSettings* settings);
std::unique_ptr<TViewPrintJob> NewViewPrintJob(TPrinterSettings* settings, std::int16_t window);

// The view of the kind as it draws on paper (a hull view with its datums, marks and labels),
// or the design alone when no design view shows the kind.
void DrawKindOnPaper(const IntRect& rect, int kind);

// The design's extents over its surfaces, less the rotation centre.
void GetDesignExtentsFromCentre(Point3D* max, Point3D* min);
