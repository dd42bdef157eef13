// The reference point (the "Rotation pt." of the design drawing): the hit test of its mark in a
// design view and TReferencePointDialog (template 5204), which shows and takes it relative to
// the zero point in the current length unit, heights upward.
#pragma once

#include <array>
#include <string>

#include "document/setup_dialog.h"
#include "framework/control_item.h"

// Whether the view pixel lies within "CP Size" of the reference point's mark in the current
// view kind: the pixel the drawing recorded in the perspective, else the point projected with
// the kind's view rectangle.
bool IsOnReferencePoint(int x, int y);

class TReferencePointDialog : public TSetupDialog {
public:
    explicit TReferencePointDialog(platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;

protected:
    void FieldLeft(int /*id*/) override {} // the fields are read at OK
    std::vector<int> CheckedFields() const override;
    // A field that is no length (CheckTableLength) is refused with the message naming it as
    // its label reads, the text kept and selected.
    bool ReadField(int id) override;
    // Every field read, the point set and the current view redrawn.
    bool CheckFields() override;

private:
    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
    std::array<std::string, 3> texts; // longitudinal, transverse, vertical
    std::array<double, 3> values{};   // m, relative to the zero point, the height upward
};

// 1 after OK (the point then set), else 0.
int DoReferencePointDialog();
