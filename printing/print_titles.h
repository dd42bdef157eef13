// The page titles of every printed page: the title field (PrintTitleField), a window's six
// fields (TPrintTitles, over the data its print layout holds), the process-wide settings
// with their registry values (TPrintTitleSettings), and the header and footer layout that
// shrinks the drawing rectangle to the page body.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/window_record.h"
#include "platform/dc.h"

class TComboBoxItem;
struct TPrintContext;

namespace platform {
class GridWindow;
struct TextMetrics;
} // namespace platform

// The six fields, in their order in a layout and in the settings.
enum PrintTitleIndex {
    kTitleFieldIndex = 0, // centred title band
    kDateFieldIndex,      // header line 1, left
    kVersionFieldIndex,   // header line 2, left
    kPageFieldIndex,      // header line 1, right
    kFileFieldIndex,      // header line 2, right
    kFooterFieldIndex,    // centred footer line
    kPrintTitleFieldCount
};

// One title field: text 0 is the typed text, texts 1..5 the offered choices (filled from 1
// without gaps); the selection 0..5 picks the text shown. Shown when active and that text
// is not empty.
class PrintTitleField {
public:
    explicit PrintTitleField(std::int32_t active = 1);
    explicit PrintTitleField(const TPrintTitleData& titleData) : data(titleData) {}

    const TPrintTitleData& Data() const { return data; }
    bool Active() const { return data.active != 0; }
    void SetActive(bool active) { data.active = active ? 1 : 0; }
    std::int32_t Selection() const { return data.selection; }
    const std::string& Text(int index) const; // "" outside 0..5

    // Empties the texts; without clearAll the typed text is kept.
    void ClearChoices(bool clearAll);
    int CountChoices() const;
    void AddChoice(const std::string& text); // dropped when five are filled
    void Select(int index);                  // ignored outside 0..5
    std::string CurrentText() const;
    // An exact, case-sensitive match among the offered choices.
    bool FindChoice(const std::string& text, int* index) const;
    // Selects a matching choice, or makes the text the typed text, selection 0.
    void SetText(const std::string& text);
    bool Shown() const { return Active() && !CurrentText().empty(); }

private:
    TPrintTitleData data;
};

// A window's field confirmed in the titles dialog, copied into the process-wide setting:
// active only with a text, the same selection, the typed text kept only for selection 0.
void StoreTitleSetting(PrintTitleField* setting, const PrintTitleField& field);

// A field shown in a dialog's combo box: the offered choices as its items, the selection
// selected (an out-of-range selection shows choice 1), the custom text in the edit field for
// selection 0.
void FillTitleCombo(const PrintTitleField& field, TComboBoxItem* combo);
// The combo's choice read back: in an editable drop-down whose field no longer shows a
// selected item, the typed text (an equal offered choice is selected); otherwise the selected
// item, 0 for none.
void ReadTitleCombo(PrintTitleField* field, const TComboBoxItem& combo);

// The process-wide title settings: six fields, all active with selection 1 when built.
// Stored: the title's text and active flag and the selections of date, version, page and
// file; the rest lasts for the run.
class TPrintTitleSettings {
public:
    TPrintTitleSettings();
    PrintTitleField& Field(int index);
    const PrintTitleField& Field(int index) const;
    void Load(const std::string& section);
    void Save(const std::string& section) const;

private:
    std::array<PrintTitleField, kPrintTitleFieldCount> fields;
};

TPrintTitleSettings& PrintTitleSettings();
void LoadPrintTitleSettings(const std::string& section);
void SavePrintTitleSettings(const std::string& section);

// The bands of the page titles in a rectangle and the body left between them, for a font of
// the given metrics and the fields' shown states. Bands of items not shown are empty.
struct THeaderFooterBands {
    platform::Rect title;
    platform::Rect line1;
    platform::Rect line2;
    platform::Rect footer;
    platform::Rect body;
};
THeaderFooterBands LayoutTitleBands(const platform::TextMetrics& metrics,
                                    const platform::Rect& rect,
                                    const std::array<bool, kPrintTitleFieldCount>& shown);

// A window's six title fields, worked on in place in its print layout.
class TPrintTitles {
public:
    explicit TPrintTitles(TPrintLayout* layout);

    PrintTitleField GetField(int index) const;
    void SetField(int index, const PrintTitleField& field);
    PrintTitleField GetTitleField() const { return GetField(kTitleFieldIndex); }
    PrintTitleField GetDateField() const { return GetField(kDateFieldIndex); }
    PrintTitleField GetVersionField() const { return GetField(kVersionFieldIndex); }
    PrintTitleField GetPageField() const { return GetField(kPageFieldIndex); }
    PrintTitleField GetFileField() const { return GetField(kFileFieldIndex); }
    PrintTitleField GetFooterField() const { return GetField(kFooterFieldIndex); }

    // Every field rebuilt from the settings with fresh offered texts (page 1).
    void RefreshTitles();
    void CopyTitleFromSettings();
    void BuildPageTitle(int page); // page 0 or less offers nothing
    void BuildDateTitle();
    void BuildVersionTitle();
    void BuildFileTitle();
    void BuildFooterTitle();

    // The body rectangle left inside rect; with draw set the shown items are drawn in black
    // in the context's current font (the grid form in the grid's standard font).
    platform::Rect LayoutHeaderFooter(platform::Dc* dc, const platform::Rect& rect, bool draw);
    platform::Rect LayoutGridHeaderFooter(platform::GridWindow* grid, platform::Dc* dc,
                                          const platform::Rect& rect, bool draw);

    // The window's fields become the given ones and the settings follow them.
    void ApplyTitleChoices(const std::array<PrintTitleField, kPrintTitleFieldCount>& choices);

private:
    // A copy of the setting with its offered choices emptied (the typed text kept).
    static PrintTitleField FreshFromSetting(int index);

    TPrintLayout* layout;
};

// While printing: the titles refreshed for the current page, laid out and drawn round the
// drawing rectangle, which becomes the body. The Reserve forms only lay out.
void LayoutPrintTitles(TPrintLayout* layout, TPrintContext* context);
void ReservePrintTitles(TPrintLayout* layout, TPrintContext* context);
void LayoutGridPrintTitles(TPrintLayout* layout, platform::GridWindow* grid,
                           TPrintContext* context);
void ReserveGridPrintTitles(TPrintLayout* layout, platform::GridWindow* grid,
                            TPrintContext* context);
