#include "tanks/tank_overlap.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/alerts.h" // ParamSubstitute
#include "platform/dialog.h"
#include "tanks/tank_list.h"
#include "tanks/tank_sections.h"

namespace {

constexpr int kTemplate = 5118;
constexpr int kMessageText = 5120;

// A limit difference over the shared x range, linear from `atLow` to `atHigh`.
struct TLinearShare {
    double atLow, atHigh;
};

// The box at x, each range ordered; ends in either order.
TTankLimits BoxAt(const TTank& tank, double x) {
    const double length = tank.foreX - tank.aftX;
    TTankLimits l = InterpolateTankLimits(length != 0.0 ? (x - tank.aftX) / length : 0.0, tank);
    if (l.bottomZ < l.topZ) {
        std::swap(l.topZ, l.bottomZ);
    }
    if (l.starboardY < l.portY) {
        std::swap(l.portY, l.starboardY);
    }
    return l;
}

} // namespace

int RangesOverlap(double a1, double a2, double b1, double b2) {
    if (a2 < a1) {
        std::swap(a1, a2);
    }
    if (b2 < b1) {
        std::swap(b1, b2);
    }
    return a1 <= b2 - kTankOverlapTolerance && a2 >= b1 + kTankOverlapTolerance ? 1 : 0;
}

// Every limit is linear in x, so the x where each of the eight shares (the lower of the two
// bottoms above the higher of the two tops, in z and in y) reaches 0.001 form one interval of
// the shared x range; the boxes overlap when it holds a point where every share does.
int TankBoxesOverlap(const TTank& p, const TTank& q) {
    if (RangesOverlap(p.aftX, p.foreX, q.aftX, q.foreX) == 0) {
        return 0;
    }
    const double x0 = std::max(std::min(p.aftX, p.foreX), std::min(q.aftX, q.foreX));
    const double x1 = std::min(std::max(p.aftX, p.foreX), std::max(q.aftX, q.foreX));
    const TTankLimits p0 = BoxAt(p, x0), p1 = BoxAt(p, x1);
    const TTankLimits q0 = BoxAt(q, x0), q1 = BoxAt(q, x1);
    const auto share = [](double lowEnd0, double highEnd0, double lowEnd1, double highEnd1) {
        return TLinearShare{highEnd0 - lowEnd0, highEnd1 - lowEnd1};
    };
    const std::array<TLinearShare, 8> shares = {
        share(p0.topZ, p0.bottomZ, p1.topZ, p1.bottomZ),
        share(q0.topZ, p0.bottomZ, q1.topZ, p1.bottomZ),
        share(p0.topZ, q0.bottomZ, p1.topZ, q1.bottomZ),
        share(q0.topZ, q0.bottomZ, q1.topZ, q1.bottomZ),
        share(p0.portY, p0.starboardY, p1.portY, p1.starboardY),
        share(q0.portY, p0.starboardY, q1.portY, p1.starboardY),
        share(p0.portY, q0.starboardY, p1.portY, q1.starboardY),
        share(q0.portY, q0.starboardY, q1.portY, q1.starboardY),
    };
    // s in 0..1 along the shared range; each share exceeds the tolerance on a half-line.
    double low = 0.0, high = 1.0;
    for (const TLinearShare& s : shares) {
        const double a = s.atLow - kTankOverlapTolerance;
        const double slope = s.atHigh - s.atLow;
        if (slope == 0.0) {
            if (a < 0.0) {
                return 0;
            }
        } else if (slope > 0.0) {
            low = std::max(low, -a / slope);
        } else {
            high = std::min(high, -a / slope);
        }
    }
    if (low > high) {
        return 0;
    }
    const double mid = (low + high) / 2.0;
    for (const TLinearShare& s : shares) {
        if (!(s.atLow + (s.atHigh - s.atLow) * mid >= kTankOverlapTolerance)) {
            return 0;
        }
    }
    return 1;
}

int CheckTankOverlap(int a) {
    if (!TankIndexValid(a) || TankGroupSectionsBuilt(a)) {
        return 0;
    }
    TTank p;
    GetTankCopy(&p, a);
    const bool bounded = TankHasBoundarySurfaces(a);
    int found = 0;
    for (int i = 1; i <= TankCount() && found == 0; ++i) {
        if (i == a || bounded || TankHasBoundarySurfaces(i)) {
            continue;
        }
        TTank q;
        GetTankCopy(&q, i);
        if (TankBoxesOverlap(p, q) != 0) {
            found = i;
        }
    }
    if (found != 0 && (a < found || TankAt(found).sectionsBuilt != 0)) {
        TTank q;
        GetTankCopy(&q, found);
        ShowOverlapMessage(p, q);
    }
    return found != 0 ? 1 : 0;
}

void ShowOverlapMessage(const TTank& p, const TTank& q) {
    TOverlapDialog dialog(p.name, q.name);
    dialog.Ref().RunModal();
}

TOverlapDialog::TOverlapDialog(std::string firstName, std::string secondName,
                               platform::Window* parentWindow)
    : TDialog(kTemplate, parentWindow), first(std::move(firstName)), second(std::move(secondName)) {
}

bool TOverlapDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    platform::Window* item = platform::DialogItem(GetSafeHwnd(), kMessageText);
    if (item != nullptr) {
        std::string text = item->Text();
        ParamSubstitute(&text, first, second, "", "");
        item->SetText(text);
    }
    UpdateDialogData(Ref(), false);
    DialogChangedHook(Ref(), true, true);
    return true;
}

void TOverlapDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &ok);
}

void TOverlapDialog::OnOK() {
    if (UpdateDialogData(Ref(), true)) {
        EndDialog(platform::kIdOk);
    }
}
