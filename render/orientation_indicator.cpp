// The orientation indicator: nothing drawn yet.
#include "render/orientation_indicator.h"

void DrawOrientationIndicator(const IntRect& /*rect*/, int /*kind*/, int /*roll*/, int /*pitch*/,
                              int /*yaw*/) {}
