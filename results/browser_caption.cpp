// The grid window's caption strip: its text set in lines that fit the window's width, the strip
// as tall as they and the window's text need, laid out above the grid and painted through a
// drawing port on the window.
#include <algorithm>
#include <string>
#include <vector>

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
constexpr std::int32_t kTextRight = 4; // kept clear at the strip's right end
constexpr std::int32_t kCaptionPoints = 10;

// The caption's font: the grid's standard face, bold, at 10 points.
TTextStyle CaptionStyle(const platform::GridWindow& grid) {
    TTextStyle style(grid.StandardFont());
    style.SetBold(true);
    style.logFont.height = 0;
    style.pointSize = kCaptionPoints;
    return style;
}

// The caption's lines in the port's font within width pixels: words run on while they fit, a
// word wider than the whole width stands on a line of its own.
std::vector<std::string> CaptionLines(const TGraphicsPort& port, const std::string& text,
                                      std::int32_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) {
            break;
        }
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        at = end;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (line.empty() || port.StringWidth(longer) <= width) {
            line = longer;
        } else {
            lines.push_back(line);
            line = word;
        }
    }
    if (!line.empty() || lines.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// The caption set in its own font on the window at the strip's width: its lines and their
// metrics. No lines when nothing draws there.
struct CaptionSetting {
    std::vector<std::string> lines;
    platform::TextMetrics metrics;
    std::int32_t lineHeight = 0;
};

CaptionSetting SetCaptionText(TGraphicsPort& port, const platform::GridWindow& grid,
                              const std::string& text, std::int32_t stripWidth) {
    CaptionSetting setting;
    if (port.Context() == nullptr) {
        return setting;
    }
    port.Font().SetTextStyle(CaptionStyle(grid));
    port.GetFontMetrics(&setting.metrics);
    setting.lineHeight = setting.metrics.height + setting.metrics.externalLeading;
    setting.lines = CaptionLines(port, text, stripWidth - kTextLeft - kTextRight);
    return setting;
}

} // namespace

bool TBrowserWnd::MeasureCaption() {
    platform::Window* window = GetSafeHwnd();
    if (window == nullptr) {
        return false;
    }
    const platform::WindowRect client = window->ClientRect();
    caption.left = client.left;
    caption.top = client.top;
    caption.right = client.right;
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
    // Tall enough for the window's text and for every line of the caption in its own font.
    platform::Window* window = GetSafeHwnd();
    std::int32_t text = 0;
    if (window != nullptr) {
        platform::TextMetrics metrics;
        window->Surface().Device().GetTextMetrics(&metrics);
        text = metrics.height + metrics.externalLeading;
        TGraphicsPort port(&window->Surface());
        port.BeginDrawing(nullptr, false);
        const CaptionSetting setting = SetCaptionText(port, *grid, caption.text, width);
        port.EndDrawing();
        text = std::max<std::int32_t>(text, static_cast<std::int32_t>(setting.lines.size()) *
                                                setting.lineHeight);
    }
    caption.bottom = caption.top + text + kCaptionPadding;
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
    platform::Window* window = GetSafeHwnd();
    if (caption.shown != 0 && window != nullptr) {
        // The strip's height follows the lines the text needs.
        const platform::WindowRect client = window->ClientRect();
        LayoutCaption(client.Width(), client.Height());
        return;
    }
    PaintCaption();
}

void TBrowserWnd::PaintCaption() {
    platform::Window* window = GetSafeHwnd();
    // A hidden window paints all of itself when it is shown.
    if (caption.shown == 0 || window == nullptr || !window->IsVisible() || grid == nullptr ||
        PrintingFlag()) {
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

    const CaptionSetting setting =
        SetCaptionText(port, *grid, caption.text, caption.right - caption.left);
    port.SetForeColour(black);
    const std::int32_t mode = dc->SetBackgroundMode(platform::kBackTransparent);
    port.SetClipRect({caption.left, caption.top, caption.right, lineY});
    // The lines centred together above the line, each drawn on its baseline.
    const std::int32_t block = static_cast<std::int32_t>(setting.lines.size()) * setting.lineHeight;
    std::int32_t baseline =
        caption.top + (lineY - caption.top - block) / 2 + setting.metrics.ascent;
    for (const std::string& line : setting.lines) {
        port.DrawStringAt(kTextLeft, baseline, line);
        baseline += setting.lineHeight;
    }
    port.ResetClip();
    dc->SetBackgroundMode(mode);
    port.EndDrawing();
}
