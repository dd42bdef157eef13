// The Rotate dialog (5031): turns the surfaces chosen in its check-mark list by roll, pitch and
// yaw (degrees, about the design's x, y and z axes in that order) about a centre typed
// relative to the zero point with heights upward. The centre offered is the design's rotation
// point, and OK stores the centre typed there; each rotated surface keeps its angles.
#pragma once

#include <vector>

#include "designdialogs/surface_edit_dialogs.h"
#include "foundation/vectors.h" // Point3D

// Items of string list 1791 that name the angle and centre fields of the rotation dialogs.
enum TRotationFieldName : int {
    kNameRoll = 39,
    kNamePitch,
    kNameYaw,
    kNameCentreX,
    kNameCentreY,
    kNameCentreZ,
};

// Angles are accepted within this many degrees either way.
inline constexpr double kMaxRotationDegrees = 360.0;

// The three angle fields and the three centre fields of a rotation dialog, read and checked.
struct TRotationFields {
    int angleIds[3];  // roll, pitch, yaw
    int centreIds[3]; // longitudinal, transverse, vertical
    double angles[3] = {0.0, 0.0, 0.0};
    double centre[3] = {0.0, 0.0, 0.0}; // relative to the zero point, height upward
};

// The rotation point shown in the three fields relative to the zero point, height upward.
void ShowRotationPoint(TDialogRef& ref, const int (&ids)[3]);
// A position shown relative to the zero point (height upward) in design coordinates.
Point3D FromShownPosition(const double (&shown)[3]);
// The check of centre field k (0 longitudinal, 1 transverse, 2 vertical), lengths within
// +-kMaxFieldLength.
TFieldCheck CentreFieldCheck(int id, int k);

// Shows "0.00" in the angle fields and the rotation point in the centre fields.
void ShowRotationFields(TDialogRef& ref, const TRotationFields& fields);
// The six ids in tab order.
std::vector<int> RotationFieldIds(const TRotationFields& fields);
// The check of field id (angles within +-kMaxRotationDegrees, centre lengths as
// CentreFieldCheck) and the value it reads into; false for another id.
bool FindRotationField(TRotationFields& fields, int id, TFieldCheck* check, double** value);

class TRotateDialog final : public TSurfaceChoiceDialog {
public:
    explicit TRotateDialog(platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    // Stores the centre as the rotation point and turns every chosen surface, storing its
    // angles; the views are redrawn.
    void Apply();

    TRotationFields fields{{5034, 5035, 5036}, {5037, 5038, 5039}};

protected:
    std::vector<int> CheckedFields() const override;
    bool ReadField(int id) override;
    void SelectionChanged(int id) override;
    // The fields, then at least one chosen surface (else the message; the dialog stays open).
    bool CheckFields() override;
};

// Runs the dialog; on OK the rotation as one undoable change. True when closed with OK.
bool RunRotateDialog();
