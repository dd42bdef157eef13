/*
 * Lets the user pick the engine's calculation methods from combo boxes, with the option's text as
 * the only link between the two. FillAnalysisMethodDialog takes the current names from the engine,
 * OnInitDialog loads the lists and shows them, DoDataExchange moves texts and check states, and
 * StoreAnalysisMethod hands the texts back by name. No option index is kept here, so list 351 and
 * the engine's names have to agree.
 */
#include "document/analysis_method_dialog.h"

#include <initializer_list>

#include "engine/analysis_engine.h"
#include "foundation/string_list.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"
#include "platform/list_control.h"

namespace {

constexpr int kEngineTextList = 351;

struct TChoiceCombo {
    int id;
    std::initializer_list<int> items; // of list 351, in list order
};
// The order within the braces is the order of adding: box 1062 gets item 3 first, then item 2.
const TChoiceCombo kChoiceCombos[] = {
    {1062, {3, 2}},       {1066, {7, 8, 9}}, {1068, {4, 5, 6}},
    {1064, {10, 11, 12}}, {1065, {16, 17}},  {1067, {13, 14, 15}},
};

// Runs parallel to freedoms[], so index 2, heave, belongs to box 1011.
const int kFreedomIds[6] = {1069, 1070, 1011, 1073, 1074, 1016};

} // namespace

bool TAnalysisMethodDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (const TChoiceCombo& combo : kChoiceCombos) {
        platform::Window* box = platform::DialogItem(GetSafeHwnd(), combo.id);
        platform::ResetItems(box);
        for (int item : combo.items) {
            platform::AddItem(box, GetIndString(kEngineTextList, item));
        }
    }
    // Comes after the filling loop, since the combos are exchanged by text and need their items
    // first.
    WriteFields();
    return true;
}

void TAnalysisMethodDialog::DoDataExchange(TDataExchange* dx) {
    for (int i = 0; i < 6; ++i) {
        ExchangeCheck(dx, kFreedomIds[i], &freedoms[i]);
    }
    ExchangeComboString(dx, 1062, &transomText);
    ExchangeComboString(dx, 1065, &waveLoadsText);
    ExchangeComboString(dx, 1066, &addedResistanceText);
    ExchangeComboString(dx, 1064, &nonLinearText);
    ExchangeComboString(dx, 1067, &kelvinWaveText);
    ExchangeComboString(dx, 1068, &waveForceText);
}

void FillAnalysisMethodDialog(TAnalysisEngine& engine, TAnalysisMethodDialog* dialog) {
    engine.GetAddedResistanceMethodName(&dialog->addedResistanceText);
    engine.GetTransomMethodName(&dialog->transomText);
    // The waterline name is the Kelvin choice, which StoreAnalysisMethod returns through
    // SetKelvinByName.
    engine.GetWaterlineMethodName(&dialog->kelvinWaveText);
    engine.GetLoadsMethodName(&dialog->waveLoadsText);
    engine.GetNonLinearMethodName(&dialog->nonLinearText);
    engine.GetWaveForceMethodName(&dialog->waveForceText);
}

// The freedoms are not passed on; only the six texts reach the engine.
void StoreAnalysisMethod(const TAnalysisMethodDialog& dialog, TAnalysisEngine* engine) {
    engine->SetAddedResistanceByName(dialog.addedResistanceText);
    engine->SetTransomByName(dialog.transomText);
    engine->SetKelvinByName(dialog.kelvinWaveText);
    engine->SetLoadsByName(dialog.waveLoadsText);
    engine->SetNonLinearByName(dialog.nonLinearText);
    engine->SetWaveForceByName(dialog.waveForceText);
}
