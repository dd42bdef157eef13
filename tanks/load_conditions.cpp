// The loading conditions' items and the process-wide set of four.
#include "tanks/load_conditions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "foundation/alerts.h" // ParamSubstitute
#include "foundation/check.h"
#include "foundation/string_list.h"
#include "framework/view_services.h"
#include "results/browser_functions.h"
#include "tanks/tank_list.h"

namespace {

constexpr int kLoadingTexts = 5907; // 7 "item: ^0", 8 "SUBTOTAL", 9 "TOTAL"
constexpr int kLoadingDialogTexts = 5902;
constexpr int kLoadingFileNames = 5905;
constexpr std::int16_t kLoadingView = 29;

// State shared by the whole process. Condition n lies at conditions[n - 1], since current and the
// public functions count from 1.
struct TLoadConditionSet {
    std::vector<LoadCondition> conditions;
    int current = 1;
    std::string saveTitle, openTitle;
    // Empty until SetTotalWords runs; IsTotalName takes an empty totalWord as the sign that the
    // words and the table still have to be filled.
    std::string subtotalWord, totalWord; // upper case
    std::array<char, 256> upper{};       // every byte in upper case, folded once
    std::int32_t loadingDataUpToDate = 0;
};

// The static is built on the first call, so the set can be used whatever order the program's other
// globals are initialised in.
TLoadConditionSet& LoadConditions() {
    static TLoadConditionSet set;
    return set;
}

// The lambda takes unsigned char because std::toupper is undefined for negative values other than
// EOF, which a plain char above 127 can become.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The words that begin a total row's name, and the folding the names are compared with.
void SetTotalWords(TLoadConditionSet& set) {
    // The table and the two words are folded by the same std::toupper in one call, so that the
    // comparison in IsTotalName sees both sides folded alike.
    for (int c = 0; c < 256; ++c) {
        set.upper[static_cast<std::size_t>(c)] = static_cast<char>(std::toupper(c));
    }
    set.subtotalWord = Upper(GetIndStringOr(kLoadingTexts, 8, "SUBTOTAL"));
    set.totalWord = Upper(GetIndStringOr(kLoadingTexts, 9, "TOTAL"));
}

std::string CutName(const std::string& text) {
    return text.substr(0, kLoadItemNameLength);
}

} // namespace

LoadCondition::LoadCondition() : file(std::string()) {
    file.SetDefaultName("");
    items.SetSize(0, 15);
    // The column widths are shared by the conditions, so default construction of any one puts them
    // all back to the defaults. Copying a condition leaves them alone.
    const auto widths = DefaultLoadingColumnWidths();
    for (int c = 1; c <= kLoadingColumns; ++c) {
        SetLoadingColumnWidth(c, widths[c - 1]);
    }
}

LoadCondition::LoadCondition(const LoadCondition& other) : TGridDataSource(other), file(other.file) {
    *this = other;
}

// The copy constructor relies on this too, so a new field needs its line here to survive either
// kind of copy. The grid pointer is copied, not the window: both conditions then refer to the same
// one.
LoadCondition& LoadCondition::operator=(const LoadCondition& other) {
    if (this == &other) {
        return *this;
    }
    grid = other.grid;
    file.Assign(other.file);
    saved = other.saved;
    items = other.items;
    number = other.number;
    totalsState = other.totalsState;
    inUse = other.inUse;
    itemCount = other.itemCount;
    columnCount = other.columnCount;
    summaryRows = other.summaryRows;
    showTransverse = other.showTransverse;
    showFreeSurface = other.showFreeSurface;
    showLimits = other.showLimits;
    return *this;
}

void LoadCondition::SetConditionNumber(int n) {
    // The number is valid only once the set holds that many conditions, so SetupLoadConditions
    // sizes the vector before it numbers them.
    if (!IsValidLoadConditionNumber(n)) {
        return;
    }
    number = static_cast<std::int16_t>(n);
    file.SetDefaultName(GetIndStringOr(kLoadingFileNames, 1, "Loadcase") + std::to_string(n));
}

void LoadCondition::Activate() {
    inUse = 1;
    saved = 1;
}

// Edits of the items end here. State 0 makes the next ComputeTotals run its pass even without
// recomputeTanks; 1 means the summary rows are valid, and 2 that a changed tank item was left
// waiting, which a plain call answers with 0 without a new pass.
void LoadCondition::InvalidateTotals() {
    totalsState = 0;
    saved = 0;
}

void LoadCondition::SetTotalsState(int s) {
    if (s >= 0 && s <= 2) {
        totalsState = s;
    }
}

// The number in the name comes from itemCount at the time of the call, not from the row the item
// will take: with itemCount 3 the default text gives "item: 4".
LoadItem LoadCondition::NewItem() const {
    LoadItem item;
    item.name = GetIndStringOr(kLoadingTexts, 7, "item: ^0");
    ParamSubstitute(&item.name, std::to_string(itemCount + 1), "", "", "");
    return item;
}

bool LoadCondition::GetItem(int r, LoadItem* out) const {
    // Bounded by the array and not by itemCount, so the summary rows can be read here, while
    // SetItem accepts item rows only.
    if (r < 1 || r > items.Count()) {
        *out = NewItem();
        return false;
    }
    *out = items.At(r);
    return true;
}

void LoadCondition::SetItem(int r, const LoadItem& item) {
    if (!IsValidItemRow(r)) {
        return;
    }
    items.At(r) = item;
    MarkItemChanged(r);
}

// Set itemCount before calling: the array becomes the items followed by the summary rows. Every
// row after the items is then renewed, so a former item left there by a deletion doesn't show as a
// summary. Totals computed earlier are lost with it, and callers invalidate them.
int LoadCondition::ResizeItems() {
    if (items.SetSize(itemCount + summaryRows) == 0) {
        return 0;
    }
    BrowserUpdateRows(0, grid);
    for (int r = itemCount + 1; r <= items.Count(); ++r) {
        items.At(r) = NewItem();
    }
    return 1;
}

int LoadCondition::InsertItem(int r) {
    // With five items, r = 2 gives row 3, r = 5 and r = 9 both give row 6, and r = 0 gives row 1.
    const int row = itemCount < 1 ? 1 : (r > itemCount ? itemCount + 1 : r + 1);
    std::int32_t firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    const bool follow = grid != nullptr && inUse != 0;
    if (follow) {
        // Read before ResizeItems updates the grid's rows. Afterwards the same columns are
        // selected again, on the new row.
        BrowserGetSelection(&firstColumn, &lastColumn, &firstRow, &lastRow, grid);
    }
    ++itemCount;
    if (ResizeItems() == 0) {
        // The count was raised for ResizeItems and must drop back when the array could not grow.
        --itemCount;
        return 0;
    }
    // Runs from the end so that each row is copied before it is overwritten. Inserting at row 3 of
    // five moves 5 to 6, 4 to 5 and 3 to 4.
    for (int k = itemCount; k > row; --k) {
        items.At(k) = items.At(k - 1);
    }
    items.At(row) = NewItem();
    if (follow) {
        BrowserSelectCells(firstColumn, lastColumn, row, row, grid);
    }
    InvalidateTotals();
    return row;
}

void LoadCondition::DeleteItem(int r) {
    if (!IsValidItemRow(r)) {
        return;
    }
    for (int k = r; k < itemCount; ++k) {
        items.At(k) = items.At(k + 1);
    }
    --itemCount;
    ResizeItems();
    InvalidateTotals();
}

void LoadCondition::MarkItemChanged(int r) {
    if (r >= 1 && r <= items.Count()) {
        items.At(r).changed = 1;
        // Only the nearest total row at or below r depends on this item, because ComputeTotals
        // restarts its running sums after each total row.
        for (int k = r; k <= itemCount; ++k) {
            if (IsTotalRow(k)) {
                items.At(k).changed = 1;
                break;
            }
        }
    }
    InvalidateTotals();
}

void LoadCondition::MarkNextTotalChanged(int r) {
    // Looks strictly below r. When no total row follows, nothing is marked and the totals state
    // stays as it was.
    for (int k = r + 1; k <= itemCount; ++k) {
        if (IsTotalRow(k)) {
            MarkItemChanged(k);
            return;
        }
    }
}

void LoadCondition::MarkAllItemsChanged() {
    for (int r = 1; r <= items.Count(); ++r) {
        items.At(r).changed = 1;
    }
    InvalidateTotals();
}

void LoadCondition::ClearItemChanged(int r) {
    if (r >= 1 && r <= items.Count()) {
        items.At(r).changed = 0;
    }
}

bool LoadCondition::IsItemChanged(int r) const {
    return r >= 1 && r <= items.Count() && items.At(r).changed != 0;
}

// A prefix test without regard to case: with the default words, "Total fuel" and "SUBTOTAL 2" are
// both total rows. The words are loaded on demand, so it also works before SetupLoadConditions.
bool LoadCondition::IsTotalName(const std::string& text) {
    TLoadConditionSet& set = LoadConditions();
    if (set.totalWord.empty()) {
        SetTotalWords(set);
    }
    const auto startsWith = [&text, &set](const std::string& word) {
        if (word.empty() || text.size() < word.size()) {
            return false;
        }
        for (std::size_t k = 0; k < word.size(); ++k) {
            // The cast keeps the index in 0..255; a plain char may be negative.
            if (set.upper[static_cast<unsigned char>(text[k])] != word[k]) {
                return false;
            }
        }
        return true;
    };
    return startsWith(set.subtotalWord) || startsWith(set.totalWord);
}

bool LoadCondition::IsCommentName(const std::string& text) {
    return text.empty() || text[0] == '.';
}

bool LoadCondition::IsTotalRow(int r) const {
    return IsValidItemRow(r) && IsTotalName(items.At(r).name);
}

bool LoadCondition::FindTankItem(std::int32_t tankId, int* row) const {
    for (int r = 1; r <= itemCount; ++r) {
        // isTank is tested as well because a weight item carries a tankId too, 0 by default. The
        // first match wins, and row is left untouched when there is none.
        if (items.At(r).isTank != 0 && items.At(r).tankId == tankId) {
            *row = r;
            return true;
        }
    }
    return false;
}

void LoadCondition::AddTankItem(int tankIndex) {
    if (inUse == 0 || !TankIndexValid(tankIndex) || TankKind(tankIndex) != tank_kind::tank) {
        return;
    }
    const std::int32_t id = TankId(tankIndex);
    int row = 0;
    // A tank has one item per condition: adding it again clears the load of the existing row for
    // recomputation instead of appending a second.
    if (FindTankItem(id, &row)) {
        LoadItem item = items.At(row);
        item.isTank = 1;
        SetItem(row, item);
        ClearTankItemLoad(id);
        return;
    }
    row = InsertItem(itemCount);
    if (row == 0) {
        return;
    }
    LoadItem item = items.At(row);
    item.name = CutName(TankName(tankIndex));
    // A new tank item starts half full with weightGiven 0, so its weight is derived from the
    // filling. SetItem marks it changed, which makes ComputeTotals recompute it when asked to.
    item.quantity = 0.5;
    item.tankId = id;
    item.isTank = 1;
    SetItem(row, item);
}

void LoadCondition::RemoveTankItem(int tankIndex) {
    int row = 0;
    // The id is looked up by index in the tank model, so the tank must still be there when this is
    // called.
    if (inUse != 0 && TankIndexValid(tankIndex) && FindTankItem(TankId(tankIndex), &row)) {
        DeleteItem(row);
    }
}

void LoadCondition::RenameTankItem(std::int32_t tankId, const std::string& name) {
    int row = 0;
    if (FindTankItem(tankId, &row)) {
        items.At(row).name = CutName(name);
        RedrawRow(row);
    }
}

int LoadCondition::ClearTankItemLoad(std::int32_t tankId) {
    int row = 0;
    if (inUse == 0 || !FindTankItem(tankId, &row)) {
        return 0;
    }
    MarkItemChanged(row);
    // Clears the derived one of the pair and keeps the one the user gave: a filling of 0.5 with a
    // weight of 8000 becomes 0.5 and 0, while a typed weight stays and its filling goes to 0.
    LoadItem& item = items.At(row);
    (item.weightGiven != 0 ? item.quantity : item.weight) = 0.0;
    item.lcg = item.forwardExtent = item.aftExtent = item.vcg = item.tcg = item.fsMoment = 0.0;
    RedrawRow(row);
    return 1;
}

bool LoadCondition::GetTankItemFluid(std::int32_t tankId, double* specificGravity,
                                     std::int32_t* fluidCode) const {
    int row = 0;
    if (!FindTankItem(tankId, &row)) {
        return false;
    }
    *specificGravity = items.At(row).specificGravity;
    *fluidCode = items.At(row).fluidCode;
    return true;
}

// A nonzero fluid code overrides the gravity passed in. The item is not marked changed here, nor
// are the totals invalidated.
void LoadCondition::SetItemFluid(int r, double specificGravity, std::int32_t fluidCode) {
    if (!IsValidItemRow(r)) {
        return;
    }
    items.At(r).fluidCode = fluidCode;
    items.At(r).specificGravity = fluidCode != 0 ? kTableFluidGravity : specificGravity;
}

void LoadCondition::UpdateLoadingTitle() {
    SetViewTitle(kLoadingView, file.GetDisplayName());
}

void LoadCondition::RedrawRow(int r) {
    BrowserRedrawRow(r, grid);
}

// ---- The set ----

void ResetLoadConditionSet() {
    // Destroys the conditions, so references from LoadConditionAt no longer hold; the same goes
    // for SetupLoadConditions.
    LoadConditions() = TLoadConditionSet{};
}

void SetupLoadConditions() {
    TLoadConditionSet& set = LoadConditions();
    // Without the clear, resize would keep conditions that already exist, with their old items.
    set.conditions.clear();
    set.conditions.resize(kLoadConditionCount);
    for (int n = 1; n <= kLoadConditionCount; ++n) {
        set.conditions[n - 1].SetConditionNumber(n);
    }
    set.current = 1;
    set.loadingDataUpToDate = 0;
    set.saveTitle = GetIndStringOr(kLoadingDialogTexts, 1, "Save loading condition as");
    set.openTitle = GetIndStringOr(kLoadingDialogTexts, 8, "Open loading condition");
    SetTotalWords(set);
}

LoadCondition& LoadConditionAt(int n) {
    CORVALIND_CHECK(IsValidLoadConditionNumber(n), "a loading condition 1..4 that is set up");
    return LoadConditions().conditions[n - 1];
}

std::int32_t& LoadingDataUpToDate() {
    return LoadConditions().loadingDataUpToDate;
}

int CurrentLoadConditionIndex() {
    return LoadConditions().current;
}

LoadCondition& CurrentLoadCondition() {
    return LoadConditionAt(LoadConditions().current);
}

bool IsValidLoadConditionNumber(int n) {
    // Before the set is built the vector is empty and no number is valid.
    return n >= 1 && n <= kLoadConditionCount &&
           static_cast<int>(LoadConditions().conditions.size()) >= n;
}

int SelectLoadCondition(int n) {
    if (!IsValidLoadConditionNumber(n)) {
        return 0;
    }
    // The widths are kept by logical column, since two conditions may display different columns.
    // Those of the old grid must be stored before current changes, so that ApplyColumnWidths can
    // give the new grid what the user last saw.
    LoadCondition& old = CurrentLoadCondition();
    if (old.Grid() != nullptr) {
        const int shown = std::min<int>(old.ColumnCount(), BrowserColumnCount(old.Grid()));
        for (int d = 1; d <= shown; ++d) {
            SetLoadingColumnWidth(old.LogicalColumn(d), BrowserGetColumnWidth(d, old.Grid()));
        }
    }
    LoadConditions().current = n;
    LoadCondition& now = CurrentLoadCondition();
    if (now.Grid() != nullptr) {
        now.ApplyColumnWidths();
    }
    now.UpdateLoadingTitle();
    return 1;
}

const std::string& SaveLoadingTitle() {
    return LoadConditions().saveTitle;
}

const std::string& OpenLoadingTitle() {
    return LoadConditions().openTitle;
}
