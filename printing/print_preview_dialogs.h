// The print preview's dialogs: Printing Titles (template 666) on a window's six page-title
// fields and Print Colours Selection (template 3503) on its layout's black-and-white flag,
// the runners the preview bar's Titles and Colours commands call, and the black-and-white
// choice of the current view that the design drawing's pens read.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/control_item.h"
#include "framework/dialog.h"
#include "framework/list_item.h"
#include "printing/print_titles.h"

struct TPreviewSource;
struct TPrintLayout;

// The six fields of the titles copied into fields, in the order of PrintTitleIndex.
void CopyTitleFields(const TPrintTitles& titles,
                     std::array<PrintTitleField, kPrintTitleFieldCount>* fields);

// Six check boxes switch the fields on and off, the date, version, page and file combo boxes
// choose a text or take a typed one, two edits hold the title and footer texts. OK hands the
// six fields to the window's titles and the process-wide settings; Cancel changes nothing.
class TPrintTitlesDialog : public TDialog {
public:
    explicit TPrintTitlesDialog(TPrintTitles* titles, platform::Window* parent = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    void OnOK() override;
    // Each combo box and edit enabled while its check box is checked.
    void OnCheckBox();

private:
    TCheckBoxItem titleCheck;
    TCheckBoxItem dateCheck;
    TCheckBoxItem versionCheck;
    TCheckBoxItem pageCheck;
    TCheckBoxItem fileCheck;
    TCheckBoxItem footerCheck;
    TSizedComboBox dateCombo;
    TSizedComboBox versionCombo;
    TSizedComboBox pageCombo;
    TSizedComboBox fileCombo;
    TButtonItem okButton;
    TButtonItem cancelButton;
    std::string titleText;
    std::string footerText;
    TPrintTitles* titles;
    std::array<PrintTitleField, kPrintTitleFieldCount> fields;
};

// Normal colours or black and white only for the layout's printed pages; OK stores the choice
// in the layout, Cancel leaves it.
class TPrintColoursDialog : public TDialog {
public:
    explicit TPrintColoursDialog(TPrintLayout* layout, platform::Window* parent = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    TButtonItem okButton;
    TButtonItem cancelButton;
    TCheckBoxItem normalRadio;
    TCheckBoxItem blackAndWhiteRadio;
    TPrintLayout* layout;
    std::int32_t blackAndWhite = 0;
};

// true when the dialog was confirmed with OK; false as well when it could not be shown.
bool RunTitlesDialog(TPrintTitles* titles);
bool RunColoursDialog(TPrintLayout* layout);
// The preview bar's commands on the previewed window's layout; false without one.
bool RunPageTitlesDialog(TPreviewSource* source);
bool RunPrintColoursDialog(TPreviewSource* source);

// The current view's layout asks for black and white only; false without a current view.
bool ViewPrintsBlackAndWhite();
