/*
 * Runs a modal dialog that edits the ShapeParams of one of four shape kinds. The constructor
 * builds the list of numeric fields that the kind uses, and OnInitDialog shows them and sets the
 * buttons. Typed values collect in that list, CheckFields assembles them with the button states
 * into a separate copy, and Apply writes the copy to the caller's struct, so leaving without OK
 * changes nothing there. The preview takes the kind from the parameters and the orientation from
 * the live buttons, which is why a click on an orientation button repaints it.
 */
#include "designdialogs/add_shape_dialog.h"

#include "design/position_text.h"
#include "drawing/bitmap_dib.h"
#include "drawing/graphics_port.h"
#include "foundation/number_text.h"
#include "foundation/string_list.h"
#include "framework/data_exchange.h"
#include "framework/dialog.h"
#include "platform/dialog.h"
#include "platform/dib.h"

namespace {

constexpr int kShapeTexts = 131;
constexpr int kPreview = 1068;
constexpr int kOrientationIds[3] = {1080, 1081, 1082};
constexpr int kAngleItems[4] = {1072, 1073, 1077, 1078};
constexpr double kFullTurn = 360.0;

// Per kind: the title and the label of 1069 (list 131 items, 0 the template's).
struct TKindTexts {
    int title;
    int lengthLabel;
};
// Indexed by kind - 1: kind 4 reads {18, 17}, so its title is item 18 and control 1069 gets item
// 17.
constexpr TKindTexts kKindTexts[4] = {{12, 0}, {13, 0}, {16, 17}, {18, 17}};

} // namespace

// Kind counts from 1 and orientation from 0, so (2, 1) gives 373. Anything out of range gives 0,
// which Draw takes as no picture. Kind 3 looks the same in every orientation and repeats one
// number.
int ShapePictureId(int kind, int orientation) {
    static const int kPictures[4][3] = {
        {369, 371, 370}, {372, 373, 374}, {375, 375, 375}, {376, 377, 378}};
    if (kind < 1 || kind > 4 || orientation < 0 || orientation > 2) {
        return 0;
    }
    return kPictures[kind - 1][orientation];
}

// ---- the preview ----

void TShapePreview::Draw() {
    TGraphicsPort* port = GetPort();
    if (port == nullptr || GetSafeHwnd() == nullptr) {
        return;
    }
    const TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
    const platform::WindowRect bounds = GetBounds(); // in the dialog's client area
    // Drawing starts at the control's own corner, so only the size of the bounds is used, not
    // their position in the dialog.
    const platform::Rect r{0, 0, bounds.Width(), bounds.Height()};
    TDrawStateSaver saver;
    saver.SaveColours();
    port->SetForeColour(RGBColour16{0xFFFF, 0xFFFF, 0xFFFF});
    port->PaintRect(r);
    port->SetForeColour(RGBColour16{0, 0, 0});
    port->FrameRect(r);
    const int id = ShapePictureId(params->kind, dialog->ShapeOrientation());
    // With id 0 nothing is loaded and the control stays an empty white frame.
    const platform::OwnedObject picture(id != 0 ? platform::LoadBitmapResource(id) : 0);
    if (picture.Get() != 0 && port->Context() != nullptr) {
        const TSize size = GetBitmapSize(picture.Get());
        // The picture keeps its own size and is not scaled to the control; being drawn last, it
        // covers the frame where they meet.
        const platform::Rect at{r.left, r.top, r.left + size.width, r.top + size.height};
        DrawBitmap(*port->Context(), picture.Get(), &at, nullptr, platform::kOpSrcCopy);
    }
}

// ---- the dialog ----

TAddShapeDialog::TAddShapeDialog(ShapeParams* shapeParams, platform::Window* parentWindow)
    : TSetupDialog(168, parentWindow), params(shapeParams) {
    RegisterUserControlClass();
    const double maxLength = kMaxFieldLength;
    switch (shapeParams->kind) {
    case 1:
    case 2: {
        // Kinds 1 and 2 share controls 1075 and 1076 and the members width and height; for kind 2
        // these hold R1 and R2.
        const bool box = shapeParams->kind == 1;
        fields = {
            {1074, kNameShapeLength, 0.0, maxLength, true, shapeParams->length, {}},
            {1075, box ? kNameShapeWidth : kNameShapeR1, 0.0, maxLength, true, shapeParams->width,
             {}},
            {1076, box ? kNameShapeHeight : kNameShapeR2, 0.0, maxLength, true, shapeParams->height,
             {}},
        };
        if (!box) {
            // The false marks a plain number, so the angles bypass the length text formatting and
            // parsing.
            fields.push_back({1077, kNameShapeStartAngle, 0.0, kFullTurn, false,
                              shapeParams->startAngle, {}});
            fields.push_back({1078, kNameShapeFinishAngle, 0.0, kFullTurn, false,
                              shapeParams->finishAngle, {}});
        }
        break;
    }
    case 3:
    case 4:
        // The radius travels in the length member, so kinds 3 and 4 need just this field.
        fields = {{1074, kNameShapeRadius, 0.0, maxLength, true, shapeParams->length, {}}};
        break;
    default:
        break;
    }
}

void TAddShapeDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, kPreview, &preview);
    for (int k = 0; k < 3; ++k) {
        // The index k is also the orientation number that ShapeOrientation reports.
        ExchangeControl(dx, kOrientationIds[k], &orientations[k]);
    }
    ExchangeControl(dx, 1083, &symmetrical);
    ExchangeControl(dx, 1084, &closeEnds);
    ExchangeControl(dx, 1086, &halfModel);
    ExchangeControl(dx, 1087, &fullModel);
}

bool TAddShapeDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    const int kind = params->kind;
    if (kind < 1 || kind > 4) {
        return true; // nothing to edit
    }
    const TKindTexts& texts = kKindTexts[kind - 1];
    SetDialogTitle(Ref(), GetIndString(kShapeTexts, texts.title));
    if (texts.lengthLabel != 0) {
        GetDialogItem(Ref(), 1069).SetText(GetIndString(kShapeTexts, texts.lengthLabel));
    }
    if (kind == 2) {
        GetDialogItem(Ref(), 1070).SetText(GetIndString(kShapeTexts, 14));
        GetDialogItem(Ref(), 1071).SetText(GetIndString(kShapeTexts, 15));
    }
    if (kind >= 3) {
        for (int id : {1070, 1071, 1075, 1076}) {
            EnableItem(id, false);
        }
    }
    for (int id : kAngleItems) {
        GetDialogItem(Ref(), id).Show(kind == 2);
    }
    for (TValueField& f : fields) {
        Show(f, f.length ? FormatLengthText(f.value) : RealToText(f.value, 3, 1));
    }
    for (int k = 0; k < 3; ++k) {
        // Kind 3 has no orientation to choose: all three buttons stay off, and ShapeOrientation
        // then returns 1.
        orientations[k].SetValue(kind != 3 && k == 0);
        EnableItem(kOrientationIds[k], kind != 3);
    }
    // These buttons start from fixed settings, not from the values in params.
    symmetrical.SetValue(true);
    closeEnds.SetValue(false);
    EnableItem(1084, kind != 3);
    halfModel.SetValue(true);
    fullModel.SetValue(false);
    RepaintPreview();
    WriteFields();
    SelectField(1074);
    // False because SelectField has already placed the focus; true would let the default focus
    // replace it.
    return false;
}

int TAddShapeDialog::ShapeOrientation() const {
    if (orientations[0].GetValue() != 0) {
        return 0;
    }
    return orientations[2].GetValue() != 0 ? 2 : 1;
}

// Null for a control that the current kind has no field for, such as 1077 for kind 1. The pointer
// goes into the vector, so fields must not grow while it is held.
TAddShapeDialog::TValueField* TAddShapeDialog::Field(int id) {
    for (TValueField& f : fields) {
        if (f.id == id) {
            return &f;
        }
    }
    return nullptr;
}

void TAddShapeDialog::Show(TValueField& field, const std::string& text) {
    GetDialogItem(Ref(), field.id).SetText(text);
    // Read back from the control, so later comparisons use the text exactly as the control returns
    // it.
    field.text = ItemText(field.id);
}

std::vector<int> TAddShapeDialog::CheckedFields() const {
    std::vector<int> ids;
    for (const TValueField& f : fields) {
        ids.push_back(f.id);
    }
    return ids;
}

TFieldCheck TAddShapeDialog::Check(const TValueField& field) {
    return {field.id, field.nameItem, field.length ? TFieldKind::kLength : TFieldKind::kNumber,
            field.lo, field.hi};
}

bool TAddShapeDialog::ReadField(int id) {
    TValueField* f = Field(id);
    // Unchanged text is not parsed, so a value that was rounded for display keeps its full
    // precision.
    if (f == nullptr || ItemText(id) == f->text) {
        return true;
    }
    return CheckField(Check(*f), &f->value);
}

// Checks a field as the user leaves it, but stores no value: results go to a local, and ReadField
// does the storing.
void TAddShapeDialog::FieldLeft(int id) {
    TValueField* f = Field(id);
    if (f == nullptr || !ItemEditable(id) || ItemText(id) == f->text) {
        return;
    }
    if (!f->length) {
        double v = 0.0;
        CheckField(Check(*f), &v); // the value is taken at OK
        return;
    }
    std::string text = ItemText(id);
    double v = 0.0;
    // A result of 0 means the text could not be read as a length. The limits themselves are
    // accepted, so 0 passes where lo is 0.
    if (ValidateLengthText(&text, &v) == 0) {
        ShowRefusal(Ref(), id, UnreadFieldText(Check(*f), ItemText(id)));
    } else if (v < f->lo || v > f->hi) {
        ShowRefusal(Ref(), id, FieldRangeText(Check(*f)));
    } else if (text != ItemText(id)) {
        // ValidateLengthText may rewrite the text; the field then shows the rewritten form.
        GetDialogItem(Ref(), id).SetText(text);
    }
}

void TAddShapeDialog::ButtonClicked(int id) {
    if (id == kOrientationIds[0] || id == kOrientationIds[1] || id == kOrientationIds[2]) {
        ReadFields();
        RepaintPreview();
        WriteFields();
    } else if (id == 1083) {
        // Disabling the half and full buttons leaves their state alone, so CheckFields still
        // records a model.
        const bool on = symmetrical.GetValue() != 0;
        EnableItem(1086, on);
        EnableItem(1087, on);
    }
}

void TAddShapeDialog::RepaintPreview() {
    preview.Invalidate(true);
}

bool TAddShapeDialog::CheckFields() {
    if (!TSetupDialog::CheckFields()) {
        return false;
    }
    // A field the kind lacks counts as 0, so for kind 3 the width, height and both angles are
    // stored as 0.
    const auto value = [this](int id) {
        const TValueField* f = Field(id);
        return f != nullptr ? f->value : 0.0;
    };
    // Starting from a copy preserves the members not set below, such as kind.
    entered = *params;
    entered.length = value(1074);
    entered.width = value(1075);
    entered.height = value(1076);
    entered.startAngle = value(1077);
    entered.finishAngle = value(1078);
    entered.orientation = ShapeOrientation();
    entered.symmetrical = symmetrical.GetValue() != 0 ? 1 : 0;
    entered.closeEnds = closeEnds.GetValue() != 0 ? 1 : 0;
    entered.model = halfModel.GetValue() != 0 ? 1 : 2;
    return true;
}

// Needs a successful CheckFields first, since that is what fills entered. For an unknown kind the
// caller's struct is left alone.
void TAddShapeDialog::Apply() {
    if (params->kind >= 1 && params->kind <= 4) {
        *params = entered;
    }
}

// True only after OK; params is used throughout the dialog's life and must not be null.
bool RunAddShapeDialog(ShapeParams* params) {
    TAddShapeDialog dialog(params);
    if (dialog.DoModal() != platform::kIdOk) {
        return false;
    }
    dialog.Apply();
    return true;
}
