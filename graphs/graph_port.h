// The few port operations the chart records need: invalidation and font metrics.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/font_record.h"
#include "foundation/rectangles.h"
#include "graphs/graph_records.h"

// Reaches a graph's drawing port. The defaults invalidate nothing and measure a font by its
// point size at 96 dpi (ascent four fifths of the pixel height, descent the rest) and a text
// at 6 pixels per character at 8 points, in proportion at other sizes.
class TGraphPortAccess {
public:
    virtual ~TGraphPortAccess() = default;
    virtual void InvalidateArea(TGraphicsPort* port, const IntRect& area, bool erase);
    virtual GraphFontMetrics FontMetrics(TGraphicsPort* port, const FontRecord& font);
    virtual std::int32_t StringWidth(TGraphicsPort* port, const FontRecord& font,
                                     const std::string& text);
    // Device units for a number of points horizontally.
    virtual std::int32_t PointsToPixelsX(TGraphicsPort* port, std::int32_t points);
};

TGraphPortAccess& GraphPortAccess();
void SetGraphPortAccess(TGraphPortAccess* access); // not owned; nullptr: the defaults
