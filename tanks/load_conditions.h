// The four loading conditions of the stability analyses: their items (user weights and tank
// items that follow the tank model and a filling), the process-wide set with its current
// condition, the totals pass that gives displacement and centre of gravity, and each
// condition's part as the row source of its loading grid. Rows and conditions count from 1;
// positions are design coordinates (z grows downward), masses kg.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/dyn_array.h"
#include "foundation/file.h"
#include "foundation/vectors.h" // Point3D
#include "results/browser_types.h"
#include "tanks/file_messages.h" // TReadFailure

class TBrowserWnd;

inline constexpr int kLoadConditionCount = 4;
inline constexpr int kLoadingColumns = 9;
inline constexpr int kLoadItemNameLength = 31;
inline constexpr std::int32_t kLoadItemDefaultFluid = 17;
inline constexpr int kLoadingFileType = 19;
inline constexpr std::int16_t kLoadingFileVersion = 7;
inline constexpr int kLoadingHeaderSize = 518;
inline constexpr int kLoadItemRecordSize = 68;
inline constexpr int kLoadLimitsRecordSize = 20;
inline constexpr int kMaxLoadItems = 32764;

struct LoadItem {
    std::string name;
    double quantity = 1.0; // a tank item's filling, 0..1
    double weight = 0.0;   // of one unit
    double lcg = 0.0;
    double longMoment = 0.0;
    double vcg = 0.0;
    double vertMoment = 0.0;
    double tcg = 0.0;
    double transMoment = 0.0;
    double fsMoment = 0.0; // of one unit
    double specificGravity = 1.0;
    double forwardExtent = 0.0;
    double aftExtent = 0.0;
    std::int32_t fluidCode = kLoadItemDefaultFluid;
    std::int32_t tankId = 0;
    std::int32_t reserved = 0;
    std::int32_t isTank = 0;
    std::int32_t weightGiven = 0; // tank items: the weight was typed, the filling derived
    std::int32_t changed = 0;
    std::int32_t excluded = 0; // set aside: neither saved nor counted as a weight along the hull
};

// The totals a pass reports: displacement and the centre of gravity.
struct LoadTotals {
    double displacement = 0.0;
    double lcg = 0.0, vcg = 0.0, tcg = 0.0;
};

class LoadCondition : public TGridDataSource {
public:
    LoadCondition();
    LoadCondition(const LoadCondition& other);
    LoadCondition& operator=(const LoadCondition& other);

    // The row source of the loading grid; rows and columns are display numbers.
    std::int32_t RowCount() override;
    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t reserved) override;
    void GetCell(std::int16_t row, std::int16_t column, BrowserCell* cell) override;
    void SetCellText(std::int16_t row, std::int16_t column, const std::string& text,
                     std::int32_t reserved) override;

    void SetConditionNumber(int n); // 1..4; the file's default name "Loadcase<n>"
    int ConditionNumber() const { return number; }
    bool IsInUse() const { return inUse != 0; }
    void Activate();
    void Deactivate() { inUse = 0; }
    void InvalidateTotals();
    int TotalsState() const { return totalsState; }
    void SetTotalsState(int s);
    int IsSaved() const { return saved; }
    void MarkSaved() { saved = 1; }
    TFile& File() { return file; }

    int ItemCount() const { return itemCount; }
    int ColumnCount() const { return columnCount; }
    int SummaryRows() const { return summaryRows; }
    bool IsValidItemRow(int r) const { return r >= 1 && r <= itemCount; }
    // Item r (items and summary rows); false with a new item for a row that does not exist.
    bool GetItem(int r, LoadItem* out) const;
    const LoadItem& Row(int r) const { return items.At(r); }
    void SetItem(int r, const LoadItem& item); // stored as given, then marked changed
    int InsertItem(int r); // the new row: 1 when empty, appended beyond the end, else r + 1
    void DeleteItem(int r);
    int ResizeItems(); // 0 when memory ran out (the old rows stay)
    void MarkItemChanged(int r);
    void MarkNextTotalChanged(int r);
    void MarkAllItemsChanged();
    void ClearItemChanged(int r);
    bool IsItemChanged(int r) const;
    bool IsTotalRow(int r) const;
    static bool IsTotalName(const std::string& text);
    static bool IsCommentName(const std::string& text);
    bool FindTankItem(std::int32_t tankId, int* row) const;
    void AddTankItem(int tankIndex);
    void RemoveTankItem(int tankIndex);
    void RenameTankItem(std::int32_t tankId, const std::string& name);
    int ClearTankItemLoad(std::int32_t tankId);
    bool GetTankItemFluid(std::int32_t tankId, double* specificGravity,
                          std::int32_t* fluidCode) const;
    void SetItemFluid(int r, double specificGravity, std::int32_t fluidCode);
    void UpdateLoadingTitle();

    // Totals. 1 with valid outputs, else 0 with every output 0.
    int ComputeTotals(LoadTotals* out, int recomputeTanks);
    static void RecomputeTankItem(LoadItem* item);
    std::int32_t IsTankItemDamaged(int r) const;

    // Loading-condition files: the header, then per item its record and its limits record,
    // positions relative to the reference point. Each returns 0 or the file's error code.
    int WriteLoadingCondition(TFile& out, const Point3D& reference);
    // The items replaced by the file's; an error shows the file's alert and changes nothing.
    int ReadLoadingCondition(TFile& in, const Point3D& reference);
    // The items replaced by those read (the remaining fields those of a new item).
    void SetLoadedItems(const std::vector<LoadItem>& read);
    // The save-file dialog when askName is 1 or the file was never opened (0 on Cancel), then the
    // records; 1 when they were written and the file closed, saved then 1.
    int SaveLoadingCondition(int askName, const std::string& title, const Point3D& reference);
    // The open-file dialog offering up to four file-type rows when askName is 1 (0 on Cancel),
    // else the file's own path (0 when it was never opened); 1 when read and closed.
    int OpenLoadingCondition(int askName, const std::vector<int>& typeRows,
                             const Point3D& reference);

    // The grid.
    void SetGrid(TBrowserWnd* window) { grid = window; }
    TBrowserWnd* Grid() const { return grid; }
    void SetColumnOptions(bool showTransverse, bool showFreeSurface, bool showLimits);
    void SetColumnTitles();
    void ApplyColumnWidths();
    int LogicalColumn(int displayColumn) const;
    // A derived cell's edit (logical column): a text other than the cell's own is refused with
    // item message of list 5902 (10 compartment, 11 calibration data); the cell keeps its value.
    void RefuseDerivedCell(int row, int column, const std::string& text, int message);
    static std::string LoadMassText(double mass);

private:
    LoadItem NewItem() const;
    void RedrawRow(int r);
    void EditWeightItem(int r, int c, const std::string& text, int* parsed);
    void EditTankItem(int r, int c, const std::string& text, int* parsed);

    TBrowserWnd* grid = nullptr;
    TFile file;
    std::int32_t saved = 0;
    TDynArray<LoadItem> items;
    std::int16_t number = 0;
    std::int32_t totalsState = 0;
    std::int32_t inUse = 0;
    std::int16_t itemCount = 0;
    std::int16_t columnCount = kLoadingColumns;
    std::int16_t summaryRows = 1;
    std::int32_t showTransverse = 0;
    std::int32_t showFreeSurface = 0;
    std::int32_t showLimits = 0;
};

// The items of a loading-condition file at the file's position, read whole: 0, 13 for an item
// count outside 0..32764 or a value that is not finite, or 38 when the file ends early;
// failure, when given, says where it stopped.
int ReadLoadingRecords(TFile& in, const Point3D& reference, std::vector<LoadItem>* items,
                       TReadFailure* failure = nullptr);

// The set: built by SetupLoadConditions (four conditions numbered 1..4), current 1.
void SetupLoadConditions();
// No conditions, no titles or words, the up-to-date word 0: the set before SetupLoadConditions.
void ResetLoadConditionSet();
LoadCondition& LoadConditionAt(int n); // n must be valid (checked)
int CurrentLoadConditionIndex();
// The loading data file's up-to-date word: 1 once its reader has read it, 0 after an edit of
// the strength limits; 0 after SetupLoadConditions.
std::int32_t& LoadingDataUpToDate();
LoadCondition& CurrentLoadCondition();
bool IsValidLoadConditionNumber(int n);
int SelectLoadCondition(int n); // 0 for an invalid n
const std::string& SaveLoadingTitle();
const std::string& OpenLoadingTitle();

// The shared column widths, logical columns 1..9.
std::int16_t GetLoadingColumnWidth(int n); // 0 outside 1..9
void SetLoadingColumnWidth(int n, int w);  // ignored outside 1..9 or 0..999
// The default widths in the drawing layer's current port font (an offscreen port when none).
std::array<std::int16_t, kLoadingColumns> DefaultLoadingColumnWidths();

// The results-invalidation gate: 1 when an edit of a stability input may go ahead (nothing
// running, or the user confirmed "Check Change" and the analysis was reset), else 0.
int ConfirmInvalidateResults();
int RunCheckChangeDialog(); // 1 on OK
