// The body plan's station and row picks in its inset plan view and row strip, and the flip of a
// surface normal at its handle. Clicks outside these places are not consumed (result 0).
#pragma once

// A click in the inset (while the body-plan panels are shown) makes the station nearest the
// clicked length position current, ties to the lower number; 1 when the click was there.
int PickStationInInset(int x, int y);
// The inset first, then a row mark of the current surface's net in the strip: the row becomes
// current in the surface's bonded group and the first station nearest the row's x current.
int PickStationOrRow(int x, int y);
// With the normals shown, a click on a visible surface's normal handle reverses the first such
// surface's normal; 1 when one was hit.
int ToggleNormalAtClick(int x, int y);
