// Feature-line curves: none built yet.
#include "render/feature_lines.h"

void RebuildFeatureLineCurves(int /*surface*/) {}
