// The graph window's Copy as the tests read it: the clipboard's picture and its records.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "graphs/ondrel_graph_view.h"
#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/picture.h"
#include "platform/window.h"

// The clipboard's picture after the view's Copy; it frames the view's client area.
inline platform::Picture CopiedGraph(TOndrelGraphView* view) {
    platform::Picture picture;
    EXPECT_TRUE(platform::GetClipboardPicture(&picture));
    const platform::WindowRect client = view->GetSafeHwnd()->ClientRect();
    const platform::Rect bounds = picture.Bounds();
    EXPECT_EQ(bounds.right - bounds.left, client.Width());
    EXPECT_EQ(bounds.bottom - bounds.top, client.Height());
    return picture;
}

// The picture played into the device: its comment kinds in order, 0 for each run of drawing
// records between them. Empty when the picture cannot be played.
inline std::vector<int> PictureRecordOrder(const platform::Picture& picture, platform::Dc& device) {
    std::vector<int> order;
    const bool played = platform::EnumeratePicture(
        picture, device, picture.Bounds(), [&order](const platform::PictureRecordView& record) {
            const int kind = record.type == 1 ? record.commentKind : 0;
            if (order.empty() || kind != 0 || order.back() != 0) {
                order.push_back(kind);
            }
            return true;
        });
    return played ? order : std::vector<int>{};
}
