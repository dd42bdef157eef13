// The labels of one drawing, held, laid apart and drawn at its end.
#include "render/label_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/graphics_port.h"
#include "drawing/window_utilities.h" // GetCurrentFontRecord
#include "platform/font.h" // TextMetrics
#include "render/element_pens.h"
#include "render/grid_labels.h" // TextWidthInPoints
#include "render/render_services.h"

namespace {

// Holds label texts with the font, and for export the layer, current when they were queued, then
// places and draws them together. The outermost EndLabelBatch runs Flush, which takes the labels
// in queue order, shifts each clear of the mark boxes and earlier cells of its own target, records
// the cell and calls Draw. A label queued with no batch open takes the same path at once, or goes
// straight to Draw if it asks to stand alone. Everything shares the one state behind Layout(), so
// a mark has to be reserved before the flush that must keep clear of it.
struct THeldLabel {
    TLabelText label;
    TTextStyle font;
    std::string layer; // export: the layer of the feature it labels, current when queued
};

struct TMarkBox {
    TLabelTarget target;
    TLabelCell box;
    int number;
};

struct TLabelLayoutState {
    int depth = 0;
    std::vector<THeldLabel> held;
    std::vector<TMarkBox> marks;
    std::vector<TLaidLabel> laid;
    std::vector<THeldLabel> laidHeld; // outside a batch: what the laid ones were asked as
    // Runs on across batches, so an ownMark kept from an earlier batch matches no later mark; only
    // ResetLabelLayout restarts it.
    int nextMark = 0;
};

TLabelLayoutState& Layout() {
    static TLabelLayoutState state;
    return state;
}

// The comparisons are strict: cells exactly gap apart do not meet, which lets Stacked stop right
// at an obstacle's edge.
bool Meet(const TLabelCell& a, const TLabelCell& b, double gap) {
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap &&
           b.top < a.bottom + gap;
}

TLabelCell Moved(const TLabelCell& c, double dx, double dy) {
    return {c.left + dx, c.top + dy, c.right + dx, c.bottom + dy};
}

// The cell moved down (step 1) or up (-1) past every obstacle it meets.
TLabelCell Stacked(TLabelCell cell, const std::vector<TLabelCell>& obstacles, double gap,
                   int step) {
    // Moving past one obstacle can run into another already checked, hence the repeated passes.
    // With gap 0, a cell 10 to 20 against 20 to 30 and then 8 to 18 moves to 18, and on the next
    // pass to 30. Moves go one way only, so an obstacle once passed is not met again and the
    // passes are bounded by the count plus one.
    for (std::size_t pass = 0; pass <= obstacles.size(); ++pass) {
        bool moved = false;
        for (const TLabelCell& o : obstacles) {
            if (Meet(cell, o, gap)) {
                const double by = step > 0 ? o.bottom + gap - cell.top : o.top - gap - cell.bottom;
                cell = Moved(cell, 0.0, by);
                moved = true;
            }
        }
        if (!moved) {
            break;
        }
    }
    return cell;
}

// The shift on one axis that brings [low, high] inside [from, to] (the near edge first).
double Inside(double low, double high, double from, double to) {
    // Into 0 to 100, the span 90 to 120 shifts by -20; 50 to 170 is too long and shifts by -50, so
    // its start stays visible and its end overhangs.
    if (high > to) {
        return std::max(to - high, from - low);
    }
    return std::max(0.0, from - low);
}

void Draw(const THeldLabel& held, const TLabelCell& cell) {
    const TLabelText& l = held.label;
    // Only the difference from the cell asked for matters. A cell 12 lower adds 12 to p[1] with
    // the default up axis (0, -1, 0), and subtracts 12 with (0, 1, 0).
    const double dx = cell.left - l.cell.left;
    const double dy = cell.top - l.cell.top;
    double p[3];
    for (int i = 0; i < 3; ++i) {
        p[i] = l.at[i] + dx * l.right[i] - dy * l.up[i];
    }
    SetCurrentFontRecord(held.font);
    SetElementPen(pen_mode::copy, l.textKind, 1, 0);
    switch (l.target) {
    case TLabelTarget::screen:
        if (l.port != nullptr) {
            PortMoveTo(static_cast<int>(std::lround(p[0])), static_cast<int>(std::lround(p[1])));
            l.port->DrawString(l.text);
        }
        break;
    case TLabelTarget::world:
        RenderServices().printing->WorldDrawText(p[0], p[1], l.text);
        break;
    case TLabelTarget::exporting: {
        TRenderExchangeServices& exchange = RenderServices().exchange.Get();
        // The drawing may have changed layer since the label was queued, so the label's layer is
        // set for this text alone and the current one put back.
        const std::string drawing = exchange.ExportLayerName();
        exchange.SetExportLayerName(held.layer);
        exchange.ExportText(p[0], p[1], p[2], l.text, l.gridsize);
        exchange.SetExportLayerName(drawing);
        break;
    }
    }
}

// Lays out and draws the held labels in their order, clear of those laid before.
void Flush() {
    TLabelLayoutState& s = Layout();
    std::vector<THeldLabel> held = std::move(s.held);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    s.held.clear();
    if (held.empty()) {
        return;
    }
    // Draw changes font and pen for each label; both are saved once here and restored after the
    // loop.
    const PenAndColours pen = SavePenAndColours();
    TTextStyle font;
    GetCurrentFontRecord(&font);
    for (const THeldLabel& h : held) {
        const TLabelText& l = h.label;
        const bool bounded = l.target == TLabelTarget::screen && l.area.right > l.area.left &&
                             l.area.bottom > l.area.top;
        if (bounded && !l.pointInside) {
            // A skipped label is not recorded either, so it takes no room from later ones.
            continue; // its point is out of the view
        }
        TLabelCell cell = l.cell;
        // Done before stacking, which moves only vertically and so keeps this horizontal fit.
        if (bounded) {
            cell = Moved(cell, Inside(cell.left, cell.right, l.area.left, l.area.right),
                         Inside(cell.top, cell.bottom, l.area.top, l.area.bottom));
        }
        std::vector<TLabelCell> obstacles;
        for (const TMarkBox& m : s.marks) {
            // Other targets use other units, so their boxes are not comparable. The default
            // ownMark of -1 matches no mark, as numbers start at 0.
            if (m.target == l.target && m.number != l.ownMark) {
                obstacles.push_back(m.box);
            }
        }
        for (const TLaidLabel& p : s.laid) {
            if (p.target == l.target) {
                obstacles.push_back(p.cell);
            }
        }
        // below those before it, so that labels stack in the order drawn on every target;
        // above them only where below leaves the area
        const TLabelCell down = Stacked(cell, obstacles, l.gap, 1);
        const bool downFits = !bounded || down.bottom <= l.area.bottom;
        if (downFits) {
            cell = down;
        } else {
            // Starts again from the unstacked cell. If neither way fits, the downward place
            // stands, beyond the lower edge.
            const TLabelCell up = Stacked(cell, obstacles, l.gap, -1);
            cell = up.top >= l.area.top ? up : down;
        }
        s.laid.push_back({l.target, l.text, cell});
        Draw(h, cell);
    }
    SetCurrentFontRecord(font);
    RestorePenAndColours(pen);
}

} // namespace

// The text and the port's font must be set beforehand, since both are measured here. The axes are
// left at their defaults, which suit screen pixels. Baseline 100 with ascent 9 and descent 3 gives
// a cell from 91 to 104.
void SetScreenText(TLabelText* label, int x, int y, int pointX, int pointY) {
    TGraphicsPort* port = CurrentPort();
    platform::TextMetrics metrics;
    GetPortFontMetrics(&metrics);
    const int width = port != nullptr ? port->StringWidth(label->text) : 0;
    label->target = TLabelTarget::screen;
    label->port = port;
    label->at[0] = x;
    label->at[1] = y;
    label->cell = {static_cast<double>(x), static_cast<double>(y - metrics.ascent),
                   static_cast<double>(x + std::max(1, width)),
                   static_cast<double>(y + metrics.descent + 1)};
    label->point[0] = pointX;
    label->point[1] = pointY;
    label->gap = 0.0; // the cell holds the descent and a pixel below it
}

// Projects the point on the frame axes, negating the upward length so that y runs downward as on
// screen. With k = 2, ascent 9, descent 3 and an upward length of 100, v is -100 and the cell runs
// from -118 to -94, with a gap of 1.
void SetScaledCell(TLabelText* label, double k) {
    double h = 0.0;
    double v = 0.0;
    for (int i = 0; i < 3; ++i) {
        h += label->at[i] * label->right[i];
        v -= label->at[i] * label->up[i];
    }
    double ascent = 0.0;
    double descent = 0.0;
    TextHeightInPoints(&ascent, &descent);
    label->cell = {h, v - ascent * k, h + TextWidthInPoints(label->text) * k, v + descent * k};
    label->point[0] = h;
    label->point[1] = v;
    label->gap = 0.5 * k;
}

void BeginLabelBatch() {
    TLabelLayoutState& s = Layout();
    // Only the outermost call clears; an inner batch adds to the labels and marks already there.
    if (s.depth++ == 0) {
        s.held.clear();
        s.marks.clear();
        s.laid.clear();
        s.laidHeld.clear();
    }
}

void EndLabelBatch() {
    TLabelLayoutState& s = Layout();
    // An End without a Begin is ignored, so the depth cannot go below zero.
    if (s.depth == 0) {
        return;
    }
    if (--s.depth == 0) {
        Flush();
    }
}

// Flush reads the marks only when it runs, so within a batch a mark also pushes aside labels
// queued before it.
int ReserveLabelMark(TLabelTarget target, const TLabelCell& box) {
    TLabelLayoutState& s = Layout();
    s.marks.push_back({target, box, s.nextMark});
    return s.nextMark++;
}

void QueueLabelText(const TLabelText& label) {
    TLabelLayoutState& s = Layout();
    THeldLabel held{label, TTextStyle{}, std::string()};
    GetCurrentFontRecord(&held.font);
    if (label.target == TLabelTarget::exporting) {
        held.layer = RenderServices().exchange->ExportLayerName();
    }
    if (s.depth > 0) {
        s.held.push_back(std::move(held));
        return;
    }
    // Drawn exactly where asked and not recorded, so it neither avoids other labels nor blocks
    // them. Flush is bypassed, hence the separate saving of font and pen.
    if (label.aloneOutsideBatch) {
        const PenAndColours pen = SavePenAndColours();
        TTextStyle font;
        GetCurrentFontRecord(&font);
        Draw(held, label.cell);
        SetCurrentFontRecord(font);
        RestorePenAndColours(pen);
        return;
    }
    // outside a batch: a new drawing when the label comes again or another port is drawn on
    constexpr std::size_t kMostLoose = 256;
    // The size limit also starts afresh, which bounds the memory and the search when no label ever
    // repeats. Points are compared exactly, so a repeat is noticed only if its coordinates come
    // out identical.
    const bool again =
        s.laidHeld.size() >= kMostLoose ||
        std::any_of(s.laidHeld.begin(), s.laidHeld.end(), [&](const THeldLabel& h) {
            return h.label.target == label.target &&
                   (h.label.port != label.port ||
                    (h.label.text == label.text && h.label.point[0] == label.point[0] &&
                     h.label.point[1] == label.point[1]));
        });
    if (again) {
        s.laid.clear();
        s.laidHeld.clear();
        // The label's own mark was reserved before this call and belongs to the new drawing, so it
        // alone survives.
        s.marks.erase(std::remove_if(s.marks.begin(), s.marks.end(),
                                     [&](const TMarkBox& m) { return m.number != label.ownMark; }),
                      s.marks.end());
    }
    // Copied first, because the next line moves the label away.
    s.laidHeld.push_back(held);
    s.held.push_back(std::move(held));
    Flush();
}

// Returns a copy; while a batch is open it is empty, as cells are recorded only at the flush.
std::vector<TLaidLabel> LaidLabels() {
    return Layout().laid;
}

// The depth returns to zero too, so an End still pending does nothing, and mark numbers from
// before must not be reused.
void ResetLabelLayout() {
    Layout() = TLabelLayoutState{};
}
