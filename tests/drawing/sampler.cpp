// The drawing sampler.
#include "tests/drawing/sampler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/graphics_port.h"
#include "drawing/window_utilities.h"

void DrawSampler(int divisor) {
    const int d = std::max(divisor, 1);
    auto s = [d](int v) { return v / d; };
    auto box = [&s](int l, int t, int r, int b) { return platform::Rect{s(l), s(t), s(r), s(b)}; };
    TGraphicsPort* port = CurrentPort();
    port->Font().SetPointSize(10 / d); // 13 pixels at 96 dpi, 7 at half size either way
    port->SetBackColourRef(platform::MakeColour(255, 255, 255));
    port->EraseRect(box(0, 0, 399, 299));
    port->SetForeColourRef(platform::MakeColour(255, 0, 0));

    // Row 1: rectangles and ovals by outline kind (pattern 3), framed and painted.
    for (int kind = 0; kind <= 2; ++kind) {
        const int x = 10 + kind * 40;
        port->FillRect(box(x, 10, x + 30, 40), 3, kind);
        port->FillOval(box(x, 50, x + 30, 80), 4, kind);
    }
    port->FrameRect(box(130, 10, 160, 40));
    port->PaintRect(box(170, 10, 200, 40));
    port->FrameOval(box(130, 50, 160, 80));
    port->PaintOval(box(170, 50, 200, 80));

    // Row 2: arcs and wedges at 0, 45, 90 and -30 degrees over 90 degrees.
    const int starts[] = {0, 45, 90, -30};
    for (int i = 0; i < 4; ++i) {
        const int x = 10 + i * 45;
        port->FrameArc(box(x, 100, x + 40, 140), starts[i], 90);
        port->FillArc(box(x, 150, x + 40, 190), starts[i], 90, 1, 1);
    }

    // A crossing quad.
    port->FillQuad({{{s(220), s(10)}, {s(300), s(80)}, {s(300), s(10)}, {s(220), s(80)}}}, 1, 1);

    // Lines of widths 1 to 5.
    for (int w = 1; w <= 5; ++w) {
        port->SetPen(1, std::max(1, static_cast<int>(std::lround(static_cast<double>(w) / d))), 0);
        port->MoveTo(s(220), s(90 + w * 12));
        port->LineTo(s(380), s(90 + w * 12));
    }
    port->ResetPen();

    // Text boxes in every justification, without and with clip.
    const int justifications[] = {0, 1, -1};
    for (int i = 0; i < 3; ++i) {
        for (int clip = 0; clip <= 1; ++clip) {
            const platform::Rect r =
                box(10 + i * 65, 200 + clip * 25, 70 + i * 65, 220 + clip * 25);
            port->FrameRect(r);
            port->DrawTextItem({r, "Text box", justifications[i], 0, clip == 1, false});
        }
    }

    // A label in each sector around a point.
    port->SetForeColourRef(platform::MakeColour(0, 0, 255));
    for (int sector = 1; sector <= 16; sector += 4) {
        DrawPointLabel(s(300), s(240), sector, std::to_string(sector));
    }
}
