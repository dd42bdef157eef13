// The sample designs of the distribution, built with the design model's own operations. Each
// hull is symmetric (its surfaces hold the starboard half y >= 0 and are mirrored), with x
// forward and z growing downward from the datum waterline at z = 0; the zero point sits at the
// aft perpendicular and the baseline.
//
// - wigley.tld: the Wigley hull y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2), L 100, B 10, T 6.25, as
//   the exact two-span 4 x 4 net of orders 3, ending at the waterline; AP -50, FP 50.
// - box_barge.tld: a box L 60, B 12, T 4 with 2 m of freeboard: bottom, side and two flat end
//   caps; AP and FP at the caps (x -30 and 30).
// - wigley_transom.tld: the Wigley hull cut off at x = -40 by a flat transom; AP at the
//   transom, FP 50.
// - hard_chine.tld: a hard-chine hull of flat panels, AP -30 to FP 30: a bottom of deadrise
//   from the keel (z 3) to the chine (z 2), a vertical side from the chine to the sheer
//   (z -1), the chine half breadth 5 (1 - (x + 30) / 60), and a flat transom at the AP.
// - wigley_split.tld: the Wigley hull as two surfaces bonded at midships (x 0).
// - wigley_topsides.tld: the Wigley hull with wall-sided topsides y = (B/2)(1 - (2x/L)^2)
//   from the waterline to 2 m above it, bonded along the waterline.
#pragma once

#include <string>
#include <vector>

// Replaces the design model by the Wigley hull named "Wigley hull", symmetric; AP -50, DWL 0,
// FP 50, baseline 6.25; stations every 10 m, waterlines every T/4 and buttocks every B/8
// inside the hull; the zero point at the aft perpendicular and the baseline.
void BuildWigleySample();
// BuildWigleySample, then the design written to path. 1, or 0 when the write failed.
int WriteWigleySample(const std::string& path);

// The file names of the samples, wigley.tld first.
std::vector<std::string> SampleDesignNames();
// Replaces the design model by the sample of that file name: 1, or 0 for an unknown name.
int BuildSampleDesign(const std::string& name);
// BuildSampleDesign, then the design written to path. 1, or 0 when the name is unknown or the
// write failed.
int WriteSampleDesign(const std::string& name, const std::string& path);
