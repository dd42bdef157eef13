// A port stand-in with a fixed-metric font: ascent 9, descent 2, 6 pixels per character,
// with chosen texts given a chosen width; 96 dpi.
#pragma once

#include <map>
#include <string>

#include "graphs/graph_port.h"

class TFixedMetricPort final : public TGraphPortAccess {
public:
    GraphFontMetrics FontMetrics(TGraphicsPort*, const FontRecord&) override { return {9, 2}; }
    std::int32_t StringWidth(TGraphicsPort*, const FontRecord&, const std::string& text) override {
        const auto found = widths.find(text);
        return found != widths.end() ? found->second : 6 * static_cast<std::int32_t>(text.size());
    }
    std::map<std::string, std::int32_t> widths;
};
