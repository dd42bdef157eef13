/*
 * Keeps one flag and a list of view ids in a function-local static that every function here
 * reaches through DrawingFlag. Setting the flag back to 0 takes the list and invalidates each
 * noted view.
 */
#include "views/drawing_in_progress.h"

#include <algorithm>
#include <vector>

#include "framework/view_services.h"

namespace {

struct TDrawingFlag {
    int flag = 0;
    std::vector<std::int16_t> skipped; // window ids, each once
};

TDrawingFlag& DrawingFlag() {
    static TDrawingFlag state;
    return state;
}

} // namespace

int DrawingInProgress() {
    return DrawingFlag().flag;
}

void SetDrawingInProgress(int flag) {
    TDrawingFlag& state = DrawingFlag();
    state.flag = flag;
    if (flag != 0 || state.skipped.empty()) {
        return;
    }
    // The list is moved out and emptied before the loop, so a view noted during it lands in a
    // fresh list.
    const std::vector<std::int16_t> views = std::move(state.skipped);
    state.skipped.clear();
    for (const std::int16_t view : views) {
        // A view closed since it was noted is passed over.
        if (GetViewWindow(view) != nullptr) {
            InvalidateViewContent(view, false);
        }
    }
}

void ResetDrawingInProgress() {
    DrawingFlag() = TDrawingFlag{};
}

void NoteSkippedDesignDraw(std::int16_t view) {
    std::vector<std::int16_t>& skipped = DrawingFlag().skipped;
    if (std::find(skipped.begin(), skipped.end(), view) == skipped.end()) {
        skipped.push_back(view);
    }
}
