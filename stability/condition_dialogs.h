// The Waveform (5112) and Grounding (5116) dialogs: the water surface the hull floats in and
// the ground contacts it may rest on, each with a profile preview of the hull across its top.
// Both edit the live settings (WaterSurface(), the stage module's grounding record) so that the
// preview and every other reader follow; Cancel, or a declined results gate at OK, puts back
// the values of the opening. Lengths are typed and shown in the current length unit; centres
// relative to the zero point's x, depths below the design waterline. Metres, design z down.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/rectangles.h" // IntRect
#include "framework/control_item.h"
#include "framework/user_control.h"
#include "sections/stage_records.h" // TGroundingState
#include "sections/water_surface.h"
#include "tanks/stability_setup_dialogs.h" // TStabilityDialog

// A preview control: draws nothing and asks for no redraw until its dialog's opening has
// ended (ready).
class TProfilePreview : public TUserControl {
public:
    // Has the whole control drawn again by its next paint (background erased).
    void InvalidatePreview();
    void MakeReady() { ready = true; }
    bool Ready() const { return ready; }

protected:
    IntRect PreviewRect() const; // (0, 0, width, height) of the control's window

private:
    bool ready = false;
};

// The hull in profile with the water surface.
class TWaveformPreview : public TProfilePreview {
public:
    void Draw() override;
};

// The hull in profile with the water surface and the ground under the contacts.
class TGroundingPreview : public TProfilePreview {
public:
    void Draw() override;
};

// Into the current port, rect in pixels: the profile at zoom 0.98 about the rectangle's centre
// with the design waterline's display off; the water filled (element kind 11) from a polyline
// of 20..100 steps (12 per wave length between the perpendiculars) through
// WaterSurfaceHeightAt, the hull and its edge layers over it, the water line outlined again.
// The profile's zoom, origin and waterline switch, and the clip, are put back after.
void DrawProfilePreview(const IntRect& rect);
// The water polyline's steps: 12 per wave length between the perpendiculars, limited to
// 20..100 before rounding.
int WaveStepCount();
// The ground under the contacts, in the same temporary profile.
void DrawGroundingPreview(const IntRect& rect);

// What the two dialogs share: OK and Cancel, the refusal of a field's text, and the opening's
// values put back at Cancel and at a declined results gate.
class TConditionDialog : public TStabilityDialog {
public:
    TConditionDialog(int templateId, platform::Window* parent);

    void DoDataExchange(TDataExchange* dx) override; // OK and Cancel
    void OnCancel() override;

protected:
    virtual void PutBack() = 0;
    // Every field read, then the results gate; declined, the opening's values come back and
    // the dialog ends with Cancel. true when OK may store and close.
    bool FieldsAndGate();
    // true for no refusal; else false with it shown and the field's typed text kept,
    // selected, to be mended.
    bool Refuse(int id, const TRefusal& refusal);

private:
    TCheckBoxItem okButton, cancelButton;
};

class TWaveformDialog : public TConditionDialog {
public:
    explicit TWaveformDialog(platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

protected:
    void ButtonClicked(int id) override;
    std::vector<int> CheckedFields() const override;
    // Height 0..1e6 m, length 0.001..1e6 m, phase 0..1; a text that does not read, or a value
    // outside, is refused with a message naming the field by its label (and its range) and
    // stays to be mended.
    bool ReadField(int id) override;
    bool CheckFields() override; // the fields, then the results gate; the phase offset stored

    void PutBack() override; // the opening's settings

private:
    void ShowKind(int kind); // the radio's step: fields enabled or not, the kind set
    std::string& TextOf(int id);

    TCheckBoxItem flatButton, sineButton, trochoidButton;
    TWaveformPreview preview;
    std::string heightText, lengthText, phaseText;
    WaterSurfaceRecord opening;
};

class TGroundingDialog : public TConditionDialog {
public:
    explicit TGroundingDialog(platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

protected:
    void ButtonClicked(int id) override;
    std::vector<int> CheckedFields() const override;
    // Centres and depths within +-1e6 m, lengths 0..1e6 m; refused as in the Waveform dialog.
    bool ReadField(int id) override;
    // The fields, then the results gate; the six hull contact points found (in every mode),
    // the floating ones set equal to them.
    bool CheckFields() override;
    void PutBack() override; // the opening's mode and contact values; the points stay

private:
    void SinglePointStep();
    void DualPointStep();
    void ModeFromBoxes();

    TCheckBoxItem singleBox, dualBox;
    TGroundingPreview preview;
    std::array<std::string, 6> texts; // fields 5122..5127
    std::int32_t openingMode = 0;
    std::array<double, 6> openingValues{};
};

// Build the dialog, run it modally: 1 when closed with OK, else 0.
int RunWaveformDialog();
int RunGroundingDialog();
