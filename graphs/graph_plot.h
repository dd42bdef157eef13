// Drawing a graph into the current port: the whole sequence, the axes with their grid, zero
// lines and tick labels, and the axis names.
#pragma once

struct TGraph;

// Draws the whole graph into the current port (the caller made the graph's port current).
void PlotGraph(TGraph* graph);
// Erases the frame, fills the plot and draws every used and shown axis; writes the origins.
void DrawGraphAxes(TGraph* graph);
void DrawAxisNames(TGraph* graph);
