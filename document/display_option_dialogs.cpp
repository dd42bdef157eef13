/*
 * Runs the dialogs that choose the graphs shown, the section or frequency of the section data, and
 * the contours drawn. RunGraphOptions copies the graphs of one kind into its dialog and writes the
 * choices back to the graph service only after OK. In the section data dialog the mode decides
 * which number field can be typed in, so each change of mode must be followed by
 * UpdateFieldStates.
 */
#include "document/display_option_dialogs.h"

#include <algorithm>
#include <vector>

#include "document/document_services.h"
#include "framework/control_item.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"

namespace {

const int kAxisButtons[7] = {1111, 1112, 1113, 1116, 1114, 1115, 1117};

} // namespace

bool TGraphOptionsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    checks.FillFromList();
    if (axisLocked != 0) {
        // The axis buttons are greyed, but the current quantity still shows as chosen.
        for (int id : kAxisButtons) {
            EnableItem(id, false);
        }
    }
    return true;
}

void TGraphOptionsDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, 1118, &checks);
    ExchangeRadio(dx, 1111, &axis);
}

int RunGraphOptions(int kind) {
    TDocumentSeams& services = DocumentServices();
    const std::vector<TGraphListEntry> list = services.graphs->GraphList();
    std::vector<int> offered; // 1-based entries of the list
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].kind == kind) {
            offered.push_back(static_cast<int>(i) + 1);
        }
    }
    TGraphOptionsDialog dialog;
    // Returns before the graph service has been changed.
    if (!dialog.graphs.SetCount(static_cast<int>(offered.size()))) {
        return 0;
    }
    for (std::size_t i = 0; i < offered.size(); ++i) {
        TTextItem& item = dialog.graphs.Item(static_cast<int>(i) + 1);
        // Both numberings start at 1. If entries 1 and 3 of the list match the kind, offered is
        // {1, 3} and dialog item 2 takes list[2].
        item.text = list[offered[i] - 1].name;
        item.value = list[offered[i] - 1].shown;
        item.flag = 0;
    }
    dialog.axisLocked = kind == 3 || kind == 4 || kind == 7 ? 1 : 0;
    dialog.axis = services.graphs->GraphHorizontalQuantity();
    if (dialog.DoModal() != platform::kIdOk) {
        return 0;
    }
    // Only the offered entries are written, so graphs of other kinds keep their state.
    for (std::size_t i = 0; i < offered.size(); ++i) {
        services.graphs->SetGraphShown(offered[i],
                                       dialog.graphs.Item(static_cast<int>(i) + 1).value != 0);
    }
    services.graphs->SetGraphHorizontalQuantity(dialog.axis);
    services.graphs->SetGraphKind(kind);
    return 1;
}

bool TSectionDataDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    UpdateFieldStates();
    SelectField(mode == 1 ? 1057 : 1085);
    return false;
}

void TSectionDataDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeChecked(dx, 1057, &frequency);
    ExchangeChecked(dx, 1085, &section);
    ExchangeRadio(dx, 1105, &mode);
}

void TSectionDataDialog::UpdateFieldStates() {
    if (mode < 0 || mode > 2) {
        return;
    }
    // Mode 2 uses neither number, so both fields are disabled.
    EnableItem(1085, mode == 0);
    EnableItem(1057, mode == 1);
}

void TSectionDataDialog::ButtonClicked(int id) {
    // The button's place in this table is the mode, so 1110 gives 2; the ids are not consecutive
    // and can't be subtracted.
    const int radios[3] = {1105, 1107, 1110};
    for (int i = 0; i < 3; ++i) {
        if (id == radios[i]) {
            mode = i;
            UpdateFieldStates();
        }
    }
}

bool TSectionDataDialog::ReadField(int id) {
    if (id == 1085) {
        // The upper limit is at least 1, so a count of 0 gives the range 1..1 and not an empty
        // one.
        const TFieldCheck check = {id, kNameSection, TFieldKind::kInteger, 1.0,
                                   static_cast<double>(std::max<std::int16_t>(sectionCount, 1))};
        return CheckField(check, &section);
    }
    if (id == 1057) {
        const TFieldCheck check = {id, kNameFrequency, TFieldKind::kInteger, 1.0,
                                   static_cast<double>(std::max<std::int16_t>(frequencyCount, 1))};
        return CheckField(check, &frequency);
    }
    return true;
}

bool TContoursDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    if (mappedAvailable == 0) {
        EnableItem(1096, false);
    }
    return true;
}

void TContoursDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeCheck(dx, 1095, &datumWaterline);
    ExchangeCheck(dx, 1096, &mappedSections);
    ExchangeCheck(dx, 1094, &sections);
}
