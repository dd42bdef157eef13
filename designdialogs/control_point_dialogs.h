// The dialogs over the picked control points of the design views: Rotate Control Points (166)
// turns them by roll, pitch and yaw about a centre; Size Control Points (5203) scales their
// extent along each axis to a new length about a centre, optionally keeping the proportions of
// the axes whose boxes are ticked. Both offer the design's rotation point as the centre
// (relative to the zero point, height upward) and store the centre typed there on OK; only the
// points' x, y and z change. Lengths are in metres.
#pragma once

#include <string>
#include <vector>

#include "designdialogs/rotate_surfaces_dialog.h"
#include "framework/control_item.h"

// Items of string list 1791 that name the size fields.
enum TSizeFieldName : int {
    kNameSizeLength = 45,
    kNameSizeWidth,
    kNameSizeDepth,
};

// The step of a size spin button: 0.1 to the power of the default length decimals (0.001,
// 0.01, 0.1 for m, cm, mm), in the current length unit.
double SizeSpinStep();

class TRotateControlPointsDialog final : public TSetupDialog {
public:
    explicit TRotateControlPointsDialog(platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    // Stores the centre as the rotation point and turns every picked point (a y that ends
    // within 0.001 of 0 becomes 0); the current view is redrawn.
    void Apply();

    TRotationFields fields{{1050, 1052, 1054}, {1057, 1059, 1061}};

protected:
    std::vector<int> CheckedFields() const override { return RotationFieldIds(fields); }
    bool ReadField(int id) override;
};

class TSizeControlPointsDialog final : public TSetupDialog {
public:
    explicit TSizeControlPointsDialog(platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;
    // Stores the centre as the rotation point and scales the picked points about it; an axis
    // whose extent became 0 puts every point on the centre's coordinate.
    void Apply();

    // Per axis: length along x, width along y, depth along z (m).
    double startExtent[3] = {0.0, 0.0, 0.0};
    double extent[3] = {0.0, 0.0, 0.0};
    int proportional[3] = {0, 0, 0}; // 1717, 1721, 1725
    double centre[3] = {0.0, 0.0, 0.0}; // 1731, 1733, 1735: from the zero point, height up
    double step = 0.0;                  // m
    Point3D savedCentre;                // the rotation point on opening

protected:
    std::vector<int> CheckedFields() const override;
    // A size field keeps the extent it shows unless it was typed over; a typed size is
    // checked on leaving the field and taken at OK.
    bool ReadField(int id) override;
    bool CheckFields() override;
    // Typing a size: a value above 0 becomes the extent, scaling the ticked axes with it.
    void FieldChanged(int id) override;
    void OnCancel() override;

private:
    // One spin step up (delta > 0) or down on an axis; an extent does not go below 0.
    void Spin(int axis, int delta);
    // Scales every other ticked axis by f when the axis itself is ticked.
    void ScaleProportional(int axis, double f);
    void ShowExtent(int axis);

    TSpinItem spins[3];       // 1719, 1723, 1727
    std::string shown[3];     // the size texts as the dialog last wrote them
    bool writing = false;     // the dialog is writing a size field
    bool readingAll = false;  // the fields are read at OK
};

bool RunRotateControlPointsDialog();
bool RunSizeControlPointsDialog();
