// The damage-case block and the damage-case file commands.
#include "tanks/damage_case_file.h"

#include "foundation/alerts.h"
#include "foundation/file.h"
#include "foundation/file_types.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "tanks/damage_cases.h"
#include "tanks/file_messages.h"
#include "tanks/file_transfers.h"
#include "tanks/tank_list.h"

namespace {

constexpr int kMessages = 999;
constexpr int kDiscardingItem = 5;  // "discarding the damage cases"
constexpr int kMismatchItem = 8;    // the flag-count alert
constexpr int kFileTitles = 5160;   // 29 save, 30 open
constexpr int kSaveTitleItem = 29;
constexpr int kOpenTitleItem = 30;

} // namespace

int WriteDamageCases(TFile& file) {
    TDamageCaseList& list = DamageCases();
    const int n = list.CaseCount();
    const int m = list.TanksPerCase();
    TTransfers t;
    t([&] { return file.WriteShort(kDamageBlockVersion); });
    t([&] { return file.WriteULong(static_cast<std::uint32_t>(n)); });
    t([&] { return file.WriteULong(static_cast<std::uint32_t>(m)); });
    t([&] { return file.WriteULong(static_cast<std::uint32_t>(list.CurrentCaseIndex())); });
    for (int i = 1; i <= n; ++i) {
        TDamageCase& c = list.CaseAt(i);
        t([&] { return file.WriteStr255(c.Name()); });
        for (int j = 1; j <= m; ++j) {
            const int flag = j <= c.FlagCount() && c.Flag(j) != 0 ? 1 : 0;
            t([&] { return file.WriteULong(1); });
            t([&] { return file.WriteBoolean(flag); });
            t([&] { return file.WriteULong(0); });
        }
    }
    return t.Code();
}

namespace {

// ReadDamageCaseBlock; *at the byte where the part being read begins, *part which.
int ReadDamageCaseBlockAt(TFile& file, int itemCount, TStagedDamageCases* staged,
                          std::uint32_t* at, int* part) {
    *at = file.GetPosition();
    *part = kFilePartHeader;
    TCheckedReader r(file);
    std::int16_t version = 0;
    std::uint32_t n = 0, m = 0, current = 0;
    if (!r.Need(kDamageBlockHeaderSize) || !r.Run(file.ReadShort(&version)) ||
        !r.Run(file.ReadULong(&n)) || !r.Run(file.ReadULong(&m))) {
        return r.Error();
    }
    if (m != static_cast<std::uint32_t>(itemCount)) {
        staged->tanksPerCase = m;
        return kDamageCountMismatch;
    }
    if (!r.Run(file.ReadULong(&current))) {
        return r.Error();
    }
    if (n == 0) {
        return kInvalidData;
    }
    const std::uint64_t smallest = kDamageCaseNameField + std::uint64_t(kDamageFlagRecordSize) * m;
    *at = file.GetPosition();
    *part = kFilePartDamageCases;
    if (!r.Need(smallest * n)) {
        return r.Error();
    }
    TStagedDamageCases read;
    read.current = current;
    read.tanksPerCase = m;
    read.cases.resize(n);
    for (TStagedDamageCases::TCase& c : read.cases) {
        *at = file.GetPosition();
        if (!r.Run(file.ReadStr255(&c.name))) {
            return r.Error();
        }
        c.flags.resize(m);
        for (std::int32_t& flag : c.flags) {
            std::uint32_t values = 0, reals = 0;
            std::int32_t first = 0;
            if (!r.Need(kDamageFlagRecordSize) || !r.Run(file.ReadULong(&values))) {
                return r.Error();
            }
            if (values == 0) {
                return kInvalidData;
            }
            if (!r.Run(file.ReadBoolean(&first)) || !r.Skip(values - 1) ||
                !r.Need(4) || !r.Run(file.ReadULong(&reals)) || !r.Skip(std::uint64_t(reals) * 4)) {
                return r.Error();
            }
            flag = first != 0 ? 1 : 0;
        }
    }
    *staged = std::move(read);
    return 0;
}

} // namespace

int ReadDamageCaseBlock(TFile& file, int itemCount, TStagedDamageCases* staged,
                        TReadFailure* failure) {
    std::uint32_t at = 0;
    int part = kFilePartHeader;
    const int code = ReadDamageCaseBlockAt(file, itemCount, staged, &at, &part);
    if (failure != nullptr) {
        *failure = FileReadFailure(code, part, at);
    }
    return code;
}

void ApplyDamageCases(const TStagedDamageCases& staged) {
    TDamageCaseList& list = DamageCases();
    list.ClearCases();
    for (const TStagedDamageCases::TCase& c : staged.cases) {
        TDamageCase made(static_cast<int>(c.flags.size()));
        made.SetName(c.name);
        for (std::size_t j = 0; j < c.flags.size(); ++j) {
            made.Flag(static_cast<int>(j) + 1) = c.flags[j];
        }
        list.AppendCase(made);
    }
    list.SetCasesDefined(1);
    const bool valid = staged.current >= 1 && staged.current <= staged.cases.size();
    list.SetCurrentCase(valid ? static_cast<int>(staged.current) : 1);
}

int ReadDamageCases(TFile& file) {
    TStagedDamageCases staged;
    TReadFailure failure;
    const int code = ReadDamageCaseBlock(file, TankCount(), &staged, &failure);
    if (code == kDamageCountMismatch) {
        AlertFromListWithParams(kMessages, kMismatchItem, file.GetFullPath(),
                                std::to_string(staged.tanksPerCase), std::to_string(TankCount()),
                                "", kAlertOk, kAlertExclamation);
    } else if (code != 0) {
        file.SetError(code);
        ShowReadFailure(file, failure);
    }
    if (code == 0) {
        ApplyDamageCases(staged);
    }
    return code;
}

int OpenDamageCaseFile(int ask) {
    TFile& file = DamageCases().DamageFile();
    if (ask != 0 && file.ChooseOpenFile(GetIndString(kFileTitles, kOpenTitleItem),
                                        kFileTypeDamageCase) == 0) {
        return 0;
    }
    BeginBusy(0);
    int result = 0;
    if (file.Open(0, 1, 0, 0, 1) == 0) {
        const bool ok = ReadDamageCases(file) == 0;
        result = file.Close() == 0 && ok ? 1 : 0;
    }
    EndBusy();
    return result;
}

int SaveDamageCaseFileAs(int ask) {
    TFile& file = DamageCases().DamageFile();
    if (ask != 0) {
        file.SetFileType(kFileTypeDamageCase);
        if (file.ChooseSaveFile(GetIndString(kFileTitles, kSaveTitleItem), kFileTypeDamageCase) ==
            0) {
            DamageCases().SetSaved(0);
            return 0;
        }
    }
    BeginBusy(0);
    int result = 0;
    if (file.Open(1, 0, 0, 0, 1) == 0) {
        const bool ok = WriteDamageCases(file) == 0;
        result = file.Close(1) == 0 && ok ? 1 : 0;
    }
    EndBusy();
    DamageCases().SetSaved(result);
    return result;
}

int NewDamageCases() {
    TDamageCaseList& list = DamageCases();
    if (list.Saved() == 0) {
        int cancel = 0;
        const int yes =
            list.DamageFile().AskSaveChanges(GetIndString(kMessages, kDiscardingItem), &cancel);
        if (cancel != 0) {
            return 1;
        }
        if (yes == 0) {
            list.SetSaved(1);
        } else if (SaveDamageCaseFileAs(1) == 0) {
            return 1; // the cases the user chose to keep are not discarded unsaved
        }
    }
    list.ResetToIntact();
    return 0;
}
