// Damage cases, their list and the damage-case table.
#include "tanks/damage_cases.h"

#include "document/document_services.h" // HullViewId
#include "foundation/file_types.h"
#include "foundation/string_list.h" // GetIndString
#include "framework/debug_trace.h"
#include "framework/view_services.h" // InvalidateViewContent
#include "results/browser_functions.h"
#include "sections/stage_records.h" // StageModule
#include "tanks/load_conditions.h"
#include "tanks/tank_list.h"
#include "tanks/tank_services.h"

namespace {

constexpr int kCaseTexts = 5147; // 1 "Intact", 2 "DCase", 3 "Compartment/Tank"
constexpr int kIntactName = 1;
constexpr int kNewCaseName = 2;
constexpr int kNameColumnTitle = 3;
constexpr int kFileNameList = 148;
constexpr int kDamageFileName = 25; // "DamageCase"
constexpr int kGrowBy = 15;
constexpr std::int16_t kColumnWidth = 50;
constexpr std::int16_t kCentred = 1;

bool HasDamageRow(int i) {
    const std::int32_t kind = TankKind(i);
    return kind == tank_kind::tank || kind == tank_kind::compartment;
}

} // namespace

// TDamageCase ---------------------------------------------------------------------------------

TDamageCase::TDamageCase(int n) {
    flags.SetSize(n > 0 ? n : 0, kGrowBy);
}

void TDamageCase::SetAll(int n, std::int32_t value) {
    flags.SetSize(n > 0 ? n : 0);
    for (int i = 1; i <= flags.Count(); ++i) {
        flags.At(i) = value;
    }
}

void TDamageCase::InsertTank(int i, std::int32_t value) {
    if (i < 1 || i > flags.Count() + 1) {
        DebugTrace("TDamageCase::InsertTank - array range, %d", i);
        return;
    }
    flags.InsertAt(i, value);
}

void TDamageCase::RemoveTank(int i) {
    if (i < 1 || i > flags.Count()) {
        DebugTrace("TDamageCase::RemoveTank - array range, %d", i);
        return;
    }
    flags.RemoveAt(i);
}

// TDamageCaseList -----------------------------------------------------------------------------

TDamageCaseList::TDamageCaseList() {
    cases.SetSize(0, kGrowBy);
    TDamageCase first;
    first.SetName("A case");
    cases.InsertAt(1, first);
}

void TDamageCaseList::Restart() {
    damageFile.Close(0);
    damageFile.Reset();
    anyDamage = 0;
    saved = 1;
    casesDefined = 0;
    cases = TDamageCaseList().cases;
    currentCase = 1;
}

int TDamageCaseList::TanksPerCase() {
    if (cases.Count() == 0) {
        DebugTrace("there are no damage cases yet");
        return -1;
    }
    return cases.At(1).FlagCount();
}

void TDamageCaseList::ClearCases() {
    cases.SetSize(0, kGrowBy);
}

void TDamageCaseList::AppendCase(const TDamageCase& source) {
    cases.InsertAt(cases.Count() + 1, source);
}

namespace {

TDamageCase NewCase(int casesBefore) {
    TDamageCase fresh(TankCount());
    fresh.SetName(GetIndString(kCaseTexts, kNewCaseName) + " " + std::to_string(casesBefore));
    return fresh;
}

} // namespace

void TDamageCaseList::AddCase() {
    AppendCase(NewCase(cases.Count()));
    if (cases.Count() > 1) {
        casesDefined = 1;
    }
    saved = 0;
}

void TDamageCaseList::InsertNewCase(int a) {
    InsertCaseAt(a, NewCase(cases.Count()));
}

void TDamageCaseList::InsertCaseAt(int a, const TDamageCase& source) {
    if (a < 1 || a > cases.Count()) {
        return;
    }
    cases.InsertAt(a, source);
    if (currentCase >= a) {
        ++currentCase;
    }
    casesDefined = 1;
    saved = 0;
}

void TDamageCaseList::DeleteCase(int a) {
    if (a < 1 || a > cases.Count()) {
        return;
    }
    cases.RemoveAt(a);
    if (currentCase > a) {
        --currentCase;
    }
    if (currentCase > cases.Count()) {
        currentCase = cases.Count();
    }
    if (cases.Count() <= 1) {
        casesDefined = 0;
    }
    saved = 0;
}

void TDamageCaseList::ResetToIntact() {
    ClearCases();
    TDamageCase intact;
    intact.SetName(GetIndString(kCaseTexts, kIntactName));
    AppendCase(intact);
    for (int c = 1; c <= cases.Count(); ++c) {
        cases.At(c).SetAll(TankCount(), 0);
    }
    currentCase = 1;
    casesDefined = 0;
    anyDamage = 0;
    saved = 1;
}

void TDamageCaseList::InitDamageFile() {
    damageFile.SetFileType(kFileTypeDamageCase);
    damageFile.SetDefaultName(GetIndString(kFileNameList, kDamageFileName));
    saved = 1;
    ResetToIntact();
}

void TDamageCaseList::SetAllCases(int n, std::int32_t value) {
    for (int c = 1; c <= cases.Count(); ++c) {
        cases.At(c).SetAll(n, value);
    }
    saved = 0;
}

void TDamageCaseList::InsertTank(int i, std::int32_t value) {
    for (int c = 1; c <= cases.Count(); ++c) {
        cases.At(c).InsertTank(i, value);
    }
    saved = 0;
}

void TDamageCaseList::RemoveTank(int i) {
    for (int c = 1; c <= cases.Count(); ++c) {
        cases.At(c).RemoveTank(i);
    }
    saved = 0;
}

void TDamageCaseList::SetCurrentCase(int a) {
    if (a < 1 || a > cases.Count()) {
        return;
    }
    currentCase = a;
    StageModule().sectionsCurrent = 0; // the immersed tank sections are rebuilt next time
    TankServices().DamageCaseChanged();
    for (int i = 1; i <= TankCount(); ++i) {
        for (int n = 1; n <= kLoadConditionCount; ++n) {
            if (IsValidLoadConditionNumber(n) && LoadConditionAt(n).IsInUse()) {
                LoadConditionAt(n).AddTankItem(i);
            }
        }
    }
    InvalidateViewContent(static_cast<std::int16_t>(DocumentServices().views->HullViewId()), true);
}

void TDamageCaseList::SetTankDamage(int n, int i, std::int32_t value) {
    TDamageCase& damage = CaseAt(n);
    damage.Flag(i) = value;
    const std::int32_t kind = TankKind(i);
    const std::int32_t linked = LinkedKindOf(kind);
    if (!TankIndexValid(i)) {
        // no group
    } else if (linked != -1) {
        for (int j = 1; j <= TankCount(); ++j) {
            if (j != i && TankKind(j) == linked && TankParentId(j) == TankId(i)) {
                damage.Flag(j) = value;
            }
        }
    } else {
        const std::int32_t parent = TankParentId(i);
        int owner = 0;
        if (FindTankById(parent, &owner)) {
            damage.Flag(owner) = value;
            for (int j = 1; j <= TankCount(); ++j) {
                if (j != owner && TankKind(j) == kind && TankParentId(j) == parent) {
                    damage.Flag(j) = value;
                }
            }
        }
    }
    saved = 0;
    UpdateAnyDamage();
}

void TDamageCaseList::UpdateAnyDamage() {
    anyDamage = 0;
    TDamageCase& current = CurrentCase();
    for (int i = 1; i <= TankCount() && i <= current.FlagCount(); ++i) {
        if (current.Flag(i) != 0) {
            anyDamage = 1;
            return;
        }
    }
}

int TDamageCaseList::AnyDamage() {
    UpdateAnyDamage();
    return anyDamage;
}

void TDamageCaseList::RebuildDamageColumns(TBrowserWnd* grid) {
    if (grid == nullptr) {
        return;
    }
    const int columns = cases.Count() + 1;
    while (BrowserColumnCount(grid) < columns) {
        const int number = BrowserColumnCount(grid) + 1;
        BrowserAddColumn("", "", kCentred, kColumnWidth, number >= 3 ? 1 : 0, grid, kCellCheckBox);
    }
    while (BrowserColumnCount(grid) > columns) {
        BrowserRemoveColumn(BrowserColumnCount(grid), grid);
    }
    BrowserSetColumnTitles(GetIndString(kCaseTexts, kNameColumnTitle), "", 1, grid);
    for (int c = 2; c <= columns; ++c) {
        BrowserSetColumnTitles(cases.At(c - 1).Name(), "", c, grid);
    }
}

TDamageCaseList& DamageCases() {
    static TDamageCaseList list;
    return list;
}

std::int32_t TankDamageState(int n, int i) {
    return DamageCases().CaseAt(n).Flag(i);
}

// The damage-case table -----------------------------------------------------------------------

int DamageRowCount() {
    int rows = 0;
    for (int i = 1; i <= TankCount(); ++i) {
        rows += HasDamageRow(i) ? 1 : 0;
    }
    return rows;
}

int DamageRowToTank(int r) {
    int row = 0;
    for (int i = 1; i <= TankCount(); ++i) {
        if (HasDamageRow(i) && ++row == r) {
            return i;
        }
    }
    return 0;
}

void GetDamageCell(int r, int c, BrowserCell* cell) {
    const int item = DamageRowToTank(r);
    if (c == 1) {
        cell->text = TankName(item);
    } else if (c > 1) {
        cell->text = "i know nothing";
        cell->value =
            item != 0 && c - 1 <= DamageCases().CaseCount() ? TankDamageState(c - 1, item) : 0;
    }
}

void SetDamageCell(int r, int c, const BrowserCell& cell) {
    TDamageCaseList& list = DamageCases();
    const int item = DamageRowToTank(r);
    if (c < 3 || item == 0 || c - 1 > list.CaseCount()) {
        return;
    }
    list.SetTankDamage(c - 1, item, cell.value != 0 ? 1 : 0);
    if (c - 1 == list.CurrentCaseIndex()) {
        list.SetCurrentCase(list.CurrentCaseIndex());
    }
}
