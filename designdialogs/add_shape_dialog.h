// The Add Shape dialog (168): the parameters of one basic shape (box, cylinder, sphere or
// hemisphere) in a record its caller supplies, with a preview of the shape kind seen along the
// chosen orientation. It builds no surface; on OK the record holds what was entered. Lengths
// are in metres, angles in degrees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/setup_dialog.h"
#include "framework/control_item.h"
#include "framework/user_control.h"

struct ShapeParams {
    std::int32_t kind = 1;    // 1 box, 2 cylinder, 3 sphere, 4 hemisphere
    double length = 0.0;      // box and cylinder: length; sphere and hemisphere: radius
    double width = 0.0;       // box: width; cylinder: first radius (r1)
    double height = 0.0;      // box: height; cylinder: second radius (r2)
    double startAngle = 0.0;  // cylinder only
    double finishAngle = 0.0; // cylinder only
    std::int32_t orientation = 0; // 0 longitudinal, 1 transverse, 2 vertical
    std::int32_t symmetrical = 0; // 1 when "Symmetrical" is on
    std::int32_t closeEnds = 0;   // 1 when "Close Ends" is on
    std::int32_t model = 1;       // 1 half model on the centreline, 2 full model
};

// Items of string list 1791 that name the fields of the dialog.
enum TShapeFieldName : int {
    kNameShapeLength = 45,
    kNameShapeWidth = 46,
    kNameShapeHeight = 48,
    kNameShapeRadius,
    kNameShapeR1,
    kNameShapeR2,
    kNameShapeStartAngle,
    kNameShapeFinishAngle,
};

// The picture (bitmap 369..378) of a kind seen along an orientation (0, 1, 2); 0 for a kind
// outside 1..4.
int ShapePictureId(int kind, int orientation);

class TAddShapeDialog;

// The preview control (1068): white, outlined, the picture of the record's kind in the
// dialog's orientation at its top-left corner.
class TShapePreview final : public TUserControl {
public:
    TShapePreview(TAddShapeDialog* ownerDialog, const ShapeParams* shapeParams)
        : dialog(ownerDialog), params(shapeParams) {}
    void Draw() override;

private:
    TAddShapeDialog* dialog;
    const ShapeParams* params;
};

class TAddShapeDialog final : public TSetupDialog {
public:
    explicit TAddShapeDialog(ShapeParams* params, platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    // 0 when "Longitudinal" is on, else 2 when "Vertical" is on, else 1.
    int ShapeOrientation() const;
    // After OK: the values entered into the record (nothing for a kind outside 1..4).
    void Apply();

protected:
    std::vector<int> CheckedFields() const override;
    // A field shown and not typed over keeps the record's value.
    bool ReadField(int id) override;
    // A length or angle that does not read or lies outside its range is refused with a
    // message naming the field and its range and stays, selected, to be mended.
    void FieldLeft(int id) override;
    void ButtonClicked(int id) override;
    // The fields, then the values entered kept for Apply.
    bool CheckFields() override;

private:
    struct TValueField {
        int id;
        int nameItem;
        double lo, hi;
        bool length;
        double value;     // as entered; the record's until typed over
        std::string text; // as shown
    };
    TValueField* Field(int id);
    static TFieldCheck Check(const TValueField& field);
    void Show(TValueField& field, const std::string& text);
    void RepaintPreview();

    ShapeParams* params;
    ShapeParams entered; // at OK
    std::vector<TValueField> fields; // the fields the kind uses
    TShapePreview preview{this, params};
    TCheckBoxItem orientations[3]; // 1080, 1081, 1082
    TCheckBoxItem symmetrical;     // 1083
    TCheckBoxItem closeEnds;       // 1084
    TCheckBoxItem halfModel;       // 1086
    TCheckBoxItem fullModel;       // 1087
};

// Runs the dialog on the record; true when it was closed with OK (the record then holds the
// values entered).
bool RunAddShapeDialog(ShapeParams* params);
