// The shaded renderer into a 1200 x 800 image: the Wigley sample's 8192 faces (a 64 x 64
// mesh, both sides) in perspective within 40 ms, and a sphere of 20000 faces within 30 ms.
// Each iteration is one drawing: the renderer made, filled, drawn and deleted.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "geometry/curve_point.h"
#include "geometry/surface_evaluation.h"
#include "platform/dc.h"
#include "render/renderer.h"
#include "samples/sample_designs.h"

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;

struct TMesh {
    std::vector<Point3D> points;
    // The corners index points across the whole mesh, so one mesh can hold several grids.
    std::vector<std::array<int, 4>> faces; // 1-based vertex numbers
};

// Rows x columns cells over a grid of (rows + 1) x (columns + 1) points.
void AddGrid(TMesh* mesh, int rows, int columns, const std::vector<Point3D>& grid) {
    // Taken before the insertion: the points of earlier grids shift this grid's numbers. In the
    // Wigley mesh the second side starts after 65 x 65 = 4225 points, so its at(0, 0) is 4226.
    const int base = static_cast<int>(mesh->points.size());
    mesh->points.insert(mesh->points.end(), grid.begin(), grid.end());
    auto at = [&](int i, int j) { return base + i * (columns + 1) + j + 1; };
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            // The corners go round the cell, not across it; swapping two would make a crossed
            // quad.
            mesh->faces.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
}

// Both sides share one loop, so their points match index for index. The result has 2 x 64 x 64 =
// 8192 faces.
TMesh WigleyMesh() {
    constexpr int n = 64;
    BuildWigleySample();
    std::vector<Point3D> side;
    std::vector<Point3D> mirrored;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            TCurvePoint p{};
            EvaluateSurfacePoint(1, i, j, n, p);
            side.push_back(Point3D{p.x, p.y, p.z});
            mirrored.push_back(Point3D{p.x, -p.y, p.z});
        }
    }
    TMesh mesh;
    AddGrid(&mesh, n, n, side);
    AddGrid(&mesh, n, n, mirrored);
    return mesh;
}

// Latitude runs from pole to pole about the y axis. The last column repeats the first one's
// positions, so the faces close without wrapping an index. At each pole a whole row falls on
// practically one point, so the cells there are close to triangles.
TMesh SphereMesh(int rows, int columns, double radius) {
    std::vector<Point3D> grid;
    for (int i = 0; i <= rows; ++i) {
        const double lat = -M_PI / 2 + M_PI * i / rows;
        for (int j = 0; j <= columns; ++j) {
            const double lon = 2 * M_PI * j / columns;
            grid.push_back(Point3D{radius * std::cos(lat) * std::cos(lon), radius * std::sin(lat),
                                   radius * std::cos(lat) * std::sin(lon)});
        }
    }
    TMesh mesh;
    AddGrid(&mesh, rows, columns, grid);
    return mesh;
}

void DrawMesh(benchmark::State& state, const TMesh& mesh, int type, double worldWidth,
              bool perspective, double pitch, double yaw) {
    platform::ImageDevice device(kWidth, kHeight);
    TGraphicsPort port;
    port.BeginDrawing(&device, false);
    SetCurrentPort(&port);
    TViewTransform transform;
    InitViewTransform(1, &transform);
    // The calls that follow take no transform, so the one they are to set up must be current
    // first.
    SetCurrentTransform(&transform);
    SetTransformViewport(0, 0, kWidth, kHeight);
    SetViewAngle(perspective ? 30.0 : 0.0);
    // Keeps the image's proportions, so shapes are not stretched: a width of 120 gives 120 x 800 /
    // 1200 = 80, a window from -60 to 60 and from 40 down to -40.
    const double h = worldWidth * kHeight / kWidth;
    SetTransformWindow(-worldWidth / 2, h / 2, worldWidth / 2, -h / 2);
    RotateTransformX(pitch);
    RotateTransformY(yaw);
    const int vertices = static_cast<int>(mesh.points.size());
    const int faces = static_cast<int>(mesh.faces.size());
    for (auto _ : state) {
        // The counts are given up front, and the loops below fill exactly that many vertices and
        // faces.
        TShadeRenderer* r = NewRenderer(vertices, faces, 0, nullptr, RGBColour16{0xFFFF, 0xC000, 0x8000, 0, 0},
                                        RGBColour16{}, type, 0);
        for (int i = 0; i < vertices; ++i) {
            // Vertices are numbered from 1 here but stored from 0. The face corners below already
            // count from 1 and pass unchanged.
            SetRendererVertex(r, i + 1, mesh.points[static_cast<std::size_t>(i)]);
        }
        for (int f = 0; f < faces; ++f) {
            const auto& c = mesh.faces[static_cast<std::size_t>(f)];
            SetRendererQuad(r, f + 1, c[0], c[1], c[2], c[3]);
        }
        DrawRenderer(r, false, nullptr);
        // Inside the loop, so that the deletion is timed and renderers do not pile up.
        DeleteRenderer(&r);
    }
    state.counters["faces"] = faces;
    // The port and transform are locals, so the globals let go of them before they end.
    SetCurrentTransform(nullptr);
    SetCurrentPort(nullptr);
    port.EndDrawing();
}

void BM_WigleySampleBothSides(benchmark::State& state) {
    // Static, so the mesh is built once, outside the timed loop, even when the library calls this
    // function again to settle its iteration count.
    static const TMesh mesh = WigleyMesh();
    DrawMesh(state, mesh, kRenderShade, 120.0, true, 20.0, 30.0);
}
BENCHMARK(BM_WigleySampleBothSides)->Unit(benchmark::kMillisecond);

void BM_Sphere20000Faces(benchmark::State& state) {
    // 100 x 200 cells give the 20000 faces, over 101 x 201 = 20301 points. The window, 3 wide and
    // so 2 high, just holds the diameter of 2.
    static const TMesh mesh = SphereMesh(100, 200, 1.0);
    DrawMesh(state, mesh, kRenderShade, 3.0, false, 0.0, 0.0);
}
BENCHMARK(BM_Sphere20000Faces)->Unit(benchmark::kMillisecond);

} // namespace
