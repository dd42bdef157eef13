// Drawing a graph into the current port: the whole sequence, the axes with their grid, zero
// lines and tick labels, the axis names, and the graph as a picture on the clipboard.
#pragma once

#include "drawing/graphics_port.h"

struct TGraph;
struct TPrintContext;

// Draws the whole graph into the current port (the caller made the graph's port current).
void PlotGraph(TGraph* graph);
// Erases the frame, fills the plot and draws every used and shown axis; writes the origins.
void DrawGraphAxes(TGraph* graph);
void DrawAxisNames(TGraph* graph);
// Draws the graph into another rectangle of the current port (printing): axes, curves and
// names laid out without a read-out strip; the frame and the port's font are put back.
// An abort while printing (Escape) stops the curves and leaves out the names.
void DrawGraphInRect(int left, int top, int right, int bottom, TGraph* graph);
// One printed page: the graph in the page's drawing rectangle on the current port; after an
// abort the print job ends with this page.
void PrintGraphPage(TPrintContext* context, TGraph* graph);

// Makes a port current and begins drawing on it for a scope, remembering its export-drawing
// flag, which is written back when the scope ends.
class ExportFlagGuard : public TPortGuard {
public:
    explicit ExportFlagGuard(TGraphicsPort* port);
    ~ExportFlagGuard() override;

private:
    TGraphicsPort* guarded;
    bool exportDrawing = false;
};

// Records the graph drawn for export as a picture framed by its frame and puts it on the
// clipboard; nothing without a graph or a port.
void CopyGraphToClipboard(TGraph* graph);
