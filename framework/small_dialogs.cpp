// The small standard dialogs and the font dialog's runner.
#include "framework/small_dialogs.h"

#include <sys/utsname.h>

#include "drawing/text_style.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "foundation/system_info.h"
#include "foundation/text_list.h"
#include "framework/data_exchange.h"
#include "framework/numeric_field.h"
#include "platform/dialog.h"
#include "platform/font_dialog.h"

namespace {

// Runs the small modal dialogs for number format, size, system report and text entry, and applies
// the platform font chooser to a text style. The number dialog edits the global format while it is
// open and restores a saved copy on Cancel. The size and font runners work on a copy and write to
// the caller's object only after OK. Controls are mostly reached by their template ids through
// Item.
constexpr int kDecimalButton = 726;
constexpr int kScientificButton = 727;
constexpr int kDecimalsField = 729;
constexpr int kSampleText = 730;
constexpr int kMessageList = 1700;
constexpr int kDecimalsOutOfRange = 1; // "Number of decimal places must be between ^0 and ^1"
constexpr int kSizeField = 747;
constexpr int kReportField = 707;
constexpr int kTextField = 706;
// The same number as the report field; the two belong to different templates, 705 and 704, so a
// lookup within one dialog finds the right one.
constexpr int kPromptText = 707;
constexpr int kProductNameString = 667;
constexpr int kVersionString = 666;
constexpr int kBuildString = 677;

// Looks the control up afresh on each call, so it works only while the dialog has its window.
platform::Window* Item(TDialog& dialog, int id) {
    return platform::DialogItem(dialog.GetSafeHwnd(), id);
}

// The operating system's own name.
std::string SystemName() {
    utsname names{};
    // uname returns 0 on success; on failure the report line simply ends after its label.
    return uname(&names) == 0 ? std::string(names.sysname) : std::string();
}

} // namespace

// ---- Numerics ----

TNumericsDialog::TNumericsDialog(platform::Window* parent)
    : TDialog(701, parent), saved(NumberFormat()) {}

bool TNumericsDialog::OnInitDialog() {
    const bool result = TDialog::OnInitDialog();
    // Style 1 is the decimal form; any other value shows as scientific.
    const bool fixed = NumberFormat().style == 1;
    platform::SetCheckState(Item(*this, kDecimalButton), fixed ? platform::kChecked : 0);
    platform::SetCheckState(Item(*this, kScientificButton), fixed ? 0 : platform::kChecked);
    decimals = IntToText(NumberFormat().precision);
    Item(*this, kDecimalsField)->SetText(decimals);
    RefreshSample();
    platform::SelectEditText(Item(*this, kDecimalsField), 0, -1);
    // Set last, so that a change notice raised while the fields are being filled is not taken for
    // typing and does not write to the global format.
    initialised = true;
    return result;
}

void TNumericsDialog::RefreshSample() {
    // No format is passed in, so the global format must be updated before this call for the sample
    // to show the new setting.
    Item(*this, kSampleText)->SetText(RealToText(0.0));
}

bool TNumericsDialog::ReadDecimals(bool partial) {
    decimals = Item(*this, kDecimalsField)->Text();
    std::int32_t value = 0;
    // Unreadable text leaves the precision as it was and shows no alert from here.
    if ((partial && decimals.empty()) || !TextToWholeNumber(decimals, &value, partial)) {
        return false;
    }
    // Both ends are allowed. Typing "3" sets the precision to 3 at once; going on to "31" brings
    // the alert, and the precision stays 3.
    if (value < 0 || value > 30) {
        AlertFromListWithParams(kMessageList, kDecimalsOutOfRange, "0", "30", "", "", kAlertOk,
                                kAlertNoIcon);
        return false;
    }
    NumberFormat().precision = static_cast<std::int16_t>(value);
    RefreshSample();
    return true;
}

bool TNumericsDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    const int code = platform::HighWord(wParam);
    if (initialised && code == platform::kBnClicked &&
        (id == kDecimalButton || id == kScientificButton)) {
        // Takes effect at once for the whole program, not on OK; only OnCancel undoes it.
        NumberFormat().style = id == kDecimalButton ? 1 : 0;
        RefreshSample();
        platform::SelectEditText(Item(*this, kDecimalsField), 0, -1);
        return true;
    }
    if (initialised && id == kDecimalsField && code == platform::kEnChange) {
        // The result is ignored on purpose of typing: a half-finished number must not stop the
        // user, and OnOK reads the field again.
        ReadDecimals(true);
        return true;
    }
    return TDialog::OnCommand(wParam, lParam);
}

void TNumericsDialog::OnOK() {
    // the text as it stands is the precision, or the dialog stays open with it selected
    if (Item(*this, kDecimalsField)->Text().empty()) {
        // An empty field keeps the dialog open without an alert.
        return;
    }
    // Read again with partial off, so text that was tolerated during typing must now be a complete
    // number.
    if (!ReadDecimals(false)) {
        Item(*this, kDecimalsField)->SetFocus();
        platform::SelectEditText(Item(*this, kDecimalsField), 0, -1);
        return;
    }
    EndDialog(platform::kIdOk);
}

void TNumericsDialog::OnCancel() {
    // The edits went into the global format as they were made, so closing alone would keep them.
    // The copy dates from the constructor, before the first edit.
    NumberFormat() = saved;
    EndDialog(platform::kIdCancel);
}

bool RunNumericsDialog() {
    TNumericsDialog dialog;
    return dialog.DoModal() == platform::kIdOk;
}

// ---- Size ----

TSizeDialog::TSizeDialog(std::int16_t initial, platform::Window* parent)
    : TDialog(703, parent), size(initial) {}

bool TSizeDialog::OnInitDialog() {
    const bool result = TBaseDialog::OnInitDialog(); // not centred
    platform::SelectEditText(Item(*this, kSizeField), 0, -1);
    return result;
}

void TSizeDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeText(dx, kSizeField, &size);
    // The order matters: the range check must see the size just read from the field. The upper
    // limit is the largest value a 16-bit signed integer holds.
    ValidateIntRange(dx, size, 1, 32767);
}

bool RunSizeDialog(std::int16_t* size) {
    TSizeDialog dialog(*size);
    if (dialog.DoModal() != platform::kIdOk) {
        return false;
    }
    *size = dialog.size;
    return true;
}

// ---- System Information ----

std::string SystemInfoText(const TextList* furtherLines) {
    std::string text;
    // The break goes before each line, so the first line is assigned directly and a closing
    // line("") leaves the text ending in a break.
    const auto line = [&text](const std::string& s) { text += "\r\n" + s; };
    text = "Program : " + LoadTableString(kProductNameString);
    line(LoadTableString(kVersionString)); // the string names itself: "Version 1.02"
    line("Build No. : " + LoadTableString(kBuildString));
    // __DATE__ is the day this source file was compiled, so it does not change when only other
    // files are rebuilt.
    line(std::string("Date : ") + __DATE__);
    line("");
    line("Operating System : " + SystemName());
    line("OS Build string : " + GetTheSystemInfo().versionText);
    line("");
    TMemoryInfo memory;
    GetMemoryStatus(&memory);
    const auto mega = [](std::uint64_t bytes) {
        // Counts decimal millions and drops the fraction: 2,999,999 bytes give "2". The "k" lines
        // likewise divide by 1000, not 1024.
        return std::to_string(static_cast<std::uint64_t>(static_cast<double>(bytes) / 1e6));
    };
    line("Memory load = " + std::to_string(memory.memoryLoad) + "%");
    line("Total physical memory = " + std::to_string(memory.totalPhysical / 1000) + " k");
    line("Avail. Physical memory = " + std::to_string(memory.availablePhysical / 1000) + " k");
    line("Total Page File = " + mega(memory.totalPageFile) + " M");
    line("Avail. Page File = " + mega(memory.availablePageFile) + " M");
    line("Total Virtual memory = " + mega(memory.totalVirtual) + " M");
    line("Avail. Virtual memory = " + mega(memory.availableVirtual) + " M");
    line("");
    // A null list and an empty one are treated alike: neither adds lines or the extra blank one.
    // Items count from 1.
    if (furtherLines != nullptr && furtherLines->Count() > 0) {
        for (int i = 1; i <= furtherLines->Count(); ++i) {
            line(furtherLines->Item(i).text);
        }
        line("");
    }
    return text;
}

// The list is kept by pointer and read in OnInitDialog, so it must live until then.
TSystemInfoDialog::TSystemInfoDialog(const TextList* furtherLines, platform::Window* parent)
    : TDialog(704, parent), lines(furtherLines) {}

bool TSystemInfoDialog::OnInitDialog() {
    const bool result = TDialog::OnInitDialog();
    Item(*this, kReportField)->SetText(SystemInfoText(lines));
    return result;
}

void ShowSystemInfo(const TextList* furtherLines) {
    TSystemInfoDialog dialog(furtherLines);
    dialog.DoModal();
}

// ---- Get Text ----

TGetTextDialog::TGetTextDialog(const std::string& titleText, const std::string& promptText,
                               std::string* textIo, std::int32_t maximum,
                               const std::string& message, platform::Window* parent)
    : TDialog(705, parent), title(titleText), prompt(promptText), text(textIo), maxLength(maximum),
      tooLongMessage(message) {}

bool TGetTextDialog::OnInitDialog() {
    const bool result = TDialog::OnInitDialog();
    SetDialogTitle(Ref(), title);
    Item(*this, kPromptText)->SetText(prompt);
    Item(*this, kTextField)->SetText(*text);
    return result;
}

void TGetTextDialog::OnOK() {
    *text = Item(*this, kTextField)->Text();
    // The limit itself is allowed: with 10, a text of size 10 passes and 11 brings the message.
    // The size is in bytes, which can exceed the number of letters in a multi-byte encoding.
    if (maxLength > 0 && static_cast<std::int32_t>(text->size()) > maxLength) {
        ShowMessageBox(tooLongMessage, kAlertOk, kAlertNoIcon);
        return;
    }
    EndDialog(platform::kIdOk);
}

// ---- the font dialog ----

namespace {

bool RunFontChoice(TTextStyle* style, std::uint32_t flags) {
    // The chooser edits a copy, so Cancel leaves the style untouched.
    platform::LogicalFont record = style->logFont;
    if (!platform::ChooseFont(&record, flags)) {
        return false;
    }
    // Stored before the next call, which takes no argument and works from the style's own record.
    style->logFont = record;
    style->PointSizeFromHeight(); // a cell height less its internal leading
    return true;
}

} // namespace

bool RunFontDialog(TTextStyle* style) {
    return RunFontChoice(style, platform::kFontScreenFonts | platform::kFontEffects);
}

bool RunFontSizeDialog(TTextStyle* style) {
    // These flags add to those of the full dialog, taking away the choice of face and style.
    return RunFontChoice(style, platform::kFontScreenFonts | platform::kFontEffects |
                                    platform::kFontNoFaceSelection |
                                    platform::kFontNoStyleSelection | platform::kFontLimitSize);
}
