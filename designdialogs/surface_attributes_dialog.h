// The Attributes dialog (template 5014): the name, type, use, flags, material, thickness, skin
// direction and the two flexibilities of one surface, edited on the dialog's copy and written
// to the surface on OK as one undoable change. Lengths show in millimetres or inches while it
// is open; thickness in metres.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/setup_dialog.h"
#include "framework/control_item.h"
#include "framework/list_item.h"

class TSurfaceAttributesDialog final : public TSetupDialog {
public:
    // surface: 1-based, valid.
    explicit TSurfaceAttributesDialog(int surface, platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    // After OK: the values into the surface, a changed flexibility carried to the surfaces
    // bonded to it; the surface becomes current and the design changed (level 2).
    void Apply();

    const int surface;
    std::string name;          // 5018
    std::string thicknessText; // 5040
    std::int32_t visible = 0;
    std::int32_t locked = 0;
    std::int32_t symmetrical = 0;
    std::int32_t split = 0;
    std::int32_t type = 0;      // 0 B-spline, 1 NURB, 2 developable, 3 conic
    std::int32_t use = 0;       // 0 hull shell, 1 internal structure
    std::int32_t direction = 0; // 0 outside, 1 centred, 2 inside
    double thickness = 0.0;     // m
    std::uint32_t material = 0; // 0 none
    std::int16_t longFlex = 2;  // 2..min(6, column count)
    std::int16_t transFlex = 2; // 2..min(6, row count)
    bool longChanged = false;
    bool transChanged = false;
    bool typeChanged = false;

protected:
    std::vector<int> CheckedFields() const override;
    // The thickness: a length of 0 m or more; a material whose thickness differs by 0.1 mm or
    // more is dropped.
    bool ReadField(int id) override;
    // The thickness, then the buttons and the material into the values.
    bool CheckFields() override;
    void FieldChanged(int id) override;
    void ButtonClicked(int id) override;
    void SelectionChanged(int id) override;

private:
    // A flexibility list's choice within 2..min(6, count), selected as stored.
    std::int16_t ChooseFlexibility(TComboBoxItem& list, int count);
    void ReadButtons();

    TCheckBoxItem bSpline, nurb, conic, developable, inherited;    // 5027, 5028, 5029, 5032, 5030
    TCheckBoxItem hullShell, structure;                            // 5033, 5034
    TCheckBoxItem visibleBox, lockedBox, symmetricalBox, splitBox; // 5020, 5019, 5021, 5022
    TCheckBoxItem inside, centred, outside;                        // 5037, 5038, 5039
    TCheckBoxItem okButton, cancelButton;
    TComboBoxItem longList;     // 5024
    TComboBoxItem transList;    // 5026
    TComboBoxItem materialList; // 5043
};

// Runs the dialog on surface 1..SurfaceCount() with the length unit switched (metres and
// centimetres to millimetres, feet and feet-and-inches to inches) and restored after; on OK
// applies it. 1 on OK; 0 after Cancel or for an invalid surface (nothing shown).
int EditSurfaceAttributes(int surface);
