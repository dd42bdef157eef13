// Cell, column and source defaults of the grid window records.
#include "results/browser_types.h"

#include <utility>

#include "results/browser_wnd.h"

// Packs set members into bytes, most significant bit first, lets a cell record its colours and ask
// its window for redraws, and gives a row source its default answers. Member 1 is mask 0x40 of
// byte 0 and member 2 is mask 0x20. The colour setters mark members in that set, and the window
// tests them before it uses a colour. The redraw calls go back through the window pointer that the
// window's fetch puts into the record.
bool SetHasMember(const std::uint8_t* set, int k) {
    return (set[k / 8] & (1u << (7 - k % 8))) != 0;
}

void SetAddMember(std::uint8_t* set, int k) {
    set[k / 8] = static_cast<std::uint8_t>(set[k / 8] | (1u << (7 - k % 8)));
}

// The member must be added along with the colour: a colour assigned straight to the field is
// ignored when the cell is drawn.
void BrowserCell::SetBackground(const RGBColour16& colour) {
    background = colour;
    SetAddMember(colourSet, kBackgroundColourSet);
}

void BrowserCell::SetTextColour(const RGBColour16& colour) {
    textColour = colour;
    SetAddMember(colourSet, kTextColourSet);
}

int BrowserCell::RedrawWindow() const {
    if (window == nullptr) {
        return 0;
    }
    window->RedrawWindow();
    return 1;
}

// Position 0 is also the default of a fresh record, so one that was never given a position
// requests nothing.
int BrowserCell::RedrawRow() const {
    if (window == nullptr || displayedRow <= 0) {
        return 0;
    }
    window->RedrawRow(displayedRow);
    return 1;
}

int BrowserCell::RedrawColumn() const {
    if (window == nullptr || displayedColumn <= 0) {
        return 0;
    }
    window->RedrawColumn(displayedColumn);
    return 1;
}

int BrowserCell::InBulkChange() const {
    return window != nullptr ? window->BulkChange() : 0;
}

BrowserColumn::BrowserColumn(std::string title, std::string units, std::string thirdLine,
                             std::int32_t justification, std::int32_t readOnly, std::int32_t kind,
                             std::int32_t width)
    : title(std::move(title)), units(std::move(units)), thirdLine(std::move(thirdLine)),
      justification(justification), readOnly(readOnly), kind(kind), width(width) {}

// Columns that differ just in hasChoices, fitsText or widthByUser also count as the same.
bool BrowserColumn::SameAs(const BrowserColumn& other) const {
    return title == other.title && units == other.units && thirdLine == other.thirdLine &&
           shown == other.shown && justification == other.justification &&
           readOnly == other.readOnly && kind == other.kind && width == other.width &&
           reserved == other.reserved && style == other.style;
}

void TGridDataSource::GetCellText(std::int16_t, std::int16_t, std::string*, std::int32_t) {}
void TGridDataSource::SetCellText(std::int16_t, std::int16_t, const std::string&, std::int32_t) {}

// The cell's value stays as the caller set it. With the default of -1 a choice cell shows this
// text.
void TGridDataSource::GetCell(std::int16_t row, std::int16_t column, BrowserCell* cell) {
    GetCellText(row, column, &cell->text, 0);
}

// The chosen item number in the cell's value is dropped here, so a source that needs it must
// override SetCell.
void TGridDataSource::SetCell(std::int16_t row, std::int16_t column, BrowserCell* cell) {
    SetCellText(row, column, cell->text, 0);
}

std::int32_t TGridDataSource::GetRowInfo(std::int32_t, BrowserRowInfo*) {
    return 0;
}
void TGridDataSource::RowHook(std::int32_t*, std::int16_t) {}
void TGridDataSource::CellClicked(std::int32_t, std::int32_t) {}
std::int32_t TGridDataSource::CellDoubleClicked(std::int32_t, std::int32_t) {
    return 0;
}
std::int32_t TGridDataSource::CellCommand(std::int32_t, std::int32_t) {
    return 0;
}
std::int32_t TGridDataSource::GetCellChoices(std::int32_t, std::int32_t, StringArray*) {
    return 0;
}
std::int32_t TGridDataSource::SpareHook(std::int32_t, std::int32_t, std::int32_t) {
    return 0;
}
