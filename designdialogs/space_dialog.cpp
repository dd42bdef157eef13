/*
 * Spaces the working grid lines of one kind evenly by working out a start and a step and writing
 * them through FillGridLinePositions. OnInitDialog settles the run and proposes a start and step
 * from its end lines, and OnCommand opens the run fields for the From radio and closes them for
 * the other two. OnOK then takes one of three ways: the datum waterline and the extents respace
 * the whole list, From the typed run. Positions pass through ShownGridPosition on the way to the
 * fields and StoredGridPosition on the way back. No position is written before OnOK.
 */
#include "designdialogs/space_dialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/design_grid.h" // DWLHeight
#include "design/position_text.h"
#include "design/zero_point.h"
#include "designdialogs/grid_space_dialog.h"
#include "document/setup_dialog.h" // the field checks and their messages
#include "drawing/graphics_port.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "foundation/units_module.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"
#include "views/row_count_dialog.h"

namespace {

constexpr int kTemplate = 5005;
constexpr int kDatumWaterline = 5008;
constexpr int kFrom = 5009;
constexpr int kFirstField = 5011;
constexpr int kLastField = 5012;
constexpr int kStepField = 5013;
constexpr int kSpaceLabel = 5015;
constexpr int kKindLabel = 5016;
constexpr int kStartField = 5018;
constexpr int kModelExtent = 5019;
constexpr int kRunFields[] = {kFirstField, kLastField, kStepField, kStartField};
constexpr int kKindNames = 133;
constexpr int kExtentTexts = 147; // items 4, 5, 6: stations, buttocks, waterlines
// String list 1791: the run's first and last line (^0 the kind's name), its step and start.
constexpr int kFieldTexts = 1791;
constexpr int kNameFirstLine = 90;
constexpr int kNameLastLine = 91;
constexpr int kNameStep = 92;
constexpr int kNameStart = 93;

void RestoreCursor() { SetPortCursor(GetCursorForKind(), false); }

} // namespace

void FillGridLinePositions(NamedItemArray& list, double step, double start, int first,
                           int last) {
    first = std::max(first, 1);
    last = std::min(last, list.Count());
    double position = start;
    for (int i = first; i <= last; ++i) {
        list.At(i).position = static_cast<float>(position);
        position += step;
    }
}

// The limit follows the kind currently set in GridSpaceLists(), not kindName, which only supplies
// the prompt's wording; the two must agree.
int AskGridLineCount(int mode, std::int32_t current, std::int32_t* count,
                     const std::string& kindName) {
    return RunRowCountDialog(mode, kindName, current, GridKindLimit(GridSpaceLists().kind),
                             count);
}

TSpaceDialog::TSpaceDialog(int lineKind, std::int32_t firstRow, std::int32_t lastRow, int buttocks,
                           int waterlines, int diagonals, platform::Window* parentWindow)
    : TDialog(kTemplate, parentWindow), kind(std::clamp(lineKind, 1, 4)), first(firstRow),
      last(lastRow) {
    // The clamped kind keeps every later index into counts within 1..4. The stations' entry stays
    // 0 until OnInitDialog, so Count() gives 0 for them before that.
    counts[grid_kind::buttocks] = buttocks;
    counts[grid_kind::waterlines] = waterlines;
    counts[grid_kind::diagonals] = diagonals;
}

int TSpaceDialog::Count() const {
    // the given counts never exceed the working lists, which the positions are read from
    return std::min(counts[kind], GridKindList(kind).Count());
}

// SpaceFrom parses stepText and startText, so an exchange towards the members must come first, as
// in OnOK. The run numbers are read again straight from their controls.
void TSpaceDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    ExchangeControl(dx, kDatumWaterline, &datumWaterline);
    ExchangeControl(dx, kModelExtent, &modelExtent);
    ExchangeControl(dx, kFrom, &fromRun);
    ExchangeText(dx, kFirstField, &firstText);
    ExchangeText(dx, kLastField, &lastText);
    ExchangeText(dx, kStepField, &stepText);
    ExchangeText(dx, kKindLabel, &kindText);
    ExchangeText(dx, kStartField, &startText);
}

bool TSpaceDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // Must come before the first Count(), or a stations dialog would take its list for empty.
    counts[grid_kind::sections] = GridSpaceLists().stations.Count();
    kindText = GetIndString(kKindNames, kind);
    const int count = Count();
    // a run that is empty, reversed or starts past the list becomes the whole list
    if (!(first < last && first > 0) || first > count) {
        first = 1;
        last = count;
    } else {
        last = std::min(last, count);
    }
    const NamedItemArray& list = GridKindList(kind);
    // With an empty list there is no line to look at, and both positions stay 0.
    if (count > 0) {
        firstPosition = ShownGridPosition(kind, list.At(first).position);
        lastPosition = ShownGridPosition(kind, list.At(last).position);
    }
    TDialogItemHandle& label = GetDialogItem(Ref(), kSpaceLabel);
    std::string title = label.GetText();
    ParamSubstitute(&title, kindText, "", "", "");
    label.SetText(title);
    firstText = IntToString(first);
    lastText = IntToString(last);
    step = last > first ? (lastPosition - firstPosition) / (last - first) : 0.0;
    // Buttocks are offered a positive step; the other kinds keep the sign, so stations running
    // towards lower x show a negative one.
    if (kind == grid_kind::buttocks) {
        step = std::fabs(step);
    }
    start = firstPosition;
    startText = FormatLengthText(start);
    stepText = FormatLengthText(step);

    // The extent texts follow the kind's order, and diagonals have none, as no single axis carries
    // them.
    if (kind != grid_kind::diagonals) {
        modelExtent.SetText(GetIndString(kExtentTexts, kind + 3));
    }
    datumWaterline.Enable(kind == grid_kind::sections);
    modelExtent.Enable(kind != grid_kind::diagonals);
    // Stations open on the datum waterline with the run fields closed, other kinds on From with
    // them open; the radios and EnableRunFields have to agree here.
    datumWaterline.SetValueRaw(kind == grid_kind::sections ? 1 : 0);
    modelExtent.SetValueRaw(0);
    fromRun.SetValueRaw(kind == grid_kind::sections ? 0 : 1);
    EnableRunFields(kind != grid_kind::sections);
    RestoreCursor();
    UpdateDialogData(Ref(), false);
    return true;
}

void TSpaceDialog::EnableRunFields(bool enable) {
    for (const int id : kRunFields) {
        GetDialogItem(Ref(), id).Enable(enable);
    }
}

bool TSpaceDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    if (platform::HighWord(wParam) == platform::kBnClicked &&
        (id == kDatumWaterline || id == kModelExtent || id == kFrom)) {
        // What was typed is taken into the members first, so that writing them back after the
        // switch does not lose it.
        UpdateDialogData(Ref(), true);
        EnableRunFields(id == kFrom);
        UpdateDialogData(Ref(), false);
        return true;
    }
    return TDialog::OnCommand(wParam, lParam);
}

// The radio for this is enabled for stations alone. A cut without length leaves the positions as
// they are, and OnOK still closes the dialog.
void TSpaceDialog::SpaceAlongDatumWaterline() {
    double lowest = 0.0;
    double highest = 0.0;
    FindWaterlineEnds(DWLHeight(), &lowest, &highest, false);
    const int n = Count();
    if (!(highest > lowest) || n < 1) {
        return;
    }
    // one station goes to the highest x
    const double gap = n > 1 ? (highest - lowest) / (n - 1) : 0.0;
    // The step is negative because station 1 lies at the highest x: ends at 0 and 10 with 5
    // stations give a gap of 2.5 and 10, 7.5, 5, 2.5, 0.
    FillGridLinePositions(GridKindList(kind), -gap, highest, 1, n);
}

void TSpaceDialog::SpaceAlongExtents() {
    const int n = Count();
    if (n <= 0 || kind == grid_kind::diagonals) {
        return;
    }
    TCurvePoint max{};
    TCurvePoint min{};
    DesignExtents(&max, &min);
    const double lowest = kind == grid_kind::sections  ? min.x
                          : kind == grid_kind::buttocks ? min.y
                                                        : min.z;
    const double highest = kind == grid_kind::sections  ? max.x
                           : kind == grid_kind::buttocks ? max.y
                                                         : max.z;
    // No line falls on the ends themselves: an extent of 0 to 12 with 3 lines gives a gap of 3 and
    // lines at 3, 6 and 9.
    const double gap = (highest - lowest) / (n + 1);
    FillGridLinePositions(GridKindList(kind), gap, lowest + gap, 1, n);
}

bool TSpaceDialog::ReadRunNumber(int id, std::int32_t lowest, std::int32_t* value) {
    std::string name = GetIndString(kFieldTexts, id == kFirstField ? kNameFirstLine
                                                                    : kNameLastLine);
    ParamSubstitute(&name, kindText, "", "", "");
    // The upper bound is the line count, so an accepted number can index the list. The name is
    // passed separately, with the kind put in, hence the 0 for its item.
    const TFieldCheck check = {id, 0, TFieldKind::kInteger, static_cast<double>(lowest),
                               static_cast<double>(Count())};
    double number = 0.0;
    if (const TRefusal refusal =
            CheckFieldText(check, GetDialogItem(Ref(), id).GetText(), name, &number)) {
        ShowRefusal(Ref(), id, *refusal);
        return false;
    }
    *value = static_cast<std::int32_t>(number);
    return true;
}

bool TSpaceDialog::ReadLength(int id, const std::string& text, double* value) {
    const TFieldCheck check = {id, id == kStepField ? kNameStep : kNameStart,
                               TFieldKind::kLength, -kMaxFieldLength, kMaxFieldLength};
    const std::string name = GetIndString(kFieldTexts, check.nameItem);
    double v = 0.0;
    // A text that is no length and a length out of range get different messages. The caller's
    // value changes only when both tests pass.
    if (ParseLengthText(text, &v) == 0 || !std::isfinite(v)) {
        ShowRefusal(Ref(), id, UnreadFieldText(check, text, name));
        return false;
    }
    if (std::fabs(v) > kMaxFieldLength) {
        ShowRefusal(Ref(), id, FieldRangeText(check, name));
        return false;
    }
    *value = v;
    return true;
}

// Reading stops at the first refused field, so one message appears at a time. The first line is
// read before the last because it is the last one's lower bound: with 4 typed in a list of 12, the
// last may be 4..12. Nothing is filled until all the fields have passed.
bool TSpaceDialog::SpaceFrom() {
    std::int32_t from = 0;
    std::int32_t to = 0;
    const int count = Count();
    // an empty list has no run to read
    if ((count > 0 && (!ReadRunNumber(kFirstField, 1, &from) ||
                       !ReadRunNumber(kLastField, from, &to))) ||
        !ReadLength(kStepField, stepText, &step) || !ReadLength(kStartField, startText, &start)) {
        return false;
    }
    // The accepted numbers are written back in plain form before the list is filled.
    firstText = IntToString(from);
    lastText = IntToString(to);
    UpdateDialogData(Ref(), false);
    if (count > 0) {
        const double storedStart = StoredGridPosition(kind, start);
        // A step is a difference, so the zero point's offset must drop out while the direction
        // stays. If a height h is stored as 5 - h, a step of 0.5 becomes 4.5 - 5 = -0.5;
        // converting it like a position would give 4.5.
        const double storedStep = StoredGridPosition(kind, step) - StoredGridPosition(kind, 0.0);
        FillGridLinePositions(GridKindList(kind), storedStep, storedStart, from, to);
    }
    return true;
}

// The first radio found set decides. A failed exchange or a refused From field returns early,
// leaving the dialog open for correction.
void TSpaceDialog::OnOK() {
    if (!UpdateDialogData(Ref(), true)) {
        return;
    }
    if (datumWaterline.GetValue() != 0) {
        SpaceAlongDatumWaterline();
    } else if (modelExtent.GetValue() != 0) {
        SpaceAlongExtents();
    } else if (fromRun.GetValue() != 0 && !SpaceFrom()) {
        return;
    }
    RestoreCursor();
    EndDialog(platform::kIdOk);
}

int RunSpaceDialog(int kind, std::int32_t first, std::int32_t last, int buttocks,
                   int waterlines, int diagonals) {
    TSpaceDialog dialog(kind, first, last, buttocks, waterlines, diagonals);
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}
