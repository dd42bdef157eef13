// The Data Export dialog.
#include "exchange/data_export_dialog.h"

#include "document/setup_dialog.h" // FocusClickedOntoOkOrCancel
#include "exchange/export_state.h"
#include "foundation/alerts.h"
#include "foundation/display_units.h"
#include "foundation/expression_evaluator.h"
#include "foundation/file.h"
#include "foundation/number_text.h"
#include "foundation/string_list.h"
#include "foundation/utilities.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"
#include "platform/list_control.h"
#include "printing/scale_list.h"
#include "printing/scales_dialog.h"

namespace {

constexpr int kTemplate = 3900;
constexpr int kMessageText = 3903;
constexpr int kFirstFormatRadio = 3905;
constexpr int kScaleListBox = 3916;
constexpr int kScaleField = 3918;
constexpr int kScalesButton = 3919;
constexpr int kFirstLineEndRadio = 3921;
constexpr int kFirstGeometryRadio = 3925;
constexpr int kPictureRadio = 3906;
constexpr int kPageFileRadio = 3907;
constexpr int kRibRadio = 3912;
constexpr int kMetafileRadio = 3913;

constexpr int kSaveCaptions = 3901;

struct FormatChoice {
    int radio;
    TExportFormat format;
    std::int32_t threeD;
    int fileTypeRow;
    int captionItem;
    std::int32_t allowed[kExportGeometryTypeCount];
    bool lineEnds;
};

// The format choices 5..14 in order.
constexpr FormatChoice kChoices[kExportChoiceCount] = {
    {3905, TExportFormat::pict, 0, 6, 1, {1, 0, 0, 0, 0}, false},  // clipboard, as a picture file
    {3906, TExportFormat::pict, 0, 6, 1, {1, 0, 0, 0, 0}, false},  // picture file
    {3908, TExportFormat::iges2D, 0, 7, 2, {1, 0, 0, 0, 0}, true}, // 2D IGES
    {3909, TExportFormat::iges3D, 1, 7, 2, {1, 0, 0, 0, 1}, true}, // 3D IGES
    {3910, TExportFormat::dxf2D, 0, 3, 3, {1, 0, 0, 0, 0}, true},  // 2D DXF
    {3911, TExportFormat::dxf3D, 1, 3, 3, {1, 0, 1, 1, 0}, true},  // 3D DXF
    {3912, TExportFormat::renderMan, 1, 9, 4, {0, 0, 0, 0, 1}, false},  // RIB
    {3907, TExportFormat::postScript, 0, 8, 5, {1, 0, 0, 0, 0}, false}, // page file
    {3913, TExportFormat::metafile3D, 1, 4, 6, {0, 0, 0, 1, 0}, false}, // 3-D metafile
    {3914, TExportFormat::vrml, 1, 31, 7, {0, 0, 1, 1, 0}, true},       // VRML
};

constexpr int kFirstChoice = 5;

bool IsChoice(int choice) {
    return choice >= kFirstChoice && choice < kFirstChoice + kExportChoiceCount;
}

const FormatChoice& ChoiceOf(int choice) {
    return kChoices[choice - kFirstChoice];
}

// The format choice that shows a format; 0 for none.
int ChoiceOfFormat(TExportFormat format) {
    if (format == TExportFormat::clipboard) {
        return 6;
    }
    for (int c = kFirstChoice; c < kFirstChoice + kExportChoiceCount; ++c) {
        if (c != 5 && ChoiceOf(c).format == format) {
            return c;
        }
    }
    return 0;
}

// Metres to the export unit of a length unit code; feet and inches export as metres.
double UnitFactorOf(std::int32_t code) {
    static const double inch = 0.3048 / 12.0;
    switch (code) {
    case kLengthCentimetres:
        return 100.0;
    case kLengthMillimetres:
        return 1000.0;
    case kLengthFeet:
        return 1.0 / 0.3048;
    case kLengthInches:
        return 1.0 / inch;
    default:
        return 1.0;
    }
}

std::string ScaleNumberText(float ratio) {
    return RealToText(1.0 / static_cast<double>(ratio), 3, 1);
}

void CheckOnly(TCheckBoxItem* radios, int count, int index) {
    for (int i = 0; i < count; ++i) {
        radios[i].SetValue(i == index);
    }
}

} // namespace

void BuildExportGeometryTable(TExportGeometryTable* table) {
    *table = TExportGeometryTable{};
    for (int c = 0; c < kExportChoiceCount; ++c) {
        for (int g = 0; g < kExportGeometryTypeCount; ++g) {
            if (kChoices[c].allowed[g] != 0) {
                table->allowed[c][g] = 1;
            }
        }
    }
}

TDataExportDialog::TDataExportDialog(const std::string& message, double* scaleField,
                                     std::int32_t* lengthUnitField, std::int32_t* viewExport3DField,
                                     const TExportGeometryTable* geometryTable,
                                     platform::Window* parentWindow)
    : TDialog(kTemplate, parentWindow), messageText(message), scale(scaleField),
      lengthUnit(lengthUnitField), viewExport3D(viewExport3DField), table(geometryTable) {}

void TDataExportDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    for (int i = 0; i < kExportChoiceCount; ++i) {
        ExchangeControl(dx, kFirstFormatRadio + i, &formatRadios[i]);
    }
    ExchangeControl(dx, kScaleListBox, &scaleList);
    ExchangeText(dx, kScaleField, &scaleText);
    ExchangeControl(dx, kScalesButton, &scalesButton);
    for (int i = 0; i < 3; ++i) {
        ExchangeControl(dx, kFirstLineEndRadio + i, &lineEndRadios[i]);
    }
    for (int i = 0; i < kExportGeometryTypeCount; ++i) {
        ExchangeControl(dx, kFirstGeometryRadio + i, &geometryRadios[i]);
    }
}

bool TDataExportDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    GetDialogItem(Ref(), kMessageText).SetText(messageText);
    const TScaleList& scales = GetScaleList();
    scales.FillListBox(&scaleList);
    if (scaleList.ItemCount() > 0) {
        SelectCurrentScale();
        scaleText = ScaleNumberText(scales.GetScaleRatio(scales.GetCurrentIndex()));
        OnScaleSelChange();
    }
    const TExportState& state = ExportState();
    formatChoice = static_cast<std::int16_t>(ChoiceOfFormat(state.format));
    if (formatChoice != 0) {
        CheckOnly(formatRadios, kExportChoiceCount, ChoiceOf(formatChoice).radio - kFirstFormatRadio);
        const int code = state.format == TExportFormat::clipboard
                             ? ExportFormatCode(TExportFormat::pict)
                             : ExportFormatCode(state.format);
        geometryType = state.geometryTypes[code - 1];
    }
    if (geometryType >= 1 && geometryType <= kExportGeometryTypeCount) {
        CheckOnly(geometryRadios, kExportGeometryTypeCount, geometryType - 1);
        geometryChoice = static_cast<std::int16_t>(geometryType + 24);
    }
    if (state.lineEndCode >= 1 && state.lineEndCode <= 3) {
        CheckOnly(lineEndRadios, 3, state.lineEndCode - 1);
    }
    for (const int hidden : {kPictureRadio, kRibRadio, kPageFileRadio}) {
        formatRadios[hidden - kFirstFormatRadio].Show(false);
    }
    formatRadios[kMetafileRadio - kFirstFormatRadio].Enable(false);
    UpdateEnabling();
    UpdateData(false);
    return true;
}

void TDataExportDialog::SelectCurrentScale() {
    const int current = GetScaleList().GetCurrentIndex();
    if (current >= 0) {
        scaleList.SelectItem(current + 1);
    }
}

void TDataExportDialog::UpdateEnabling() {
    if (!IsChoice(formatChoice)) {
        return;
    }
    const FormatChoice& choice = ChoiceOf(formatChoice);
    for (TCheckBoxItem& radio : lineEndRadios) {
        radio.Enable(choice.lineEnds);
    }
    const std::int32_t* row = table->allowed[formatChoice - kFirstChoice];
    bool removed = false;
    for (int g = 0; g < kExportGeometryTypeCount; ++g) {
        if (row[g] == 0 && geometryRadios[g].GetValue() != 0) {
            geometryRadios[g].SetValue(false);
            removed = true;
        }
        geometryRadios[g].Enable(row[g] != 0);
    }
    if (removed) {
        int first = kExportGeometryTypeCount - 1;
        for (int g = 0; g < kExportGeometryTypeCount - 1; ++g) {
            if (row[g] != 0) {
                first = g;
                break;
            }
        }
        CheckOnly(geometryRadios, kExportGeometryTypeCount, first);
        geometryChoice = static_cast<std::int16_t>(first + 25);
    }
}

bool TDataExportDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    const int code = platform::HighWord(wParam);
    if (code == platform::kBnClicked && id >= kFirstFormatRadio &&
        id < kFirstFormatRadio + kExportChoiceCount) {
        for (int c = kFirstChoice; c < kFirstChoice + kExportChoiceCount; ++c) {
            if (ChoiceOf(c).radio == id) {
                formatChoice = static_cast<std::int16_t>(c);
            }
        }
        UpdateEnabling();
        return true;
    }
    if (code == platform::kBnClicked && id >= kFirstGeometryRadio &&
        id < kFirstGeometryRadio + kExportGeometryTypeCount) {
        geometryChoice = static_cast<std::int16_t>(id - 3900);
        return true;
    }
    if (id == kScaleListBox && code == platform::kLbnSelChange) {
        OnScaleSelChange();
        return true;
    }
    if (id == kScaleField && code == platform::kEnKillFocus) {
        if (!ending && !FocusClickedOntoOkOrCancel(GetSafeHwnd())) {
            OnScaleKillFocus();
        }
        return true;
    }
    if (id == kScalesButton && code == platform::kBnClicked) {
        OnScales();
        return true;
    }
    return TDialog::OnCommand(wParam, lParam);
}

void TDataExportDialog::OnScaleSelChange() {
    TScaleList& scales = GetScaleList();
    const int position = scaleList.CurrentItem();
    if (position > 0) {
        scaleText = ScaleNumberText(scales.GetScaleRatio(position - 1));
        scales.SetCurrentIndex(position - 1);
        UpdateData(false);
    } else if (scales.GetCurrentIndex() == -1 && scales.GetCurrentRatio() != 0.0f) {
        scaleText = RealToText(1.0 / static_cast<double>(scales.GetCurrentRatio()));
        UpdateData(false);
    }
}

void TDataExportDialog::OnScaleKillFocus() {
    if (!UpdateData(true)) {
        return;
    }
    float ratio = 0.0f;
    const std::string refusal = ScaleRefusal(scaleText, &ratio);
    if (refusal.empty()) {
        GetScaleList().SetCustomRatio(ratio);
    }
    UpdateData(false);
    if (!refusal.empty()) {
        ShowMessageBox(refusal, kAlertOk, kAlertExclamation);
        GetDialogItem(Ref(), kScaleField).SelectAll();
    }
}

void TDataExportDialog::OnScales() {
    RunScalesDialog();
    const TScaleList& scales = GetScaleList();
    scaleText = ScaleNumberText(scales.GetScaleRatio(scales.GetCurrentIndex()));
    scaleList.RemoveAllItems();
    scales.FillListBox(&scaleList);
    SelectCurrentScale();
    scaleList.Invalidate(true);
    UpdateData(false);
}

void TDataExportDialog::OnOK() {
    UpdateData(true);
    if (geometryChoice >= 25 && geometryChoice <= 29) {
        geometryType = geometryChoice - 24;
    }
    if (!IsChoice(formatChoice)) {
        return;
    }
    const FormatChoice& choice = ChoiceOf(formatChoice);
    TExportState& state = ExportState();
    state.format = choice.format;
    state.threeD = choice.threeD;
    state.geometryTypes[ExportFormatCode(choice.format) - 1] = geometryType;
    float ratio = 0.0f;
    const std::string refusal = ScaleRefusal(scaleText, &ratio);
    if (!refusal.empty()) {
        ShowMessageBox(refusal, kAlertOk, kAlertExclamation);
        GetDialogItem(Ref(), kScaleField).SelectAll();
        return;
    }
    state.scale = 1.0 / EvaluateNumberText(scaleText); // the whole text is that number
    state.unitCode = *lengthUnit;
    state.unitFactor = UnitFactorOf(*lengthUnit);
    *scale = state.scale;
    for (int i = 0; i < 3; ++i) {
        if (lineEndRadios[i].GetValue() != 0) {
            state.lineEndCode = i + 1;
            break;
        }
    }
    state.outputFile.SetFileType(choice.fileTypeRow);
    if (state.outputFile.ChooseSaveFile(GetIndString(kSaveCaptions, choice.captionItem),
                                        choice.fileTypeRow, 1, 0, 0) == 0) {
        return;
    }
    *viewExport3D = state.threeD;
    ending = true;
    TDialog::OnOK();
}

void TDataExportDialog::OnCancel() {
    ending = true;
    UpdateData(true);
    TDialog::OnCancel();
}

bool RunDataExportDialog(const std::string& message, double* scale, std::int32_t* lengthUnit,
                         std::int32_t* viewExport3D, const TExportGeometryTable* table) {
    TDataExportDialog dialog(message, scale, lengthUnit, viewExport3D, table);
    return dialog.DoModal() == platform::kIdOk;
}
