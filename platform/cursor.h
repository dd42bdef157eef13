// Mouse cursors by the program's cursor ids: the system's shapes for the standard ids and the
// program's own pictures for its cursor resources. Only standard types cross this header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class CursorShape {
    kArrow,
    kIBeam,
    kCross,
    kWait,
    kSizeVertical,     // up-down
    kSizeHorizontal,   // left-right
    kSizeAll,          // four-way move
    kSizeDiagonalDown, // north-west to south-east
    kSizeDiagonalUp,   // north-east to south-west
    kNoEntry,
    kPicture, // one of the program's cursor pictures
    kPointingHand,
    kAppStarting, // the arrow with the busy sign
};

// A cursor, opaque. Handles live for the whole run.
using CursorHandle = const void*;

// The cursor of an id, never null; one id always gives the same handle.
//   arrow: 0, 1002, 1006, 1007, 1014, 1080, 1081;  I-beam: 1;  cross: 2, 3, 1012;
//   wait: 4, 3200..3207, 3210..3214;  up-down: 5, 104;  left-right: 6, 105, 256;
//   four-way: 257, 1008;  pointing hand: 101;  application starting: 32650;
//   north-west to south-east: 1013;  north-east to south-west: 1015;
//   the program's pictures: 131, 132, 133, 137;  any other id: no-entry.
CursorHandle LoadCursor(std::int32_t cursorId);

CursorShape ShapeOfCursor(CursorHandle cursor); // kArrow for a null handle
std::int32_t CursorIdOf(CursorHandle cursor);   // the id it was loaded for; -1 for null

// A program cursor's picture, one text row per pixel row: '#' black, 'o' white, ' ' clear.
struct CursorPicture {
    int width = 0;
    int height = 0;
    int hotX = 0; // the pixel that points, from the left
    int hotY = 0; // and from the top
    std::vector<std::string> rows;
};
// True and the picture for a kPicture cursor; false for the system's shapes.
bool GetCursorPicture(CursorHandle cursor, CursorPicture* picture);

// The cursor's display count, 0 at the start: showing adds 1, hiding takes 1, and the cursor
// is hidden over the application's windows while the count is below 0. The new count.
int ShowCursor(bool show);
int CursorDisplayCount();

} // namespace platform

namespace platform {

// The application wait cursor, counted: shown over every window of the program while the count
// is above 0. Ending below 0 does nothing.
void BeginWaitCursor();
void EndWaitCursor();
void RestoreWaitCursor(); // shows it again (after a window set its own cursor)
int WaitCursorCount();
int WaitCursorRestores(); // tests: RestoreWaitCursor calls while counted

} // namespace platform
