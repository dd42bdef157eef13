// Set Calculation Limits (5080): the fore-and-aft range (design x, m) of the station
// measurements, either the ends of the datum waterline or two positions typed relative to the
// zero point, over a profile preview (TLimitsPreview, control 5083) that shows the design with
// the two limits and eleven station lines between them. The preview sets the design display
// switches for a plain profile; they come back when the dialog closes either way.
#pragma once

#include <string>
#include <vector>

#include "document/setup_dialog.h"
#include "foundation/rectangles.h"
#include "framework/control_item.h"
#include "framework/user_control.h"

// Items of string list 1791 that name the limit fields.
enum TCalcLimitsFieldName : int {
    kNameAftLimit = 55,
    kNameForwardLimit,
};

// The station lines of the preview lie at forward - (forward - aft) f for these f.
inline constexpr double kLimitStationFractions[11] = {0.1, 0.2, 0.3, 0.4,  0.5, 0.6,
                                                      0.7, 0.8, 0.9, 0.05, 0.95};

class TCalcLimitsDialog;

class TLimitsPreview final : public TUserControl {
public:
    // The background pen on the control's own port.
    void Init() override;
    // DrawLimitsPreview of the dialog's limits into the client rectangle.
    void Draw() override;
    // The whole control invalidated and erased, so that it repaints.
    void Redraw();

    TCalcLimitsDialog* dialog = nullptr;
};

class TCalcLimitsDialog final : public TSetupDialog {
public:
    explicit TCalcLimitsDialog(platform::Window* parent = nullptr);
    ~TCalcLimitsDialog() override;

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    // Entering a limit field chooses "Set range - aft".
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    void OnCancel() override;

    double AftLimit() const { return aft; } // design x
    double ForwardLimit() const { return forward; }

protected:
    std::vector<int> CheckedFields() const override;
    // A text that is no length, or a length beyond +-kMaxFieldLength, is refused with a
    // message naming the field (and its range) and stays, selected, to be mended; the limit
    // and the preview stay as they were.
    void FieldLeft(int id) override;
    // At OK a changed text is read as on leaving it.
    bool ReadField(int id) override;
    // 5084 puts the DWL ends back; 5089 chooses the visible surfaces.
    void ButtonClicked(int id) override;
    // The fields, then the aft limit below the forward one (else a message and the forward
    // field selected); passed, the display switches are put back.
    bool CheckFields() override;

private:
    // 0 aft, 1 forward, -1 another control.
    static int LimitOf(int id);
    // Reads the field: 1 the limit taken, 0 not a length, -1 refused for its range.
    int TakeLimit(int limit);
    void ShowLimits(); // both limits written into their texts
    void RestoreSwitches();

    double aft = 0.0;
    double forward = 0.0;
    double dwlAft = 0.0; // the ends of the DWL when the dialog opened
    double dwlForward = 0.0;
    std::string texts[2];   // 5087, 5088
    std::string written[2]; // the texts as last written, which stand for the limits
    TCheckBoxItem useDwlButton;     // 5084
    TCheckBoxItem extremitiesButton; // 5085, out of sight and never read
    TCheckBoxItem setRangeButton;   // 5086
    TCheckBoxItem surfacesButton;   // 5089
    TLimitsPreview preview;
    bool switchesSaved = false;
};

// The design in profile into rect of the current port at zoom 0.98 about the rectangle's
// centre, under the preview's display switches (which stay set), with the limit lines
// (element kind 14, pen pattern 3) and the station lines (pattern 1) at the same scale. The
// profile's zoom and origin, the clip, the pen and the colours are put back after.
void DrawLimitsPreview(const IntRect& rect, double aft, double forward);

// Runs the dialog. On OK the limits it shows are copied into *aft and *forward (design x) and
// the answer is 1; otherwise 0 with both left. The values handed in are not shown: the dialog
// opens on the ends of the DWL.
int RunCalcLimitsDialog(double* aft, double* forward);
