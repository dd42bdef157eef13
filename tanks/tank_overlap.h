// The overlap check of box-only items: before such an item is cut, its box is compared with
// the box of every other box-only item; an overlap leaves it without sections and is reported
// once per pair in the "Overlap" dialog. Items with boundary surfaces take no part.
#pragma once

#include <string>

#include "framework/control_item.h"
#include "framework/dialog.h"
#include "tanks/tank_model.h"

inline constexpr double kTankOverlapTolerance = 0.001; // the least share that counts

// 1 when item a's box overlaps another box-only item's; shows the dialog when the other item
// comes later in the model or is built. 0 at once when a and its linked tanks are built.
int CheckTankOverlap(int a);
// 1 when some x of both boxes has transverse and vertical ranges sharing 0.001 or more.
int TankBoxesOverlap(const TTank& p, const TTank& q);
// 1 when the ranges (each pair in either order) share 0.001 or more.
int RangesOverlap(double a1, double a2, double b1, double b2);
void ShowOverlapMessage(const TTank& p, const TTank& q);

// "Overlap" (5118): "<first> and <second> intersect one another...", OK only.
class TOverlapDialog : public TDialog {
public:
    TOverlapDialog(std::string firstName, std::string secondName,
                   platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    void OnOK() override;

private:
    TButtonItem ok;
    std::string first;
    std::string second;
};
