// The option dialogs of the stability criteria (Custom 5119, Heeling Arm 5115, USL 5123,
// US Navy 5117, MARPOL 5122, IMO 5110) over the StabilityCriteria records, and the Error
// Values dialog (5140) over the precision settings. Each edits its own texts and working
// values and stores only at OK, after the results gate.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/control_item.h"
#include "stability/criteria_catalogue.h"
#include "tanks/stability_setup_dialogs.h" // TStabilityDialog

// How a criteria field's text stands for its record value.
enum class TCriteriaFieldKind {
    plain,       // a number as stored, either decimal separator
    degrees,     // an angle shown and stored in degrees: a number, or with a unit word ("40 deg")
    length,      // FormatLengthText / ParseLengthText, metres within +-kMaxFieldLength
    area,        // AreaToString / StringToArea, square metres
    coefficient, // a number in the current length unit; metres stored
    gzArea,      // length unit times degrees or radians as shown; metre-degrees stored
};

struct TCriteriaField {
    int id;
    int record;
    double CriterionSetting::*member;
    TCriteriaFieldKind kind;
    int nameItem;                  // string list 1794: the field's name in its refusal
    std::int16_t openDecimals = 2; // plain fields; the other kinds open as their kind says
};

// A check box switching one record's rule; it enables the fields listed.
struct TCriteriaRule {
    int box;
    int record;
    std::vector<int> fields;
};

// The layout of one dialog: its rules and fields in table order, the labels that show the
// area unit and the length unit, and the Degrees radio (Radians is the next id; 0: none).
struct TCriteriaLayout {
    int templateId;
    std::vector<TCriteriaRule> rules;
    std::vector<TCriteriaField> fields;
    std::vector<int> areaLabels;
    std::vector<int> lengthLabels;
    int degreesRadio = 0;
};

class TCriteriaDialog : public TStabilityDialog {
public:
    explicit TCriteriaDialog(const TCriteriaLayout& layout, platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    int radians = 0; // the angle-unit flag of the GZ areas

protected:
    void ButtonClicked(int id) override;
    std::vector<int> CheckedFields() const override;
    // A text that does not read (a length beyond +-kMaxFieldLength) is refused with a message
    // naming the field and stays, selected, to be mended.
    bool ReadField(int id) override;
    bool CheckFields() override; // the fields read, the gate, then everything stored
    virtual void AfterStore() {}

private:
    static constexpr int kMaxRules = 6;
    static constexpr int kMaxFields = 9;
    int Slot(int id) const;
    bool Refuse(int id, const std::string& message); // false, the message shown
    std::string FieldText(int k, std::int16_t decimals) const;
    void ApplyRule(int r);
    void SwitchAngleUnit(int toRadians);
    void ShowUnitLabels();
    void Store();

    const TCriteriaLayout& layout_;
    std::array<TCheckBoxItem, kMaxRules> boxes_;
    TCheckBoxItem degreesButton_, radiansButton_;
    std::array<std::string, kMaxFields> texts_;
    std::array<double, kMaxFields> values_{};
    std::array<bool, kMaxFields> edited_{}; // read from a text the user changed
};

class TCustomCriteriaDialog : public TCriteriaDialog {
public:
    explicit TCustomCriteriaDialog(platform::Window* parent = nullptr);
};

class THeelingArmDialog : public TCriteriaDialog {
public:
    explicit THeelingArmDialog(platform::Window* parent = nullptr);
};

class TUSLCriteriaDialog : public TCriteriaDialog {
public:
    explicit TUSLCriteriaDialog(platform::Window* parent = nullptr);

protected:
    void AfterStore() override;
};

class TUSNavyCriteriaDialog : public TCriteriaDialog {
public:
    explicit TUSNavyCriteriaDialog(platform::Window* parent = nullptr);

protected:
    void AfterStore() override; // record 9 follows record 8, then the stages rebuilt
};

class TMARPOLCriteriaDialog : public TCriteriaDialog {
public:
    explicit TMARPOLCriteriaDialog(platform::Window* parent = nullptr);
};

class TIMOCriteriaDialog : public TCriteriaDialog {
public:
    explicit TIMOCriteriaDialog(platform::Window* parent = nullptr);
};

// Percentages 100 / setting of the six precision settings; ideal fields 0.00001..0.1, worst
// case 0.001..1. A text that is no number, or a value outside, is refused with a message naming
// the field (and its range) and stays to be mended.
class TErrorValuesDialog : public TStabilityDialog {
public:
    explicit TErrorValuesDialog(platform::Window* parentWindow = nullptr)
        : TStabilityDialog(5140, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

protected:
    std::vector<int> CheckedFields() const override;
    bool ReadField(int id) override;
    bool CheckFields() override;

private:
    std::array<std::string, 6> texts_;
    std::array<double, 6> values_{};
};

// 1 when closed with OK (and the records stored), else 0.
int RunCustomCriteriaDialog();
int RunHeelingArmDialog();
int RunUSLCriteriaDialog();
int RunUSNavyCriteriaDialog();
int RunMARPOLCriteriaDialog();
int RunIMOCriteriaDialog();
void RunErrorValuesDialog();
