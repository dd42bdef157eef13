// The design views' display dialogs: Contours (template 5029), which contour families the views
// draw, and Rendering Selection (5030), the shaded rendering's mode and curvature options.
#pragma once

#include <array>
#include <cstdint>

#include "framework/control_item.h"
#include "framework/dialog.h"

namespace designdialogs {

inline constexpr int kContourSwitchCount = 12;

class TContoursDialog final : public TDialog {
public:
    explicit TContoursDialog(platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    // The boxes from the display switches; the switches kept as they were.
    bool OnInitDialog() override;
    // The switches from the boxes; each surface's changed families marked for recomputation.
    void OnOK() override;

private:
    TButtonItem okButton;
    TButtonItem cancelButton;
    std::array<TCheckBoxItem, kContourSwitchCount> boxes; // 5032..5043
    std::array<std::int32_t, kContourSwitchCount> opened{};
};

} // namespace designdialogs

// 1 when the Contours dialog closed with OK, else 0. The views are not redrawn.
int RunContoursDialog();

// Render modes of the shaded rendering.
enum TRenderMode : std::int32_t {
    kRenderSimple = 0,
    kRenderSmooth = 1,
    kRenderNone = 2,
    kRenderGaussian = 3,
    kRenderLongitudinal = 4,
    kRenderTransverse = 5,
    kRenderConvexity = 6,
};

// The brightness a curvature mode (3..6) starts at; 0 for another mode.
double DefaultBrightness(std::int32_t mode);

// The settings the Rendering Selection dialog edits.
struct TRenderingChoice {
    std::int32_t renderingOn = 0;
    std::int32_t mode = kRenderSmooth;
    double brightness = 5.0;
    std::int32_t showNegative = 1;
    std::int32_t showPositive = 1;
    std::int32_t showContours = 0;
};

class TRenderingDialog final : public TDialog {
public:
    explicit TRenderingDialog(const TRenderingChoice& settings, platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    // Stays open on a curvature mode's brightness that is no number or lies outside 1..10,
    // with a message naming the field; the text stays selected to be mended.
    void OnOK() override;

    const TRenderingChoice& Choice() const { return choice; }
    std::int32_t ChosenMode() const;
    const std::string& BrightnessText() const { return brightnessText; }

private:
    void EnableAll();
    void DisableAll();
    void CurvatureOptions();
    void ShadingOptions();
    bool CurvatureChosen() const { return chosenRadio >= 5037 && chosenRadio <= 5040; }
    void Enable(int id, bool enable);
    void Check(int id, bool check);
    void ShowBrightness(std::int16_t decimals);
    bool CheckBrightness(); // false with its refusal shown

    TButtonItem okButton;
    TButtonItem cancelButton;
    std::array<TCheckBoxItem, 8> buttons; // 5033..5040
    TCheckBoxItem negativeBox;            // 5042
    TCheckBoxItem positiveBox;            // 5043
    TCheckBoxItem contoursBox;            // 5044
    std::string brightnessText;           // 5041
    TRenderingChoice choice;
    int chosenRadio = 5036;
};

// The rendering settings as the renderer holds them, and storing a choice back: with rendering
// off only the switch; a curvature mode's brightness only when its text is a number 1..10
// (the dialog refuses any other), otherwise a beep and the mode's default.
TRenderingChoice CurrentRenderingChoice();
void StoreRenderingChoice(const TRenderingChoice& choice, const std::string& brightnessText);

// Runs the dialog; on OK stores its choice and runs the due backup. 1 on OK, else 0.
int RunRenderingDialog();
