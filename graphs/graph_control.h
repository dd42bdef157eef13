// TGraphControl: a custom-drawn dialog control that owns one graph and forwards its paint,
// presses, cursor and font to it.
#pragma once

#include <cstdint>

#include "foundation/font_record.h"
#include "framework/user_control.h"

class TGraphDataSource;
struct TGraph;

class TGraphControl : public TUserControl {
public:
    TGraphControl() = default;
    ~TGraphControl() override;

    // A graph in the control's rectangle inset by a pixel, once; 1 when the control has one.
    std::int32_t CreateGraph(std::int32_t kind, TGraphDataSource* source);
    void ReleaseGraph();
    TGraph* Graph() const { return graph; }

    // Frames the control and draws the graph.
    void Draw() override;
    std::int32_t MouseDown(std::int32_t x, std::int32_t y);
    std::int32_t SetCursor();
    // The graph's font, or an 8-point record without a graph.
    void GetFont(FontRecord* font) const;
    void SetFont(const FontRecord& font);

    bool Click(int x, int y, bool shift) override;
    bool CursorAt(int x, int y) override;

protected:
    // Takes the graph's font for the control's own texts; none here.
    virtual void SetControlFont(const FontRecord& font) { (void)font; }

private:
    platform::Rect LocalRect() const;

    TGraph* graph = nullptr;
};
