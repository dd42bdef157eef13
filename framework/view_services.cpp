// The view services over the application's window list.
#include "framework/view_services.h"

#include "design/design_prefs.h"
#include "drawing/graphics_port.h"
#include "drawing/window_utilities.h"
#include "framework/window_list.h"
#include "framework/window_record.h"

namespace {

// Every window of the list; the count read again before each step.
void InvalidateListedWindows() {
    // Positions in the list count from 1 and are not the ids that GetViewWindow looks up.
    for (int i = 1; i <= WindowList().Count(); ++i) {
        if (TWindowRecord* record = WindowList().At(i)) {
            record->Invalidate();
        }
    }
}

} // namespace

TWindowRecord* GetViewWindow(std::int16_t view) {
    // Can give null, so the functions here that take a view number test the result before using
    // it.
    return WindowList().FindById(view);
}

std::int16_t CurrentViewId() {
    return static_cast<std::int16_t>(WindowList().CurrentId());
}

TWindowRecord* CurrentViewWindow() {
    return GetViewWindow(CurrentViewId());
}

std::int16_t WindowId(const TWindowRecord& record) {
    return record.GetId();
}

void InvalidateWindow(TWindowRecord& record) {
    record.Invalidate();
}

void SetViewTitle(std::int16_t view, const std::string& title) {
    if (TWindowRecord* record = GetViewWindow(view)) {
        record->SetTitle(title);
    }
}

void InvalidateAllViews() {
    InvalidateListedWindows();
}

void InvalidateView(std::int16_t view) {
    const std::int32_t refreshType = DesignPrefValues().refreshType;
    // With either of these preferences the view argument is ignored and every listed window is
    // redrawn.
    if (refreshType == 1 || refreshType == 2) {
        InvalidateListedWindows();
        return;
    }
    // -1 stands for the current view. It is replaced only here; InvalidateViewContent looks up the
    // number as given.
    if (view == -1) {
        view = CurrentViewNumber();
    }
    if (TWindowRecord* record = GetViewWindow(view)) {
        InvalidatePortWindow(record->GetPort());
    }
}

void InvalidateViewContent(std::int16_t view, bool erase) {
    TWindowRecord* record = GetViewWindow(view);
    if (record == nullptr) {
        return;
    }
    platform::Rect rect;
    record->GetPortRect(&rect);
    // Leaves a 15-pixel strip at the bottom and, unless the content has full width, one at each
    // side out of the redraw. A port of 0, 0, 400, 300 gives 15, 0, 385, 285.
    rect.bottom -= 15;
    if (!record->FullWidthContent()) {
        rect.left += 15;
        rect.right -= 15;
    }
    record->GetPort()->InvalidateArea(&rect, erase);
}

void InvalidatePortRect(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom, bool erase) {
    // Works on whichever port is current, so the caller must select the right one first; without
    // one nothing happens.
    if (TGraphicsPort* port = CurrentPort()) {
        const platform::Rect rect{left, top, right, bottom};
        port->InvalidateArea(&rect, erase);
    }
}

void InvalidatePortRegion(const TRegion& region) {
    if (TGraphicsPort* port = CurrentPort()) {
        port->InvalidateRegion(region);
    }
}
