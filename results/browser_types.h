// The records a grid window exchanges with its row source (cells, rows, columns), the source's
// contract and the growable arrays of the results tables.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"
#include "foundation/rgb_colour.h"
#include "foundation/string_utils.h" // StringArray
#include "foundation/text_buffer.h"  // ByteArray

class TBrowserWnd;

// Cell kinds of columns and cells.
enum BrowserCellKind : std::int32_t {
    kCellEdit = 0,
    kCellStatic = 1,
    kCellChoice = 2,
    kCellCheckBox = 3,
};

// Style of a cell or of a row's header cell.
struct BrowserStyleFlags {
    std::int32_t upright = 1; // 0: italic
    std::int32_t enabled = 1; // 0: grey background and read-only
    std::int32_t bold = 0;
    void Set(std::int32_t u, std::int32_t e, std::int32_t b) {
        upright = u;
        enabled = e;
        bold = b;
    }
    bool operator==(const BrowserStyleFlags&) const = default;
};

// Members of a packed set of bytes: member k is bit 7 - k mod 8 of byte k div 8.
bool SetHasMember(const std::uint8_t* set, int k);
void SetAddMember(std::uint8_t* set, int k);

// Colour-set members of BrowserCell.
enum : int { kBackgroundColourSet = 1, kTextColourSet = 2 };

// The cell record handed to the source's GetCell and SetCell.
struct BrowserCell {
    std::int32_t displayedRow = 0;
    std::int32_t displayedColumn = 0;
    std::int32_t kind = kCellEdit;
    std::string text;
    std::int32_t value = -1; // chosen item (1-based) of a choice cell, check-box state
    std::uint8_t colourSet[4] = {0, 0, 0, 0};
    BrowserStyleFlags style;
    RGBColour16 background;                               // used with kBackgroundColourSet
    RGBColour16 textColour{0xFFFF, 0xFFFF, 0xFFFF, 0, 0}; // used with kTextColourSet
    std::string tooltip;
    TBrowserWnd* window = nullptr;
    std::int32_t doNotStore = 0; // set by a source to refuse the store during a bulk change

    bool HasColour(int member) const { return SetHasMember(colourSet, member); }
    void SetBackground(const RGBColour16& colour);
    void SetTextColour(const RGBColour16& colour);

    // Calls back into the window; each does nothing and answers 0 without a window.
    int RedrawWindow() const;
    int RedrawRow() const;    // the displayed row, when above 0
    int RedrawColumn() const; // the displayed column, when above 0
    int InBulkChange() const;
};

// The row record of GetRowInfo.
struct BrowserRowInfo {
    std::int32_t sourceRow = 0;
    std::int32_t shown = 1; // the source sets 0 to hide the row
    BrowserStyleFlags headerStyle;
};

// One column of a grid window.
struct BrowserColumn {
    BrowserColumn() = default;
    BrowserColumn(std::string title, std::string units, std::string thirdLine,
                  std::int32_t justification, std::int32_t readOnly, std::int32_t kind,
                  std::int32_t width);

    std::string title;           // first header line
    std::string units;           // second header line
    std::string thirdLine;       // kept, not shown
    std::int32_t hasChoices = 0; // the choice list serves cells whose source gives none
    StringArray choices;
    std::int32_t shown = 1;
    std::int32_t justification = 0; // 0 left, 1 centre, 2 right
    std::int32_t readOnly = 0;
    std::int32_t kind = kCellEdit;
    std::int32_t width = 80; // pixels
    std::int32_t reserved = -1;
    // Refitted to its title and cell texts whenever the rows change, until a width is set by
    // hand or restored from the settings.
    bool fitsText = false;
    bool widthByUser = false;
    BrowserStyleFlags style; // stored and compared, applied to no cell

    // Same texts and the same fields from the shown flag on (not the choices).
    bool SameAs(const BrowserColumn& other) const;
};

using ColumnList = TDynArray<BrowserColumn>;

// A column and a width, for the columns of a size-to-text command.
struct ColumnWidthPair {
    std::int32_t column = 0;
    std::int32_t width = 0;
};
using ColumnWidthList = TDynArray<ColumnWidthPair>;

// A grid window's row source. Rows are source rows (1..RowCount), columns column-list
// indexes; the window maps them before calling.
class TGridDataSource {
public:
    virtual ~TGridDataSource() = default;
    virtual void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                             std::int32_t reserved);
    virtual void SetCellText(std::int16_t row, std::int16_t column, const std::string& text,
                             std::int32_t reserved);
    // Defaults: GetCellText into the cell's text; SetCellText with the cell's text.
    virtual void GetCell(std::int16_t row, std::int16_t column, BrowserCell* cell);
    virtual void SetCell(std::int16_t row, std::int16_t column, BrowserCell* cell);
    virtual std::int32_t GetRowInfo(std::int32_t row, BrowserRowInfo* info);
    virtual void RowHook(std::int32_t* value, std::int16_t number);
    virtual void CellClicked(std::int32_t row, std::int32_t column);
    virtual std::int32_t CellDoubleClicked(std::int32_t row, std::int32_t column);
    virtual std::int32_t CellCommand(std::int32_t row, std::int32_t column);
    virtual std::int32_t RowCount() = 0;
    // 0: the column's choice list serves.
    virtual std::int32_t GetCellChoices(std::int32_t row, std::int32_t column,
                                        StringArray* choices);
    virtual std::int32_t SpareHook(std::int32_t a, std::int32_t b, std::int32_t c);
};
