// The stability library's module state as one whole.
#pragma once

// Every module state of the library at its start: the analysis state (criteria clean, areas in
// metre-radians, the precision settings, the gridline match on, no result window), the
// criteria module with the GZ curve, the strength limit table and results, the result
// columns, the stability graph (disposed, its curve slots undrawn), and the hull views' edge
// lists (hull and structure empty, internal edges off).
void ResetStabilityModules();
