// The Appearances dialog (template 5012): the colour and transparency of the surfaces chosen
// in its check-mark list; and the Animate dialog (5033): the frames and axes of the
// perspective view's animation and whether it is saved to disk.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/rgb_colour.h"
#include "foundation/text_list.h"
#include "framework/check_list_box.h"
#include "framework/colour_picker.h"
#include "framework/control_item.h"
#include "framework/dialog.h"

inline constexpr int kAppearanceSurfaces = 400;

class TAppearancesDialog final : public TDialog {
public:
    explicit TAppearancesDialog(platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    // The current surface chosen; every surface's colour and transparency copied.
    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    // Stays open on a transparency that is no whole number 0..100, with a message naming the
    // field; the text stays selected to be mended.
    void OnOK() override;

    // The 1-based position of the first chosen item of the list, or -1.
    int FirstChosenSurface() const;
    // The dialog's values of surface i; black and 0.0 outside 1..SurfaceCount().
    RGBColour16 SurfaceColourOf(int i) const;
    double SurfaceTransparencyOf(int i) const;

private:
    void ListChanged();
    void TransparencyChanged();
    void SwatchClicked();
    void ShowSwatch(const RGBColour16& colour);
    // Writes the fields; the transparency shown then changes no surface.
    void WriteFields();

    TButtonItem okButton;
    TButtonItem cancelButton;
    TextList surfaces; // name, chosen (value), flag 0
    TCheckListBox list{&surfaces};
    TColourSwatch swatch;
    std::string transparencyText;
    bool writing = false;
    std::array<RGBColour16, kAppearanceSurfaces + 1> colours{};
    std::array<double, kAppearanceSurfaces + 1> transparencies{};
};

// Runs the dialog; on OK writes every surface's colour and transparency back as one undoable
// step. 1 on OK, else 0.
int RunAppearancesDialog();

// Runs the colour dialog on a copy of colour in, into out; 1 when the user confirms. The title
// is not shown.
int PickColourWithTitle(const std::string& title, const RGBColour16& in, RGBColour16* out,
                        bool fullOpen);

// What the Animate dialog edits: the frame count (20, 40, or 60 for continuous) and 0/1 flags.
struct TAnimationChoice {
    std::int32_t frames = 20;
    std::int32_t pitch = 0;
    std::int32_t roll = 1;
    std::int32_t yaw = 1;
    std::int32_t save = 0;
};

class TAnimateDialog final : public TDialog {
public:
    TAnimateDialog(std::int32_t frames, std::int32_t pitch, std::int32_t roll, std::int32_t yaw,
                   std::int32_t save, platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    // A frame count other than 20, 40 or 60 opens as 40.
    bool OnInitDialog() override;
    void OnOK() override;

    std::int32_t Frames() const { return values.frames; }
    std::int32_t Pitch() const { return values.pitch; }
    std::int32_t Roll() const { return values.roll; }
    std::int32_t Yaw() const { return values.yaw; }
    std::int32_t Save() const { return values.save; }

private:
    TButtonItem okButton;
    TButtonItem cancelButton;
    std::array<TCheckBoxItem, 3> frameRadios; // 5036..5038
    std::array<TCheckBoxItem, 4> flagBoxes;   // 5039..5041 pitch, roll, yaw; 5044 save
    TAnimationChoice values;
};

// The animation's settings: the design preference's frame count and the drawing's switches.
TAnimationChoice AnimationSettings();
void SetAnimationSettings(const TAnimationChoice& choice);

// Runs the dialog; on OK its values become the animation's settings. 1 on OK, else 0.
int RunAnimateDialog();
