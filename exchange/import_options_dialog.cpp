// The Import Options dialog side of the import options object.
#include "exchange/import_options_dialog.h"

#include <cmath>
#include <limits>
#include <string>

#include "document/setup_dialog.h" // CheckFieldText
#include "foundation/alerts.h"
#include "foundation/number_text.h"
#include "foundation/string_list.h"
#include "foundation/utilities.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"
#include "platform/list_control.h"
#include "platform/message_box.h"

namespace {

// Edits import configurations in a modal dialog and writes each accepted change straight into the
// configuration list. OnCommand follows one pattern: Exchange(true) reads the controls into
// members, the change is stored, and Exchange(false) writes the members back. The writing flag is
// shared by all the code that fills controls, and makes OnCommand swallow the notices this causes.
// ShowImportConfiguration only prepares members and radios, so its callers set currentConfig first
// and call Exchange(false) afterwards.
constexpr int kTemplate = 3501;
constexpr int kTexts = 3501;
constexpr int kCannotDeleteDefault = 4;
constexpr int kArcSegmentRange = 5;
constexpr int kArcSegmentName = 6;
constexpr int kFlagBoxes[3] = {3528, 3529, 3530};
constexpr int kConfigList = 3531;
constexpr int kAddButton = 3532;
constexpr int kDeleteButton = 3533;
constexpr int kNameField = 3534;
constexpr int kIgesGroup[] = {3535, 3528, 3529, 3530};
constexpr int kDxfGroup[] = {3536, 3537, 3538};
constexpr int kArcField = 3536;
const char* const kNoArcText = "0.002";

// Lengths are stored in metres and shown in the import unit: with a factor of 0.001, a stored
// 0.002 is shown as 2.
std::string ArcText(double metres, double factor) {
    return RealToText(metres / factor, 3, 1);
}

// The arc segment length as typed, in the import unit: a number or an expression, read whole.
bool ReadArcText(const std::string& text, double* value) {
    return ReadFieldText(TFieldKind::kExpression, text, value) && *value >= 0.0;
}

// Why the arc segment length is refused, naming the field; empty when it reads as 0 or more.
std::string ArcRefusal(const std::string& text, double* value) {
    // The range starts at 0, so a negative length is refused here as well as a text that cannot be
    // read.
    const TFieldCheck check{kArcField, 0, TFieldKind::kExpression, 0.0,
                            std::numeric_limits<double>::max()};
    std::string refusal =
        CheckFieldText(check, text, GetIndString(kTexts, kArcSegmentName), value).value_or("");
    double read = 0.0;
    // Separates the two refusals: "-1" reads as a number, so its message becomes the range text,
    // while a text that does not read keeps the message of CheckFieldText. The local read leaves
    // the caller's value alone.
    if (!refusal.empty() && ReadFieldText(TFieldKind::kExpression, text, &read)) {
        refusal = GetIndString(kTexts, kArcSegmentRange); // a number below 0
    }
    return refusal;
}

// Parallel to kFlagBoxes: the same index joins box 3528 to RevU, 3529 to RevW and 3530 to SwapUW,
// so both arrays must keep one order.
std::int32_t ImportConfiguration::*const kFlagFields[3] = {
    &ImportConfiguration::RevU, &ImportConfiguration::RevW, &ImportConfiguration::SwapUW};

} // namespace

TImportOptionsDialog::TImportOptionsDialog() : TDialog(kTemplate, nullptr) {}

TImportOptionsDialog& ImportOptions() {
    // Built at the first call and shared by every caller, so settings last from one run of the
    // dialog to the next.
    static TImportOptionsDialog options;
    return options;
}

bool TImportOptionsDialog::RunImportOptions(const std::string& label, bool labels,
                                            bool twoDimensional) {
    EnsureImportKind();
    labelText = label;
    labelsFlag = labels;
    twoDimensionalFlag = twoDimensional;
    return DoModal() == platform::kIdOk;
}

// Moves data between controls and members in the direction save gives. Writing a text field raises
// a change notice, which OnCommand would otherwise take for typing and store. The previous flag is
// put back rather than cleared, so a call made inside another write does not end that write's
// protection.
bool TImportOptionsDialog::Exchange(bool save) {
    const bool was = writing;
    writing = !save;
    const bool ok = UpdateDialogData(Ref(), save);
    writing = was;
    return ok;
}

void TImportOptionsDialog::DoDataExchange(TDataExchange* dx) {
    axisControls.Exchange(dx);
    for (int i = 0; i < 3; ++i) {
        ExchangeControl(dx, kFlagBoxes[i], &flagBoxes[i]);
    }
    ExchangeControl(dx, kConfigList, &configList);
    ExchangeText(dx, kNameField, &nameText);
    ExchangeText(dx, kArcField, &arcText);
}

bool TImportOptionsDialog::OnInitDialog() {
    // Notices that arrive while the base class sets up the controls are swallowed, since the
    // members do not yet hold the current configuration.
    writing = true;
    TDialog::OnInitDialog();
    writing = false;
    EnsureImportKind();
    TImportAxisControls::Arrange(Ref(), labelText, labelsFlag, twoDimensionalFlag);
    FillConfigurationList();
    arcText = kNoArcText;
    for (const int id : kIgesGroup) {
        // Only the group of the kind being imported can be used; with any other kind number both
        // groups are disabled.
        GetDialogItem(Ref(), id).Enable(kindNumber == kImportKindIges);
    }
    for (const int id : kDxfGroup) {
        GetDialogItem(Ref(), id).Enable(kindNumber == kImportKindDxf);
    }
    SelectConfigurationItem(currentConfig);
    ShowImportConfiguration(currentConfig);
    Exchange(false);
    return true;
}

// Items are appended in configuration order, so item n stands for configuration n. The old items
// are removed first, so callers select an item again afterwards.
void TImportOptionsDialog::FillConfigurationList() {
    const bool was = writing;
    writing = true;
    configList.RemoveAllItems();
    const TDynArray<ImportConfiguration>& list = ImportConfigurationList();
    for (int n = 1; n <= list.Count(); ++n) {
        configList.AppendItem(list.At(n).Name);
    }
    writing = was;
}

void TImportOptionsDialog::SelectConfigurationItem(int n) {
    const bool was = writing;
    writing = true;
    configList.SelectItem(n);
    writing = was;
}

// Loads configuration n into the texts, boxes and radios. The caller must already have made n
// current, because the axis radios are filled through Axes() and not from n.
void TImportOptionsDialog::ShowImportConfiguration(int n) {
    const TDynArray<ImportConfiguration>& list = ImportConfigurationList();
    // Outside 1 .. count the dialog shows a neutral state, and no kind has its choice changed.
    if (n < 1 || n > list.Count()) {
        nameText.clear();
        axisControls.ShowUnits(0);
        TImportAxes shown;
        shown.dir[1] = kImportAxisZ;
        shown.dir[2] = kImportAxisY;
        axisControls.ShowAxes(shown);
        for (TCheckBoxItem& box : flagBoxes) {
            box.SetValue(false);
        }
        arcText = kNoArcText;
        return;
    }
    const ImportConfiguration& c = list.At(n);
    nameText = c.Name;
    TDynArray<ImportKindEntry>& kinds = ImportKindList();
    // Showing a configuration also records it as the choice of the kind in use, but only once a
    // kind has been looked up and its entry number lies within the list.
    if (lookedUp != 0 && kindEntry >= 1 && kindEntry <= kinds.Count()) {
        kinds.At(kindEntry).ConfigNumber = n;
    }
    axisControls.ShowUnits(c.Units);
    for (int i = 0; i < 3; ++i) {
        flagBoxes[i].SetValue(c.*kFlagFields[i] != 0);
    }
    arcText = ArcText(c.ArcRes, ImportUnitFactorOf(c.Units));
    RefreshAxisRadios();
}

void TImportOptionsDialog::RefreshAxisRadios() {
    // Assignments can also be made while no dialog is open; there is then no window whose radios
    // could follow.
    if (GetSafeHwnd() != nullptr) {
        axisControls.ShowAxes(Axes());
    }
}

void TImportOptionsDialog::ShowArcText() {
    arcText = ArcText(GetArcRes(), ImportUnitFactor());
}

bool TImportOptionsDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    const int code = platform::HighWord(wParam);
    if (writing) {
        return true;
    }
    // Typing is stored at each keystroke. The members are not written back here, so the text under
    // the user's cursor is left as typed.
    if (code == platform::kEnChange && (id == kNameField || id == kArcField)) {
        Exchange(true);
        if (id == kNameField) {
            // Current() gives null when no configuration is current; the typed name then goes
            // nowhere.
            if (ImportConfiguration* c = Current()) {
                c->Name = nameText;
                configList.SetItemText(currentConfig, nameText);
            }
        } else {
            double arc = 0.0;
            if (ReadArcText(arcText, &arc)) { // a text that does not read yet keeps the length
                // Back to metres: "2" typed with a factor of 0.001 stores 0.002.
                SetArcRes(arc * ImportUnitFactor());
            }
        }
        return true;
    }
    if (id == kConfigList && code == platform::kLbnSelChange) {
        Exchange(true);
        // The number must change before the configuration is shown, and the Exchange(false) that
        // follows brings its name and arc length to the fields.
        currentConfig = configList.CurrentItem();
        ShowImportConfiguration(currentConfig);
        Exchange(false);
        return true;
    }
    if (code != platform::kBnClicked) {
        return TDialog::OnCommand(wParam, lParam);
    }
    const TImportAxisCommand axis = DecodeImportAxisCommand(id);
    if (axis.kind != TImportAxisCommand::kNone) {
        // Picks up the typed texts first; otherwise the Exchange(false) below would write older
        // member values over them.
        Exchange(true);
        if (axis.kind == TImportAxisCommand::kUnits) {
            SetUnits(axis.value);
            axisControls.ShowUnits(axis.value);
            // A change of unit keeps the stored length and only restates it: 0.002 m reads 2 at a
            // factor of 0.001 and 0.002 at a factor of 1.
            ShowArcText();
        } else if (axis.kind == TImportAxisCommand::kDirection) {
            AssignDir(axis.axis, axis.value);
        } else {
            std::int32_t ImportConfiguration::*const signs[3] = {
                &ImportConfiguration::XPos, &ImportConfiguration::YPos, &ImportConfiguration::ZPos};
            StoreField(signs[axis.axis], axis.value);
            RefreshAxisRadios();
        }
        Exchange(false);
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        if (id == kFlagBoxes[i]) {
            Exchange(true);
            StoreField(kFlagFields[i], flagBoxes[i].GetValue() != 0 ? 1 : 0);
            Exchange(false);
            return true;
        }
    }
    if (id == kAddButton) {
        Exchange(true);
        // Taken by value before the append, because Reading() returns a reference and the growing
        // list may move its elements.
        const ImportConfiguration copy = Reading();
        const int before = GetConfigurationCount();
        const int n = AppendImportConfiguration();
        // A count that has not risen means that nothing was appended, and the dialog then stays on
        // the present configuration.
        if (n > before) {
            ImportConfigurationList().At(n) = copy;
            FillConfigurationList();
            SelectConfigurationItem(n);
            currentConfig = n;
            ShowImportConfiguration(n);
        }
        Exchange(false);
        return true;
    }
    if (id == kDeleteButton) {
        Exchange(true);
        // Counts from 0 here, so 0 is configuration 1, which may not be deleted; the + 1 below
        // returns to list numbering.
        const int position = configList.CurrentItem() - 1;
        if (position == 0) {
            ShowMessageBox(GetIndString(kTexts, kCannotDeleteDefault), platform::kOk,
                           platform::kIconExclamation);
        } else {
            DeleteImportConfiguration(position + 1);
            FillConfigurationList();
            // currentConfig is read after the deletion, which has already moved it to a number
            // that fits the shorter list.
            SelectConfigurationItem(currentConfig);
            ShowImportConfiguration(currentConfig);
        }
        Exchange(false);
        return true;
    }
    return TDialog::OnCommand(wParam, lParam);
}

void TImportOptionsDialog::OnOK() {
    if (!Exchange(true)) {
        return;
    }
    // The arc length is checked for DXF only, the one kind for which its field is enabled. A
    // refusal returns before the base OnOK, so the dialog stays open with the text selected for
    // correction.
    if (kindNumber == kImportKindDxf) {
        double value = 0.0;
        const std::string refusal = ArcRefusal(arcText, &value);
        if (!refusal.empty()) {
            ShowMessageBox(refusal, platform::kOk, platform::kIconExclamation);
            GetDialogItem(Ref(), kArcField).SelectAll();
            return;
        }
    }
    SetUnits(axisControls.CheckedUnits(GetUnits()));
    TDialog::OnOK();
}

void TImportOptionsDialog::ResetSettings() {
    ResetImportKind();
    nameText.clear();
    arcText.clear();
    labelText.clear();
    labelsFlag = false;
    twoDimensionalFlag = false;
}

void ResetImportOptions() {
    ImportOptions().ResetSettings();
}
