// TControlPointInfoDialog (template 5034): one control point's surface, indexes, position
// (relative to the zero point in the current length unit, heights upward) and weight, and
// SetControlPointValue, through which the dialog and the control-point table move a point
// with the points tied to it or change its weight.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/control_item.h"
#include "geometry/cp_ref_list.h" // TCPRef
#include "views/marker_info_dialog.h" // TPointFieldsDialog

// Code 4, 5 or 6: the point's x, y or z becomes value and its link group and bonded partners
// move by the same distance along that axis, a design change of level 2 per moved point; code
// 7: the point and its bonded partners get weight, a change of level 2. Surface 1-based, row
// and column from 0. PickedPointList then holds the point and its tied points. False, nothing
// changed, when one of them lies on a locked surface or the point does not exist.
bool SetControlPointValue(int surface, int row, int column, int code, double value,
                          double weight);

class TControlPointInfoDialog : public TPointFieldsDialog {
public:
    explicit TControlPointInfoDialog(const TCPRef& point, platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;

protected:
    std::vector<int> CheckedFields() const override;
    bool ReadField(int id) override;
    // Every field read, then each changed one applied as one undoable change; a change that a
    // locked surface refuses shows the locked-surface alert and leaves no undo step.
    bool CheckFields() override;

private:
    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
    std::array<std::string, 10> texts; // 3 surface, 4 column, 5 row, 6..9 the edit fields
    TCPRef reference;
    int surface = 0;
    int row = 0;
    int column = 0;
    std::array<std::string, 10> accepted; // 6..9: the last accepted texts
    std::array<bool, 10> changed{};
    std::array<double, 10> values{}; // 6..8 shown positions in m, 9 the weight
};

void RunControlPointInfoDialog(TCPRef point);
