/*
 * Holds the one table set that the view mapping reads and writes, and gives it its start-up and
 * home values. InitViewTables must run before scales are computed: until then zoom and aspect are
 * 0, and ViewScale divides by the aspect.
 */
#include "design/view_tables.h"

TViewTables& ViewTables() {
    static TViewTables tables{};
    return tables;
}

void InitViewTables() {
    TViewTables& t = ViewTables();
    for (int k = 0; k < kViewCount; ++k) {
        const bool designView = k == 1 || k == 2 || k == 3 || k == 4 || k == 22;
        const double fraction = designView ? 0.5 : 0.0;
        t.zoom[k] = 1.0;
        t.aspect[k] = 1.0;
        t.homeZoom[k] = 1.0;
        t.homeCentre[k] = fraction;
        t.homeHorizon[k] = fraction;
        t.originFractionX[k] = fraction;
        t.originFractionY[k] = fraction;
        t.viewOrigin[k] = IntPoint{};
        t.viewRect[k] = IntRect{};
        t.bottomBand[k] = IntRect{};
    }
    // A fresh instance supplies the angles, so their defaults stand only in the struct.
    // MirrorTransverse is not reset here.
    const TViewTables start{};
    t.pitch = start.pitch;
    t.roll = start.roll;
    t.yaw = start.yaw;
    t.StripShown = 1;
    t.stripWords[0] = 0;
    t.stripWords[1] = 0;
    t.stripRect = IntRect{};
    for (IntRect& r : t.readoutField) {
        r = IntRect{};
    }
    for (IntRect& r : t.slider) {
        r = IntRect{};
    }
    t.keyPlanRect = IntRect{};
    t.keyPlanBar = IntRect{};
}

// Changes fractions only; the pixel origins follow once ComputeViewOrigin runs for a view.
void ResetViewsToHome() {
    TViewTables& t = ViewTables();
    for (int k = 0; k < kViewCount; ++k) {
        t.zoom[k] = t.homeZoom[k];
        if (k >= 1) {
            t.originFractionY[k] = t.homeHorizon[k];
            t.originFractionX[k] = t.homeCentre[k];
        }
    }
}

void ResetViewAspects() {
    TViewTables& t = ViewTables();
    for (int k = 0; k < kViewCount; ++k) {
        t.aspect[k] = 1.0;
    }
}
