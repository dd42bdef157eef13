// The printer settings: the page-setup dialog filled from them and its answer taken back with
// its checks, the registry section read with its fallbacks, and the printer given the stored
// device values.
#include "printing/printer_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "foundation/registry.h"
#include "foundation/unit_sets.h"
#include "platform/answers.h"
#include "platform/printing.h"

namespace {

using platform::PageSetupRecord;
using platform::Rect;

constexpr const char* kSection = "Scratch\\PrinterSettings";
// Load and Save take the parent section and keep the printer's values in this one beneath it.
// Deleting the parent clears both.
constexpr const char* kPrinterSection = "Scratch\\PrinterSettings\\Printer";
// Page rectangles and margins are in twips, 1440 to the inch: 12240 x 15840 is 8.5 x 11 inches and
// 720 is half an inch. This A4 is slightly under 210 mm, which would round to 11906, so a default
// page and one converted from a dialog answer can differ by a few twips.
constexpr Rect kA4{0, 0, 11904, 16836};
constexpr Rect kLetter{0, 0, 12240, 15840};
constexpr Rect kHalfInch{720, 720, 720, 720};

// Queues the person's answer in the page-setup dialog: fill changes the record, then OK (1) or
// Cancel (2). shown receives the record as the dialog showed it.
void QueuePageSetup(std::function<void(PageSetupRecord*)> fill, int button,
                    PageSetupRecord* shown = nullptr) {
    platform::ModalAnswer answer;
    answer.kind = "pagesetup";
    answer.button = button;
    // The answer runs later, inside RunPageSetup, so fill is captured by value. The record behind
    // shown is held by pointer and must still exist then.
    answer.fill = [fill, shown](void* record) {
        auto* r = static_cast<PageSetupRecord*>(record);
        // Copied before fill changes the record; afterwards it would show the test's own edits
        // instead of what the settings put in.
        if (shown != nullptr) {
            *shown = *r;
        }
        if (fill) {
            fill(r);
        }
    };
    platform::QueueAnswer(std::move(answer));
}

bool SameDescription(const platform::PageDescription& a, const platform::PageDescription& b) {
    return a.paper == b.paper && a.orientation == b.orientation && a.copies == b.copies &&
           a.colour == b.colour && a.quality == b.quality;
}

class PrinterSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The unit tables must exist before a unit set is selected from them. The metric set is
        // the starting point because page setup picks its units from it.
        BuildUnitTables();
        SelectUnitSetBySystem(kMetricSystem);
        TRegistry::DeleteTree(kSection);
        // The page description is shared state that the tests change through the settings, so it
        // is kept before the Letter page replaces it and restored in TearDown.
        saved = platform::CurrentPageDescription();
        platform::PageDescription letter; // a known printer page to start from
        letter.paper = 1;
        platform::SetPageDescription(letter);
    }
    void TearDown() override {
        platform::SetPageDescription(saved);
        TRegistry::DeleteTree(kSection);
        BuildUnitTables();
    }
    platform::PageDescription saved;
};

struct FirstStartCase {
    const char* name;
    std::int16_t system;
    // The one unit flag expected in the dialog's record. The test masks both flags together, so
    // the other one being set as well would also fail.
    unsigned unitsFlag;
    Rect page;
    std::int32_t paperWidth, paperHeight, margin;
};

// 210 x 297 mm and 12.7 mm in hundredths of a millimetre; 8.5 x 11 in and 0.5 in in
// thousandths of an inch.
const FirstStartCase kFirstStarts[] = {
    {"metric", kMetricSystem, platform::kPageSetupHundredthsOfMm, kA4, 21000, 29700, 1270},
    {"US", kUSCustomarySystem, platform::kPageSetupThousandthsOfInch, kLetter, 8500, 11000, 500},
};

// The expected paper sizes are nominal: 11904 twips convert to 20997 hundredths of a millimetre,
// yet the dialog must show 21000.
TEST_F(PrinterSettingsTest, FirstStartFillsTheDialogInTheUnitsOfTheUnitSetAndCancelKeepsAll) {
    for (const FirstStartCase& c : kFirstStarts) {
        SCOPED_TRACE(c.name);
        SelectUnitSetBySystem(c.system);
        TPrinterSettings settings;
        settings.Load(kSection); // nothing stored
        EXPECT_EQ(settings.stored, 0);
        EXPECT_EQ(settings.Page(), c.page);
        EXPECT_EQ(settings.margins, kHalfInch);
        // Taken after Load, which may itself give values to the printer, so the comparison at the
        // end covers the dialog alone.
        const platform::PageDescription before = platform::CurrentPageDescription();
        PageSetupRecord shown;
        QueuePageSetup(
            [](PageSetupRecord* r) {
                r->paper = 11;
                r->margins = {2000, 2000, 2000, 2000};
            },
            2, &shown);
        // The queued answer changes paper and margins and then presses Cancel. RunPageSetup
        // returns false and must discard the edited record: neither the settings nor the printer's
        // page may pick up paper 11.
        EXPECT_FALSE(settings.RunPageSetup());
        EXPECT_EQ(shown.flags & (platform::kPageSetupHundredthsOfMm |
                                 platform::kPageSetupThousandthsOfInch),
                  c.unitsFlag);
        EXPECT_NE(shown.flags & platform::kPageSetupMargins, 0u);
        EXPECT_EQ(shown.paperSize, (platform::Point{c.paperWidth, c.paperHeight}));
        EXPECT_EQ(shown.margins, (Rect{c.margin, c.margin, c.margin, c.margin}));
        EXPECT_EQ(settings.stored, 0);
        EXPECT_EQ(settings.Page(), c.page);
        EXPECT_EQ(settings.margins, kHalfInch);
        EXPECT_EQ(settings.paper, 1);
        EXPECT_TRUE(SameDescription(platform::CurrentPageDescription(), before));
    }
}

TEST_F(PrinterSettingsTest, PageSetupTakesTheA5LandscapeAnswer) {
    TPrinterSettings settings;
    QueuePageSetup(
        [](PageSetupRecord* r) {
            r->paper = 11; // A5
            r->orientation = 2;
            r->margins = {2000, 2000, 2000, 2000};
        },
        1);
    ASSERT_TRUE(settings.RunPageSetup());
    // An accepted answer marks the settings as stored, and metric records the units the dialog
    // worked in, so the page can be interpreted later under another unit set.
    EXPECT_EQ(settings.stored, 1);
    EXPECT_EQ(settings.metric, 1);
    // 2000 hundredths of a millimetre: 20 / 25.4 * 1440 = 1133.9 twips; A5 landscape is
    // 210 x 148 mm: 11905.5 x 8390.6 twips.
    EXPECT_EQ(settings.margins, (Rect{1134, 1134, 1134, 1134}));
    EXPECT_EQ(settings.pageRect, (Rect{0, 0, 11906, 8391}));
    EXPECT_EQ(settings.paper, 11);
    EXPECT_EQ(settings.orientation, 2);
    // OK also passes the answer on to the printer's current page, in the same call and without a
    // Save.
    EXPECT_EQ(platform::CurrentPageDescription().paper, 11);
    EXPECT_EQ(platform::CurrentPageDescription().orientation, 2);
}

struct BadAnswerCase {
    const char* name;
    std::function<void(PageSetupRecord*)> fill;
};

// Each case first accepts a good answer and then a second one with a single bad field. The second
// call still returns true: the bad value is dropped by itself and the stored one stays, while the
// rest of the answer is taken.
TEST_F(PrinterSettingsTest, AnAnswerOutOfRangeKeepsTheStoredValue) {
    const BadAnswerCase cases[] = {
        {"paper 70", [](PageSetupRecord* r) { r->paper = 70; }},
        {"copies 0", [](PageSetupRecord* r) { r->copies = 0; }},
        {"orientation 3", [](PageSetupRecord* r) { r->orientation = 3; }},
        {"quality -5", [](PageSetupRecord* r) { r->quality = -5; }},
        {"colour 3", [](PageSetupRecord* r) { r->colour = 3; }},
    };
    for (const BadAnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPrinterSettings settings;
        QueuePageSetup(
            [](PageSetupRecord* r) {
                r->paper = 9;
                r->copies = 3;
                r->quality = -2;
            },
            1);
        ASSERT_TRUE(settings.RunPageSetup());
        // Read after the good answer, so it holds paper 9, 3 copies and quality -2. The second
        // answer has to leave the printer with exactly these.
        const platform::PageDescription before = platform::CurrentPageDescription();
        QueuePageSetup(c.fill, 1);
        ASSERT_TRUE(settings.RunPageSetup());
        EXPECT_EQ(settings.paper, 9);
        EXPECT_EQ(settings.orientation, 1);
        EXPECT_EQ(settings.copies, 3);
        EXPECT_EQ(settings.quality, -2);
        EXPECT_EQ(settings.colour, 2);
        EXPECT_TRUE(SameDescription(platform::CurrentPageDescription(), before));
    }
}

// One stored set-up: store alters the complete A4 values before loading, check looks at the
// settings that result.
struct StoredCase {
    const char* name;
    std::function<void(const TRegistry&)> store; // after a stored A4 set-up
    std::function<void(const TPrinterSettings&)> check;
};

// Paper, copies, quality and colour differ from the values used when nothing is stored (9, 2, -3
// and 1 against 1, 1, -4 and 2), so a check can tell a value read from a fallback.
void StoreA4(const TRegistry& r) {
    r.PutShort("Stored", 1);
    r.PutShort("Metric", 1);
    r.PutRect("Margins", {720, 720, 720, 720});
    r.PutRect("PageSize", {0, 0, 11904, 16836});
    r.PutInt("PaperType", 9);
    r.PutInt("Orientation", 1);
    r.PutInt("NoOfCopies", 2);
    r.PutInt("Quality", -3);
    r.PutInt("Color", 1);
}

// Margins of 6000 on both sides need 12000 twips of a page 11904 wide, so they cross and half an
// inch is used. A width of 200000 twips is about 3.5 m, over the limit of 2 m, and gives the
// default page.
TEST_F(PrinterSettingsTest, StoredValuesAreReadWithTheirFallbacks) {
    const StoredCase cases[] = {
        {"as stored", [](const TRegistry&) {},
         [](const TPrinterSettings& s) {
             EXPECT_EQ(s.stored, 1);
             EXPECT_EQ(s.pageRect, kA4);
             EXPECT_EQ(s.copies, 2);
             EXPECT_EQ(s.quality, -3);
             EXPECT_EQ(s.colour, 1);
         }},
        {"crossing margins", [](const TRegistry& r) { r.PutRect("Margins", {6000, 6000, 6000, 6000}); },
         [](const TPrinterSettings& s) { EXPECT_EQ(s.margins, kHalfInch); }},
        {"negative margins", [](const TRegistry& r) { r.PutRect("Margins", {-5, -5, -5, -5}); },
         [](const TPrinterSettings& s) { EXPECT_EQ(s.margins, kHalfInch); }},
        {"a page over 2 m", [](const TRegistry& r) { r.PutRect("PageSize", {0, 0, 200000, 16836}); },
         [](const TPrinterSettings& s) { EXPECT_EQ(s.pageRect, kA4); }},
        {"inches without a page", [](const TRegistry& r) {
             // Removes the page size along with the rest, leaving just the two values below. With
             // no page to read, the stored metric flag chooses the default page, not the current
             // unit set.
             TRegistry::DeleteTree(kPrinterSection);
             r.PutShort("Stored", 1);
             r.PutShort("Metric", 0);
         },
         [](const TPrinterSettings& s) {
             EXPECT_EQ(s.metric, 0);
             EXPECT_EQ(s.pageRect, kLetter); // in a metric unit set
         }},
        {"not stored", [](const TRegistry& r) { r.PutShort("Stored", 0); },
         [](const TPrinterSettings& s) {
             // With the flag at 0 the other values are still in the registry but are ignored:
             // copies is 1, not the stored 2.
             EXPECT_EQ(s.stored, 0);
             EXPECT_EQ(s.copies, 1);
             EXPECT_EQ(s.quality, -4);
             EXPECT_EQ(s.colour, 2);
             EXPECT_EQ(s.paper, 1);
         }},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case wrote, since StoreA4 overwrites its own values but would
        // not remove others.
        TRegistry::DeleteTree(kSection);
        const TRegistry registry(kPrinterSection);
        StoreA4(registry);
        c.store(registry);
        TPrinterSettings settings;
        settings.Load(kSection);
        c.check(settings);
    }
}

// Load keeps the number as it was stored but checks it again before passing it to the printer.
// Each round spoils one of the three values and expects the printer to keep its own for that one.
TEST_F(PrinterSettingsTest, StoredDeviceValuesOutOfRangeStayStoredButNotOnThePrinter) {
    const char* names[] = {"PaperType", "Quality", "Orientation"};
    const std::int16_t values[] = {70, -5, 3};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(names[k]);
        TRegistry::DeleteTree(kSection);
        const TRegistry registry(kPrinterSection);
        StoreA4(registry);
        registry.PutInt(names[k], values[k]);
        platform::PageDescription start; // Letter, portrait, draft
        start.paper = 1;
        start.orientation = 1;
        // Differs from the stored quality -3, so the result tells the two apart: -1 means the
        // printer's value was left, -3 that the stored one was applied.
        start.quality = -1;
        platform::SetPageDescription(start);
        TPrinterSettings settings;
        settings.Load(kSection);
        EXPECT_EQ(k == 0 ? settings.paper : k == 1 ? settings.quality : settings.orientation,
                  values[k]);
        const platform::PageDescription page = platform::CurrentPageDescription();
        EXPECT_EQ(page.paper, k == 0 ? 1 : 9);
        EXPECT_EQ(page.quality, k == 1 ? -1 : -3);
        // Orientation is 1 in each round: the stored 1 is applied in the first two, and the
        // refused 3 leaves the starting 1 in the last.
        EXPECT_EQ(page.orientation, 1);
        EXPECT_EQ(page.copies, 2);
    }
}

TEST_F(PrinterSettingsTest, TheFontFallsBackToTheStandardStyleAndSmallSizesAreRaised) {
    const TRegistry registry(kPrinterSection);
    // A size below 6 points is raised to 8, not to 6, so this 4 comes back as 8.
    TTextStyle small(-1, 4, 0);
    registry.PutFontRecord("Font Structure", small.ToRecord());
    TPrinterSettings settings;
    settings.Load(kSection);
    EXPECT_EQ(settings.font.pointSize, 8);

    // Forty bytes are too few for a font record, so Load has to turn to the standard style.
    const std::vector<std::uint8_t> shortRecord(40, 0);
    registry.PutBinary("Font Structure", shortRecord.data(), static_cast<int>(shortRecord.size()));
    TTextStyle standard;
    GetStandardTextStyle(&standard, 5);
    // A size of 30 is put in first, so a Load that merely left the font alone would not pass for
    // the fallback.
    settings.font = TTextStyle(-1, 30, 0);
    settings.Load(kSection);
    // The standard style goes through the same size rule, so the expected size applies it too.
    EXPECT_EQ(settings.font.pointSize, standard.pointSize < 6 ? 8 : standard.pointSize);
    EXPECT_EQ(std::strcmp(settings.font.logFont.faceName.data(), standard.logFont.faceName.data()),
              0);
}

// A first start saves the standard font as the next start reads it back, so a run that changes
// nothing writes the same record again and the settings file stays as it was.
TEST_F(PrinterSettingsTest, TheStandardFontOfAFirstStartReadsBackAsSaved) {
    TPrinterSettings first;
    first.Load(kSection);
    first.Save(kSection);
    TPrinterSettings second;
    second.Load(kSection);
    // The fonts are compared in their record form, the form that is saved. The height is also
    // checked against 0, because two unset heights would be equal as well.
    const platform::LogicalFont a = first.font.ToRecord().logFont;
    const platform::LogicalFont b = second.font.ToRecord().logFont;
    EXPECT_NE(a.height, 0);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(first.font.pointSize, second.font.pointSize);
    EXPECT_EQ(std::strcmp(a.faceName.data(), b.faceName.data()), 0);
}

TEST_F(PrinterSettingsTest, SavedSettingsReadBack) {
    TPrinterSettings settings;
    // Four different margins make a mix-up of sides visible: 1000, 1500, 2000 and 2500 hundredths
    // of a millimetre become 567, 850, 1134 and 1417 twips.
    QueuePageSetup(
        [](PageSetupRecord* r) {
            r->paper = 11;
            r->orientation = 2;
            r->copies = 4;
            r->quality = -2;
            r->colour = 1;
            r->margins = {1000, 1500, 2000, 2500};
        },
        1);
    ASSERT_TRUE(settings.RunPageSetup());
    // Eleven points is above the limit for raising small sizes, so it must come back unchanged.
    settings.font = TTextStyle(-1, 11, 1);
    settings.Save(kSection);
    TPrinterSettings read;
    read.Load(kSection);
    EXPECT_EQ(read.stored, 1);
    EXPECT_EQ(read.metric, 1);
    // Compared with the converted values in the first object: margins and page are stored in
    // twips, so reading them back must not convert or round a second time.
    EXPECT_EQ(read.margins, settings.margins);
    EXPECT_EQ(read.pageRect, settings.pageRect);
    EXPECT_EQ(read.paper, 11);
    EXPECT_EQ(read.orientation, 2);
    EXPECT_EQ(read.copies, 4);
    EXPECT_EQ(read.quality, -2);
    EXPECT_EQ(read.colour, 1);
    EXPECT_EQ(read.font.pointSize, 11);
}

} // namespace
