/*
 * Sorts indexed collections through caller-supplied key and swap interfaces, stores and reloads
 * element colours, and draws or measures on the current port. The multi-key sorts build on the
 * single-key one: each further key is applied only inside runs that the earlier keys left equal,
 * so the order of the passes matters. The palette pair shares a flag that saving writes last and
 * loading checks first. The drawing functions need a current port, and put back the pen or font
 * they change.
 */
#include "framework/utilities.h"

#include <cmath>
#include <cstdlib>

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "framework/framework_services.h"

namespace {

constexpr double kRunTolerance = 0.0001;
constexpr int kElementCount = 37;
constexpr int kElementNames = 5001;
constexpr char kPaletteSection[] = "Palette";
constexpr char kSavedPalette[] = "Saved Palette";

// The comparison is strict in both directions, so a key equal to the pivot stops both scans in
// SortByKey. If equal keys passed, the scans could run beyond the ends of the range.
bool Before(double a, double b, bool ascending) {
    return ascending ? a < b : a > b;
}

} // namespace

void SortByKey(std::int16_t first, std::int16_t last, bool ascending, TSortKey& key,
               TSortSwap& swap) {
    if (last <= first) {
        return;
    }
    // The pivot is kept as a value, not an index, because the swaps may move the item it came
    // from. For keys 3, 1, 2 it is 1: the first pass swaps items 1 and 2, giving 1, 3, 2, and the
    // call for items 2 to 3 finishes the order.
    const double pivot = key.KeyOf(static_cast<std::int16_t>((first + last) / 2));
    int i = first;
    int j = last;
    while (i <= j) {
        while (Before(key.KeyOf(static_cast<std::int16_t>(i)), pivot, ascending)) {
            ++i;
        }
        while (Before(pivot, key.KeyOf(static_cast<std::int16_t>(j)), ascending)) {
            --j;
        }
        // The indexes may be equal here, so SwapItems has to accept the same item twice. Keys 1,
        // 2, 3 lead to a swap of item 2 with itself.
        if (i <= j) {
            swap.SwapItems(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
            ++i;
            --j;
        }
    }
    SortByKey(first, static_cast<std::int16_t>(j), ascending, key, swap);
    SortByKey(static_cast<std::int16_t>(i), last, ascending, key, swap);
}

namespace {

// Sorts each run of items equal in the leading keys by the next key; the last index examined.
template <class Equal>
std::int16_t SortRuns(std::int16_t first, std::int16_t last, bool ascending, TSortKey& key,
                      TSortSwap& swap, Equal equal) {
    std::int16_t start = first;
    std::int16_t i = first;
    for (i = static_cast<std::int16_t>(first + 1); i <= last; ++i) {
        // Neighbours are compared, not each item with the start of the run, so 1.00000, 1.00006
        // and 1.00012 form one run although its ends differ by more than the tolerance. Items from
        // i on have not been moved yet, so the test still sees the order left by the earlier keys.
        if (!equal(static_cast<std::int16_t>(i - 1), i)) {
            SortByKey(start, static_cast<std::int16_t>(i - 1), ascending, key, swap);
            start = i;
        }
    }
    // The loop closes a run only when a different item follows, so the last run is sorted here.
    SortByKey(start, last, ascending, key, swap);
    // The loop ends one past last, so this gives last, or first when the range is empty.
    return static_cast<std::int16_t>(i - 1);
}

} // namespace

void SortByTwoKeys(std::int16_t first, std::int16_t last, bool ascending1, bool ascending2,
                   TSortKey& key1, TSortKey& key2, TSortSwap& swap) {
    SortByKey(first, last, ascending1, key1, swap);
    SortRuns(first, last, ascending2, key2, swap, [&](std::int16_t a, std::int16_t b) {
        return EqualWithin(key1.KeyOf(a), key1.KeyOf(b), kRunTolerance);
    });
}

std::int16_t SortByThreeKeys(std::int16_t first, std::int16_t last, bool ascending1,
                             bool ascending2, bool ascending3, TSortKey& key1, TSortKey& key2,
                             TSortKey& key3, TSortSwap& swap) {
    SortByTwoKeys(first, last, ascending1, ascending2, key1, key2, swap);
    return SortRuns(first, last, ascending3, key3, swap, [&](std::int16_t a, std::int16_t b) {
        // Key 1 is tested again because items on either side of a key-1 boundary can have equal
        // second keys and must not be mixed.
        return EqualWithin(key1.KeyOf(a), key1.KeyOf(b), kRunTolerance) &&
               EqualWithin(key2.KeyOf(a), key2.KeyOf(b), kRunTolerance);
    });
}

bool EqualWithin(double a, double b, double tolerance) {
    // Being strict, a tolerance of 0 makes even identical values unequal, and a NaN on either side
    // gives false.
    return std::abs(a - b) < tolerance;
}

void LoadSavedPalette() {
    const TRegistry registry(kPaletteSection);
    if (registry.GetShort(kSavedPalette, 0) == 0) {
        return;
    }
    for (int i = 1; i <= kElementCount; ++i) {
        RGBColour16 colour;
        if (registry.GetBinary(GetIndString(kElementNames, i), &colour, sizeof colour) == 1) {
            FrameworkServices().SetElementColour(i, colour);
        }
    }
}

void SavePalette() {
    // Without the design drawing's colour table there is nothing to keep: a stored palette
    // is not overwritten by default colours.
    const TRegistry registry(kPaletteSection);
    for (int i = 1; i <= kElementCount; ++i) {
        RGBColour16 colour;
        if (!FrameworkServices().GetElementColour(i, &colour)) {
            return;
        }
        registry.PutBinary(GetIndString(kElementNames, i), &colour, sizeof colour);
    }
    // Written after all 37 colours, so a first save that stops early leaves no flag and
    // LoadSavedPalette ignores the partial values.
    registry.PutShort(kSavedPalette, 1);
}

void DrawArrow(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    TClipSaver clip;
    IntRect view;
    if (FrameworkServices().CurrentViewDrawRect(&view)) {
        clip.SetClip({view.left, view.top, view.right, view.bottom});
    }
    PenState pen;
    port->GetPenState(&pen);
    port->SetPenSize(2, 2);
    const int dx = static_cast<std::int16_t>(x2 - x1);
    const int dy = static_cast<std::int16_t>(y2 - y1);
    const double length = std::round(std::sqrt(double(dx) * dx + double(dy) * dy));
    const std::int16_t angle = PointAngleInRect({x1 - 8, y1 - 8, x1 + 8, y1 + 8}, {x2, y2});
    // The wedge spans angle + 155 to angle + 205, centred on the direction back to the tail. An
    // angle of 90 gives 245 to 295, around 270.
    port->PaintArc({x2 - 8, y2 - 8, x2 + 8, y2 + 8}, angle + 155, 50);
    const auto offset = [&](int d) {
        // Takes the share of 8 pixels along one axis. For dx 30 and dy 40 the length is 50, so the
        // shaft stops 5 short in x and 6 in y. The zero test avoids dividing by a length of 0 when
        // both ends coincide.
        return d == 0 || length == 0.0 ? 0 : static_cast<int>(std::lround(8.0 / length * d));
    };
    const int shaftX = x2 - offset(dx);
    const int shaftY = y2 - offset(dy);
    // Both ends of the shaft move one pixel left, and one up unless the arrow is horizontal, so
    // the shift does not change its slope.
    const int lift = dy == 0 ? 0 : 1;
    PortMoveTo(x1 - 1, y1 - lift);
    PortLineTo(shaftX - 1, shaftY - lift);
    port->SetPenState(pen);
}

std::int16_t TextWidthInFont(const std::string& text, std::int16_t fontIndex,
                             std::int16_t pointSize) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        // The same result as for a text of width 0: just the margin.
        return 8;
    }
    const TPortGuard guard(port, port->Context(), PortGuardMode::kBeginDrawing);
    TTextStyle saved;
    GetPortFontRecord(*port, &saved);
    port->Font().SetFontIndex(fontIndex);
    port->Font().SetPointSize(pointSize);
    const std::int32_t width = port->StringWidth(text);
    port->Font().SetTextStyle(saved);
    return static_cast<std::int16_t>(width + 8);
}
