// Export of the design surfaces as NURBS surfaces.
#include "render/export_surfaces.h"

#include <vector>

#include "design/zero_point.h"
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "render/element_pens.h"
#include "render/render_services.h"
#include "render/trim_chains.h"
#include "trimming/trim_operations.h"

namespace {

// The surface's net, and its boundaries when trimmed, with across = sign (y - zero y).
void WriteSurface(const TSurface& s, const std::vector<TCurve>& loops, bool trimmed,
                  double sign) {
    TRenderExchangeServices& exchange = RenderServices().exchange.Get();
    const Point3D zero = GetZeroPoint();
    const int count = static_cast<int>(loops.size());
    if (trimmed) {
        // The number of boundaries goes out ahead of the net, so the caller has to gather the
        // loops before it calls this.
        exchange.BeginTrimmedSurface(1, count);
    }
    exchange.BeginNurbsSurface(s.maxRow, s.maxCol, s.uOrder, s.vOrder, s.name);
    // Rows run fastest: column j sends its rows 0..maxRow before the next column starts. The
    // mirrored pass keeps this order, so the same (u, v) boundaries fit both nets.
    for (int j = 0; j <= s.maxCol; ++j) {
        for (int k = 0; k <= s.maxRow; ++k) {
            const TControlPoint& p = SurfaceNetPoint(s, k, j);
            // Design z grows downward, so the height is zero.z - p.z: with the zero point at z =
            // 2, a point at z = 0.5 goes out as 1.5 up.
            exchange.AddNurbsPoint(p.x - zero.x, sign * (p.y - zero.y), zero.z - p.z, p.w, false);
        }
    }
    exchange.EndNurbsSurface();
    if (!trimmed) {
        return;
    }
    for (int b = 1; b <= count; ++b) {
        const TCurve& loop = loops[static_cast<std::size_t>(b - 1)];
        const int n = loop.count;
        exchange.WriteIgesCurveOnSurface(b);
        exchange.BeginNurbsCurve(2, n + 1);
        for (int m = 0; m <= n; ++m) {
            // Curve points count from 1, and starting at point n closes the boundary: with n = 4
            // the order is 4, 1, 2, 3, 4, which makes the n + 1 points announced above.
            const TParamPair& uv = CurveParamAt(loop, m == 0 ? n : m);
            exchange.AddNurbsPoint(uv.u, uv.v, 0.0, 1.0, true);
        }
        exchange.EndNurbsCurve(true);
        for (int m = 0; m <= n; ++m) {
            const TCurvePoint& p = CurvePointAt(loop, m == 0 ? n : m);
            const double along = p.x - zero.x;
            const double across = sign * (p.y - zero.y);
            const double up = zero.z - p.z;
            if (m == 0) {
                // The model path follows the point order of the parameter curve, but these calls
                // take (along, up, across) where the net's points go as (along, across, up).
                exchange.ExportMoveTo(along, up, across);
            } else {
                exchange.ExportLineTo(along, up, across);
            }
        }
    }
    exchange.EndTrimmedSurface();
}

} // namespace

void ExportDesignSurfaces() {
    TRenderExchangeServices& exchange = RenderServices().exchange.Get();
    const bool iges3D = exchange.ExportFormat() == TExportFormat::iges3D;
    const bool trimmingOn = SurfaceTrimmingMode() != kTrimmingOff;
    for (int i = 1; i <= SurfaceCount(); ++i) {
        TSurface* s = GetSurface(i);
        if (s == nullptr || s->visible == 0) {
            continue;
        }
        // The null test must come before HasTrimLoops, since the trimming is dereferenced there.
        const bool trimmed = iges3D && trimmingOn && s->trim != nullptr && HasTrimLoops(*s->trim) != 0;
        std::vector<TCurve> loops;
        if (trimmed) {
            // The chains are labelled before they are counted and fetched by number;
            // EndOutlineChains closes this once the surface is written.
            LabelOutlineChains(*s->trim);
            const int chains = OutlineChainCount(*s->trim);
            for (int c = 1; c <= chains; ++c) {
                TCurve loop;
                ConstructCurve(loop);
                GetOutlineChain(*s->trim, loop, c);
                if (loop.count >= 2) {
                    loops.push_back(std::move(loop));
                }
            }
        }
        WriteSurface(*s, loops, trimmed, 1.0);
        // The mirrored half reuses the same loops, so they are destroyed only after both passes.
        if (s->symmetrical != 0 && DesignDrawingSettings().HalfDisplay == 0) {
            WriteSurface(*s, loops, trimmed, -1.0);
        }
        if (trimmed) {
            EndOutlineChains(*s->trim);
        }
        for (TCurve& loop : loops) {
            DestroyCurve(loop);
        }
    }
}
