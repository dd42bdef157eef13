// The print preview's Printing Titles and Print Colours Selection dialogs.
#include "printing/print_preview_dialogs.h"

#include "framework/data_exchange.h"
#include "framework/print_context.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "platform/dialog.h"

namespace {

constexpr int kTitlesTemplate = 666;
constexpr int kTitleEdit = 1678;
constexpr int kDateCombo = 1679;
constexpr int kVersionCombo = 1680;
constexpr int kPageCombo = 1681;
constexpr int kFileCombo = 1682;
constexpr int kFooterEdit = 1683;
// OnCommand tests the ids from kPageCheck to kFooterCheck, 1684 to 1689, as one range, so the six
// check boxes must stay consecutive with these two at the ends.
constexpr int kPageCheck = 1684;
constexpr int kFileCheck = 1685;
constexpr int kDateCheck = 1686;
constexpr int kVersionCheck = 1687;
constexpr int kTitleCheck = 1688;
constexpr int kFooterCheck = 1689;

constexpr int kColoursTemplate = 3503;
constexpr int kNormalColours = 3504;
constexpr int kBlackAndWhiteOnly = 3505;

// Does no range check of its own: callers pass a PrintTitleIndex value or a counter below
// kPrintTitleFieldCount.
PrintTitleField& FieldAt(std::array<PrintTitleField, kPrintTitleFieldCount>& fields, int index) {
    return fields[static_cast<std::size_t>(index)];
}

} // namespace

// GetField returns copies, so the dialog edits its own set and the layout keeps its fields until
// ApplyTitleChoices.
void CopyTitleFields(const TPrintTitles& titles,
                     std::array<PrintTitleField, kPrintTitleFieldCount>* fields) {
    for (int i = 0; i < kPrintTitleFieldCount; ++i) {
        FieldAt(*fields, i) = titles.GetField(i);
    }
}

// ---- Printing Titles ----

TPrintTitlesDialog::TPrintTitlesDialog(TPrintTitles* printTitles, platform::Window* parentWindow)
    : TDialog(kTitlesTemplate, parentWindow), titles(printTitles) {
    // Placeholders until OnInitDialog copies the window's fields over them.
    fields.fill(PrintTitleField(1));
}

void TPrintTitlesDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    ExchangeControl(dx, kTitleCheck, &titleCheck);
    ExchangeControl(dx, kDateCheck, &dateCheck);
    ExchangeControl(dx, kVersionCheck, &versionCheck);
    ExchangeControl(dx, kPageCheck, &pageCheck);
    ExchangeControl(dx, kFileCheck, &fileCheck);
    ExchangeControl(dx, kFooterCheck, &footerCheck);
    ExchangeControl(dx, kDateCombo, &dateCombo);
    ExchangeControl(dx, kVersionCombo, &versionCombo);
    ExchangeControl(dx, kPageCombo, &pageCombo);
    ExchangeControl(dx, kFileCombo, &fileCombo);
    // Only the two edits pass their text through here. The combo boxes go through FillTitleCombo
    // and ReadTitleCombo, because their content can stand for a numbered choice as well as a typed
    // text.
    ExchangeText(dx, kTitleEdit, &titleText);
    ExchangeText(dx, kFooterEdit, &footerText);
}

bool TPrintTitlesDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    CopyTitleFields(*titles, &fields);
    titleText = FieldAt(fields, kTitleFieldIndex).CurrentText();
    FillTitleCombo(FieldAt(fields, kDateFieldIndex), &dateCombo);
    FillTitleCombo(FieldAt(fields, kPageFieldIndex), &pageCombo);
    FillTitleCombo(FieldAt(fields, kFileFieldIndex), &fileCombo);
    FillTitleCombo(FieldAt(fields, kVersionFieldIndex), &versionCombo);
    footerText = FieldAt(fields, kFooterFieldIndex).CurrentText();
    // An active field with nothing to show opens unchecked.
    titleCheck.SetValue(FieldAt(fields, kTitleFieldIndex).Shown());
    dateCheck.SetValue(FieldAt(fields, kDateFieldIndex).Shown());
    versionCheck.SetValue(FieldAt(fields, kVersionFieldIndex).Shown());
    pageCheck.SetValue(FieldAt(fields, kPageFieldIndex).Shown());
    fileCheck.SetValue(FieldAt(fields, kFileFieldIndex).Shown());
    footerCheck.SetValue(FieldAt(fields, kFooterFieldIndex).Shown());
    // Moves titleText and footerText into the edits, so both must be set by now.
    UpdateData(false);
    // Derives the enabled states from the check boxes, so it has to follow their SetValue calls.
    OnCheckBox();
    return true;
}

void TPrintTitlesDialog::OnCheckBox() {
    dateCombo.Enable(dateCheck.GetValue() == platform::kChecked);
    versionCombo.Enable(versionCheck.GetValue() == platform::kChecked);
    pageCombo.Enable(pageCheck.GetValue() == platform::kChecked);
    fileCombo.Enable(fileCheck.GetValue() == platform::kChecked);
    // The two edits have no control member, only an exchanged string, so they are reached through
    // the dialog's window handle.
    platform::DialogItem(GetSafeHwnd(), kTitleEdit)
        ->Enable(titleCheck.GetValue() == platform::kChecked);
    platform::DialogItem(GetSafeHwnd(), kFooterEdit)
        ->Enable(footerCheck.GetValue() == platform::kChecked);
}

// The low word of wParam is the control id and the high word the notification code. A click on the
// file check box arrives as 1685 with kBnClicked and is handled here; other commands go on to the
// base class.
bool TPrintTitlesDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    if (id >= kPageCheck && id <= kFooterCheck &&
        platform::HighWord(wParam) == platform::kBnClicked) {
        OnCheckBox();
        return true;
    }
    return TDialog::OnCommand(wParam, lParam);
}

void TPrintTitlesDialog::OnOK() {
    // A failed transfer leaves the dialog open, with layout and settings untouched.
    if (!UpdateData(true)) {
        return;
    }
    // SetText compares with the offered choices first: if choice 1 is "Plan", leaving "Plan" in
    // the edit selects 1, while "Draft" becomes text 0 with selection 0.
    FieldAt(fields, kTitleFieldIndex).SetText(titleText);
    ReadTitleCombo(&FieldAt(fields, kDateFieldIndex), dateCombo);
    ReadTitleCombo(&FieldAt(fields, kVersionFieldIndex), versionCombo);
    ReadTitleCombo(&FieldAt(fields, kPageFieldIndex), pageCombo);
    ReadTitleCombo(&FieldAt(fields, kFileFieldIndex), fileCombo);
    FieldAt(fields, kFooterFieldIndex).SetText(footerText);
    // The order must be that of PrintTitleIndex, because the loop below pairs each box with the
    // field of the same position.
    const std::array<const TCheckBoxItem*, kPrintTitleFieldCount> checks = {
        &titleCheck, &dateCheck, &versionCheck, &pageCheck, &fileCheck, &footerCheck};
    for (int i = 0; i < kPrintTitleFieldCount; ++i) {
        // A checked box with an empty text leaves the window's field active but not shown;
        // StoreTitleSetting then records it as inactive in the settings.
        FieldAt(fields, i).SetActive(checks[static_cast<std::size_t>(i)]->GetValue() ==
                                     platform::kChecked);
    }
    titles->ApplyTitleChoices(fields);
    EndDialog(platform::kIdOk);
}

bool RunTitlesDialog(TPrintTitles* titles) {
    if (titles == nullptr) {
        return false;
    }
    TPrintTitlesDialog dialog(titles);
    return dialog.DoModal() == platform::kIdOk;
}

// ---- Print Colours Selection ----

TPrintColoursDialog::TPrintColoursDialog(TPrintLayout* printLayout, platform::Window* parentWindow)
    : TDialog(kColoursTemplate, parentWindow), layout(printLayout) {}

// Binds the controls only. The radio states are set by hand in OnInitDialog and read by hand in
// OnOK.
void TPrintColoursDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    ExchangeControl(dx, kNormalColours, &normalRadio);
    ExchangeControl(dx, kBlackAndWhiteOnly, &blackAndWhiteRadio);
}

bool TPrintColoursDialog::OnInitDialog() {
    const bool result = TDialog::OnInitDialog();
    blackAndWhite = layout->printBlackAndWhite;
    // Any nonzero flag counts as black and white, so exactly one of the two radios is set.
    blackAndWhiteRadio.SetValue(blackAndWhite != 0);
    normalRadio.SetValue(blackAndWhite == 0);
    UpdateData(false);
    return result;
}

void TPrintColoursDialog::OnOK() {
    // Stores 1 or 0 whatever nonzero value the flag had before; with neither radio checked the
    // result is 0, normal colours.
    blackAndWhite = blackAndWhiteRadio.GetValue() == platform::kChecked ? 1 : 0;
    layout->printBlackAndWhite = blackAndWhite;
    EndDialog(platform::kIdOk);
}

void TPrintColoursDialog::OnCancel() {
    EndDialog(platform::kIdCancel);
}

bool RunColoursDialog(TPrintLayout* layout) {
    if (layout == nullptr) {
        return false;
    }
    TPrintColoursDialog dialog(layout);
    return dialog.DoModal() == platform::kIdOk;
}

// ---- the preview bar's commands ----

bool RunPageTitlesDialog(TPreviewSource* source) {
    // The titles member is the print layout itself. It is tested here because the TPrintTitles
    // constructor checks for a null layout.
    if (source == nullptr || source->titles == nullptr) {
        return false;
    }
    // This local object only points at the layout, so fields confirmed in the dialog outlive it.
    TPrintTitles titles(source->titles);
    return RunTitlesDialog(&titles);
}

bool RunPrintColoursDialog(TPreviewSource* source) {
    // A null source stops here; a null layout is turned away by RunColoursDialog.
    return source != nullptr && RunColoursDialog(source->titles);
}

bool ViewPrintsBlackAndWhite() {
    // The record is looked up on each call, so a choice just confirmed for the current view counts
    // from the next call.
    TWindowRecord* record = GetViewWindow(CurrentViewNumber());
    return record != nullptr && record->PrintLayout().printBlackAndWhite != 0;
}
