// The drawable curves of a surface's feature lines: each knuckle line that coincident control
// rows or columns make, a straight segment in the parameter square, sampled at the mesh
// resolution on the surface and trimmed like the other contours.
#pragma once

// While the surface's feature-lines flag is set: finds the feature lines again and fills
// feature-line curve k (1..count) with the n + 1 surface points at t = j / n along line k's
// parameter segment, each with its (u, v); a point that cannot be appended is left out. Then
// trims every curve and clears the flag. surface is 1..SurfaceCount().
void RebuildFeatureLineCurves(int surface);
