// Drawing on a 1000 x 1000 image with coordinates far beyond it; each call should stay well
// under 50 ms.
#include <benchmark/benchmark.h>

#include "platform/dc.h"
#include "platform/region.h"

namespace {

void BM_FarCircleFilled(benchmark::State& state) {
    platform::ImageDevice dc(1000, 1000);
    dc.SelectObject(platform::GetStockObject(platform::kStockBlackBrush));
    const auto r = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        // The box's top stays at y = 300, so the arc crosses the image nearly flat: at r = 100000
        // it drops about 1.25 pixels over 500. The clamp keeps the bottom within 32 bits, at most
        // 2147482300.
        dc.Ellipse({500 - r, 300, 500 + r, 300 + 2 * std::min(r, 1073741000)});
    }
}
BENCHMARK(BM_FarCircleFilled)->Arg(100000)->Arg(1000000)->Arg(1000000000);

void BM_FarPie(benchmark::State& state) {
    platform::ImageDevice dc(1000, 1000);
    dc.SelectObject(platform::GetStockObject(platform::kStockBlackBrush));
    for (auto _ : state) {
        // The centre is (500, 1000300); the two radial points lie straight above it and straight
        // to its left.
        dc.Pie({500 - 1000000, 300, 500 + 1000000, 300 + 2000000}, {500, 0},
               {-1000000000, 1000300});
    }
}
BENCHMARK(BM_FarPie);

void BM_FarTriangle(benchmark::State& state) {
    platform::ImageDevice dc(1000, 1000);
    dc.SelectObject(platform::GetStockObject(platform::kStockBlackBrush));
    // The long side is the line y = x, which cuts the image corner to corner; the 2048000000 span
    // still fits 32 bits.
    const platform::Point tri[] = {
        {-1024000000, -1024000000}, {1024000000, 1024000000}, {-1024000000, 1024000000}};
    for (auto _ : state) {
        dc.Polygon(tri, 3);
    }
}
BENCHMARK(BM_FarTriangle);

void BM_FarPathRegion(benchmark::State& state) {
    platform::ImageDevice dc(1000, 1000);
    for (auto _ : state) {
        dc.BeginPath();
        dc.MoveTo({-1024000000, -1024000000});
        // Ending 2000 higher shifts the edge to about y = x - 1000, so the whole image lies inside
        // the triangle.
        dc.LineTo({1024000000, 1024000000 - 2000});
        dc.LineTo({-1024000000, 1024000000});
        dc.EndPath();
        platform::OwnedObject region(dc.PathToRegion());
        benchmark::DoNotOptimize(region.Get());
    }
}
BENCHMARK(BM_FarPathRegion);

} // namespace
