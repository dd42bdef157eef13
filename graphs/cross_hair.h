// The cross-hair: its placement on the read-out curve during the layout.
#pragma once

struct TGraph;

// Moves the cross-hair to the read-out curve: the tracked value is pulled back into its axis
// range, the other value interpolated, and the pixels (and the polar radius end) computed.
// Without a read-out curve of two or more points the cross-hair stays at the plot's centre.
void PlaceTracker(TGraph* graph);
