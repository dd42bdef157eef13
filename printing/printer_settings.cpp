/*
 * Carries one set of values (page, margins, list font, device values) between the registry, the
 * page-setup dialog and the printer. Load repairs what it reads and finishes by pushing the result
 * into the printer; Save writes the same registry values back. RunPageSetup fills a record, lets
 * the dialog change it, takes the answer, then builds a second record for the printer from what
 * was accepted. The stored flag steers all of this: while it is 0, the page and units follow the
 * program's unit system and the printer's own device values are left alone. The shared object has
 * to be created before PrinterSettings() is called.
 */
#include "printing/printer_settings.h"

#include <memory>

#include "foundation/check.h"
#include "foundation/font_record.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "foundation/unit_sets.h"
#include "printing/page_units.h"

namespace {

constexpr std::int32_t kDefaultMargin = 720; // half an inch
// 210 by 297 mm is 11905.5 by 16837.8 twips, so both sides lie just under true A4.
constexpr platform::Rect kA4Twips{0, 0, 11904, 16836};
// 8.5 by 11 inches at 1440 twips each.
constexpr platform::Rect kLetterTwips{0, 0, 12240, 15840};
// 2 m in twips: 2000 mm / 25.4 * 1440.
constexpr std::int32_t kLargestPageTwips = 113386;
constexpr int kStandardPrintStyle = 5;
constexpr int kSmallestPoints = 6;
constexpr int kRaisedPoints = 8;

IntRect ToIntRect(const platform::Rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

platform::Rect FromIntRect(const IntRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// Sign-extends the low 16 bits, the counterpart of the 16-bit casts in Save: 65532 (0xFFFC) and -4
// both come back as -4.
std::int32_t Low16(std::int32_t value) {
    return static_cast<std::int16_t>(value & 0xFFFF);
}

bool UsablePage(const platform::Rect& page) {
    return page.left == 0 && page.top == 0 && page.right > 0 && page.bottom > 0 &&
           page.right <= kLargestPageTwips && page.bottom <= kLargestPageTwips;
}

// Margins that leave a drawing area on the page.
bool UsableMargins(const platform::Rect& m, const platform::Rect& page) {
    // The sums are widened so two large margins cannot overflow. The comparison is strict: on A4,
    // left 6000 with right 5904 makes 11904 and is refused, while right 5903 passes.
    return m.left >= 0 && m.top >= 0 && m.right >= 0 && m.bottom >= 0 &&
           static_cast<std::int64_t>(m.left) + m.right < page.right &&
           static_cast<std::int64_t>(m.top) + m.bottom < page.bottom;
}

// The device values the printer lists in fields, from one holder to the other (the settings
// or a page-setup record) where they pass their checks.
template <typename From, typename To>
void CopyDeviceValues(unsigned fields, const From& from, To* to) {
    // Each value needs both its field bit and a passed check; otherwise the target keeps what it
    // had.
    if ((fields & platform::kDeviceColour) != 0 && ValidPrinterColour(from.colour)) {
        to->colour = from.colour;
    }
    if ((fields & platform::kDevicePaper) != 0 && ValidPrinterPaper(from.paper)) {
        to->paper = from.paper;
    }
    if ((fields & platform::kDeviceOrientation) != 0 && ValidPrinterOrientation(from.orientation)) {
        to->orientation = from.orientation;
    }
    if ((fields & platform::kDeviceCopies) != 0 && ValidPrinterCopies(from.copies)) {
        to->copies = from.copies;
    }
    if ((fields & platform::kDeviceQuality) != 0 && ValidPrinterQuality(from.quality)) {
        to->quality = from.quality;
    }
}

std::unique_ptr<TPrinterSettings>& Current() {
    static std::unique_ptr<TPrinterSettings> settings;
    return settings;
}

} // namespace

bool ValidPrinterColour(std::int32_t value) {
    return value == 1 || value == 2;
}
bool ValidPrinterPaper(std::int32_t value) {
    return value >= 1 && value <= 68;
}
bool ValidPrinterOrientation(std::int32_t value) {
    return value == 1 || value == 2;
}
bool ValidPrinterCopies(std::int32_t value) {
    return value > 0;
}
bool ValidPrinterQuality(std::int32_t value) {
    return value >= -4 && value <= -1;
}

TPrinterSettings::TPrinterSettings() : font(-1, 8, 0) {
    Reset();
}

void TPrinterSettings::Reset() {
    // Cleared before DefaultPageRect below, which asks IsMetric: with stored at 0 the page follows
    // the unit system, not the metric flag set here.
    stored = 0;
    metric = 1;
    margins = {kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin};
    pageRect = DefaultPageRect();
    paper = 1;
    orientation = 1;
    copies = 1;
    quality = -4;
    colour = 2;
}

bool TPrinterSettings::IsMetric() const {
    return stored != 0 ? metric != 0 : GetUnitSystem() == 1;
}

platform::Rect TPrinterSettings::DefaultPageRect() const {
    return IsMetric() ? kA4Twips : kLetterTwips;
}

void TPrinterSettings::Load(const std::string& section) {
    const TRegistry registry(section + "\\Printer");
    FontRecord record;
    // Save builds the value name with the same call, so the two must change together. The font is
    // read before the Stored test and so survives even when no page setup was ever confirmed.
    if (registry.GetFontRecord(GetIndStringOr(4300, 3, "Font Structure"), &record) != 0) {
        font = TTextStyle::FromRecord(record);
    } else {
        GetStandardTextStyle(&font, kStandardPrintStyle);
    }
    // A size of 5 becomes 8, while 6 stays as it is.
    if (font.pointSize < kSmallestPoints) {
        font.pointSize = kRaisedPoints;
    }
    // The height from the size in every case, so a first start saves what the next one reads.
    font.HeightFromPointSize();
    // Without the mark the rest of the section is ignored, and returning here also leaves the
    // printer untouched.
    if (registry.GetShort("Stored", 0) == 0) {
        Reset();
        return;
    }
    // Both flags must be set before DefaultPageRect is used below, since it picks A4 or Letter
    // from them.
    stored = 1;
    metric = registry.GetShort("Metric", 1) != 0 ? 1 : 0;
    const platform::Rect defaultMargins{kDefaultMargin, kDefaultMargin, kDefaultMargin,
                                        kDefaultMargin};
    margins = FromIntRect(registry.GetRect("Margins", ToIntRect(defaultMargins)));
    pageRect = FromIntRect(registry.GetRect("PageSize", ToIntRect(DefaultPageRect())));
    // A page or margins that leave nothing to draw in are not kept.
    if (!UsablePage(pageRect)) {
        pageRect = DefaultPageRect();
    }
    // Tested after the page is settled, because the margins are measured against the page really
    // kept.
    if (!UsableMargins(margins, pageRect)) {
        margins = defaultMargins;
    }
    // These five are only cut to 16 bits here; an out-of-range value is held back later, when
    // CopyDeviceValues fills a record.
    paper = Low16(registry.GetInt("PaperType", 1));
    orientation = Low16(registry.GetInt("Orientation", 1));
    copies = Low16(registry.GetInt("NoOfCopies", 1));
    quality = Low16(registry.GetInt("Quality", -4));
    colour = Low16(registry.GetInt("Color", 2));
    // Comes last, as it builds its record from all the fields above.
    ApplyStoredPrinter();
}

void TPrinterSettings::Save(const std::string& section) const {
    const TRegistry registry(section + "\\Printer");
    registry.PutFontRecord(GetIndStringOr(4300, 3, "Font Structure"), font.ToRecord());
    registry.PutShort("Stored", static_cast<std::int16_t>(stored));
    registry.PutShort("Metric", static_cast<std::int16_t>(metric));
    registry.PutRect("Margins", ToIntRect(margins));
    registry.PutRect("PageSize", ToIntRect(pageRect));
    registry.PutInt("PaperType", static_cast<std::int16_t>(paper));
    registry.PutInt("Orientation", static_cast<std::int16_t>(orientation));
    registry.PutInt("NoOfCopies", static_cast<std::int16_t>(copies));
    registry.PutInt("Quality", static_cast<std::int16_t>(quality));
    registry.PutInt("Color", static_cast<std::int16_t>(colour));
}

void TPrinterSettings::PreparePageSetup(platform::PageSetupRecord* record) const {
    const bool inMetric = IsMetric();
    // Both unit flags are cleared first so that exactly one is set afterwards.
    record->flags &= ~(platform::kPageSetupThousandthsOfInch | platform::kPageSetupHundredthsOfMm);
    record->flags |=
        inMetric ? platform::kPageSetupHundredthsOfMm : platform::kPageSetupThousandthsOfInch;
    record->flags |= platform::kPageSetupMargins;
    record->margins = margins;
    // The numbers must match the unit flag: 720 twips is 1270 hundredths of a millimetre or 500
    // thousandths of an inch.
    TwipsToPageUnits(&record->margins, inMetric);
    platform::Rect page = Page();
    TwipsToPageUnits(&page, inMetric);
    record->paperSize = {page.right - page.left, page.bottom - page.top};
    // Has to run before hasDevice and deviceFields are read; the settings' own values are then
    // laid over the device values in the record.
    platform::GetPrinterDevice(record);
    if (!record->hasDevice || stored == 0) {
        return;
    }
    CopyDeviceValues(record->deviceFields, *this, record);
}

void TPrinterSettings::ReadPageSetupResult(const platform::PageSetupRecord& record) {
    // Set first, because both conversions below depend on it.
    metric = (record.flags & platform::kPageSetupHundredthsOfMm) != 0 ? 1 : 0;
    stored = 1;
    if ((record.flags & platform::kPageSetupMargins) != 0) {
        margins = record.margins;
        PageUnitsToTwips(&margins, metric != 0);
    }
    pageRect = {0, 0, record.paperSize.x, record.paperSize.y};
    PageUnitsToTwips(&pageRect, metric != 0);
    // Without a device the units, margins and page are still taken, and the device values stay as
    // they were.
    if (!record.hasDevice) {
        return;
    }
    CopyDeviceValues(record.deviceFields, record, this);
}

bool TPrinterSettings::RunPageSetup() {
    platform::PageSetupRecord record;
    PreparePageSetup(&record);
    // Only the local record has been filled so far, so Cancel leaves the settings as they were.
    if (!platform::RunPageSetupDialog(&record)) {
        return false;
    }
    ReadPageSetupResult(record);
    // The printer takes what the settings now hold, so a value refused above stays off it.
    platform::PageSetupRecord chosen;
    PreparePageSetup(&chosen);
    SelectPageSetupPrinter(chosen);
    return true;
}

bool TPrinterSettings::ApplyStoredPrinter() const {
    platform::PageSetupRecord record;
    PreparePageSetup(&record);
    if (!record.hasDevice) {
        return false;
    }
    SelectPageSetupPrinter(record);
    return true;
}

void TPrinterSettings::SelectPageSetupPrinter(const platform::PageSetupRecord& record) const {
    if (!record.hasDevice) {
        return;
    }
    // Starts from the current description and replaces five members, so its other settings are
    // carried over.
    platform::PageDescription page = platform::CurrentPageDescription();
    page.paper = record.paper;
    page.orientation = record.orientation;
    page.copies = record.copies;
    page.quality = record.quality;
    page.colour = record.colour;
    platform::SetPageDescription(page);
}

platform::Rect TPrinterSettings::GetMarginsInPixels(const platform::Dc* dc) const {
    platform::Rect rect = margins;
    TwipsToPixels(dc, &rect);
    return rect;
}

void TPrinterSettings::SetMarginsFromPixels(const platform::Dc* dc, const platform::Rect& pixels) {
    margins = pixels;
    PixelsToTwips(dc, &margins);
}

// The fixed true means hundredths of a millimetre even when IsMetric() is false;
// SetMarginsFromPageUnits expects the same unit.
platform::Rect TPrinterSettings::GetMarginsInPageUnits() const {
    platform::Rect rect = margins;
    TwipsToPageUnits(&rect, true);
    return rect;
}

void TPrinterSettings::SetMarginsFromPageUnits(const platform::Rect& units) {
    margins = units;
    PageUnitsToTwips(&margins, true);
}

void CreatePrinterSettings() {
    // A second call destroys the earlier object, so references from PrinterSettings() must not be
    // kept across it. The new object holds defaults until Load is called.
    Current() = std::make_unique<TPrinterSettings>();
}

void DestroyPrinterSettings() {
    Current().reset();
}

bool PrinterSettingsExist() {
    return Current() != nullptr;
}

TPrinterSettings& PrinterSettings() {
    CORVALIND_CHECK(Current() != nullptr, "the printer settings are made at start-up");
    return *Current();
}
