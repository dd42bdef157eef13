// Damage cases: which items of the tank model are open to the sea in each condition the
// stability analyses examine. One process-wide list, DamageCases(), of which one case is
// current; case 1 is the intact condition. Every case holds one flag per item of the tank
// model, in tank-model order. Cases and flags count from 1. The damage-case table shows one
// row per tank or compartment and one column per case.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"
#include "foundation/file.h"
#include "results/browser_types.h" // TGridDataSource, BrowserCell

class TBrowserWnd;

class TDamageCase {
public:
    explicit TDamageCase(int n = 0); // n undamaged flags, empty name

    // Flag i, not validated (outside 1..FlagCount a scratch value).
    std::int32_t& Flag(int i) { return flags.At(i); }
    int FlagCount() const { return flags.Count(); }
    void SetAll(int n, std::int32_t value);
    // For 1 <= i <= FlagCount + 1 inserts value at i; otherwise a debug trace only.
    void InsertTank(int i, std::int32_t value);
    // For 1 <= i <= FlagCount removes flag i; otherwise a debug trace only.
    void RemoveTank(int i);
    void AppendTank(std::int32_t value) { InsertTank(FlagCount() + 1, value); }
    void SetName(const std::string& text) { name = text; }
    std::string Name() const { return name; }

private:
    std::string name;
    TDynArray<std::int32_t> flags;
};

class TDamageCaseList {
public:
    TDamageCaseList(); // one case "A case" without flags, current
    // Back to the list as constructed, the file closed and unnamed.
    void Restart();

    // Case i, not validated (outside 1..CaseCount a scratch case).
    TDamageCase& CaseAt(int i) { return cases.At(i); }
    TDamageCase CaseCopyAt(int i) const { return cases.At(i); }
    TDamageCase& CurrentCase() { return cases.At(currentCase); }
    int CaseCount() const { return cases.Count(); }
    int CurrentCaseIndex() const { return currentCase; }
    int CasesDefined() const { return casesDefined; }
    // 1 while no edit of the cases is unwritten.
    int Saved() const { return saved; }
    void SetSaved(std::int32_t flag) { saved = flag; }
    void SetCasesDefined(std::int32_t flag) { casesDefined = flag; }
    TFile& DamageFile() { return damageFile; }
    // The flag count of case 1; -1 (traced) without any case.
    int TanksPerCase();

    void ClearCases();
    void AppendCase(const TDamageCase& source);
    // Appends "DCase <n>" (n the case count before) with one undamaged flag per item.
    void AddCase();
    void InsertNewCase(int a);
    // For 1 <= a <= CaseCount: a copy inserted at a; the current case stays the same case.
    void InsertCaseAt(int a, const TDamageCase& source);
    // For 1 <= a <= CaseCount: case a removed; the current case stays the same case, or its
    // successor (the new last) when it was the one removed.
    void DeleteCase(int a);
    // One case "Intact", undamaged, current; saved 1.
    void ResetToIntact();
    // The file typed as a damage-case file, named "DamageCase" while it has no name; saved 1;
    // ResetToIntact.
    void InitDamageFile();
    void SetAllCases(int n, std::int32_t value);
    void InsertTank(int i, std::int32_t value);
    void RemoveTank(int i);
    // For 1 <= a <= CaseCount: case a current, the hydrostatic sections stale, the criteria
    // marked for evaluation and the hull view redrawn.
    void SetCurrentCase(int a);
    // Flag i of case n, and of every item of i's group, := value.
    void SetTankDamage(int n, int i, std::int32_t value);
    void UpdateAnyDamage();
    int AnyDamage();
    // One name column plus one column per case, titled; nothing without a grid.
    void RebuildDamageColumns(TBrowserWnd* grid);

private:
    std::int32_t anyDamage = 0;
    TFile damageFile;
    std::int32_t saved = 1;
    std::int32_t casesDefined = 0;
    TDynArray<TDamageCase> cases;
    std::int32_t currentCase = 1;
};

TDamageCaseList& DamageCases();
// Flag i of case n; neither index is validated (a scratch value outside).
std::int32_t TankDamageState(int n, int i);

// The damage-case table's rows: the tanks and compartments in tank-model order.
int DamageRowCount();
int DamageRowToTank(int r); // 0 when there is no row r
// Column 1 the item's name; column c > 1 its flag in case c - 1.
void GetDamageCell(int r, int c, BrowserCell* cell);
// Columns 1 and 2 (the intact case) are ignored; column c >= 3 sets the item's group in case
// c - 1 and refreshes the current case when it is that case.
void SetDamageCell(int r, int c, const BrowserCell& cell);

// The row source of the damage-case table's grid.
class TDamageTableSource final : public TGridDataSource {
public:
    std::int32_t RowCount() override { return DamageRowCount(); }
    void GetCell(std::int16_t row, std::int16_t column, BrowserCell* cell) override {
        GetDamageCell(row, column, cell);
    }
    void SetCell(std::int16_t row, std::int16_t column, BrowserCell* cell) override {
        SetDamageCell(row, column, *cell);
    }
};
