// Zero-point and rotation-point marks: nothing drawn yet.
#include "render/reference_marks.h"

void DrawDesignZeroPoint(const IntRect& /*rect*/, int /*kind*/, int /*mode*/,
                         const TViewScale& /*scale*/, int /*label*/) {}

void DrawRotationPoint(const IntRect& /*rect*/, int /*kind*/, int /*mode*/,
                       const TViewScale& /*scale*/, int /*label*/) {}
