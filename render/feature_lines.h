// The feature-line curves of a surface, rebuilt from the knuckles of its control net.
#pragma once

// Surface 1..SurfaceCount(); clears the surface's feature-line flag.
void RebuildFeatureLineCurves(int surface);
