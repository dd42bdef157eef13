// Cursors by id: the system's shapes over Qt's cursor shapes and the program's own pictures,
// drawn from text rows.
#include "platform/cursor.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <array>
#include <map>
#include <optional>

#include "platform/qt_application.h"
#include "platform/qt_cursor.h"

namespace platform {
namespace {

// Turns a numeric cursor id into a lasting handle and, on demand, into a QCursor. LoadCursor makes
// one record per id in a shared map and classifies the id once; the handle is the address of that
// record, so the query functions only cast it back and read. QtCursor does the costly part late:
// it builds the Qt cursor from the record's picture or shape and keeps it in the record for later
// calls. The map and the kept cursors are shared by every caller without a lock.
struct PictureData {
    std::int32_t id;
    // The hot spot is in unscaled picture pixels; PictureCursor doubles it together with the
    // image, while GetCursorPicture hands it out as it stands.
    int hotX;
    int hotY;
    // PictureCursor reads 16 characters of each row without checking the length, so no row may be
    // shorter. A space is transparent, '#' is black and any other character is white.
    std::array<const char*, 16> rows;
};

// 16 x 16 pictures of the program's cursor resources.
const PictureData kPictures[] = {
    {131,
     7,
     7,
     {"       #        ", "       #        ", "       #        ", "       #        ",
      "    #######     ", "    #     #     ", "    #     #     ", "#####  #  ######",
      "    #     #     ", "    #     #     ", "    #######     ", "       #        ",
      "       #        ", "       #        ", "       #        ", "       #        "}},
    {132,
     0,
     0,
     {"#               ", "##              ", "#o#             ", "#oo#            ",
      "#ooo#           ", "#oooo#          ", "#ooooo#         ", "#oooooo#        ",
      "#ooooo###       ", "#oo#o#          ", "#o# #o#   ######", "##  #o#   #oooo#",
      "#    ##   #oooo#", "          #oooo#", "          #oooo#", "          ######"}},
    {133,
     6,
     6,
     {"                ", "    #####       ", "   #ooooo#      ", "  #ooooooo#     ",
      " #ooooooooo#    ", " #ooooooooo#    ", " #ooooooooo#    ", " #ooooooooo#    ",
      " #ooooooooo#    ", "  #ooooooo#     ", "   #ooooo###    ", "    ##### ###   ",
      "           ###  ", "            ### ", "             ###", "              ##"}},
    {137,
     5,
     5,
     {"     #          ", "     #          ", "     #          ", "     #          ",
      "     #          ", "###########     ", "     #          ", "     #          ",
      "     #          ", "     #          ", "     #       #  ", "             #  ",
      "             #  ", "          ######", "             #  ", "             #  "}},
};

struct CursorRecord {
    std::int32_t id = 0;
    CursorShape shape = CursorShape::kNoEntry;
    // Points into the constant table kPictures, so it is never freed; null for an id without a
    // picture.
    const PictureData* picture = nullptr;
    std::optional<QCursor> qtCursor; // made on first use
};

const PictureData* FindPicture(std::int32_t id) {
    for (const PictureData& picture : kPictures) {
        if (picture.id == id) {
            return &picture;
        }
    }
    return nullptr;
}

CursorShape StandardShape(std::int32_t id) {
    switch (id) {
    case 0:
    case 1002:
    case 1006:
    case 1007:
    case 1014:
    case 1080:
    case 1081:
        return CursorShape::kArrow;
    case 1:
        return CursorShape::kIBeam;
    case 2:
    case 3:
    case 1012:
        return CursorShape::kCross;
    case 4:
        return CursorShape::kWait;
    case 5:
    case 104:
        return CursorShape::kSizeVertical;
    case 101:
        return CursorShape::kPointingHand;
    case 32650:
        return CursorShape::kAppStarting;
    case 6:
    case 105:
    case 256:
        return CursorShape::kSizeHorizontal;
    case 257:
    case 1008:
        return CursorShape::kSizeAll;
    case 1013:
        return CursorShape::kSizeDiagonalDown;
    case 1015:
        return CursorShape::kSizeDiagonalUp;
    default:
        // Both ranges include their ends: 3207 is a wait cursor, while 3208 and 3209 lie between
        // them and go on to the picture lookup.
        if ((id >= 3200 && id <= 3207) || (id >= 3210 && id <= 3214)) {
            return CursorShape::kWait;
        }
        // Pictures come last, so an id named in a case above would keep its system shape even if a
        // picture had the same id.
        return FindPicture(id) != nullptr ? CursorShape::kPicture : CursorShape::kNoEntry;
    }
}

// Map nodes never move, so their addresses serve as handles.
std::map<std::int32_t, CursorRecord>& Records() {
    // Constructed on the first call, so LoadCursor can be used while other static objects are
    // still being initialised.
    static std::map<std::int32_t, CursorRecord> records;
    return records;
}

const CursorRecord* RecordOf(CursorHandle cursor) {
    // The cast checks nothing: the handle must come from LoadCursor, and callers test for null
    // before reading through the result.
    return static_cast<const CursorRecord*>(cursor);
}

Qt::CursorShape QtShape(CursorShape shape) {
    switch (shape) {
    case CursorShape::kArrow:
        return Qt::ArrowCursor;
    case CursorShape::kIBeam:
        return Qt::IBeamCursor;
    case CursorShape::kCross:
        return Qt::CrossCursor;
    case CursorShape::kWait:
        return Qt::WaitCursor;
    case CursorShape::kSizeVertical:
        return Qt::SizeVerCursor;
    case CursorShape::kSizeHorizontal:
        return Qt::SizeHorCursor;
    case CursorShape::kSizeAll:
        return Qt::SizeAllCursor;
    case CursorShape::kSizeDiagonalDown:
        return Qt::SizeFDiagCursor;
    case CursorShape::kSizeDiagonalUp:
        return Qt::SizeBDiagCursor;
    case CursorShape::kNoEntry:
        return Qt::ForbiddenCursor;
    case CursorShape::kPointingHand:
        return Qt::PointingHandCursor;
    case CursorShape::kAppStarting:
        return Qt::BusyCursor;
    // A picture has no Qt shape. QtCursor does not come here for one, because a record of shape
    // kPicture has its picture pointer set; the arrow below is only a fallback.
    case CursorShape::kPicture:
        break;
    }
    return Qt::ArrowCursor;
}

// The picture at twice its size, each pixel a 2 x 2 block.
QCursor PictureCursor(const PictureData& picture) {
    constexpr int kScale = 2;
    QImage image(16 * kScale, 16 * kScale, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the loop skips spaces, so the background must be
    // cleared first.
    image.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const char c = picture.rows[y][x];
            if (c == ' ') {
                continue;
            }
            const QRgb colour = c == '#' ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            for (int dy = 0; dy < kScale; ++dy) {
                for (int dx = 0; dx < kScale; ++dx) {
                    image.setPixel(x * kScale + dx, y * kScale + dy, colour);
                }
            }
        }
    }
    // The hot spot grows with the picture: 7, 7 of picture 131 becomes 14, 14 in the 32 x 32
    // image.
    return QCursor(QPixmap::fromImage(image), picture.hotX * kScale, picture.hotY * kScale);
}

} // namespace

// Unknown ids get a record too, of shape kNoEntry, so the handle is never null. A second load of
// an id finds the first record, with any cursor already built.
CursorHandle LoadCursor(std::int32_t cursorId) {
    auto [it, added] = Records().try_emplace(cursorId);
    if (added) {
        it->second.id = cursorId;
        it->second.shape = StandardShape(cursorId);
        it->second.picture = FindPicture(cursorId);
    }
    return &it->second;
}

CursorShape ShapeOfCursor(CursorHandle cursor) {
    return cursor != nullptr ? RecordOf(cursor)->shape : CursorShape::kArrow;
}

std::int32_t CursorIdOf(CursorHandle cursor) {
    return cursor != nullptr ? RecordOf(cursor)->id : -1;
}

bool GetCursorPicture(CursorHandle cursor, CursorPicture* picture) {
    // On failure the caller's picture is left untouched; cursors with a system shape fail here
    // because they have no rows.
    if (cursor == nullptr || RecordOf(cursor)->picture == nullptr || picture == nullptr) {
        return false;
    }
    const PictureData& data = *RecordOf(cursor)->picture;
    picture->width = 16;
    picture->height = 16;
    picture->hotX = data.hotX;
    picture->hotY = data.hotY;
    picture->rows.assign(data.rows.begin(), data.rows.end());
    return true;
}

QCursor QtCursor(CursorHandle cursor) {
    if (cursor == nullptr) {
        return QCursor(Qt::ArrowCursor);
    }
    // Handles point into Records(), which the layer owns; the cache is ours to fill.
    auto* record = const_cast<CursorRecord*>(RecordOf(cursor));
    if (!record->qtCursor) {
        QtApplication(); // cursors, standard ones too, need the windowing application
        // The picture decides before the shape, and the result is kept, so the image is drawn once
        // per record.
        record->qtCursor = record->picture != nullptr ? PictureCursor(*record->picture)
                                                      : QCursor(QtShape(record->shape));
    }
    return *record->qtCursor;
}

} // namespace platform
