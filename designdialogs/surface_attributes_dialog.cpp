// The Attributes dialog: the surface's values on the dialog's copy, read back from the
// controls at OK and written to the surface by Apply.
#include "designdialogs/surface_attributes_dialog.h"

#include <algorithm>
#include <cmath>

#include "design/design_state.h" // DesignChanged, UpdateControlPointVisibility
#include "design/position_text.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "designdialogs/surface_table.h"
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "framework/data_exchange.h"
#include "framework/utilities.h"     // EqualWithin
#include "framework/view_services.h" // InvalidateView
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dialog.h"

namespace {

constexpr int kTemplate = 5014;
constexpr int kNameField = 5018;
constexpr int kThicknessField = 5040;
constexpr int kBSpline = 5027;
constexpr int kNurb = 5028;
constexpr int kConic = 5029;
constexpr int kInherited = 5030;
constexpr int kDevelopable = 5032;
constexpr int kHullShell = 5033;
constexpr int kStructure = 5034;
constexpr int kVisible = 5020;
constexpr int kLocked = 5019;
constexpr int kSymmetrical = 5021;
constexpr int kSplit = 5022;
constexpr int kInside = 5037;
constexpr int kCentred = 5038;
constexpr int kOutside = 5039;
constexpr int kLongList = 5024;
constexpr int kTransList = 5026;
constexpr int kMaterialList = 5043;
constexpr int kFlexibilityTexts = 5004; // item k: flexibility k + 1
constexpr int kFlexibilityItems = 5;
constexpr int kMinFlexibility = 2;
constexpr int kMaxFlexibility = 6;
constexpr int kUndoNames = 5085;
constexpr int kAttributesUndo = 7;
constexpr int kNameThickness = 54;            // list 1791
constexpr double kMaterialTolerance = 0.0001; // m

// The length unit of the dialog's lifetime: a small unit of the same system.
class TSmallLengthUnit {
public:
    // Units other than these four stay as they are, and the destructor then sets the same unit
    // again.
    TSmallLengthUnit() : saved(GetLengthUnit()) {
        if (saved == kLengthMetres || saved == kLengthCentimetres) {
            SetLengthUnit(kLengthMillimetres);
        } else if (saved == kLengthFeet || saved == kLengthFeetInches) {
            SetLengthUnit(kLengthInches);
        }
    }
    ~TSmallLengthUnit() { SetLengthUnit(saved); }
    // A copy would set the saved unit a second time, at the end of its own lifetime.
    TSmallLengthUnit(const TSmallLengthUnit&) = delete;
    TSmallLengthUnit& operator=(const TSmallLengthUnit&) = delete;

private:
    std::int32_t saved;
};

// The lower limit is applied last and so wins over a small count: value 5 with count 4 gives 4,
// value 6 with count 10 gives 6, and count 1 gives 2.
std::int16_t LimitedFlexibility(int value, int count) {
    return static_cast<std::int16_t>(
        std::max(std::min({value, count, kMaxFlexibility}), kMinFlexibility));
}

void FillFlexibilityList(TComboBoxItem& list, int flexibility) {
    list.RemoveAllItems();
    for (int k = 1; k <= kFlexibilityItems; ++k) {
        list.AddItem(GetIndString(kFlexibilityTexts, k));
    }
    // Item k stands for flexibility k + 1, so flexibility 4 selects item 3. ChooseFlexibility does
    // the reverse.
    list.SelectItem(flexibility - 1);
}

} // namespace

// Only stores the index; the surface's values are taken in OnInitDialog, when the controls exist.
TSurfaceAttributesDialog::TSurfaceAttributesDialog(int surfaceIndex, platform::Window* parentWindow)
    : TSetupDialog(kTemplate, parentWindow), surface(surfaceIndex) {}

// Ties the controls to their members and exchanges the two texts with name and thicknessText. A
// new control needs its entry here before other methods use its member.
void TSurfaceAttributesDialog::DoDataExchange(TDataExchange* dx) {
    const struct {
        int id;
        TCheckBoxItem* item;
    } buttons[] = {{kBSpline, &bSpline},
                   {kNurb, &nurb},
                   {kConic, &conic},
                   {kDevelopable, &developable},
                   {kInherited, &inherited},
                   {kHullShell, &hullShell},
                   {kStructure, &structure},
                   {kVisible, &visibleBox},
                   {kLocked, &lockedBox},
                   {kSymmetrical, &symmetricalBox},
                   {kSplit, &splitBox},
                   {kInside, &inside},
                   {kCentred, &centred},
                   {kOutside, &outside},
                   {platform::kIdOk, &okButton},
                   {platform::kIdCancel, &cancelButton}};
    for (const auto& b : buttons) {
        ExchangeControl(dx, b.id, b.item);
    }
    ExchangeControl(dx, kLongList, &longList);
    ExchangeControl(dx, kTransList, &transList);
    ExchangeControl(dx, kMaterialList, &materialList);
    ExchangeText(dx, kNameField, &name);
    ExchangeText(dx, kThicknessField, &thicknessText);
}

bool TSurfaceAttributesDialog::OnInitDialog() {
    TSetupDialog::OnInitDialog();
    // Cleared on opening, so that Apply can tell a choice made by the user from a value merely
    // loaded.
    longChanged = transChanged = typeChanged = false;
    const TSurface& s = *GetSurface(surface);

    materialList.RemoveAllItems();
    for (int i = 1; i <= SurfaceMaterialCount(); ++i) {
        materialList.AddItem(SurfaceMaterialName(i));
    }
    material = static_cast<std::uint32_t>(s.material);
    // Material 0 means none and selects item 0; any other id is turned into its place in the list
    // filled above.
    materialList.SelectItem(material != 0 ? SurfaceMaterialIndex(material) : 0);

    direction = s.direction;
    outside.SetValue(direction == 0);
    centred.SetValue(direction == 1);
    inside.SetValue(direction == 2);

    thickness = s.thickness;
    // The member stays in metres; only the text is in the display unit, which
    // EditSurfaceAttributes has switched before the dialog opens.
    thicknessText = FormatLengthText(thickness);

    // The limits hold for the dialog's copy; the surface takes them on OK.
    longFlex = LimitedFlexibility(s.uOrder, s.maxRow + 1);
    transFlex = LimitedFlexibility(s.vOrder, s.maxCol + 1);
    FillFlexibilityList(longList, longFlex);
    FillFlexibilityList(transList, transFlex);

    name = s.name;
    type = s.type;
    use = s.use;
    bSpline.SetValue(type == 0);
    nurb.SetValue(type == 1);
    developable.SetValue(type == 2);
    conic.SetValue(type == 3);
    hullShell.SetValue(use == 0);
    structure.SetValue(use == 1);
    visibleBox.SetValue(s.visible != 0);
    // Lock state 2 shows as unchecked here, and Apply leaves such a surface's lock state alone.
    lockedBox.SetValue(s.lockState == 1);
    symmetricalBox.SetValue(s.symmetrical != 0);
    splitBox.SetValue(s.splitDisplay != 0);

    // Comes after the members are loaded, since it carries name and thicknessText into their
    // controls.
    WriteFields();
    DialogChangedHook(Ref(), true, true);
    return true;
}

std::vector<int> TSurfaceAttributesDialog::CheckedFields() const {
    return {kThicknessField};
}

// Reads the text from the control, not from thicknessText, and stores the thickness only after
// every test has passed; a refused entry leaves the old value.
bool TSurfaceAttributesDialog::ReadField(int id) {
    if (id != kThicknessField) {
        return true;
    }
    // Read as the table and the other length fields read lengths, unit name included.
    const TFieldCheck check{kThicknessField, kNameThickness, TFieldKind::kLength, 0.0,
                            kMaxFieldLength};
    double value = 0.0;
    // The finite test has to come before the range test: a NaN is neither below lo nor above hi
    // and would pass there.
    if (ParseLengthText(ItemText(kThicknessField), &value) == 0 || !std::isfinite(value)) {
        ShowRefusal(Ref(), check.id, UnreadFieldText(check, ItemText(check.id)));
        return false;
    }
    if (value < check.lo || value > check.hi) {
        ShowRefusal(Ref(), check.id, FieldRangeText(check));
        return false;
    }
    thickness = value;
    const int chosen = materialList.SelectedItem();
    material = SurfaceMaterialId(chosen);
    // A typed thickness that no longer fits the chosen material detaches it. With a material of
    // 0.005 m, an entry of 0.006 m differs by 0.001 m and sets the material to none; 0.00505 m
    // keeps it. The list is reset too, because ReadButtons takes the material from the list again.
    if (!EqualWithin(thickness, SurfaceMaterialThickness(chosen), kMaterialTolerance)) {
        material = 0;
        materialList.SelectItem(0);
    }
    return true;
}

bool TSurfaceAttributesDialog::CheckFields() {
    // ReadFields goes first, so a refused thickness stops OK before any button is read, and
    // ReadButtons then sees the material list as ReadField left it.
    if (!ReadFields() || !TSetupDialog::CheckFields()) {
        return false;
    }
    ReadButtons();
    return true;
}

// Turns the check boxes into 0 or 1 and the radio buttons into the numbers Apply stores.
void TSurfaceAttributesDialog::ReadButtons() {
    visible = visibleBox.GetValue() != 0 ? 1 : 0;
    locked = lockedBox.GetValue() != 0 ? 1 : 0;
    symmetrical = symmetricalBox.GetValue() != 0 ? 1 : 0;
    split = splitBox.GetValue() != 0 ? 1 : 0;
    // A group with no button checked keeps the surface's value.
    const struct {
        TCheckBoxItem* button;
        std::int32_t* field;
        std::int32_t value;
    } radios[] = {{&bSpline, &type, 0},     {&nurb, &type, 1},         {&developable, &type, 2},
                  {&conic, &type, 3},       {&hullShell, &use, 0},     {&structure, &use, 1},
                  {&inside, &direction, 2}, {&centred, &direction, 1}, {&outside, &direction, 0}};
    // The inherited button is not in the table, so with it checked the type keeps the value loaded
    // from the surface.
    for (const auto& r : radios) {
        if (r.button->GetValue() != 0) {
            *r.field = r.value;
        }
    }
    const int chosen = materialList.SelectedItem();
    material = SurfaceMaterialId(chosen);
}

// The name alone: a full read here would take the other fields' old texts while the
// exchange writes them.
void TSurfaceAttributesDialog::FieldChanged(int id) {
    if (id == kNameField) {
        name = ItemText(kNameField);
    }
}

void TSurfaceAttributesDialog::ButtonClicked(int id) {
    if (id == kBSpline || id == kNurb || id == kConic || id == kDevelopable || id == kInherited) {
        // Set by a click on any type button, even the one already checked; in Apply it only leads
        // to one more update of the control point visibility.
        typeChanged = true;
    }
}

std::int16_t TSurfaceAttributesDialog::ChooseFlexibility(TComboBoxItem& list, int count) {
    // Selects the limited value again, so that the list shows what is stored: item 5 stands for
    // flexibility 6, and with a count of 4 it becomes 4 and item 3 is selected.
    const std::int16_t value = LimitedFlexibility(list.SelectedItem() + 1, count);
    list.SelectItem(value - 1);
    return value;
}

void TSurfaceAttributesDialog::SelectionChanged(int id) {
    const TSurface& s = *GetSurface(surface);
    if (id == kLongList) {
        longFlex = ChooseFlexibility(longList, s.maxRow + 1);
        longChanged = true;
    } else if (id == kTransList) {
        transFlex = ChooseFlexibility(transList, s.maxCol + 1);
        transChanged = true;
    } else if (id == kMaterialList) {
        ReadFields();
        const int chosen = materialList.SelectedItem();
        thickness = SurfaceMaterialThickness(chosen);
        SetLengthText(&thicknessText, thickness);
        WriteFields();
    }
}

void TSurfaceAttributesDialog::Apply() {
    // Has to come before the first write to the surface, so that the change can be undone from the
    // old values.
    BeginUndoableChange(kUndoNames, kAttributesUndo);
    TSurface& s = *GetSurface(surface);
    s.visible = visible;
    // State 2 is kept: its box opened unchecked, so storing locked would release the surface
    // without the user asking for it.
    if (s.lockState != 2) {
        s.lockState = locked;
        UpdateControlPointVisibility(surface);
    }
    s.symmetrical = symmetrical;
    s.splitDisplay = split;
    s.type = type;
    s.use = use;
    s.direction = direction;
    s.thickness = thickness;
    s.material = static_cast<std::int32_t>(material);
    if (typeChanged) {
        UpdateControlPointVisibility(surface);
    }
    s.name = name;
    // Contours of all five kinds are marked for renewal, whichever value was changed.
    for (const int kind : {contour_kind::sections, contour_kind::buttocks, contour_kind::waterlines,
                           contour_kind::diagonals, contour_kind::edges}) {
        InvalidateSurfaceContours(surface, kind);
    }
    SetCurrentSurface(surface);
    DesignChanged(2);
    // An untouched flexibility only takes the dialog's limit; a chosen one goes to the group.
    if (longChanged) {
        SetBondedFlexibility(surface, true, longFlex);
    } else {
        // Can still change the surface: an order of 6 where maxRow + 1 is 4 was limited to 4 when
        // the dialog opened.
        s.uOrder = longFlex;
    }
    if (transChanged) {
        SetBondedFlexibility(surface, false, transFlex);
    } else {
        s.vOrder = transFlex;
    }
    InvalidateView(kCurrentView);
    SetCurrentSurface(surface);
}

int EditSurfaceAttributes(int surface) {
    // Tested before the dialog is built, because OnInitDialog and Apply use the surface pointer
    // without a test.
    if (GetSurface(surface) == nullptr) {
        return 0;
    }
    // Declared before the dialog, so it outlives it: all texts are formatted and parsed in the
    // small unit, and each return below restores the old one.
    const TSmallLengthUnit unit;
    TSurfaceAttributesDialog dialog(surface);
    if (dialog.DoModal() != platform::kIdOk) {
        return 0;
    }
    // Works from the members alone, which CheckFields filled when OK was pressed, so it can run
    // after the dialog has closed.
    dialog.Apply();
    return 1;
}
