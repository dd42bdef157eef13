// TCheckListBox.
#include "framework/check_list_box.h"

#include <cstring>

#include "platform/dc.h"
#include "platform/draw_objects.h"
#include "platform/list_control.h"

namespace {

// Paints a list of check marks and changes them with the mouse. Text, check state and lock stay in
// the bound TextList; the control itself holds just the state a drag hands on. FillFromList stores
// 1-based numbers as item data, and BoundItem turns such a number back into a list item for the
// painting, comparing and mouse code. A toggling click writes the new value to the TextList,
// remembers it for dragging and invalidates the item's rectangle, so the change shows at the next
// DrawItem.
bool Contains(const platform::WindowRect& r, platform::WindowPoint p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Calls hit(item data, item rectangle) for each item of the list whose rectangle holds the point.
template <typename Hit> void ForItemsAt(platform::Window* w, platform::WindowPoint point, Hit hit) {
    for (int index = 0; index < platform::ItemCount(w); ++index) {
        const platform::WindowRect r = platform::ItemRect(w, index);
        // Right and bottom edges are outside, so a point on the edge two items share hits one of
        // them: with rows 0..17 and 17..34, y = 17 belongs to the second.
        if (!r.IsEmpty() && Contains(r, point)) {
            hit(platform::ItemData(w, index), r);
        }
    }
}

const platform::Colour kTickColour = platform::MakeColour(0, 0, 200);
const platform::Colour kPadlockColour = platform::MakeColour(200, 200, 200);
const platform::Colour kLockedTextColour = platform::MakeColour(160, 160, 160);

void DrawLines(platform::Dc& dc, const platform::Pen& pen, const platform::Point* points,
               int count) {
    const platform::ObjectHandle previous = dc.SelectObject(pen.Get());
    dc.Polyline(points, count);
    // The earlier pen goes back before the caller's Pen object ends, since GDI must not delete a
    // pen that is still selected.
    dc.SelectObject(previous);
}

} // namespace

// The data is a position, not a pointer: after the TextList shrinks, a number above the new count
// gives nullptr, and the callers then skip the item or compare it as empty text.
TTextItem* TCheckListBox::BoundItem(std::uintptr_t data) const {
    if (boundList == nullptr || data < 1 ||
        data > static_cast<std::uintptr_t>(boundList->Count())) {
        return nullptr;
    }
    return &boundList->Item(static_cast<int>(data));
}

void TCheckListBox::FillFromList() {
    for (int i = 1; i <= boundList->Count(); ++i) {
        platform::AddItemWithData(GetSafeHwnd(), boundList->Item(i).text,
                                  static_cast<std::uintptr_t>(i));
    }
}

void TCheckListBox::MeasureItem(platform::MeasureItemRequest* request) {
    request->itemHeight = 17;
}

// The lock takes precedence over the check state: an item both locked and checked shows the
// padlock without a tick. The selection state is not drawn.
void TCheckListBox::DrawItem(platform::DrawItemRequest* request) {
    const TTextItem* item = BoundItem(request->itemData);
    if (item == nullptr || request->dc == nullptr) {
        return;
    }
    platform::Dc& dc = *request->dc;
    const platform::Rect r = request->itemRect;
    const bool locked = item->flag != 0;
    const bool checked = item->value != 0;
    const platform::Brush white(platform::MakeColour(255, 255, 255));
    dc.FillRect(r, white.Get()); // the item's background
    if (locked || !checked) {
        dc.FillRect({r.left + 12, r.top + 2, r.left + 21, r.bottom - 1}, white.Get());
    }
    if (checked && !locked) {
        const platform::Pen tick(platform::kPenSolid, 2, kTickColour);
        // For an item from top 0 to bottom 17 at left 0 the tick runs (2,11), (6,15), (10,2).
        const platform::Point points[] = {
            {r.left + 2, r.bottom - 6}, {r.left + 6, r.bottom - 2}, {r.left + 10, r.top + 2}};
        DrawLines(dc, tick, points, 3);
    }
    platform::Colour savedText = dc.TextColour();
    if (locked) {
        const platform::Pen padlock(platform::kPenSolid, 1, kPadlockColour);
        // The first corner is repeated as the fifth point because Polyline does not close a
        // figure. With top 0 and bottom 17 the body spans y 9 to 15, and the shackle rises from 9
        // to 5.
        const platform::Point body[] = {{r.left + 2, r.bottom - 2},
                                        {r.left + 10, r.bottom - 2},
                                        {r.left + 10, r.bottom - 8},
                                        {r.left + 2, r.bottom - 8},
                                        {r.left + 2, r.bottom - 2}};
        DrawLines(dc, padlock, body, 5);
        const platform::Point shackle[] = {{r.left + 4, r.bottom - 8},  {r.left + 4, r.bottom - 10},
                                           {r.left + 5, r.bottom - 11}, {r.left + 6, r.bottom - 12},
                                           {r.left + 7, r.bottom - 11}, {r.left + 8, r.bottom - 10},
                                           {r.left + 8, r.bottom - 8}};
        DrawLines(dc, padlock, shackle, 7);
        // Replaces the value read above with the same earlier colour, so the restore at the end
        // serves locked and unlocked items alike.
        savedText = dc.SetTextColour(kLockedTextColour);
    }
    // The text rectangle (left + 22, top + 2, right - 2, bottom - 2); a bottom flag without
    // single-line layout puts the text at the rectangle's top.
    const std::uint32_t savedAlign = dc.SetTextAlign(platform::kAlignLeft | platform::kAlignTop);
    const std::int32_t savedMode = dc.SetBackgroundMode(platform::kBackTransparent);
    dc.IntersectClipRect({r.left + 22, r.top + 2, r.right - 2, r.bottom - 2});
    dc.TextOut({r.left + 22, r.top + 2}, item->text);
    // Region 0 removes the clip set for the text; left in place, it would cut off later drawing on
    // this device context.
    dc.SelectClipRegion(0);
    dc.SetBackgroundMode(savedMode);
    dc.SetTextAlign(savedAlign);
    dc.SetTextColour(savedText);
}

// Orders by strcmp, so case counts: "Apple" comes before "apple". The result is reduced to -1, 0
// or 1, and data without a TextList item compares as an empty text.
int TCheckListBox::CompareItem(const platform::CompareItemRequest* request) {
    if (request->itemData1 == request->itemData2) {
        return 0;
    }
    const TTextItem* a = BoundItem(request->itemData1);
    const TTextItem* b = BoundItem(request->itemData2);
    const int order =
        std::strcmp(a != nullptr ? a->text.c_str() : "", b != nullptr ? b->text.c_str() : "");
    return order == 0 ? 0 : (order < 0 ? -1 : 1);
}

void TCheckListBox::OnLButtonDown(unsigned, platform::WindowPoint point) {
    platform::Window* w = GetSafeHwnd();
    ForItemsAt(w, point, [&](std::uintptr_t data, const platform::WindowRect& r) {
        TTextItem* item = BoundItem(data);
        if (item != nullptr && item->flag == 0) {
            item->value = item->value == 0 ? 1 : 0;
            // Kept for OnMouseMove: after a click that checks an item, dragging checks the others
            // it crosses and does not flip each one.
            dragState = item->value;
            dragStateSet = true;
            w->InvalidateRect(r, true);
        }
    });
    Default();
}

void TCheckListBox::OnMouseMove(unsigned flags, platform::WindowPoint point) {
    platform::Window* w = GetSafeHwnd();
    if ((flags & 0x01) != 0 && dragStateSet) { // left button held
        ForItemsAt(w, point, [&](std::uintptr_t data, const platform::WindowRect& r) {
            TTextItem* item = BoundItem(data);
            // Skipping items already in the drag state avoids repainting the same row on each
            // mouse move within it.
            if (item != nullptr && item->flag == 0 && item->value != dragState) {
                item->value = dragState;
                w->InvalidateRect(r, true);
            }
        });
    }
    Default();
}
