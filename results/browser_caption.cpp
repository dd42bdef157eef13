// The grid window's caption strip: measured from the window's text metrics, laid out above
// the grid and painted through a drawing port on the window.
#include <algorithm>

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "platform/dc.h"
#include "platform/font.h"
#include "platform/window.h"
#include "platform/window_surface.h"
#include "results/browser_wnd.h"

namespace {

constexpr std::int32_t kCaptionPadding = 6;
constexpr std::int32_t kLineAboveBottom = 2;
constexpr std::int32_t kTextLeft = 10;
constexpr std::int32_t kCaptionPoints = 10;

// The caption's font: the grid's standard face, bold, at 10 points.
TTextStyle CaptionStyle(const platform::GridWindow& grid) {
    TTextStyle style(grid.StandardFont());
    style.SetBold(true);
    style.logFont.height = 0;
    style.pointSize = kCaptionPoints;
    return style;
}

// The height of a caption line in its own font on the window; 0 when nothing draws there.
std::int32_t CaptionTextHeight(platform::Window* window, const platform::GridWindow& grid) {
    TGraphicsPort port(&window->Surface());
    port.BeginDrawing(nullptr, false);
    std::int32_t height = 0;
    if (port.Context() != nullptr) {
        port.Font().SetTextStyle(CaptionStyle(grid));
        platform::TextMetrics metrics;
        port.GetFontMetrics(&metrics);
        height = metrics.height + metrics.externalLeading;
    }
    port.EndDrawing();
    return height;
}

} // namespace

bool TBrowserWnd::MeasureCaption() {
    platform::Window* window = GetSafeHwnd();
    if (window == nullptr) {
        return false;
    }
    platform::TextMetrics metrics;
    window->Surface().Device().GetTextMetrics(&metrics);
    const platform::WindowRect client = window->ClientRect();
    caption.left = client.left;
    caption.top = client.top;
    caption.right = client.right;
    // Tall enough for the window's text and for the caption's own larger bold font.
    const std::int32_t text = std::max<std::int32_t>(
        metrics.height + metrics.externalLeading,
        grid != nullptr ? CaptionTextHeight(window, *grid) : 0);
    caption.bottom = client.top + text + kCaptionPadding;
    caption.shown = 1;
    LayoutCaption(client.Width(), client.Height());
    return true;
}

void TBrowserWnd::LayoutCaption(int width, int height) {
    if (grid == nullptr) {
        return;
    }
    if (caption.shown == 0) {
        grid->SetGeometry(0, 0, width, height);
        return;
    }
    caption.right = caption.left + width;
    const int gridTop = caption.bottom - caption.top + 1;
    grid->SetGeometry(0, gridTop, width, std::max(0, height - gridTop));
    PaintCaption();
}

void TBrowserWnd::OnPaint() {
    Default();
    PaintCaption();
}

void TBrowserWnd::SetCaption(const std::string& text) {
    if (text == caption.text) {
        return;
    }
    caption.text = text;
    PaintCaption();
}

void TBrowserWnd::PaintCaption() {
    platform::Window* window = GetSafeHwnd();
    if (caption.shown == 0 || window == nullptr || grid == nullptr || PrintingFlag()) {
        return;
    }
    TGraphicsPort port(&window->Surface());
    port.BeginDrawing(nullptr, false);
    platform::Dc* dc = port.Context();
    if (dc == nullptr) {
        port.EndDrawing();
        return;
    }
    const platform::WindowRect client = window->ClientRect();
    const platform::Rect strip{caption.left, caption.top, caption.right, caption.bottom};
    // The row between the strip and the grid.
    port.FillRectColour({client.left, caption.bottom, client.right, caption.bottom + 1},
                        RGBColour16Of(platform::SystemColour(platform::kColourWindow)));
    port.FillRectColour(strip, RGBColour16Of(platform::SystemColour(platform::kColourButtonFace)));
    const std::int32_t lineY = caption.bottom - kLineAboveBottom;
    const RGBColour16 black = RGBColour16Of(0);
    port.FillRectColour({caption.left, lineY, caption.right, lineY + 1}, black);

    port.Font().SetTextStyle(CaptionStyle(*grid));
    platform::TextMetrics metrics;
    port.GetFontMetrics(&metrics);
    port.SetForeColour(black);
    const std::int32_t mode = dc->SetBackgroundMode(platform::kBackTransparent);
    port.SetClipRect({caption.left, caption.top, caption.right, lineY});
    port.DrawStringAt(kTextLeft, caption.top + (lineY - caption.top - metrics.height) / 2,
                      caption.text);
    port.ResetClip();
    dc->SetBackgroundMode(mode);
    port.EndDrawing();
}
