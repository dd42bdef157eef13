/*
 * Turns the data extents of a graph's visible curves into axis limits, ticks and pixel scales, and
 * maps values to pixels with them. ComputeAxisRanges comes first and sends both directions of an
 * axis through the same code by way of Direction; a direction that has curves but no usable fixed
 * step goes to NiceAxisScale. AlignAxisTickCounts then widens ranges by whole steps to equalise
 * tick counts. ComputeAxisScales has to follow both, since it divides the plot size by the final
 * ranges, and the pixel functions read the limits and scales left in the GraphAxis records.
 */
#include "graphs/axis_scales.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphs/graph_records.h"

namespace {

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The clamp stands before the cast
// because converting a double outside the int32 range is undefined. NaN would pass through the
// clamp, so non-finite values are turned into 0 first.
std::int32_t RoundToInt(double v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::clamp(std::round(v), -2147483648.0, 2147483647.0));
}

std::int32_t SignOf(double v) {
    return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0);
}

// b is the lower and c the upper end of the tick range, both changed in place; a rule without a
// case leaves them alone.
void ApplyZeroRule(std::int32_t rule, double& b, double& c) {
    switch (rule) {
    case 1: {
        // Makes the range symmetric about zero: -3..5 becomes -5..5.
        const double m = std::max(std::abs(b), std::abs(c));
        b = -m;
        c = m;
        break;
    }
    case 2:
        if (b < 0.0) {
            b = 0.0;
        }
        if (c < 0.0) {
            b = 0.0;
        }
        break;
    case 3:
        if (b > 0.0) {
            b = 0.0;
        }
        if (c > 0.0) {
            b = 0.0;
        }
        break;
    case 4:
        // When the signs differ, the end nearer zero moves to zero: -2..10 becomes 0..10 and
        // -10..2 becomes -10..0.
        if (SignOf(b) != SignOf(c)) {
            if (std::abs(b) <= std::abs(c)) {
                b = 0.0;
            } else {
                c = 0.0;
            }
        }
        break;
    default:
        break;
    }
}

// The fields of one direction of an axis system.
struct Direction {
    // These are references into one GraphAxis, so what RangeOf writes lands in the axis itself.
    // XOf and YOf fill them by position, so a member added or moved here has to change in both
    // lists too.
    double& max;
    double& min;
    double& step;
    double& first;
    std::int32_t& count;
    std::int32_t& tickAuto;
    std::int32_t& zeroRule;
    std::int32_t& minAuto;
    std::int32_t& maxAuto;
    std::int32_t& symmetric;
    std::int32_t& used;
};

Direction XOf(GraphAxis& a) {
    return {a.xMax,      a.xMin,     a.xTickStep, a.xFirstTick, a.xTickCount, a.xTickAuto,
            a.xZeroRule, a.xMinAuto, a.xMaxAuto,  a.xSymmetric, a.xUsed};
}

Direction YOf(GraphAxis& a) {
    return {a.yMax,      a.yMin,     a.yTickStep, a.yFirstTick, a.yTickCount, a.yTickAuto,
            a.yZeroRule, a.yMinAuto, a.yMaxAuto,  a.ySymmetric, a.yUsed};
}

// A fixed step is usable when finite, above 0 and giving at most kMaxAxisTicks ticks.
bool FixedStepUsable(double step, double min, double max) {
    if (!std::isfinite(step) || step <= 0.0) {
        return false;
    }
    // The 2 matches the tick count formula in RangeOf. For 0..10 a step of 0.02 gives 502 and
    // passes, while 0.01 gives 1002 and fails, which leaves the step to NiceAxisScale.
    const double ticks = (max - min) / step + 2.0;
    return std::isfinite(ticks) && ticks <= kMaxAxisTicks;
}

void RangeOf(TGraph* graph, std::int32_t i, Direction d, bool vertical) {
    // An automatic limit starts as 0 or 1 and keeps that when no visible curve uses the axis; the
    // first curve found replaces it whatever its value. Curves do not move a fixed limit.
    if (d.minAuto != 0) {
        d.min = 0.0;
    }
    if (d.maxAuto != 0) {
        d.max = 1.0;
    }
    bool found = false;
    for (std::int32_t k = 1; k <= graph->curves.Count(); ++k) {
        const GraphCurve& curve = graph->curves.At(k);
        if (curve.visible == 0 || (vertical ? curve.yAxis : curve.xAxis) != i) {
            continue;
        }
        const double lo = vertical ? curve.yMin : curve.xMin;
        const double hi = vertical ? curve.yMax : curve.xMax;
        if (d.minAuto != 0 && (!found || lo < d.min)) {
            d.min = lo;
        }
        if (d.maxAuto != 0 && (!found || hi > d.max)) {
            d.max = hi;
        }
        found = true;
    }
    // This comes before the step is chosen, because the widened range decides the ticks: 2..7
    // becomes -7..7.
    if (d.symmetric != 0) {
        const double m = std::max(std::abs(d.min), std::abs(d.max));
        d.min = -m;
        d.max = m;
    }
    if (!found) {
        return;
    }
    d.used = 1;
    if (d.tickAuto != 0 || !FixedStepUsable(d.step, d.min, d.max)) {
        NiceAxisScale(d.max, d.min, d.count, d.step, d.first, d.minAuto, d.maxAuto, d.zeroRule);
        return;
    }
    const double s = d.step;
    if (d.minAuto != 0) {
        // Rounds down to a multiple of the step. trunc goes towards zero, so a negative quotient
        // is first lowered by almost 1: with step 2, -3 gives trunc(-2.49999) = -2 and so -4,
        // while -4 gives trunc(-2.99999) = -2 and stays.
        d.min = d.min >= 0.0 ? s * std::trunc(d.min / s) : s * std::trunc(d.min / s - 0.99999);
        d.first = d.min;
    }
    // From 0 to 9 by 2 this gives trunc(6.5) = 6 ticks, and an automatic maximum then moves to the
    // last of them, 10.
    d.count = static_cast<std::int32_t>(std::trunc((d.max - d.min) / s + 2.0));
    if (d.maxAuto != 0) {
        d.max = (d.count - 1) * s + d.min;
    }
}

void ScaleOf(double& max, double& min, double& scale, double length) {
    double g = max - min;
    // A range without width is stretched to zero in the axis itself: 5..5 becomes 0..5, and a
    // length of 100 then gives scale 20. If both ends are zero the range stays empty, and scale 1
    // avoids the division.
    if (std::abs(g) < 1e-15) {
        if (max <= 0.0) {
            max = 0.0;
        } else {
            min = 0.0;
        }
        g = max - min;
    }
    scale = std::abs(g) > 1e-15 ? length / g : 1.0;
}

} // namespace

void ComputeAxisRanges(TGraph* graph) {
    for (std::int32_t i = 1; i <= graph->axes.Count(); ++i) {
        GraphAxis& axis = graph->axes.At(i);
        RangeOf(graph, i, XOf(axis), false);
        RangeOf(graph, i, YOf(axis), true);
    }
}

void NiceAxisScale(double& max, double& min, std::int32_t& count, double& step, double& first,
                   std::int32_t minAuto, std::int32_t maxAuto, std::int32_t zeroRule) {
    if (!std::isfinite(max) || !std::isfinite(min)) {
        min = 0.0;
        max = 1.0;
    }
    // Reversed limits are swapped, fixed ones too, because the logarithm below needs a positive
    // range.
    if (max < min) {
        std::swap(max, min);
    }
    // One value spans from zero to it (0..1 for zero itself), so that its ticks end just past
    // it as those of any range do.
    if (max == min) {
        if (min == 0.0) {
            max = 1.0;
        } else if (min > 0.0) {
            min = 0.0;
        } else {
            max = 0.0;
        }
    }
    double lo = min;
    double hi = max;
    if (lo / (hi - lo) > 1000.0) {
        lo = 0.0; // a narrow range far above zero: from zero to the tick just above it
    }
    const double raw = (hi - lo) / 5.0;
    // n brings a fifth of the range near 1, and the tables pick the largest factor not above it,
    // so the range holds at least five steps. For 0..37, raw is 7.4, e 1, n 0.74, f 0.5 and the
    // step 5, with ticks from 0 to 40 and a count of 9.
    const double e = std::round(std::log10(raw));
    const double n = raw * std::pow(10.0, -e);
    double f = 10.0;
    constexpr double kBelow[] = {0.2, 0.25, 0.4, 0.5, 1, 2, 2.5, 4, 5, 10};
    constexpr double kFactor[] = {0.1, 0.2, 0.25, 0.4, 0.5, 1, 2, 2.5, 4, 5};
    for (int k = 0; k < 10; ++k) {
        if (n < kBelow[k]) {
            f = kFactor[k];
            break;
        }
    }
    step = f / std::pow(10.0, -e);
    // The ticks at or just beyond the data: a bound on a tick (within rounding) stays there.
    const auto onTick = [step](double v) {
        // Division leaves small errors: 0.3 / 0.1 is 2.9999999999999996, whose floor would put the
        // lower end a whole step too low.
        const double t = std::round(v / step);
        return std::abs(v / step - t) < 1e-9 ? t : v / step;
    };
    // The outer min and max keep data inside the range when step times the tick number misses the
    // bound by a rounding error.
    double b = std::min(lo, step * std::floor(onTick(lo)));
    double c = std::max(hi, step * std::ceil(onTick(hi)));
    ApplyZeroRule(zeroRule, b, c);
    first = b;
    if (minAuto != 0) {
        min = b;
    } else if (b < min) {
        // A fixed minimum stays and the first tick is the next one up: minimum 3 with step 5 has b
        // = 0 and first = 5.
        first = b + step;
    }
    if (maxAuto != 0) {
        max = c;
    }
    count = RoundToInt((max - first) / step + 1.0);
}

// Needs two passes, because the largest count must be known before an axis is extended. The
// directions are aligned separately, each under its own flag.
void AlignAxisTickCounts(TGraph* graph) {
    if (graph->alignXTicks == 0 && graph->alignYTicks == 0) {
        return;
    }
    // Only the axes drawn now take part: an axis hidden since another graph used it keeps the
    // tick count of that graph, which must not stretch the axes of this one.
    const auto drawn = [graph](std::int32_t i, bool vertical) {
        const GraphAxis& axis = graph->axes.At(i);
        if ((vertical ? axis.yAxisShown : axis.xAxisShown) == 0) {
            return false;
        }
        for (std::int32_t k = 1; k <= graph->curves.Count(); ++k) {
            const GraphCurve& curve = graph->curves.At(k);
            if (curve.visible != 0 && (vertical ? curve.yAxis : curve.xAxis) == i) {
                return true;
            }
        }
        return false;
    };
    std::int32_t a = 0;
    std::int32_t b = 0;
    for (std::int32_t i = 1; i <= graph->axes.Count(); ++i) {
        const GraphAxis& axis = graph->axes.At(i);
        if (axis.xTickAuto != 0 && drawn(i, false)) {
            a = std::max(a, axis.xTickCount);
        }
        if (axis.yTickAuto != 0 && drawn(i, true)) {
            b = std::max(b, axis.yTickCount);
        }
    }
    for (std::int32_t i = 1; i <= graph->axes.Count(); ++i) {
        GraphAxis& g = graph->axes.At(i);
        if (graph->alignXTicks != 0 && g.xTickAuto != 0 && g.xTickCount < a && drawn(i, false)) {
            ExtendAxisToCount(g.xMax, g.xMin, g.xTickCount, g.xFirstTick, g.xTickStep, g.xZeroRule,
                              a);
        }
        if (graph->alignYTicks != 0 && g.yTickAuto != 0 && g.yTickCount < b && drawn(i, true)) {
            ExtendAxisToCount(g.yMax, g.yMin, g.yTickCount, g.yFirstTick, g.yTickStep, g.yZeroRule,
                              b);
        }
    }
}

void ExtendAxisToCount(double& max, double& min, std::int32_t& count, double& first, double step,
                       std::int32_t zeroRule, std::int32_t target) {
    // The range grows by the width of the missing ticks while the step stays: going from 5 to 7
    // ticks with step 10 adds 20.
    const double d = (target - count) * step;
    switch (zeroRule) {
    case 0:
        // Grows on the side that does not carry the range across zero. With d = 20, -50..-10
        // becomes -70..-10 and -100..-40 becomes -100..-20, while 10..50 becomes 10..70 and 30..70
        // becomes 10..70.
        if (max <= 0.0) {
            if (max + d > 0.0) {
                min -= d;
            } else {
                max += d;
            }
        } else if (min - d < 0.0) {
            max += d;
        } else {
            min -= d;
        }
        break;
    case 2:
        max += d;
        break;
    case 3:
        min -= d;
        break;
    case 4:
        if (std::abs(min) < std::abs(max)) {
            max += d;
        } else {
            min -= d;
        }
        break;
    default:
        break;
    }
    count = target;
    first = min;
}

void ComputeAxisScales(TGraph* graph) {
    const IntRect& plot = graph->plotRect;
    const double width = plot.right - plot.left;
    double height = 0.0;
    if (graph->kind == kGraphCartesian || graph->kind == kGraphAlongY) {
        height = plot.bottom - plot.top;
    } else if (graph->kind == kGraphPolar) {
        // Polar radii start at the middle of the plot's height, so half the height holds the full
        // radius range.
        height = (plot.bottom - plot.top) / 2.0;
    }
    for (std::int32_t i = 1; i <= graph->axes.Count(); ++i) {
        GraphAxis& axis = graph->axes.At(i);
        ScaleOf(axis.xMax, axis.xMin, axis.xScale, width);
        ScaleOf(axis.yMax, axis.yMin, axis.yScale, height);
    }
}

std::int32_t XToPixel(double x, std::int32_t i, const TGraph* graph) {
    const GraphAxis& axis = graph->axes.At(i);
    // The minimum lands on the left edge; with xMin 0 and scale 20, x = 2.5 lies 50 pixels to its
    // right. A non-finite x becomes offset 0, the left edge as well.
    return graph->plotRect.left + RoundToInt((x - axis.xMin) * axis.xScale);
}

std::int32_t YToPixel(double y, std::int32_t i, const TGraph* graph) {
    const GraphAxis& axis = graph->axes.At(i);
    // Pixel rows count downwards, so the offset is taken off the bottom edge.
    return graph->plotRect.bottom - RoundToInt((y - axis.yMin) * axis.yScale);
}

void PolarToPixel(double angle, double radius, const TGraph* graph, std::int32_t* x,
                  std::int32_t* y) {
    const GraphAxis& axis = graph->axes.At(1);
    // The pole lies at the middle of the plot's left edge and stands for radius yMin, not for 0.
    const double rho = (radius - axis.yMin) * axis.yScale;
    const double a = angle * std::numbers::pi / 180.0;
    *x = graph->plotRect.left + RoundToInt(std::sin(a) * rho);
    *y = (graph->plotRect.top + graph->plotRect.bottom) / 2 - RoundToInt(std::cos(a) * rho);
}
