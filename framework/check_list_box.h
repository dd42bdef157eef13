// TCheckListBox: an owner-drawn list of check marks bound to a TextList: each list item's
// data is the number of its TextList item, whose text is shown, whose value is the check
// state (0 unchecked, anything else checked) and whose flag locks it (padlock, grey text,
// never toggled). A click toggles an item; dragging with the button held gives further items
// the state the last toggling click gave.
#pragma once

#include <cstdint>

#include "foundation/text_list.h"
#include "framework/list_item.h"

class TCheckListBox : public TSelectListBox {
public:
    explicit TCheckListBox(TextList* list) : boundList(list) {}

    // Appends one item per TextList item 1..count, its number as the data; nothing is emptied.
    void FillFromList();

    void MeasureItem(platform::MeasureItemRequest* request) override; // 17 pixels
    void DrawItem(platform::DrawItemRequest* request) override;
    int CompareItem(const platform::CompareItemRequest* request) override;
    void OnLButtonDown(unsigned flags, platform::WindowPoint point) override;
    void OnMouseMove(unsigned flags, platform::WindowPoint point) override;

    std::int32_t DragState() const { return dragState; }

private:
    TTextItem* BoundItem(std::uintptr_t data) const; // nullptr outside 1..count
    TextList* boundList;
    std::int32_t dragState = 0;
    bool dragStateSet = false; // a drag before any toggling click applies nothing
};
