// Curve drawing in a design view and the NURBS export of a curve.
#include "render/curve_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "design/design_state.h"
#include "design/view_tables.h" // view_kind
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "foundation/display_units.h"
#include "foundation/value_text.h"
#include "foundation/vectors.h"
#include "framework/busy_state.h" // ProgressTick
#include "framework/window_list.h" // CurrentViewNumber
#include "geometry/curve.h"
#include "geometry/spline_fit.h"
#include "geometry/trim_curve.h"
#include "render/element_pens.h"
#include "render/render_services.h"
#include "render/view_point.h"
#include "trimming/trim_operations.h" // SurfaceTrimmingMode

namespace {

// Draws a curve as a chain of projected steps from point to point, or exports it as fitted NURBS
// pieces. DrawCurveInView chooses between the two, while DrawTrimCurveInView always takes the
// steps; both share the DrawSteps template. For the exact export FitCurvePieces cuts the curve at
// gaps and corners, and ExportCurveAsNurbs writes the pieces and frees them. exportMeshOpen is
// shared by all calls: while it is set, DrawSteps opens no polyline group of its own.
constexpr int kTrimmingOn = 3;
constexpr double kNoPorcupineValue = 100.0; // values from here on are not labelled
constexpr int kLabelGap = 3;                // pixels between a bristle's tip and its label

int exportMeshOpen = 0;

platform::Point PenPixel() {
    platform::Point p;
    GetPenPosition(&p);
    return p;
}

bool Member(const TCurvePoint& p, int element) {
    return HasCurvePointFlag(p, element);
}

// The smallest porcupine value below 100 and its point (0 when none), on screen only.
template <class Curve> void SmallestPorcupine(Curve& c, double* m, int* k) {
    *m = kNoPorcupineValue;
    *k = 0;
    // Equal values keep the first point. With 120 and 100 as the only values neither is below the
    // start value, so k stays 0, which matches no point since they count from 1, and no label is
    // drawn.
    for (int i = 1; i <= c.count; ++i) {
        const double w = std::abs(static_cast<double>(RecordSecondary(c, i).w));
        if (w < *m) {
            *m = w;
            *k = i;
        }
    }
}

void DrawPorcupineLabel(double value, platform::Point q, platform::Point p) {
    TGraphicsPort* port = CurrentPort();
    const std::string text = LengthToString(value, GetLengthUnit(), 3, true, true, false);
    const int f = port->Font().Style().pointSize;
    const int w = port->StringWidth(text);
    // The text goes to the side of q that faces away from p. Device y grows downwards, so below q
    // the text also drops by the font size: with q (50, 80), p (40, 70) and size 9 it starts at
    // (53, 92).
    const int x = q.x > p.x ? q.x + kLabelGap : q.x - w;
    const int y = q.y > p.y ? q.y + f + kLabelGap : q.y - kLabelGap;
    port->DrawStringAt(x, y, text);
}

// The pen carries the chain from one step to the next, so whatever a step draws besides the curve
// must end by bringing the pen back to the curve point.
template <class Curve>
void DrawSteps(int kind, const TViewScale& scale, int pass, Curve& c, int forward, int split,
               int firstLine, bool penPerStep) {
    const int n = c.count;
    if (n < 2) {
        return;
    }
    ProgressTick();
    TRenderExchangeServices& exchange = RenderServices().exchange.Get();
    const bool group = exportMeshOpen == 0;
    if (group) {
        exchange.ExportBeginPolyline();
    }
    if (exchange.ExportActive() != 0) {
        firstLine = 0;
    }
    const bool screen = !IsPortPrinting(CurrentPort()) &&
                        RenderServices().printing->WorldDrawingActive() == 0 &&
                        ExportDrawingFlag() == 0;
    const bool porcupine = c.withSecondary != 0;
    double m = kNoPorcupineValue;
    int k = 0;
    if (porcupine && screen) {
        SmallestPorcupine(c, &m, &k);
    }
    const bool trimming = SurfaceTrimmingMode() == kTrimmingOn;
    const bool splitOn =
        split != 0 && kind == view_kind::bodyPlan && DisplaySwitches().SplitDisplaySwitch != 0;
    const double s = BodyPlanSplitPosition();
    const bool cachePixels = kind == CurrentViewNumber() && c.withViewPos != 0;
    platform::Point runStart;
    PenAndColours saved = SavePenAndColours();
    for (int j = 1; j <= n; ++j) {
        const int i = forward != 0 ? j : n - j + 1;
        // t is the point before i in walking order; the first step takes itself. Backward with n
        // 5, j 1 gives i 5 and t 5, and j 2 gives i 4 and t 5. A segment's flags sit on its
        // higher-numbered end, so backward they are read from t.
        const int t = std::clamp(forward != 0 ? i - 1 : i + 1, 1, n);
        if (penPerStep) {
            saved = SavePenAndColours();
        }
        const TCurvePoint& pi = RecordPoint(c, i);
        const TCurvePoint& pt = RecordPoint(c, t);
        const TCurvePoint& segment = RecordPoint(c, forward != 0 ? i : t); // its later point
        const bool exists = Member(segment, curve_flag::segment) &&
                            Member(pt, curve_flag::inRegion) && Member(pi, curve_flag::inRegion);
        const bool trimmedAway = Member(segment, curve_flag::trimmed);
        const bool segmentDrawn = exists && !(trimming && trimmedAway);
        // With firstLine set, the first step draws from wherever the pen already stands, provided
        // the point's own flags allow a segment; this joins the curve to what was drawn before.
        const int line = (j == 1 && firstLine == 0) ? 0 : (segmentDrawn ? 1 : 0);
        bool drawn = true;
        bool movedToCrossing = false;
        if (splitOn) {
            const double xi = pi.x;
            const double xt = pt.x;
            drawn = pass == 1 ? xi >= s : xi <= s;
            if ((xt < s && xi > s) || (xt > s && xi < s)) {
                // Linear cut at the split: xt 2, xi 6 and s 3 give f = 0.25, so y running from 1
                // to 5 is cut at 2. A pass leaving its side draws up to the cut; a pass entering
                // its side only moves there, and the line to point i follows from the cut.
                const double f = (s - xt) / (xi - xt);
                const double y = pt.y + f * (static_cast<double>(pi.y) - pt.y);
                const double z = pt.z + f * (static_cast<double>(pi.z) - pt.z);
                const int tSide = xt > s ? 1 : 0;
                const int crossingLine = pass == tSide ? line : 0;
                DrawToViewPoint(s, y, z, kind, scale, crossingLine, pass);
                movedToCrossing = crossingLine == 0;
            }
        }
        if (drawn) {
            DrawToViewPoint(pi.x, pi.y, pi.z, kind, scale, line, pass);
            const platform::Point p = PenPixel();
            // runStart is where the line along the bristle tips continues from: the curve point
            // when a new run begins, afterwards the last tip.
            if (line == 0 || movedToCrossing) {
                runStart = p;
            }
            if (cachePixels) {
                // The two passes keep separate arrays, so one does not overwrite the other's
                // pixels; viewStamp records the view kind they belong to.
                LongPair& cached = pass == 1 ? RecordViewPosA(c, i) : RecordViewPosB(c, i);
                cached = LongPair{p.x, p.y};
                c.viewStamp = static_cast<std::int16_t>(kind);
            }
            if (porcupine && ExportDrawingFlag() == 0 && exists && !trimmedAway) {
                const TCurvePoint& tip = RecordSecondary(c, i);
                DrawToViewPoint(tip.x, tip.y, tip.z, kind, scale, 1, pass);
                const platform::Point b = PenPixel();
                if (screen) {
                    // The line goes from the new tip back to runStart, then the pen returns to the
                    // curve point so that the next segment starts there.
                    PortLineTo(runStart.x, runStart.y);
                    if (i == k && m < kNoPorcupineValue) {
                        DrawPorcupineLabel(m, PenPixel(), p);
                    }
                    PortMoveTo(p.x, p.y);
                } else {
                    if (j > 1) {
                        const TCurvePoint& previousTip = RecordSecondary(c, t);
                        DrawToViewPoint(previousTip.x, previousTip.y, previousTip.z, kind, scale,
                                        1, pass);
                    }
                    DrawToViewPoint(pi.x, pi.y, pi.z, kind, scale, 0, pass);
                }
                runStart = b;
            }
        }
        if (penPerStep) {
            RestorePenAndColours(saved);
        }
    }
    if (!penPerStep) {
        RestorePenAndColours(saved);
    }
    if (group) {
        exchange.ExportEndPolyline();
    }
}

double TurningDegrees(const TCurvePoint& a, const TCurvePoint& b, const TCurvePoint& c) {
    const Point3D u{double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
    const Point3D v{double(c.x) - b.x, double(c.y) - b.y, double(c.z) - b.z};
    return SafeArcCos(CosAngleBetween(u, v)) * 180.0 / std::numbers::pi;
}

// The 2-D data of a point for the curve's kind: (y, z) sections, (x, z) buttocks, (x, y)
// waterlines and kind 11.
PlanarPoint FitData(const TCurvePoint& p, int kind) {
    if (kind == curve_kind::constantX) {
        return PlanarPoint{p.y, p.z};
    }
    if (kind == curve_kind::constantY) {
        return PlanarPoint{p.x, p.z};
    }
    return PlanarPoint{p.x, p.y};
}

// Points first to last become data points counted from 1, so 4 to 9 fill 1 to 6. On false the fit
// has still been set up, and the caller has to free it.
bool FitPiece(const TCurve& curve, int first, int last, int maxControl, TSplineFit& fit) {
    InitSplineFit(fit, maxControl, 24);
    fit.DAPtCount = last - first + 1;
    ResetSplineFitControls(fit);
    for (int i = first; i <= last; ++i) {
        FitDataAt(fit, i - first + 1) = FitData(CurvePointAt(curve, i), curve.kind);
    }
    ProgressTick();
    DoBestFit(fit);
    ProgressTick();
    return fit.MaxFitError < kCurvePieceTolerance;
}

} // namespace

int ExportMeshOpen() {
    return exportMeshOpen;
}

void SetExportMeshOpen(int open) {
    exportMeshOpen = open != 0 ? 1 : 0;
}

void DrawCurveInView(const IntRect& /*rect*/, int kind, const TViewScale& scale, int pass,
                     TCurve& curve, int forward, int split, int firstLine) {
    if (RenderServices().exchange->ExportActive() != 0 &&
        DisplaySwitches().ExactContourSwitch != 0) {
        ExportCurveAsNurbs(pass, curve);
        return;
    }
    DrawSteps(kind, scale, pass, curve, forward, split, firstLine, true);
}

void DrawTrimCurveInView(const IntRect& /*rect*/, int kind, const TViewScale& scale, int pass,
                         TTrimCurve& curve, int forward, int split, int firstLine) {
    DrawSteps(kind, scale, pass, curve, forward, split, firstLine, false);
}

// fits needs room for kMaxCurvePieces entries, and the caller frees the first *count of them even
// when 0 is returned, since a piece that misses the tolerance is counted too. For an accepted
// kind, fewer than two points give 1 and no pieces.
int FitCurvePieces(const TCurve& curve, TSplineFit* fits, int maxControl, int* count) {
    *count = 0;
    const int kind = curve.kind;
    if (kind != curve_kind::constantX && kind != curve_kind::constantY &&
        kind != curve_kind::constantZ && kind != 11) {
        return 0;
    }
    const int n = curve.count;
    // Turning angles in degrees, kept aside: the points' w belongs to the curve.
    std::vector<double> angle(static_cast<std::size_t>(n) + 2, 0.0);
    double total = 0.0;
    for (int k = 2; k <= n - 1; ++k) {
        // The end points keep angle 0, and the spare entries of the vector let the test below read
        // angle[k + 1] at k = n.
        angle[k] = TurningDegrees(CurvePointAt(curve, k - 1), CurvePointAt(curve, k),
                                  CurvePointAt(curve, k + 1));
        total += angle[k];
    }
    const double threshold = std::max(5.0, total / 5.0);
    int result = 1;
    int first = 1;
    auto closeRun = [&](int last) {
        if (last - first + 1 >= 2 && *count < kMaxCurvePieces) {
            if (!FitPiece(curve, first, last, maxControl, fits[*count])) {
                result = 0;
            }
            ++*count;
        }
    };
    for (int k = 2; k <= n; ++k) {
        // A gap ends the run at the point before it, so the pieces share no point; a corner
        // further down belongs to both pieces, so they meet there.
        if (!HasCurvePointFlag(CurvePointAt(curve, k), curve_flag::segment)) {
            closeRun(k - 1);
            first = k;
            continue;
        }
        const bool sharp = angle[k] > 45.0;
        // Catches bends below 45 degrees: once the run has four points, angles of 2, 30 and 3 with
        // a threshold of 12 cut the curve at the middle one, as 30 exceeds 12, 5 x 2 and 5 x 3.
        const bool standsOut = k - first + 1 >= 4 && angle[k] > threshold &&
                               angle[k] > 5.0 * angle[k - 1] && angle[k] > 5.0 * angle[k + 1];
        if (k < n && (sharp || standsOut)) {
            closeRun(k);
            first = k;
        }
    }
    closeRun(n);
    return result;
}

void ExportCurveAsNurbs(int pass, const TCurve& curve) {
    const int kind = curve.kind;
    if (kind != curve_kind::constantX && kind != curve_kind::constantY &&
        kind != curve_kind::constantZ) {
        return;
    }
    std::vector<TSplineFit> fits(kMaxCurvePieces);
    int count = 0;
    const int fitted = FitCurvePieces(curve, fits.data(), 32, &count);
    TRenderExchangeServices& exchange = RenderServices().exchange.Get();
    const Point3D zero = GetZeroPoint();
    const TCurvePoint& start = CurvePointAt(curve, 1);
    for (int piece = 0; piece < count; ++piece) {
        TSplineFit& fit = fits[static_cast<std::size_t>(piece)];
        // One piece outside the tolerance keeps the whole curve from being exported; the fits are
        // freed in either case.
        if (fitted == 1) {
            // CPPtCount is the highest index, not the number: 7 means control points 0 to 7, eight
            // in all.
            exchange.BeginNurbsCurve(fit.SplineOrder, fit.CPPtCount + 1);
            for (int j = 0; j <= fit.CPPtCount; ++j) {
                const PlanarControlPoint& q = FitControlAt(fit, j);
                double x = 0.0;
                double y = 0.0;
                double height = 0.0;
                // Reverses FitData: the two fitted coordinates return to their axes, and the
                // constant one comes from the curve's first point. Height runs against z, so
                // zero.z 10 and z 4 give 6.
                if (kind == curve_kind::constantX) {
                    x = start.x - zero.x;
                    y = q.x - zero.y;
                    height = zero.z - q.y;
                } else if (kind == curve_kind::constantY) {
                    x = q.x - zero.x;
                    y = start.y - zero.y;
                    height = zero.z - q.y;
                } else {
                    x = q.x - zero.x;
                    y = q.y - zero.y;
                    height = zero.z - start.z;
                }
                exchange.AddNurbsPoint(x, pass == 0 ? -y : y, height, 1.0, false);
            }
            exchange.EndNurbsCurve(false);
        }
        FreeSplineFit(fit);
    }
}
