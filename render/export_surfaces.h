// The visible surfaces of the design written as exact NURBS surfaces into the open export
// (3D IGES, RenderMan) in place of a drawn view.
#pragma once

// Every visible surface's net with its orders and weights, points as (along, across, up) from
// the zero point; a symmetrical surface once more mirrored unless HalfDisplay. In 3D IGES with
// trimming on, a surface whose trimming holds loops is written trimmed by the boundaries of
// its visible regions, each as a parameter curve and a model path; a boundary of fewer than
// two points is left out.
void ExportDesignSurfaces();
