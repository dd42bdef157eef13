// TMarkerInfoDialog (template 5035): one marker's station and position, shown and typed
// relative to the zero point in the current length unit, heights upward. A field is checked
// when it loses the focus and every field again at OK; a refused entry gets a message naming
// the field and its range and stays, selected, to be mended.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/setup_dialog.h"
#include "framework/control_item.h"

// The value codes of the marker and control-point fields.
namespace point_value {
inline constexpr int station = 3;
inline constexpr int longitudinal = 4; // x - zero x
inline constexpr int offset = 5;       // y
inline constexpr int height = 6;       // zero z - z
inline constexpr int weight = 7;
} // namespace point_value

inline constexpr int kMinMarkerStation = 1;
inline constexpr int kMaxMarkerStation = 350;
inline constexpr int kNameMarkerStation = 66; // string list 1791
inline constexpr int kNameMarkerLong = 97;    // then Offset, Height

// A length's text in the unit ChooseLengthUnitForValue picks for it: 3 decimals, zeros
// stripped, the unit name.
std::string CanonicalLengthText(double value);

// The marker's shown value of a code (3..6; 0 for another code or index), and a typed value
// stored by the code (the station rounded half away from zero).
double MarkerValue(int index, int code);
void SetMarkerValue(int index, int code, double value);

// The base the marker and control-point dialogs share.
class TPointFieldsDialog : public TSetupDialog {
protected:
    using TSetupDialog::TSetupDialog;
};

class TMarkerInfoDialog : public TPointFieldsDialog {
public:
    explicit TMarkerInfoDialog(int index, platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    // The texts, and the opening animation from the marker's square to the view's client
    // area in the current port.
    bool OnInitDialog() override;

protected:
    std::vector<int> CheckedFields() const override;
    bool ReadField(int id) override;
    // Every field read, then the station and the changed positions written; the view redrawn
    // and a design change of level 1.
    bool CheckFields() override;

private:
    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
    std::array<std::string, 4> texts; // station, long. pos., offset, height
    std::string numberText;
    int index;
    std::array<std::string, 4> opened;   // the texts as the dialog opened
    std::array<std::string, 4> accepted; // the last accepted texts
    std::array<bool, 4> changed{};       // per field (the station's unused)
    std::array<double, 4> values{};      // the station, the positions in m
};

// Runs the dialog on marker index (1-based): true after OK.
bool RunMarkerInfoDialog(int index);
