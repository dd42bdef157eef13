// Writes a B-spline surface with OpenCASCADE, an independent IGES writer, and prints its
// poles in the file's unit (millimetres) as OpenCASCADE holds them:
//   iges_surface_writer <file>
//   poles <n u> <n v>
//   pole <i> <j> <x> <y> <z>   (i from 0 along u, j from 0 along v)
#include <Geom_BSplineSurface.hxx>
#include <IGESControl_Writer.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Pnt.hxx>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: iges_surface_writer <file>\n");
        return 2;
    }
    const int nu = 5;
    const int nv = 4;
    TColgp_Array2OfPnt poles(1, nu, 1, nv);
    for (int i = 1; i <= nu; ++i) {
        for (int j = 1; j <= nv; ++j) {
            // Small and negative coordinates, so that reals like "-5.E-02" are written.
            poles(i, j) = gp_Pnt(1000.0 * (i - 1) - 0.05, 250.0 * (j - 1) + 0.125 * i,
                                 -30.0 * std::sin(0.7 * i) * (j - 1.5));
        }
    }
    TColStd_Array1OfReal uKnots(1, 3);
    TColStd_Array1OfInteger uMults(1, 3);
    uKnots(1) = 0.0;
    uKnots(2) = 0.5;
    uKnots(3) = 1.0;
    uMults(1) = 4;
    uMults(2) = 1;
    uMults(3) = 4;
    TColStd_Array1OfReal vKnots(1, 2);
    TColStd_Array1OfInteger vMults(1, 2);
    vKnots(1) = 0.0;
    vKnots(2) = 1.0;
    vMults(1) = 4;
    vMults(2) = 4;
    Handle(Geom_BSplineSurface) surface =
        new Geom_BSplineSurface(poles, uKnots, vKnots, uMults, vMults, 3, 3);
    IGESControl_Writer writer("MM", 0);
    if (!writer.AddGeom(surface) || !writer.Write(argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("poles %d %d\n", nu, nv);
    for (int i = 1; i <= nu; ++i) {
        for (int j = 1; j <= nv; ++j) {
            const gp_Pnt p = surface->Pole(i, j);
            std::printf("pole %d %d %.17g %.17g %.17g\n", i - 1, j - 1, p.X(), p.Y(), p.Z());
        }
    }
    return 0;
}
