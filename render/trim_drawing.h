// A trimmed surface in the design views: the edges between its drawn and hidden faces, the
// trim tool's highlight of the drawn faces and the click that toggles a face.
#pragma once

struct TSurfaceTrim;

// kind is the view kind; the free and bonded edges take the element kinds given.
void DrawTrimEdges(TSurfaceTrim& trim, int kind, int freeEdgeKind, int bondedEdgeKind,
                   int mirror);
// Highlights the drawn faces in the current design view and draws the trimmed edges.
void DrawTrimOverlay(TSurfaceTrim& trim);
// Toggles the face under the device point (x, y); at (-1, -1) draws every loop outline.
void ToggleRegionAt(TSurfaceTrim& trim, int x, int y);
