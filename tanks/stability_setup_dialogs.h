// The set-up dialogs of the stability analyses: Heel Setup (5100: the heel angles of kinds 2,
// 5 and 6), Trim Setup (5104: fixed or free trim), Calculate Hydrostatics (5101: the draft
// range of kind 1) and Displacement Range (5111: the displacements of kinds 5 and 6), with
// their run routines. Each runs on copies and stores only on OK, after the results gate.
// Lengths m, masses kg, heel angles degrees; heights are shown as stored + HeightDatumOffset.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/setup_dialog.h"
#include "tanks/heel_stages.h"

// An angle field's text and value: to the text (toText) the degrees are written in the current
// angle unit, 0 decimals (3 in radians), zeros stripped, a blank and the unit name; from the
// text a unit word wins over the current unit. false when the text is no angle (*degrees kept).
bool ExchangeAngleText(bool toText, std::string* text, double* degrees);
// A draft or height typed: ValidateLengthText, then the datum offset subtracted. 1 with *value
// and the text rewritten, else 0 (*value kept).
int ParseHeightText(std::string* text, double* value);
std::string HeightText(double stored); // FormatLengthText of stored + HeightDatumOffset

// A plain number or expression read whole (ReadTypedValue: "0.2x" and "1.2.3" refused, the
// point and the user's decimal separator read alike).
bool ReadPlainNumber(const std::string& text, double* value);
// The whole text read as the kind, whatever its value: empty with *value set, else the message
// refusing the text, naming the field ("<name> is not a number: '0.2x'.", "<name> must be a
// whole number."). The range is the caller's.
std::string TypedNumberRefusal(TFieldKind kind, const std::string& text, const std::string& name,
                               double* value);

// What the stability dialogs share: a numeric field that does not read, or a length beyond
// +-kMaxFieldLength, gets a message naming the field (and its range) and keeps the text typed,
// selected, to be mended.
class TStabilityDialog : public TSetupDialog {
public:
    TStabilityDialog(int dialogTemplate, platform::Window* parentWindow)
        : TSetupDialog(dialogTemplate, parentWindow) {}

protected:
    // A length (a height above the datum shown when height) read into *value; false with the
    // field refused (*value kept).
    bool ReadLengthField(int id, int nameItem, bool height, double* value);
    // A mass read into *value; false with "<name> is not a number." (*value kept).
    bool ReadMassField(int id, int nameItem, double* value);
    // The values written, the change hook, the cursor of the current kind, the first field
    // selected.
    void ShowFields(int first);
    // Every field read (the first refusal stops), then the results gate: a declined gate ends
    // the dialog with Cancel. true when OK may close the dialog.
    bool CheckFieldsAndGate();
    bool IsChecked(int id);
    void SetChecked(int id, bool on);
    void ShowItemText(int id, const std::string& text); // only when it differs
};

class THeelSetupDialog : public TStabilityDialog {
public:
    explicit THeelSetupDialog(platform::Window* parentWindow = nullptr)
        : TStabilityDialog(5100, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    HeelStageSet set;
    // start, first to third limit, first to third step
    std::string texts[7];
    double values[7] = {};
    int direction = 0; // 0 Starboard, 1 Port, 2 Both

protected:
    void FieldLeft(int id) override;
    std::vector<int> CheckedFields() const override;
    bool ReadField(int id) override;
    bool CheckFields() override; // the order of the range tests, then the set stored

private:
    void WriteAngleTexts();
};

class TTrimSetupDialog : public TStabilityDialog {
public:
    explicit TTrimSetupDialog(platform::Window* parentWindow = nullptr)
        : TStabilityDialog(5104, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    std::string trimText; // 5109
    double trim = 0.0;
    int solveTrim = 0;
    int fixedOnly = 0;

protected:
    std::vector<int> CheckedFields() const override { return {5109}; }
    bool ReadField(int id) override;
    bool CheckFields() override; // the trim read, then the results gate

private:
    int trimRadio = 0; // 0 Fixed Trim, 1 Free Trim
};

class TCalcHydrostaticsDialog : public TStabilityDialog {
public:
    explicit TCalcHydrostaticsDialog(platform::Window* parentWindow = nullptr)
        : TStabilityDialog(5101, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    std::string initialText, finalText, divisionsText, vcgText; // 5107, 5108, 5109, 5110
    double initialDraft = 0.0, finalDraft = 0.0;
    std::int32_t divisions = 0;
    double vcgHeight = 0.0; // above the baseline

protected:
    std::vector<int> CheckedFields() const override { return {5107, 5108, 5109, 5110}; }
    void FieldLeft(int id) override;
    bool ReadField(int id) override;
    bool CheckFields() override;
};

class TDisplacementRangeDialog : public TStabilityDialog {
public:
    explicit TDisplacementRangeDialog(platform::Window* parentWindow = nullptr)
        : TStabilityDialog(5111, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    std::string initialText, finalText, divisionsText; // 5117, 5118, 5119
    double initialDisplacement = 0.0, finalDisplacement = 0.0;
    std::int16_t divisions = 0;

protected:
    std::vector<int> CheckedFields() const override { return {5117, 5118, 5119}; }
    bool ReadField(int id) override;
    bool CheckFields() override;
};

// 1 when the current kind's heel stages were changed (OK and the gate confirmed).
int RunHeelSetup();
// The current kind's trim; the stability tables are refreshed either way. 1 on OK.
int RunTrimSetup();
// Kind 1's draft range, VCG and divisions (1..500). 1 on OK.
int RunCalcHydrostatics();
// The displacements of kind 5 (1..50) or 6 (1..100), spread evenly. 1 on OK.
int RunDisplacementRange();
