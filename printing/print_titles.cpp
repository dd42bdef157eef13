/*
 * Builds the six page-title texts, draws them round a printed page and shrinks the drawing
 * rectangle to the space left for the body. The process-wide settings hold the active flags,
 * selections and typed texts; a refresh copies them into a window's print layout and adds newly
 * made choices. The layout step then measures bands from the device's current font and, when
 * drawing, prints the shown fields into them. Confirmed dialog choices go the other way, into the
 * layout and the settings together, so that the next refresh does not undo them. Registry loading
 * and saving touch the settings only.
 */
#include "printing/print_titles.h"

#include "drawing/graphics_port.h"
#include "foundation/alerts.h"
#include "foundation/check.h"
#include "foundation/date_text.h"
#include "foundation/file.h"
#include "foundation/number_text.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "framework/child_frame.h"
#include "framework/document_base.h"
#include "framework/list_item.h"
#include "framework/print_context.h"
#include "platform/font.h"
#include "platform/grid.h"
#include "platform/list_control.h"
#include "platform/resources.h"
#include "printing/print_context.h"

namespace {

constexpr int kMaxChoices = 5;
constexpr int kPageTitleList = 910;
constexpr int kProgramTitleId = 57344;
constexpr int kVersionTextId = 666;
// The date forms offered, in order: long date, short date, weekday form, long date and time.
constexpr std::array<std::uint32_t, 4> kDateStyles{0, 2, 4, 1};

// Both ends are valid because a field has six texts: index 0 for the typed one and 1 to 5 for the
// choices. -1 and 6 fail.
bool ValidIndex(int index) { return index >= 0 && index <= kMaxChoices; }

// Keeps the low 16 bits and extends their sign: 65537 gives 1, and 65535 gives -1, which Select
// then ignores.
std::int32_t Low16(std::int32_t value) { return static_cast<std::int16_t>(value & 0xFFFF); }

std::string TableText(int id) { return platform::FindTableString(id).value_or(std::string()); }

} // namespace

PrintTitleField::PrintTitleField(std::int32_t active) { data.active = active; }

const std::string& PrintTitleField::Text(int index) const {
    // Static so that the returned reference stays valid after the call.
    static const std::string empty;
    return ValidIndex(index) ? data.texts[static_cast<std::size_t>(index)] : empty;
}

// Leaves the selection and active flag alone. A field with selection 1 therefore has an empty
// text, and is not shown, until a choice is added again.
void PrintTitleField::ClearChoices(bool clearAll) {
    // Has to be a copy, since the loop empties the original along with the others.
    const std::string custom = data.texts[0];
    for (std::string& text : data.texts) {
        text.clear();
    }
    if (!clearAll) {
        data.texts[0] = custom;
    }
}

// Counts up to the first empty slot: with texts 1, 2 and 4 filled the result is 2. Testing the
// limit first keeps the index at 5 or below.
int PrintTitleField::CountChoices() const {
    int count = 0;
    while (count < kMaxChoices && !data.texts[static_cast<std::size_t>(count + 1)].empty()) {
        ++count;
    }
    return count;
}

// Fills the slot after the last counted choice. An empty text does not raise the count, so the
// next call writes to the same slot.
void PrintTitleField::AddChoice(const std::string& text) {
    const int count = CountChoices();
    if (count < kMaxChoices) {
        data.texts[static_cast<std::size_t>(count + 1)] = text;
    }
}

// Checks the range, not whether the slot is filled: selection 4 with two choices is accepted and
// gives an empty current text.
void PrintTitleField::Select(int index) {
    if (ValidIndex(index)) {
        data.selection = index;
    }
}

std::string PrintTitleField::CurrentText() const { return Text(data.selection); }

// The search starts at 1, so the typed text is not a candidate, and an empty text never matches
// because counted choices are not empty. Without a match the index is left unchanged.
bool PrintTitleField::FindChoice(const std::string& text, int* index) const {
    const int count = CountChoices();
    for (int i = 1; i <= count; ++i) {
        if (data.texts[static_cast<std::size_t>(i)] == text) {
            *index = i;
            return true;
        }
    }
    return false;
}

void PrintTitleField::SetText(const std::string& text) {
    int index = 0;
    if (FindChoice(text, &index)) {
        Select(index);
        return;
    }
    // An empty text ends up here too, which leaves the field with nothing to show.
    data.texts[0] = text;
    data.selection = 0;
}

void StoreTitleSetting(PrintTitleField* setting, const PrintTitleField& field) {
    setting->SetActive(field.Shown());
    setting->Select(field.Selection());
    // Taken after the two setters so that the copy carries their results. The setting keeps its
    // own offered choices; only text 0 is replaced, with "Draft" for a field showing a typed
    // "Draft", or with nothing when a choice is selected.
    TPrintTitleData data = setting->Data();
    data.texts[0] = data.selection != 0 ? std::string() : field.CurrentText();
    *setting = PrintTitleField(data);
}

void FillTitleCombo(const PrintTitleField& field, TComboBoxItem* combo) {
    int selection = field.Selection();
    // A stored selection can exceed the choices available now: 4 with two choices falls back to 1.
    // Selection 0 passes, as it means the typed text.
    if (selection < 0 || selection > field.CountChoices()) {
        selection = 1;
    }
    // Emptied first so that filling the combo again does not double its items. Items are numbered
    // from 1 like the choices, so a selection needs no conversion.
    combo->RemoveAllItems();
    for (int i = 1; i <= field.CountChoices(); ++i) {
        combo->AddItem(field.Text(i));
    }
    combo->SelectItem(selection);
    // Comes after SelectItem, because changing a combo box's selection also changes its edit
    // field.
    if (selection == 0) {
        combo->SetEditText(field.Text(0));
    }
}

void ReadTitleCombo(PrintTitleField* field, const TComboBoxItem& combo) {
    const int selected = combo.SelectedItem();
    const bool editable = platform::ComboKind(combo.GetSafeHwnd()) == platform::kCbsDropDown;
    // Typing over the field leaves the item it replaced current; its text tells them apart.
    if (editable && (selected == 0 || combo.GetEditText() != combo.ItemText(selected))) {
        field->SetText(combo.GetEditText());
    } else {
        field->Select(selected);
    }
}

TPrintTitleSettings::TPrintTitleSettings() {
    fields.fill(PrintTitleField(1));
}

PrintTitleField& TPrintTitleSettings::Field(int index) {
    CORVALIND_CHECK(index >= 0 && index < kPrintTitleFieldCount, "page-title field index");
    return fields[static_cast<std::size_t>(index)];
}

const PrintTitleField& TPrintTitleSettings::Field(int index) const {
    CORVALIND_CHECK(index >= 0 && index < kPrintTitleFieldCount, "page-title field index");
    return fields[static_cast<std::size_t>(index)];
}

namespace {

// Matched by position with kStoredSelectionFields below, so an entry added, moved or removed in
// one array needs the same change in the other.
constexpr std::array<const char*, 4> kSelectionNames{"PrintTitleDateSel", "PrintTitleAppNameSel",
                                                     "PrintTitlePageSel",
                                                     "PrintTitleDocNameSel"};
constexpr std::array<int, 4> kStoredSelectionFields{kDateFieldIndex, kVersionFieldIndex,
                                                    kPageFieldIndex, kFileFieldIndex};

} // namespace

void TPrintTitleSettings::Load(const std::string& section) {
    const TRegistry registry(section);
    // The stored title replaces what an earlier load left, so that loading again in the
    // same run shows the stored text rather than the first one loaded.
    PrintTitleField& title = Field(kTitleFieldIndex);
    // Clearing the typed text and the choices makes the stored title land in slot 1, which is then
    // selected. An empty stored title leaves the field with nothing to show, even when active.
    title.ClearChoices(true);
    title.AddChoice(registry.GetString("PrintTitleString", std::string()));
    title.Select(1);
    title.SetActive(registry.GetShort("PrintTitleActive", 0) != 0);
    for (std::size_t i = 0; i < kSelectionNames.size(); ++i) {
        // A missing value reads as 1. A value outside 0..5 is ignored by Select, so the field
        // keeps the selection it had.
        Field(kStoredSelectionFields[i]).Select(Low16(registry.GetInt(kSelectionNames[i], 1)));
    }
}

void TPrintTitleSettings::Save(const std::string& section) const {
    const TRegistry registry(section);
    const PrintTitleField& title = Field(kTitleFieldIndex);
    // Saves the visible title whether it was typed or chosen; Load brings it back as choice 1.
    registry.PutString("PrintTitleString", title.CurrentText());
    registry.PutShort("PrintTitleActive", title.Shown() ? 1 : 0);
    for (std::size_t i = 0; i < kSelectionNames.size(); ++i) {
        const std::int32_t selection = Field(kStoredSelectionFields[i]).Selection();
        // Selection 0 refers to a typed text that is not stored for these fields, so the registry
        // keeps the last offered selection written there.
        if (selection > 0) {
            registry.PutInt(kSelectionNames[i], static_cast<std::int16_t>(selection));
        }
    }
}

// Built on first use and shared by all windows for the rest of the run.
TPrintTitleSettings& PrintTitleSettings() {
    static TPrintTitleSettings settings;
    return settings;
}

void LoadPrintTitleSettings(const std::string& section) { PrintTitleSettings().Load(section); }

void SavePrintTitleSettings(const std::string& section) { PrintTitleSettings().Save(section); }

THeaderFooterBands LayoutTitleBands(const platform::TextMetrics& metrics,
                                    const platform::Rect& rect,
                                    const std::array<bool, kPrintTitleFieldCount>& shown) {
    // With ascent 12, descent 3 and leading 1 the sum is 16, so a line is 20 high and the title
    // band 25.
    const std::int32_t line = platform::MulDiv(
        metrics.ascent + metrics.descent + metrics.externalLeading, 5, 4);
    const std::int32_t titleHeight = platform::MulDiv(line, 5, 4);
    THeaderFooterBands bands;
    platform::Rect r = rect;
    // Cuts a band off the top of r and moves r.top below it, so a band that is left out takes no
    // height and later ones move up.
    const auto band = [&r](std::int32_t height) {
        const platform::Rect taken{r.left, r.top, r.right, r.top + height};
        r.top += height;
        return taken;
    };
    if (shown[kTitleFieldIndex]) {
        bands.title = band(titleHeight);
    }
    // Date and page share this line, so either one alone is enough to reserve it.
    if (shown[kDateFieldIndex] || shown[kPageFieldIndex]) {
        bands.line1 = band(line);
    }
    if (shown[kVersionFieldIndex] || shown[kFileFieldIndex]) {
        bands.line2 = band(line);
    }
    if (shown[kFooterFieldIndex]) {
        bands.footer = platform::Rect{r.left, r.bottom - line, r.right, r.bottom};
        r.bottom -= line;
    }
    // One line of space is kept above and below the body even when no title is shown. With lines
    // of 20, a title of 25 and a rectangle from 0 to 1000, all fields shown give a body from 85 to
    // 960; none shown gives 20 to 980.
    r.top += line;
    r.bottom -= line;
    bands.body = r;
    return bands;
}

// Keeps the pointer without owning it, so the layout must outlive this object.
TPrintTitles::TPrintTitles(TPrintLayout* printLayout) : layout(printLayout) {
    CORVALIND_CHECK(printLayout != nullptr, "page titles need a print printLayout");
}

// Returns a copy: a change to it reaches the layout only through SetField.
PrintTitleField TPrintTitles::GetField(int index) const {
    CORVALIND_CHECK(index >= 0 && index < kPrintTitleFieldCount, "page-title field index");
    return PrintTitleField(layout->titleFields[static_cast<std::size_t>(index)]);
}

void TPrintTitles::SetField(int index, const PrintTitleField& field) {
    CORVALIND_CHECK(index >= 0 && index < kPrintTitleFieldCount, "page-title field index");
    layout->titleFields[static_cast<std::size_t>(index)] = field.Data();
}

// Overwrites all six fields in the layout, so a field changed only there is lost. The page text is
// built for page 1, and LayOut replaces it with the current page.
void TPrintTitles::RefreshTitles() {
    CopyTitleFromSettings();
    BuildPageTitle(1);
    BuildDateTitle();
    BuildVersionTitle();
    BuildFileTitle();
    BuildFooterTitle();
}

void TPrintTitles::CopyTitleFromSettings() {
    SetField(kTitleFieldIndex, PrintTitleSettings().Field(kTitleFieldIndex));
}

// Works on a copy, leaving the setting untouched. The active flag and selection come along, so the
// choice picked earlier applies to the texts added next.
PrintTitleField TPrintTitles::FreshFromSetting(int index) {
    PrintTitleField field = PrintTitleSettings().Field(index);
    field.ClearChoices(false);
    return field;
}

void TPrintTitles::BuildPageTitle(int page) {
    PrintTitleField field = FreshFromSetting(kPageFieldIndex);
    if (page > 0) {
        const std::string number = IntToText(page);
        for (int item = 1; item <= 3; ++item) {
            std::string text = GetIndString(kPageTitleList, item);
            // Number and page count are passed as the first two parameters, "3" and "12" on page 3
            // of 12.
            ParamSubstitute(&text, number, IntToText(GetPrintPageCount(*layout)), std::string(),
                            std::string());
            field.AddChoice(text);
        }
    }
    SetField(kPageFieldIndex, field);
}

void TPrintTitles::BuildDateTitle() {
    PrintTitleField field = FreshFromSetting(kDateFieldIndex);
    // Read once so that the four forms show the same moment. Their order matters, because the
    // registry stores the selection as a number.
    TimeValue now = 0;
    SetToNow(&now);
    for (const std::uint32_t style : kDateStyles) {
        field.AddChoice(DateToText(now, style));
    }
    SetField(kDateFieldIndex, field);
}

void TPrintTitles::BuildVersionTitle() {
    PrintTitleField field = FreshFromSetting(kVersionFieldIndex);
    const std::string program = TableText(kProgramTitleId);
    // The space keeps this text from being empty even if both lookups fail, so the program title
    // alone belongs to slot 2.
    field.AddChoice(program + " " + TableText(kVersionTextId));
    field.AddChoice(program);
    SetField(kVersionFieldIndex, field);
}

void TPrintTitles::BuildFileTitle() {
    PrintTitleField field = FreshFromSetting(kFileFieldIndex);
    TChildFrame* frame = layout->record != nullptr ? layout->record->GetFrame() : nullptr;
    const TDocument* document = frame != nullptr ? frame->GetActiveDocument() : nullptr;
    const TFile* file = frame != nullptr ? frame->GetDocumentFile() : nullptr;
    // The document's title is preferred when the layout has a view; otherwise the file's display
    // name is offered. If there is no file, selection 2 finds an empty slot and the field is not
    // shown.
    if (GetLayoutView(*layout) != nullptr && document != nullptr &&
        !document->GetTitle().empty()) {
        field.AddChoice(document->GetTitle());
    } else if (file != nullptr) {
        field.AddChoice(file->GetDisplayName());
    }
    if (file != nullptr && !file->GetBaseName().empty()) {
        field.AddChoice(file->GetFileName());
    }
    SetField(kFileFieldIndex, field);
}

void TPrintTitles::BuildFooterTitle() {
    PrintTitleField field = FreshFromSetting(kFooterFieldIndex);
    // Without a window record no choice is offered, but a footer typed earlier can still be shown.
    if (layout->record != nullptr) {
        std::string title;
        layout->record->GetTitle(&title);
        field.AddChoice(title);
    }
    SetField(kFooterFieldIndex, field);
}

platform::Rect TPrintTitles::LayoutHeaderFooter(platform::Dc* dc, const platform::Rect& rect,
                                                bool draw) {
    platform::TextMetrics metrics;
    // Without a device or its font metrics nothing is reserved or drawn, and the body is the whole
    // rectangle.
    if (dc == nullptr || !dc->GetTextMetrics(&metrics)) {
        return rect;
    }
    std::array<bool, kPrintTitleFieldCount> shown{};
    for (int i = 0; i < kPrintTitleFieldCount; ++i) {
        // Read once for both measuring and drawing, so that the drawn items match the reserved
        // bands.
        shown[static_cast<std::size_t>(i)] = GetField(i).Shown();
    }
    const THeaderFooterBands bands = LayoutTitleBands(metrics, rect, shown);
    if (draw) {
        const platform::Colour previous = dc->SetTextColour(0);
        const auto drawItem = [&](int index, const platform::Rect& band, std::int32_t align) {
            if (shown[static_cast<std::size_t>(index)]) {
                TextBoxRecord box;
                box.rect = band;
                box.text = GetField(index).CurrentText();
                box.justification = align;
                DrawTextBox(*dc, box);
            }
        };
        // Justification 1 centres, 0 aligns left and -1 right, which lets two items share the
        // rectangle of one header line.
        drawItem(kTitleFieldIndex, bands.title, 1);
        drawItem(kDateFieldIndex, bands.line1, 0);
        drawItem(kPageFieldIndex, bands.line1, -1);
        drawItem(kVersionFieldIndex, bands.line2, 0);
        drawItem(kFileFieldIndex, bands.line2, -1);
        drawItem(kFooterFieldIndex, bands.footer, 1);
        if (previous != platform::kInvalidColour) {
            dc->SetTextColour(previous);
        }
    }
    return bands.body;
}

platform::Rect TPrintTitles::LayoutGridHeaderFooter(platform::GridWindow* grid, platform::Dc* dc,
                                                    const platform::Rect& rect, bool draw) {
    if (grid == nullptr || dc == nullptr) {
        return LayoutHeaderFooter(dc, rect, draw);
    }
    // The grid prints its screen font scaled to the device's resolution; the titles match.
    platform::LogicalFont logical = grid->StandardFont();
    // Scales from 96 dots per inch to the device: a height of 16 becomes 100 at 600 dots per inch.
    logical.height = platform::MulDiv(logical.height, dc->PixelsPerInchY(), 96);
    const platform::Font font(logical);
    const platform::ObjectHandle previous = dc->SelectObject(font.Get());
    // The new font must already be selected, because the band heights come from the device's
    // current font.
    const platform::Rect body = LayoutHeaderFooter(dc, rect, draw);
    // The old font goes back before the local one is destroyed on return, as a font must not be
    // deleted while selected.
    if (previous != 0) {
        dc->SelectObject(previous);
    }
    return body;
}

void TPrintTitles::ApplyTitleChoices(
    const std::array<PrintTitleField, kPrintTitleFieldCount>& choices) {
    for (int i = 0; i < kPrintTitleFieldCount; ++i) {
        // The window gets the field as chosen, the setting the reduced form made by
        // StoreTitleSetting.
        SetField(i, choices[static_cast<std::size_t>(i)]);
        StoreTitleSetting(&PrintTitleSettings().Field(i), choices[static_cast<std::size_t>(i)]);
    }
}

namespace {

// The refresh flag decides both whether the texts are rebuilt and whether they are drawn.
void LayOut(TPrintLayout* layout, platform::GridWindow* grid, TPrintContext* context,
            bool refresh) {
    if (layout == nullptr || context == nullptr || context->info == nullptr) {
        return;
    }
    TPrintTitles titles(layout);
    if (refresh) {
        titles.RefreshTitles();
        // Has to follow RefreshTitles, which has just built the page text for page 1.
        titles.BuildPageTitle(GetPrintCurrentPage(*context));
    }
    const platform::Rect rect = GetPrintDrawRect(*context);
    const platform::Rect body =
        grid != nullptr ? titles.LayoutGridHeaderFooter(grid, context->dc, rect, refresh)
                        : titles.LayoutHeaderFooter(context->dc, rect, refresh);
    SetPrintDrawRect(context, body);
}

} // namespace

void LayoutPrintTitles(TPrintLayout* layout, TPrintContext* context) {
    LayOut(layout, nullptr, context, true);
}

// Measures with the fields as the layout holds them now, so a field whose text is still empty
// reserves no band.
void ReservePrintTitles(TPrintLayout* layout, TPrintContext* context) {
    LayOut(layout, nullptr, context, false);
}

void LayoutGridPrintTitles(TPrintLayout* layout, platform::GridWindow* grid,
                           TPrintContext* context) {
    LayOut(layout, grid, context, true);
}

// Passing the grid makes the reserved heights follow its scaled font, as they do in
// LayoutGridPrintTitles.
void ReserveGridPrintTitles(TPrintLayout* layout, platform::GridWindow* grid,
                            TPrintContext* context) {
    LayOut(layout, grid, context, false);
}
