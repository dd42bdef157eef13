// The design axis along which the perspective view moves points and surfaces: 0 x, 1 y, 2 z.
#pragma once

// 0 at start-up.
int PerspectiveDragAxis();
// Values outside 0..2 are ignored.
void SetPerspectiveDragAxis(int axis);
