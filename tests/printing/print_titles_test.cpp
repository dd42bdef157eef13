// Page titles: the title field's choices, the settings' registry values, the offered page
// texts and the bands the header and footer take from the page.
#include "printing/print_titles.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "foundation/registry.h"
#include "framework/list_item.h"
#include "framework/print_context.h"
#include "platform/list_control.h"
#include "platform/logical_font.h"
#include "platform/printing.h"
#include "framework/window_record.h"
#include "platform/font.h"
#include "printing/print_context.h"
#include "tests/framework/framework_fixture.h"
#include "tests/support/pdf_pages.h"

namespace {

using platform::Rect;

// Load and Save get this same path, so values put through a TRegistry on it are the ones the
// settings read, and a test can look straight at what Save wrote.
constexpr const char* kSection = "Scratch\\PrintTitles";

// Choices are numbered from 1, and number 0 is kept for the custom text. A field holds five
// choices: of the six texts added here "f" is dropped without disturbing the others, so number 5
// is still "e".
TEST(PrintTitleField, ChoicesFillFromOneAndASixthIsDropped) {
    PrintTitleField field(1);
    EXPECT_EQ(field.Selection(), 1);
    EXPECT_FALSE(field.Shown()); // no text yet
    for (const char* text : {"a", "b", "c", "d", "e", "f"}) {
        field.AddChoice(text);
    }
    EXPECT_EQ(field.CountChoices(), 5);
    EXPECT_EQ(field.Text(5), "e");
    // With five choices, 6 is the first number past the end and -1 the first below the custom
    // slot. Select ignores both, so the selection stays at 1 and the current text at "a".
    field.Select(6);
    field.Select(-1);
    EXPECT_EQ(field.CurrentText(), "a");
    // The text "a" is still there, so the active flag alone turns Shown off; the earlier check had
    // the flag on and the text missing. Shown needs both.
    field.SetActive(false);
    EXPECT_FALSE(field.Shown());
}

// SetText first compares the text with the offered choices. A match moves the selection to that
// number and leaves slot 0 empty; without a match the text goes into slot 0 and the selection
// becomes 0.
TEST(PrintTitleField, TypedTextSelectsAnEqualChoiceOtherwiseBecomesTheCustomText) {
    PrintTitleField field(1);
    field.AddChoice("Page 3");
    field.AddChoice("Page 3 of 5");
    field.SetText("Page 3 of 5");
    EXPECT_EQ(field.Selection(), 2);
    EXPECT_EQ(field.Text(0), "");
    field.SetText("page 3 of 5"); // the comparison is case-sensitive
    EXPECT_EQ(field.Selection(), 0);
    EXPECT_EQ(field.CurrentText(), "page 3 of 5");
    // False empties the choices but spares the custom text, so a field can be offered fresh
    // choices without losing what was typed. True drops the custom text as well.
    field.ClearChoices(false);
    EXPECT_EQ(field.CountChoices(), 0);
    EXPECT_EQ(field.CurrentText(), "page 3 of 5");
    field.ClearChoices(true);
    EXPECT_EQ(field.CurrentText(), "");
}

TEST(PrintTitleField, StoredSettingKeepsTheTypedTextOnlyForTheCustomChoice) {
    PrintTitleField setting(1);
    setting.AddChoice("offered");
    // The copy starts with the same choice as the setting, so number 1 means "offered" in both
    // when the selection is stored.
    PrintTitleField field = setting;
    field.SetText("typed");
    StoreTitleSetting(&setting, field);
    EXPECT_EQ(setting.Selection(), 0);
    EXPECT_EQ(setting.CurrentText(), "typed");
    EXPECT_TRUE(setting.Active());

    field.Select(1);
    StoreTitleSetting(&setting, field);
    // The first store left "typed" in the setting's slot 0. Storing a field that has a numbered
    // choice selected must empty that slot, not just move the selection.
    EXPECT_EQ(setting.Text(0), "");
    EXPECT_EQ(setting.CurrentText(), "offered");

    // The setting is active from the stores before, so the false below can come from this store
    // alone.
    PrintTitleField empty(1); // active without a text is stored switched off
    StoreTitleSetting(&setting, empty);
    EXPECT_FALSE(setting.Active());
}

class PrintTitleRegistry : public ::testing::Test {
protected:
    // The member registry is built before SetUp runs, so its section is deleted after it was
    // opened. Later writes through it must create the section again.
    void SetUp() override { TRegistry::DeleteTree(kSection); }
    void TearDown() override { TRegistry::DeleteTree(kSection); }
    TRegistry registry{kSection};
};

TEST_F(PrintTitleRegistry, NothingStoredGivesTheDefaults) {
    TPrintTitleSettings settings;
    settings.Load(kSection);
    EXPECT_FALSE(settings.Field(kTitleFieldIndex).Active());
    EXPECT_EQ(settings.Field(kTitleFieldIndex).CurrentText(), "");
    // The loop starts at the date because the title, the field before it, has the opposite
    // default: switched off and without text, where the other five are on with their first choice.
    for (int i = kDateFieldIndex; i < kPrintTitleFieldCount; ++i) {
        EXPECT_TRUE(settings.Field(i).Active()) << i;
        EXPECT_EQ(settings.Field(i).Selection(), 1) << i;
    }
}

// Load checks each stored number against the choices of its own field. The page has three, so 7 is
// refused, and -2 is below the range; both fields keep selection 1.
TEST_F(PrintTitleRegistry, SelectionsOutsideTheChoicesLeaveSelectionOne) {
    registry.PutInt("PrintTitlePageSel", 7);
    // The date has four choices, so 3 is valid. It shows that a bad number in one field does not
    // make Load drop the good ones.
    registry.PutInt("PrintTitleDateSel", 3);
    registry.PutInt("PrintTitleAppNameSel", -2);
    TPrintTitleSettings settings;
    settings.Load(kSection);
    EXPECT_EQ(settings.Field(kPageFieldIndex).Selection(), 1);
    EXPECT_EQ(settings.Field(kDateFieldIndex).Selection(), 3);
    // The version field's selection is stored under the name PrintTitleAppNameSel, so the -2
    // written above belongs to this field.
    EXPECT_EQ(settings.Field(kVersionFieldIndex).Selection(), 1);
}

// The inner block ends the life of the first settings object, so what the second one shows can
// have come from the registry alone.
TEST_F(PrintTitleRegistry, TitleAndSelectionsComeBackAfterASaveAndOnlyOfferedChoicesAreKept) {
    {
        TPrintTitleSettings settings;
        settings.Load(kSection);
        PrintTitleField title(1);
        title.SetText("Wigley study");
        StoreTitleSetting(&settings.Field(kTitleFieldIndex), title);
        settings.Field(kDateFieldIndex).Select(4);
        settings.Field(kFileFieldIndex).Select(2);
        settings.Field(kPageFieldIndex).Select(3);
        settings.Save(kSection);
        // A typed page text lasts for the run: the stored page choice stays 3.
        PrintTitleField page(1);
        page.SetText("Sheet A");
        // The setting's selection is now 0 with "Sheet A" as its custom text. The second Save must
        // skip that 0, or the 3 written by the first Save would be lost.
        StoreTitleSetting(&settings.Field(kPageFieldIndex), page);
        settings.Save(kSection);
    }
    EXPECT_EQ(registry.GetInt("PrintTitlePageSel", 0), 3);
    EXPECT_EQ(registry.GetShort("PrintTitleActive", 0), 1);

    TPrintTitleSettings settings;
    settings.Load(kSection);
    settings.Load(kSection); // loading again shows the stored title, not a second choice
    EXPECT_TRUE(settings.Field(kTitleFieldIndex).Shown());
    EXPECT_EQ(settings.Field(kTitleFieldIndex).CurrentText(), "Wigley study");
    // The title was typed into slot 0 but comes back as an offered choice. Load has to replace
    // that choice, since appending it would give a count of 2 after the second call.
    EXPECT_EQ(settings.Field(kTitleFieldIndex).CountChoices(), 1);
    EXPECT_EQ(settings.Field(kDateFieldIndex).Selection(), 4);
    EXPECT_EQ(settings.Field(kFileFieldIndex).Selection(), 2);
    EXPECT_EQ(settings.Field(kPageFieldIndex).Selection(), 3);
    EXPECT_EQ(settings.Field(kVersionFieldIndex).Selection(), 1);
}

TEST_F(PrintTitleRegistry, AnActiveTitleWithoutTextIsStoredSwitchedOff) {
    TPrintTitleSettings settings;
    settings.Field(kTitleFieldIndex).SetActive(true);
    settings.Save(kSection);
    // The fallbacks 5 and "none" differ from the expected values, so the checks fail if Save
    // leaves either value out: the 0 and the empty string must really have been written.
    EXPECT_EQ(registry.GetShort("PrintTitleActive", 5), 0);
    EXPECT_EQ(registry.GetString("PrintTitleString", "none"), "");
}

class PageTitles : public ::testing::Test {
protected:
    // PrintTitleSettings() gives one settings object shared by the whole program. The tests change
    // it in place, so it is copied here and put back in TearDown; otherwise one test's choices
    // would reach the next.
    void SetUp() override { saved = PrintTitleSettings(); }
    void TearDown() override { PrintTitleSettings() = saved; }
    TPrintTitleSettings saved;
    // TPrintTitles is given the address of this layout, so the layout must outlive the titles
    // object each test builds on it.
    TPrintLayout layout;
};

// Even the third form, which prints a blank instead of the number, is not offered for page 0. The
// loop therefore tries all three selections and expects no choices each time.
TEST_F(PageTitles, PageZeroOffersNothingSoNoChoiceOfItShowsAnything) {
    TPrintTitles titles(&layout);
    SetPrintPageCount(&layout, 5);
    titles.BuildPageTitle(0);
    for (int selection = 1; selection <= 3; ++selection) {
        PrintTitleSettings().Field(kPageFieldIndex).Select(selection);
        // The selection is read from the shared settings when the page title is built, so the
        // title is built again after each change.
        titles.BuildPageTitle(0);
        EXPECT_EQ(titles.GetPageField().CountChoices(), 0);
        EXPECT_FALSE(titles.GetPageField().Shown()) << selection;
    }
}

// The page number comes from the argument of BuildPageTitle and the total from the layout. With 2
// and 5 the second form reads "Page 2 of 5", and the settings' selection of 2 makes it the current
// text.
TEST_F(PageTitles, PageTwoOfFiveOffersTheThreeForms) {
    TPrintTitles titles(&layout);
    SetPrintPageCount(&layout, 5);
    PrintTitleSettings().Field(kPageFieldIndex).Select(2);
    titles.BuildPageTitle(2);
    const PrintTitleField page = titles.GetPageField();
    ASSERT_EQ(page.CountChoices(), 3);
    EXPECT_EQ(page.Text(1), "Page 2");
    EXPECT_EQ(page.Text(2), "Page 2 of 5");
    EXPECT_EQ(page.Text(3), "Page __");
    EXPECT_EQ(page.CurrentText(), "Page 2 of 5");
}

// RefreshTitles joins two sources: the offered texts are built anew, while selection, custom text
// and active flag come from the shared settings. That is why the typed "Sheet A" stands beside
// three page choices.
TEST_F(PageTitles, TheWindowsFieldsFollowTheSettingsWithFreshChoices) {
    PrintTitleField typed(1);
    typed.SetText("Sheet A");
    StoreTitleSetting(&PrintTitleSettings().Field(kPageFieldIndex), typed);
    PrintTitleSettings().Field(kDateFieldIndex).SetActive(false);
    TPrintTitles titles(&layout);
    titles.RefreshTitles();
    EXPECT_EQ(titles.GetPageField().CurrentText(), "Sheet A");
    EXPECT_EQ(titles.GetPageField().CountChoices(), 3);
    EXPECT_EQ(titles.GetDateField().CountChoices(), 4);
    // Switching a field off does not stop its choices from being built: the date still offers its
    // four, so a dialog can list them.
    EXPECT_FALSE(titles.GetDateField().Shown());
    EXPECT_EQ(titles.GetVersionField().Text(1), "Corvalind Version 1.02");
    EXPECT_EQ(titles.GetVersionField().Text(2), "Corvalind");
}

// Bands for a font of ascent 8, descent 2 and no leading: line 13, title band 16.
struct BandCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* name;
    std::array<bool, kPrintTitleFieldCount> shown; // title, date, version, page, file, footer
    // Both distances are measured inward from the rectangle's edges: bodyTop from its top down to
    // the body, bodyBottom from its bottom up to the body. The rectangle's own position does not
    // enter the table.
    int bodyTop;
    int bodyBottom;
    bool line1;
    bool line2;
};

class HeaderFooterBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(HeaderFooterBands, TakeTheirLinesFromTheRectangle) {
    const BandCase& c = GetParam();
    platform::TextMetrics metrics;
    // Ascent and descent add up to 10. Five quarters of that is 12.5, rounded to a line of 13;
    // five quarters of 13 is 16.25, rounded to a title band of 16.
    metrics.ascent = 8;
    metrics.descent = 2;
    metrics.height = 10;
    // The corner is away from the origin, so a band computed from 0 instead of from the
    // rectangle's edges gives a wrong difference.
    const Rect rect{100, 200, 900, 1200};
    const THeaderFooterBands bands = LayoutTitleBands(metrics, rect, c.shown);
    EXPECT_EQ(bands.body.top - rect.top, c.bodyTop);
    EXPECT_EQ(rect.bottom - bands.body.bottom, c.bodyBottom);
    EXPECT_EQ(bands.body.left, rect.left);
    EXPECT_EQ(bands.body.right, rect.right);
    // A band that is not shown must have no height. The checks on the two header lines below
    // expect the same.
    EXPECT_EQ(bands.title.bottom - bands.title.top, c.shown[kTitleFieldIndex] ? 16 : 0);
    EXPECT_EQ(bands.line1.bottom - bands.line1.top, c.line1 ? 13 : 0);
    EXPECT_EQ(bands.line2.bottom - bands.line2.top, c.line2 ? 13 : 0);
    if (c.shown[kFooterFieldIndex]) {
        EXPECT_EQ(bands.footer.bottom, rect.bottom);
        EXPECT_EQ(bands.footer.top, rect.bottom - 13);
    }
}

// A blank line of 13 always separates the body from the header and the footer, hence 13 and 13
// with no fields. All six give 16 + 13 + 13 + 13 = 55 above and 13 + 13 = 26 below; the title
// alone gives 16 + 13 = 29 above.
INSTANTIATE_TEST_SUITE_P(
    Items, HeaderFooterBands,
    ::testing::Values(
        BandCase{"AllSix", {true, true, true, true, true, true}, 55, 26, true, true},
        BandCase{"None", {false, false, false, false, false, false}, 13, 13, false, false},
        BandCase{"OnlyTheDate", {false, true, false, false, false, false}, 26, 13, true, false},
        BandCase{"OnlyThePage", {false, false, false, true, false, false}, 26, 13, true, false},
        BandCase{"OnlyTheFile", {false, false, false, false, true, false}, 26, 13, false, true},
        BandCase{"TitleAndFooter", {true, false, false, false, false, true}, 29, 26, false,
                 false}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

// RefreshTitles carries the active flag over unchanged, even for a field with no text. Code that
// wants to know whether something is printed must ask Shown, not Active.
TEST_F(PageTitles, AnActiveTitleWithoutTextTakesNoBand) {
    PrintTitleSettings().Field(kTitleFieldIndex) = PrintTitleField(1);
    TPrintTitles titles(&layout);
    titles.RefreshTitles();
    EXPECT_TRUE(titles.GetTitleField().Active());
    EXPECT_FALSE(titles.GetTitleField().Shown());
}

// A window record whose footer text is its own.
class TFooterRecord final : public TWindowRecord {
public:
    TWindowObject* GetView() const override { return nullptr; }
    void GetTitle(std::string* out) const override { *out = "Hull table"; }
};

// The page is measured in pixels at 600 to the inch, PDF text in points at 72 to the inch. The
// margin of 600 pixels used below is thus 72 points.
double Points(int pixels) { return pixels * 72.0 / 600.0; }

// Two PDF pages with the title, the page form "Page k of n" and the footer: the body left is
// the margin rectangle less the bands for the page's font, and the texts sit in their bands.
TEST_F(PageTitles, PrintedPagesCarryTheTitlesInTheirBands) {
    TFooterRecord record;
    // This name hides the fixture's layout on purpose of the test: the titles must be laid out on
    // the record's own layout, because the footer text is the record's title.
    TPrintLayout& layout = record.PrintLayout();
    SetPrintPageCount(&layout, 2);
    PrintTitleField title(1);
    title.SetText("Wigley study");
    StoreTitleSetting(&PrintTitleSettings().Field(kTitleFieldIndex), title);
    PrintTitleSettings().Field(kPageFieldIndex).Select(2);

    const std::string path = testing::TempDir() + "/page_titles.pdf";
    const platform::PrintRequest request{1, 2, 1, 2, path};
    std::vector<Rect> bodies;
    Rect margins;
    platform::TextMetrics metrics;
    // The callback runs once a page and fills bodies, margins and metrics by reference. The checks
    // after it use the values left by the last page, which hold for both since font and margins
    // are the same.
    ASSERT_EQ(platform::PrintPages(request,
                                   [&](int page, platform::Dc& dc) {
                                       platform::LogicalFont logical;
                                       logical.height = -80;
                                       const platform::Font font(logical);
                                       // The font has to be in the device context before the
                                       // metrics are read and the titles laid out, since the bands
                                       // are sized from the selected font.
                                       dc.SelectObject(font.Get());
                                       dc.GetTextMetrics(&metrics);
                                       const Rect paper = dc.PrintableArea();
                                       margins = {600, 600, paper.right - 600,
                                                  paper.bottom - 600};
                                       TPrintInfo info;
                                       info.currentPage = page;
                                       info.maxPage = 2;
                                       TPrintContext context;
                                       InitPrintContext(&context, &info, &dc, 1);
                                       SetPrintPageRect(&context, margins);
                                       // The order matters: the context is set up, given the
                                       // margin rectangle, and then LayoutPrintTitles takes its
                                       // bands out of it. GetPrintDrawRect returns the reduced
                                       // body only after that.
                                       LayoutPrintTitles(&layout, &context);
                                       bodies.push_back(GetPrintDrawRect(context));
                                       return true;
                                   }),
              2);
    // The same two roundings as in the band table, here with the real font's metrics: a line is
    // five quarters of the text height, and the title band five quarters of a line.
    const int line =
        platform::MulDiv(metrics.ascent + metrics.descent + metrics.externalLeading, 5, 4);
    const int band = platform::MulDiv(line, 5, 4);
    ASSERT_EQ(bodies.size(), 2u);
    for (const Rect& body : bodies) {
        // Above the body lie the title band, two header lines and one blank line; below it one
        // blank line and the footer.
        EXPECT_EQ(body.top, margins.top + band + 3 * line);
        EXPECT_EQ(body.bottom, margins.bottom - 2 * line);
    }

    const std::time_t now = std::time(nullptr);
    const std::string year = std::to_string(std::localtime(&now)->tm_year + 1900);
    // One millimetre in points, about 2.83. Horizontal positions may differ by this much, vertical
    // ones by one point.
    const double mm = 72.0 / 25.4;
    const double middle = Points(margins.left + margins.right) / 2;
    const double line1Top = Points(margins.top + band);
    const double line2Top = Points(margins.top + band + line);
    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(path);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        // Finds the first word on the current page that equals the text exactly. A miss is
        // recorded as a failure and an empty word returned, so the remaining checks still run.
        const auto find = [&](const std::string& text) {
            for (const testsupport::PdfWord& w : words) {
                if (w.page == page && w.text == text) {
                    return w;
                }
            }
            ADD_FAILURE() << "no word " << text;
            return testsupport::PdfWord{};
        };
        const testsupport::PdfWord wigley = find("Wigley");
        const testsupport::PdfWord study = find("study");
        // The title is split into words, so its centre is taken halfway between the left edge of
        // the first word and the right edge of the last.
        EXPECT_NEAR((wigley.xMin + study.xMax) / 2, middle, 1 * mm);
        EXPECT_GE(wigley.yMin, Points(margins.top) - 1);
        EXPECT_LE(wigley.yMax, line1Top + 1);

        // "Page k of 2" ends header line 1: its last word is the rightmost "2".
        testsupport::PdfWord total;
        for (const testsupport::PdfWord& w : words) {
            // On page 2 the word "2" occurs twice in "Page 2 of 2", so the first match would be
            // the page number. Comparing right edges picks the total.
            if (w.page == page && w.text == "2" && w.xMax > total.xMax) {
                total = w;
            }
        }
        EXPECT_NEAR(total.xMax, Points(margins.right), 1 * mm);
        EXPECT_GE(total.yMin, line1Top - 1);
        EXPECT_LE(total.yMax, line2Top + 1);
        bool dated = false;
        for (const testsupport::PdfWord& w : words) {
            // The year is searched inside the word, as the date may be joined to other characters.
            // The vertical limits make a year printed in another band not count.
            dated = dated || (w.page == page && w.text.find(year) != std::string::npos &&
                              w.yMin >= line1Top - 1 && w.yMax <= line2Top + 1);
        }
        EXPECT_TRUE(dated);

        const testsupport::PdfWord program = find("Corvalind");
        EXPECT_NEAR(program.xMin, Points(margins.left), 1 * mm);
        EXPECT_GE(program.yMin, line2Top - 1);
        EXPECT_LE(program.yMax, line2Top + Points(line) + 1);

        const testsupport::PdfWord hull = find("Hull");
        const testsupport::PdfWord table = find("table");
        EXPECT_NEAR((hull.xMin + table.xMax) / 2, middle, 1 * mm);
        EXPECT_GE(hull.yMin, Points(margins.bottom - line) - 1);
        EXPECT_LE(hull.yMax, Points(margins.bottom) + 1);
    }
}

} // namespace

// Template 2403's combo boxes bound as items: 303 a drop-down list, 304 an editable drop-down.
class TTitleCombosDialog : public TDialog {
public:
    TTitleCombosDialog() : TDialog(2403, nullptr) {}
    void DoDataExchange(TDataExchange* dx) override {
        // The exchange ties the members to the dialog's controls, so they can be used only while
        // the dialog is open. The tests reach them through WithDialog for that reason.
        ExchangeControl(dx, 303, &dropList);
        ExchangeControl(dx, 304, &dropDown);
    }
    TComboBoxItem dropList;
    TComboBoxItem dropDown;
};

class TitleCombos : public MainWindowFixture {
protected:
    // The page field of page 3 of 5 (choices "Page 3", "Page 3 of 5", "Page __").
    static PrintTitleField PageThreeOfFive(int selection) {
        // Layout and titles end with this function, so the field is returned as a copy. Select
        // comes after the build and overrides whatever selection the shared settings hold.
        TPrintLayout layout;
        SetPrintPageCount(&layout, 5);
        TPrintTitles titles(&layout);
        titles.BuildPageTitle(3);
        PrintTitleField page = titles.GetPageField();
        page.Select(selection);
        return page;
    }
    void WithDialog(const std::function<void(TTitleCombosDialog&, platform::Window*)>& act) {
        TTitleCombosDialog dialog;
        // The answer must be queued before DoModal, which blocks until the dialog closes. Once
        // open, the dialog hands its window to act and is then closed by Cancel.
        QueueDialogAnswer(
            2403, [&](platform::Window* w) { act(dialog, w); }, platform::kIdCancel);
        dialog.DoModal();
    }
};

TEST_F(TitleCombos, FillShowsTheChoicesTheSelectionAndTheCustomText) {
    WithDialog([](TTitleCombosDialog& dialog, platform::Window*) {
        struct Case {
            int selection;
            int selected;
            const char* edit;
        };
        // An out-of-range selection shows the first choice.
        const Case kCases[] = {{2, 2, "Page 3 of 5"}, {-1, 1, "Page 3"}, {6, 1, "Page 3"},
                               {0, 0, "Sheet A"}};
        ASSERT_EQ(platform::ComboKind(dialog.dropDown.GetSafeHwnd()), platform::kCbsDropDown);
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.selection);
            PrintTitleField page = PageThreeOfFive(1);
            page.SetText("Sheet A");
            TPrintTitleData data = page.Data();
            // Select would refuse -1 and 6, so the number is written into the field's data and a
            // new field made from it. FillTitleCombo is the one that has to cope with it.
            data.selection = c.selection; // as a stored setting may hold it
            page = PrintTitleField(data);
            FillTitleCombo(page, &dialog.dropDown);
            // The same combo box is filled four times, so a count that stays at 3 shows that
            // filling replaces the old items. The custom text is not listed as an item.
            ASSERT_EQ(dialog.dropDown.ItemCount(), 3);
            EXPECT_EQ(dialog.dropDown.ItemText(3), "Page __");
            // Items count from 1 like the choices, and 0 means none selected. The custom text then
            // appears in the edit part alone.
            EXPECT_EQ(dialog.dropDown.SelectedItem(), c.selected);
            EXPECT_EQ(dialog.dropDown.GetEditText(), c.edit);
        }
    });
}

// ReadTitleCombo treats typed text as SetText does: an exact match gives the choice's number, a
// difference in case gives custom text. Empty text counts as custom too, with selection 0 and
// nothing to show.
TEST_F(TitleCombos, TypingAnOfferedTextSelectsItAndAnyOtherBecomesTheCustomText) {
    WithDialog([](TTitleCombosDialog& dialog, platform::Window* w) {
        struct Case {
            const char* typed;
            int selection;
            const char* shown;
        };
        const Case kCases[] = {
            {"Page 3 of 5", 2, "Page 3 of 5"}, {"page 3 of 5", 0, "page 3 of 5"},
            {"Draft copy", 0, "Draft copy"},   {"", 0, ""}};
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.typed);
            PrintTitleField page = PageThreeOfFive(1);
            FillTitleCombo(page, &dialog.dropDown);
            ASSERT_TRUE(platform::TypeIntoControl(w, 304, c.typed));
            ReadTitleCombo(&page, dialog.dropDown);
            EXPECT_EQ(page.Selection(), c.selection);
            EXPECT_EQ(page.CurrentText(), c.shown);
            EXPECT_EQ(page.CountChoices(), 3); // the offered choices stay
        }
    });
}

TEST_F(TitleCombos, AChosenItemIsReadAsItsNumber) {
    WithDialog([](TTitleCombosDialog& dialog, platform::Window* w) {
        for (TComboBoxItem* combo : {&dialog.dropDown, &dialog.dropList}) {
            const int id = combo == &dialog.dropDown ? 304 : 303;
            SCOPED_TRACE(id);
            PrintTitleField page = PageThreeOfFive(1);
            // The field now has selection 0 and a custom text, so reading the combo box must both
            // move the selection and let the chosen item win over "Sheet A".
            page.SetText("Sheet A");
            FillTitleCombo(page, combo);
            // ClickListItem counts from 0 while the field's choices count from 1, so index 2 is
            // read back as selection 3.
            ASSERT_TRUE(platform::ClickListItem(w, id, 2)); // the third item
            ReadTitleCombo(&page, *combo);
            EXPECT_EQ(page.Selection(), 3);
            EXPECT_EQ(page.CurrentText(), "Page __");
        }
        PrintTitleField page = PageThreeOfFive(2);
        dialog.dropList.SelectItem(0); // nothing chosen in a list that takes no typing
        ReadTitleCombo(&page, dialog.dropList);
        EXPECT_EQ(page.Selection(), 0);
    });
}

TEST_F(PageTitles, AppliedChoicesBecomeTheWindowsFieldsAndTheSettings) {
    TPrintTitles titles(&layout);
    SetPrintPageCount(&layout, 5);
    // The copies below need their offered texts, so the fields are filled first; without that,
    // selecting page form 2 would have no choice to point to.
    titles.RefreshTitles();
    std::array<PrintTitleField, kPrintTitleFieldCount> choices;
    for (int i = 0; i < kPrintTitleFieldCount; ++i) {
        choices[static_cast<std::size_t>(i)] = titles.GetField(i);
    }
    choices[kTitleFieldIndex].SetText("Wigley study");
    choices[kPageFieldIndex].Select(2);
    choices[kFileFieldIndex].SetText("Sheet A"); // typed
    choices[kDateFieldIndex].SetActive(false);
    // The footer is active with an empty custom text. The window's field keeps it exactly so,
    // while the setting is stored switched off, as the last two checks show.
    choices[kFooterFieldIndex].SetText(""); // active, nothing to show
    titles.ApplyTitleChoices(choices);

    for (int i = 0; i < kPrintTitleFieldCount; ++i) {
        SCOPED_TRACE(i);
        // The window's fields must equal the answers in full, texts included. The settings checked
        // after the loop are not plain copies: they follow the rules for storing a setting.
        EXPECT_EQ(titles.GetField(i).Data().texts, choices[static_cast<std::size_t>(i)].Data().texts);
        EXPECT_EQ(titles.GetField(i).Selection(), choices[static_cast<std::size_t>(i)].Selection());
        EXPECT_EQ(titles.GetField(i).Active(), choices[static_cast<std::size_t>(i)].Active());
    }
    const TPrintTitleSettings& settings = PrintTitleSettings();
    EXPECT_EQ(settings.Field(kTitleFieldIndex).CurrentText(), "Wigley study");
    EXPECT_EQ(settings.Field(kPageFieldIndex).Selection(), 2);
    EXPECT_EQ(settings.Field(kPageFieldIndex).Text(0), ""); // a choice keeps no custom text
    EXPECT_EQ(settings.Field(kFileFieldIndex).Selection(), 0);
    EXPECT_EQ(settings.Field(kFileFieldIndex).Text(0), "Sheet A");
    EXPECT_FALSE(settings.Field(kDateFieldIndex).Active());
    EXPECT_EQ(settings.Field(kDateFieldIndex).Selection(), 1); // its choice kept
    EXPECT_FALSE(settings.Field(kFooterFieldIndex).Active());
    EXPECT_TRUE(titles.GetFooterField().Active());
}
