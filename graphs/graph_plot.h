// Drawing a graph into the current port: the whole sequence, the axes with their grid, zero
// lines and tick labels, and the axis names.
#pragma once

struct TGraph;

// Draws the whole graph into the current port (the caller made the graph's port current).
void PlotGraph(TGraph* graph);
// Erases the frame, fills the plot and draws every used and shown axis; writes the origins.
void DrawGraphAxes(TGraph* graph);
void DrawAxisNames(TGraph* graph);
// Draws the graph into another rectangle of the current port (printing): axes, curves and
// names laid out without a read-out strip; the frame and the port's font are put back.
void DrawGraphInRect(int left, int top, int right, int bottom, TGraph* graph);
