// The surfaces table: a stateless view of the surface list; every edit goes straight into the
// surface record and redraws the current view.
#include "designdialogs/surface_table.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "design/design_state.h"  // UpdateControlPointVisibility
#include "design/position_text.h" // LengthCellText, ParseLengthText
#include "design/view_tables.h"
#include "designdialogs/materials_library.h"
#include "document/setup_dialog.h"    // the field checks and their messages
#include "drawing/graphics_port.h"    // PickColour, ColourToHexText
#include "foundation/alerts.h"
#include "foundation/display_units.h" // LengthUnitName
#include "foundation/string_list.h"
#include "foundation/string_utils.h" // EqualIgnoringCase
#include "framework/utilities.h"     // EqualWithin
#include "framework/view_services.h" // InvalidateView
#include "geometry/bond_groups.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "results/browser_functions.h"

namespace {

constexpr int kTitleList = 5027;
constexpr int kWordList = 5026;
// Items of list 5026.
constexpr int kTypeItems[] = {2, 10, 11, 12};         // B-Spline, NURB, Developable, Conic
// A typed type is matched here rather than in kTypeItems because B-Spline has two accepted
// spellings; kTypeOfMatch must keep the same order and length. Position 1 (BSpline) maps to type
// 0, position 2 (NURB) to type 1.
constexpr int kTypeMatchItems[] = {2, 9, 10, 11, 12}; // B-Spline, BSpline, NURB, ...
constexpr int kTypeOfMatch[] = {0, 0, 1, 2, 3};
constexpr int kUseItems[] = {13, 14};           // Hull, Structure
constexpr int kDirectionItems[] = {15, 16, 17}; // Outside, Centre, Inside
constexpr int kFirstEdgeItem = 20;              // Top, Left, Right, Bottom
constexpr int kFirstReversedEdgeItem = 24;      // FTop, FLeft, FRight, FBott
constexpr int kNullEdgeItem = 28;
constexpr int kMinFlexibility = 2;
constexpr int kMaxTableFlexibility = 5;
constexpr double kMaterialTolerance = 0.0001; // m
constexpr int kColourDigits = 12;
constexpr int kMaxTransparency = 100;
// String list 1791: the names of the checked cells.
constexpr int kCellNames = 1791;
constexpr int kNameThickness = 54;
constexpr int kNameTransparency = 96;
// String list 1793: the colour's and material's names and the messages refusing them.
constexpr int kTableTexts = 1793;
constexpr int kNameColour = 9;
constexpr int kColourMessage = 10;
constexpr int kNameMaterial = 11;
constexpr int kUnknownMaterialMessage = 12;
constexpr int kWidth = 70;

void Append(StringArray* choices, const std::string& text) {
    choices->InsertAt(choices->Count() + 1, text);
}

template <std::size_t N> void AppendWords(const int (&items)[N], StringArray* choices) {
    for (const int item : items) {
        Append(choices, GetIndString(kWordList, item));
    }
}

// The word of a stored number, "" outside the table.
template <std::size_t N> std::string WordOf(const int (&items)[N], std::int32_t value) {
    return value >= 0 && value < static_cast<std::int32_t>(N)
               ? GetIndString(kWordList, items[value])
               : std::string();
}

// A value of 0 or -1 means that no item of the drop-down was picked, so the cell's text is what
// counts.
bool IsTyped(const BrowserCell& cell) {
    return cell.value == 0 || cell.value == -1;
}

// The 0-based position of the word the text matches case-blind; -1 for none.
template <std::size_t N> int MatchedWord(const int (&items)[N], const BrowserCell& cell) {
    for (std::size_t k = 0; k < N; ++k) {
        if (EqualIgnoringCase(cell.text, GetIndString(kWordList, items[k])) != 0) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// A chosen item 1..N, or a typed text matched: the 0-based position; -1 when neither.
template <std::size_t N> int ChosenPosition(const int (&items)[N], const BrowserCell& cell) {
    // Items count from 1 and stored numbers from 0: item 2 of the uses gives 1, Structure. A value
    // above N is neither a choice nor typed text and ends in -1.
    if (cell.value >= 1 && cell.value <= static_cast<std::int32_t>(N)) {
        return cell.value - 1;
    }
    return IsTyped(cell) ? MatchedWord(items, cell) : -1;
}

const MaterialList* Materials() {
    return MaterialsLibraryExists() ? &TheMaterialsLibrary().Materials() : nullptr;
}

RGBColour16 ColourOf(const TSurfaceColour& c) {
    RGBColour16 colour;
    colour.red = c.red;
    colour.green = c.green;
    colour.blue = c.blue;
    return colour;
}

void StoreColour(TSurface& s, const RGBColour16& colour) {
    s.colour.red = colour.red;
    s.colour.green = colour.green;
    s.colour.blue = colour.blue;
}

// Both the length and the characters are tested before HexTextToColour gets the text, so FFFF0000
// with its eight digits is refused. The cast matters: isxdigit is undefined for a negative char.
bool IsColourText(const std::string& text) {
    return text.size() == kColourDigits && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

// Walks the four unreversed edges and joins the bonded ones, as in "Top: Deck Left: Side ", with a
// space after each. An edge whose partner number is 0 or finds no surface is left out.
std::string BondingText(const TSurface& s) {
    std::string text;
    for (int e = edge_code::top; e <= edge_code::bottom; ++e) {
        const TSurface* partner =
            s.bonds[e].partner != 0 ? GetSurface(s.bonds[e].partner) : nullptr;
        if (partner != nullptr) {
            text += SurfaceEdgeName(e) + ": " + partner->name + " ";
        }
    }
    return text;
}

// Gives the text of a cell, and for the check boxes and the colour also sets the cell itself.
// Where a case has no text of its own it returns cell->text, so that the assignment in GetCell
// leaves the text as it was.
std::string CellText(const TSurface& s, int column, BrowserCell* cell) {
    namespace col = surface_column;
    switch (column) {
    case col::name:
        return s.name;
    case col::type: {
        const std::string word = WordOf(kTypeItems, s.type);
        return word.empty() ? cell->text : word;
    }
    case col::use: {
        const std::string word = WordOf(kUseItems, s.use);
        return word.empty() ? cell->text : word;
    }
    case col::direction:
        return WordOf(kDirectionItems, s.direction);
    case col::rows:
        // maxCol and maxRow are the highest 0-based indices, hence the + 1; the table's rows run
        // along the net's inner index, so maxCol 3 shows as 4 rows.
        return std::to_string(s.maxCol + 1);
    case col::cols:
        return std::to_string(s.maxRow + 1);
    case col::longFlex:
        return std::to_string(s.uOrder);
    case col::transFlex:
        return std::to_string(s.vOrder);
    case col::transparency:
        return std::to_string(s.transparency);
    case col::visibility:
        cell->value = s.visible != 0 ? 1 : 0;
        return cell->text;
    case col::locking:
        cell->value = s.lockState == 1 ? 1 : 0;
        return cell->text;
    case col::symmetry:
        cell->value = s.symmetrical != 0 ? 1 : 0;
        return cell->text;
    case col::split:
        cell->value = s.splitDisplay != 0 ? 1 : 0;
        return cell->text;
    case col::material:
        // The surface holds a material's id, not its place in the library, so the name takes two
        // lookups; 0 means no material.
        return s.material != 0 ? SurfaceMaterialName(
                                     SurfaceMaterialIndex(static_cast<std::uint32_t>(s.material)))
                               : std::string();
    case col::thickness:
        return LengthCellText(s.thickness);
    case col::colour:
        // Background and text get the same colour, so the cell appears as a plain swatch while its
        // text still holds the digits.
        cell->SetBackground(ColourOf(s.colour));
        cell->SetTextColour(ColourOf(s.colour));
        return ColourToHexText(ColourOf(s.colour));
    case col::bonding:
        return BondingText(s);
    default:
        return cell->text;
    }
}

// The message refusing a cell's text, as a dialog refuses a field.
// List 1793's message, ^0 the column's name and ^1 the text.
void RefuseNamedCell(int messageItem, int nameItem, const std::string& text) {
    std::string message = GetIndString(kTableTexts, messageItem);
    ParamSubstitute(&message, GetIndString(kTableTexts, nameItem), text, "", "");
    ShowRefusal(message);
}

// Item 1 of the drop-down is the empty one, so item k stands for material k - 1: item 3 stores the
// id of material 2 and takes over its thickness, and item 1 clears the material but keeps the
// thickness. A typed name goes through FindSurfaceMaterial and sets the material only; an unknown
// one changes nothing.
void SetMaterialCell(TSurface& s, const BrowserCell& cell) {
    if (IsTyped(cell)) {
        std::uint32_t id = 0;
        if (FindSurfaceMaterial(cell.text, &id) != 0) {
            s.material = static_cast<std::int32_t>(id);
        } else {
            RefuseNamedCell(kUnknownMaterialMessage, kNameMaterial, cell.text);
        }
    } else if (cell.value == 1) {
        s.material = 0;
    } else if (cell.value >= 2 && cell.value - 1 <= SurfaceMaterialCount()) {
        s.material = static_cast<std::int32_t>(SurfaceMaterialId(cell.value - 1));
        s.thickness = SurfaceMaterialThickness(cell.value - 1);
    }
}

// The flexibility typed into a column's cell: a whole number 2..min(5, count) (a net of fewer
// than two lines takes 2); false with the cell's refusal shown.
bool ReadFlexibilityCell(const std::string& text, int count, int column, int* n) {
    const int hi = std::max(kMinFlexibility, std::min(count, kMaxTableFlexibility));
    const TFieldCheck check = {0, 0, TFieldKind::kInteger, double(kMinFlexibility), double(hi)};
    double v = 0.0;
    if (const TRefusal refusal =
            CheckFieldText(check, text, GetIndString(kTitleList, column), &v)) {
        ShowRefusal(*refusal);
        return false;
    }
    *n = static_cast<int>(v);
    return true;
}

void SetThicknessCell(TSurface& s, const std::string& text) {
    const TFieldCheck check = {0, kNameThickness, TFieldKind::kLength, 0.0, kMaxFieldLength};
    const std::string name = GetIndString(kCellNames, kNameThickness);
    double thickness = 0.0;
    // The finite test has to come before the range test: a NaN is neither below lo nor above hi
    // and would pass it.
    if (ParseLengthText(text, &thickness) == 0 || !std::isfinite(thickness)) {
        ShowRefusal(UnreadFieldText(check, text, name));
        return;
    }
    if (thickness < check.lo || thickness > check.hi) {
        ShowRefusal(FieldRangeText(check, name));
        return;
    }
    s.thickness = thickness;
    // The material goes with its plate thickness, so a thickness that departs from it drops the
    // material. For a 0.010 m plate, typing 0.012 clears the material, while 0.01005 is within the
    // 0.0001 m tolerance and keeps it. An id the library does not know gives index 0 and is left
    // alone.
    const int index =
        s.material != 0 ? SurfaceMaterialIndex(static_cast<std::uint32_t>(s.material)) : 0;
    if (index != 0 &&
        !EqualWithin(thickness, SurfaceMaterialThickness(index), kMaterialTolerance)) {
        s.material = 0;
    }
}

void SetTransparencyCell(TSurface& s, const std::string& text) {
    const TFieldCheck check = {0, kNameTransparency, TFieldKind::kInteger, 0.0,
                               kMaxTransparency};
    double percent = 0.0;
    if (const TRefusal refusal =
            CheckFieldText(check, text, GetIndString(kCellNames, kNameTransparency), &percent)) {
        ShowRefusal(*refusal);
        return;
    }
    s.transparency = static_cast<std::int32_t>(percent);
}

void SetColourCell(TSurface& s, const std::string& text) {
    if (!IsColourText(text)) {
        RefuseNamedCell(kColourMessage, kNameColour, text);
        return;
    }
    StoreColour(s, HexTextToColour(text));
}

// Writes one edited cell into the surface. Input that is refused or matches nothing leaves the
// field as it was, and the read-only columns fall to default and do nothing. row is needed beside
// s because the visibility and bonding calls take the surface's index.
void SetCellOf(int row, TSurface& s, int column, const BrowserCell& cell) {
    namespace col = surface_column;
    switch (column) {
    case col::name:
        s.name = cell.text;
        break;
    case col::type: {
        // A picked item 1..4 is the type plus 1. Typed text goes through the match table: "conic"
        // is found at position 4 and stores type 3.
        const int k = IsTyped(cell) ? MatchedWord(kTypeMatchItems, cell) : -1;
        if (cell.value >= 1 && cell.value <= 4) {
            s.type = cell.value - 1;
        } else if (k >= 0) {
            s.type = kTypeOfMatch[k];
        }
        UpdateControlPointVisibility(row);
        break;
    }
    case col::use: {
        const int k = ChosenPosition(kUseItems, cell);
        if (k >= 0) {
            s.use = k;
        }
        UpdateControlPointVisibility(row);
        break;
    }
    case col::direction: {
        const int k = ChosenPosition(kDirectionItems, cell);
        if (k >= 0) {
            s.direction = k;
        }
        break;
    }
    case col::longFlex:
    case col::transFlex: {
        // The longitudinal order runs along the net's columns, so its limit comes from maxRow + 1,
        // and the transverse one's from maxCol + 1. The value is stored through
        // SetBondedFlexibility, as a direct write would leave bonded surfaces with a different
        // order.
        const bool longitudinal = column == col::longFlex;
        int n = 0;
        if (ReadFlexibilityCell(cell.text, (longitudinal ? s.maxRow : s.maxCol) + 1, column, &n)) {
            SetBondedFlexibility(row, longitudinal, n);
        }
        break;
    }
    case col::visibility:
        s.visible = cell.value != 0 ? 1 : 0;
        break;
    case col::locking:
        // State 2 is a permanent lock; the check box moves only between 0 and 1 and must not undo
        // it.
        if (s.lockState != 2) {
            s.lockState = cell.value != 0 ? 1 : 0;
        }
        break;
    case col::symmetry:
        s.symmetrical = cell.value != 0 ? 1 : 0;
        break;
    case col::split:
        s.splitDisplay = cell.value != 0 ? 1 : 0;
        break;
    case col::material:
        SetMaterialCell(s, cell);
        break;
    case col::thickness:
        SetThicknessCell(s, cell.text);
        break;
    case col::colour:
        SetColourCell(s, cell.text);
        break;
    case col::transparency:
        SetTransparencyCell(s, cell.text);
        break;
    default:
        break;
    }
}

} // namespace

void TSurfaceTableSource::GetCell(std::int16_t row, std::int16_t column, BrowserCell* cell) {
    TSurface* s = GetSurface(row);
    if (s == nullptr) {
        return;
    }
    // A permanently locked surface skips CellText altogether, so neither text nor check value nor
    // colour of the surface reaches the cell.
    cell->text = s->lockState == 2 ? std::string() : CellText(*s, column, cell);
}

void TSurfaceTableSource::SetCell(std::int16_t row, std::int16_t column, BrowserCell* cell) {
    if (TSurface* s = GetSurface(row)) {
        SetCellOf(row, *s, column, *cell);
    }
    InvalidateView(kCurrentView);
}

std::int32_t TSurfaceTableSource::RowCount() {
    return SurfaceCount();
}

void TSurfaceTableSource::CellClicked(std::int32_t row, std::int32_t column) {
    TSurface* s = GetSurface(row);
    if (column != surface_column::colour || s == nullptr) {
        return;
    }
    RGBColour16 colour = ColourOf(s->colour);
    if (PickColour(&colour, true) != 0) {
        StoreColour(*s, colour);
        InvalidateView(kCurrentView);
    }
}

// The order of the items is a contract with SetCellOf, which gets the picked position and not the
// word. Types, uses and directions must follow their stored numbers, and the materials must follow
// the empty item that clears the material.
std::int32_t TSurfaceTableSource::GetCellChoices(std::int32_t /*row*/, std::int32_t column,
                                                 StringArray* choices) {
    switch (column) {
    case surface_column::type:
        AppendWords(kTypeItems, choices);
        break;
    case surface_column::use:
        AppendWords(kUseItems, choices);
        break;
    case surface_column::material:
        Append(choices, std::string());
        for (int i = 1; i <= SurfaceMaterialCount(); ++i) {
            Append(choices, SurfaceMaterialName(i));
        }
        break;
    case surface_column::direction:
        AppendWords(kDirectionItems, choices);
        break;
    default:
        break;
    }
    return 1;
}

void AddSurfaceTableColumns(TBrowserWnd* grid) {
    namespace col = surface_column;
    // Columns are added in numeric order, and c doubles as the title's item in list 5027, so the
    // surface_column numbers, the titles and the grid positions must stay in step.
    for (int c = 1; c <= col::count; ++c) {
        const bool choice =
            c == col::type || c == col::use || c == col::material || c == col::direction;
        // Relies on the four check-box columns, 8 to 11, standing next to each other; a column put
        // between them would become a check box too.
        const bool check = c >= col::visibility && c <= col::split;
        const bool readOnly = c == col::rows || c == col::cols || c == col::bonding;
        const int kind = choice ? kCellChoice : check ? kCellCheckBox : kCellEdit;
        const std::string units = c == col::thickness ? LengthUnitName(GetLengthUnit()) : "";
        BrowserAddColumn(GetIndString(kTitleList, c), units, check ? 1 : 0, kWidth,
                         readOnly ? 0 : 1, grid, kind);
    }
}

std::string SurfaceEdgeName(int edge) {
    // Code 2 gives item 20 + 2 = 22, Right; the reversed code 7 gives 24 + 7 - 5 = 26, FRight.
    // Code 4 lies in neither range and gives the null word.
    if (edge >= edge_code::top && edge <= edge_code::bottom) {
        return GetIndString(kWordList, kFirstEdgeItem + edge);
    }
    if (edge >= edge_code::reversed && edge <= edge_code::reversed + edge_code::bottom) {
        return GetIndString(kWordList, kFirstReversedEdgeItem + edge - edge_code::reversed);
    }
    return GetIndString(kWordList, kNullEdgeItem);
}

void SetBondedFlexibility(int s, bool longitudinal, int n) {
    TSurface* surface = GetSurface(s);
    if (surface == nullptr) {
        return;
    }
    (longitudinal ? surface->uOrder : surface->vOrder) = n;
    UpdateControlPointVisibility(s);
    // The two flags name the direction to follow: 1, 0 for the longitudinal order and 0, 1 for the
    // transverse. The marks read by BondFollowState below come from this call, so it must precede
    // the loop and nothing may renew the marks in between.
    PropagateToBondedSurfaces(s, longitudinal ? 1 : 0, longitudinal ? 0 : 1);
    for (int i = 1; i <= SurfaceCount(); ++i) {
        const int mark = BondFollowState(i);
        if (i == s || mark == 0) {
            continue;
        }
        TSurface* other = GetSurface(i);
        // The mark is about the partner's own axes, which may be turned against those of s: with a
        // longitudinal n of 4, mark 1 sets the partner's uOrder to 4, mark 2 its vOrder and mark 3
        // both.
        if (mark == 2 || mark == 3) {
            other->vOrder = n;
        }
        if (mark == 1 || mark == 3) {
            other->uOrder = n;
        }
        UpdateControlPointVisibility(i);
    }
}

int SurfaceMaterialCount() {
    const MaterialList* list = Materials();
    return list != nullptr ? list->GetCount() : 0;
}

std::string SurfaceMaterialName(int i) {
    const MaterialList* list = Materials();
    return list != nullptr ? list->GetMaterialName(i) : std::string();
}

std::uint32_t SurfaceMaterialId(int i) {
    const MaterialList* list = Materials();
    return list != nullptr ? list->GetMaterialIdAt(i) : 0;
}

// The library's materials carry their plate thickness in value 2.
double SurfaceMaterialThickness(int i) {
    const MaterialList* list = Materials();
    return list != nullptr ? list->GetMaterialValue2(i) : 0.0;
}

int SurfaceMaterialIndex(std::uint32_t id) {
    const MaterialList* list = Materials();
    return list != nullptr ? list->IndexOfMaterialId(id) : 0;
}

int FindSurfaceMaterial(const std::string& name, std::uint32_t* id) {
    const MaterialList* list = Materials();
    *id = 0;
    return list != nullptr ? list->FindMaterialByName(name, id) : 0;
}
