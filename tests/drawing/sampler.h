// The drawing sampler: every shape family with each outline kind, arcs and wedges, a crossing
// quad, text boxes, line widths and labels, drawn on the current port into 400 x 300 pixels.
#pragma once

// Draws on the current port (which must be drawing); colours: fore red, back white. A divisor
// above 1 draws it smaller: coordinates, pen widths and the port font's size (10 points)
// divided by it.
void DrawSampler(int divisor = 1);
