// Small standard dialogs: Numerics (701) on the global number format, Size (703), System
// Information (704), Get Text (705), and the font dialog on a text style.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/number_text.h"
#include "framework/dialog.h"

class TextList;
class TTextStyle;

// The format of real numbers for the whole program; Cancel puts back the format it had.
class TNumericsDialog : public TDialog {
public:
    explicit TNumericsDialog(platform::Window* parent = nullptr);
    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void RefreshSample();
    // Field 729 into the precision, 0..30: false when refused (its message shown); while
    // typing (partial) an empty or lone sign text is left without a message.
    bool ReadDecimals(bool partial);

    std::string decimals;
    TNumberFormat saved;
    bool initialised = false;
};
bool RunNumericsDialog(); // true on OK

// A font size in points, 1..32767.
class TSizeDialog : public TDialog {
public:
    explicit TSizeDialog(std::int16_t initial, platform::Window* parent = nullptr);
    bool OnInitDialog() override; // at the template's position, the size selected
    void DoDataExchange(TDataExchange* dx) override;
    std::int16_t size;
};
bool RunSizeDialog(std::int16_t* size); // the size written back on OK

// The report on the program, the system and memory, ending with one empty line, then each
// further line and one more empty line when there are any.
std::string SystemInfoText(const TextList* furtherLines);
class TSystemInfoDialog : public TDialog {
public:
    explicit TSystemInfoDialog(const TextList* furtherLines, platform::Window* parent = nullptr);
    bool OnInitDialog() override;

private:
    const TextList* lines;
};
void ShowSystemInfo(const TextList* furtherLines);

// One line of text; OK keeps the dialog open with the caller's message while the text is
// longer than the maximum (0 or less: no limit).
class TGetTextDialog : public TDialog {
public:
    TGetTextDialog(const std::string& title, const std::string& prompt, std::string* text,
                   std::int32_t maxLength, const std::string& tooLongMessage,
                   platform::Window* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string title;
    std::string prompt;
    std::string* text;
    std::int32_t maxLength;
    std::string tooLongMessage;
};

// The font dialog on the style's logical font: true on OK with the point size derived from
// the height on the screen; false, the style unchanged, on Cancel. The size form offers only
// the size, 1..32767.
bool RunFontDialog(TTextStyle* style);
bool RunFontSizeDialog(TTextStyle* style);
