// The few port operations the chart records need: invalidation and font metrics.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/font_record.h"
#include "foundation/rectangles.h"
#include "graphs/graph_records.h"

// Reaches a graph's drawing port, made current for each call. The font operations make the
// font the port's font. Without a port nothing is invalidated and sizes are those of 96 dpi:
// a font's ascent is four fifths of its pixel height, the descent the rest, and a text is
// 6 pixels a character at 8 points, in proportion at other sizes.
class TGraphPortAccess {
public:
    virtual ~TGraphPortAccess() = default;
    virtual void InvalidateArea(TGraphicsPort* port, const IntRect& area, bool erase);
    virtual GraphFontMetrics FontMetrics(TGraphicsPort* port, const FontRecord& font);
    virtual std::int32_t StringWidth(TGraphicsPort* port, const FontRecord& font,
                                     const std::string& text);
    // Device units for a number of points horizontally.
    virtual std::int32_t PointsToPixelsX(TGraphicsPort* port, std::int32_t points);
    // Told of each text the chart draws and the rectangle it takes; does nothing.
    virtual void TextDrawn(const std::string& /*text*/, const IntRect& /*rect*/) {}
};

TGraphPortAccess& GraphPortAccess();
void SetGraphPortAccess(TGraphPortAccess* access); // not owned; nullptr: the defaults

// Makes the font the current port's font; nothing without a current port.
void SetPortFontFromRecord(FontRecord font);
