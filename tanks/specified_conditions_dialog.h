// The Specified Conditions dialog (template 5121): the condition of the specified-condition
// analysis (kind 4) with its heel fixed or free, its trim fixed or free and its immersion given
// by a displacement, a draft amidships or drafts forward and aft. Positions are shown relative
// to the design's zero point, heights upward; drafts as heights (stored + HeightDatumOffset).
#pragma once

#include "sections/stage_records.h"
#include "tanks/stability_setup_dialogs.h"

class TSpecifiedConditionsDialog : public TStabilityDialog {
public:
    TSpecifiedConditionsDialog(const TSpecifiedCondition& condition,
                               const AnalysisSettings& settings, bool heelLocked,
                               platform::Window* parent = nullptr);

    bool OnInitDialog() override;

    // The working copies; the run routine stores them on OK.
    TSpecifiedCondition condition;
    AnalysisSettings settings;

    // Immersion modes.
    static constexpr int kDraftAmidships = 0;
    static constexpr int kDraftsForwardAft = 1;
    static constexpr int kDisplacement = 2;

    void SetHeelMode(bool fixed);
    void SetTrimMode(bool fixed);
    void SetImmersionMode(int mode);
    void GetLoadcaseValues();

protected:
    void FieldChanged(int id) override;
    std::vector<int> CheckedFields() const override;
    bool ReadField(int id) override;
    void ButtonClicked(int id) override;
    bool CheckFields() override; // the fields, the results gate, then the flags and centres

private:
    void Show(int id, const std::string& text); // not taken for typing
    // The draft fields shown: the draft amidships, the drafts forward and aft.
    struct TDraftFields {
        bool amidships;
        bool forwardAft;
    };
    void ShowDrafts(const TDraftFields& fields);
    void ShowCentres();
    double ReadHeightOr(int id, double fallback);

    double trim = 0.0;
    double relativeLcg = 0.0; // x - zero x
    double vcgHeight = 0.0;   // zero z - z
    double relativeTcg = 0.0; // y - zero y
    bool heelLocked = false;
    bool ready = false; // false while the dialog writes its own texts
    int typing = 0;     // the edit whose change is being handled
};

// Runs the dialog on copies of the specified condition and of kind 4's settings; on OK they
// are stored (the condition whole, of the settings the trim and the three flags). 1 on OK.
int RunLoadConditionDialog(int heelLocked);
