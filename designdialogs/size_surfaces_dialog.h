// Size Surfaces (5050): the overall length, beam and depth of the surfaces ticked in a
// check-mark list, typed or spun to new values. Each change becomes a ratio applied to the
// ticked surfaces' scale factors; dimensions whose proportional boxes are ticked follow each
// other. On OK every surface is scaled about the zero point by its own factors, and with
// "re-scale markers" the markers by the common factors. Lengths are in metres.
#pragma once

#include <string>
#include <vector>

#include "designdialogs/dialog_parts.h"
#include "designdialogs/surface_edit_dialogs.h"

// Per surface 1..SurfaceCount() (entry i - 1): the extents of its evaluated mesh and its scale
// factors, rebuilt each time the dialog opens.
struct TSurfaceSize {
    int chosen = 0;
    double maximum[3] = {0.0, 0.0, 0.0};
    double minimum[3] = {0.0, 0.0, 0.0}; // a symmetric surface's y is minus its largest y
    double factors[3] = {1.0, 1.0, 1.0};
};
std::vector<TSurfaceSize>& SurfaceSizeTable();

// 0 when current and new are both 0, or when the focus value is 0; else new / current, or
// new / focus value when current is 0.
double SizeRatio(double current, double value, double focusValue);
// Whether |a - b| / |a| is below the tolerance (b == 0 when a is 0).
bool RelativelyEqual(double a, double b, double tolerance);
// One unit of the last decimal shown in the current length unit, in metres.
double SpinStepSize();
// Every control point of surface i scaled about the zero point.
void ScaleSurfaceAboutZero(int i, double fx, double fy, double fz);
void ScaleMarkersAboutZero(double fx, double fy, double fz);
// The length text replaced, formatted as the dialog shows lengths, by x plus its value (mode 1)
// or x times it (mode 2), a negative result 0; other modes, or a text that is no length, leave
// it. False when it is no length.
bool ParseAndCombineLength(std::string& text, double x, int mode);

class TSizeSurfacesDialog final : public TSurfaceChoiceDialog {
public:
    explicit TSizeSurfacesDialog(platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;
    // The text of dimension d (0 length, 1 beam, 2 depth) as a length, 0 when it is none.
    double ParseLengthField(int d);
    // Whether any surface's factor differs from 1.
    bool Scales() const;
    // Every surface scaled by its factors; the markers too when asked and the chosen
    // surfaces' factors agree (otherwise the message of list 141 item 2).
    void Apply();

    double current[3] = {0.0, 0.0, 0.0};    // length, beam, depth
    double focusValue[3] = {0.0, 0.0, 0.0}; // when the edit got the focus
    int proportional[3] = {0, 0, 0}; // 5059, 5060, 5061
    int rescaleMarkers = 0;          // 5069
    double step = 0.0;

protected:
    // A size typed above 0 and within 1e6 m is taken at once; another text is left as typed.
    void FieldChanged(int id) override;
    void SelectionChanged(int id) override;
    // The three sizes, on leaving them and at OK: a text that is no length, or a size changed
    // to 0 or below or beyond 1e6 m, is refused with a message naming the field and stays,
    // selected, to be mended.
    std::vector<int> CheckedFields() const override;
    bool ReadField(int id) override;

private:
    void ShowSizes(); // texts and current from the ticked
    void ScaleChosenDimension(int d, double ratio);
    void ApplyLinkedRatio(double ratio, int d); // d follows when its box is ticked
    void FollowRatio(int d, double ratio);      // the other ticked dimensions follow d
    void Spin(int d, int delta);
    void Show(int d); // the edit's text from current d, unless it shows it already

    TSizeSpinItem spins[3]; // 5054, 5056, 5058
    bool writing = false;   // the dialog is writing an edit's text
};

// Runs the dialog; on OK with any factor other than 1, Apply as one undoable step. True when
// it was closed with OK.
bool RunSizeSurfacesDialog();
