// The page-description export (format code 7): an encapsulated page file in points, paths
// stroked, texts in a sans-serif face, the bounding box that of the ink (the frame's for a
// page without any), given in the header: the page is held until its end.
// Everything goes through the export text output, so numbers carry a decimal point.
#pragma once

#include <cstdint>
#include <string>

#include "platform/draw_types.h"

// Begins the page (the line style); the header waits for the trailer. The frame (left, top,
// right, bottom in picture units, y down) is the box of a page without ink.
void WritePageHeader(const std::int32_t frame[4], const std::string& title);
// A path begun or continued at a picture point (four per point, y down); a path not inside a
// polyline group is stroked when the next one begins.
void WritePageMove(platform::Point p, bool grouped);
void WritePageLine(platform::Point p);
// Strokes the path drawn so far, if any.
void WritePageStroke();
// The text at the picture point in the sans-serif face at the point size.
void WritePageText(platform::Point p, const std::string& text, int pointSize);
// The open path stroked, the page shown; the header with the ink's box rounded outward, the
// page and the end comments written.
void WritePageTrailer();
// No path open and no ink or frame box.
void ResetPageWriter();
