// The records of a recorded picture as the export tests read them: comments, pen moves and
// line ends in picture units, texts, in recording order.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dc.h"
#include "platform/picture.h"

struct TPictureRecord {
    int type = 0;    // platform::PictureRecordType
    int comment = 0; // the kind of a comment
    platform::Point point; // moves, line ends and texts
    std::string text;
};

inline std::vector<TPictureRecord> PictureRecords(const platform::Picture& picture) {
    std::vector<TPictureRecord> records;
    platform::ImageDevice device(8, 8, 72);
    platform::EnumeratePicture(
        picture, device, platform::Rect{0, 0, 8, 8},
        [&records](const platform::PictureRecordView& view) {
            TPictureRecord r;
            r.type = view.type;
            if (view.type == platform::kRecComment) {
                r.comment = view.commentKind;
            } else if ((view.type == platform::kRecMoveTo || view.type == platform::kRecLineTo ||
                        view.type == platform::kRecText) &&
                       view.size >= 8) {
                std::int32_t xy[2];
                std::memcpy(xy, view.data, 8);
                r.point = platform::Point{xy[0], xy[1]};
                if (view.type == platform::kRecText && view.size >= 12) {
                    std::uint32_t n = 0;
                    std::memcpy(&n, view.data + 8, 4);
                    r.text.assign(reinterpret_cast<const char*>(view.data) + 12, n);
                }
            }
            records.push_back(r);
            return false; // read, not drawn
        });
    return records;
}

// The comment kinds in order.
inline std::vector<int> CommentKinds(const std::vector<TPictureRecord>& records) {
    std::vector<int> kinds;
    for (const TPictureRecord& r : records) {
        if (r.type == platform::kRecComment) {
            kinds.push_back(r.comment);
        }
    }
    return kinds;
}
