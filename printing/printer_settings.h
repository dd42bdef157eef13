// The application's printer settings: the paper and margins every printed page is laid out
// in (twips), the font of printed lists and the printer's device values that Page Setup
// chose, kept in the registry section "<settings>\Printer"; the page-setup dialog over them.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/text_style.h"
#include "platform/draw_types.h"
#include "platform/printing.h"

class TPrinterSettings {
public:
    TPrinterSettings();
    virtual ~TPrinterSettings() = default;

    // The section named, under "Printer" (section "Settings" reads "Settings\Printer").
    virtual void Load(const std::string& section);
    virtual void Save(const std::string& section) const;

    // Stored 0, metric 1, margins 720 each, the default page and the device defaults; the
    // font is kept.
    void Reset();
    // The metric flag once stored; before that, whether the engineering units are metric.
    bool IsMetric() const;
    // A4 (0, 0, 11904, 16836) when metric, else US Letter (0, 0, 12240, 15840).
    platform::Rect DefaultPageRect() const;
    // The page laid out: the stored page, or until stored the default page of the units now.
    platform::Rect Page() const { return stored != 0 ? pageRect : DefaultPageRect(); }

    // The page-setup dialog filled from the settings; on OK its answer taken and its printer
    // values made the printer's. True when confirmed; Cancel changes nothing.
    bool RunPageSetup();
    void PreparePageSetup(platform::PageSetupRecord* record) const;
    // The confirmed record: units, margins and paper, and the device values that pass the
    // checks of PreparePageSetup (the others keep the stored ones).
    void ReadPageSetupResult(const platform::PageSetupRecord& record);
    // The stored set-up pushed into the printer; true when a printer took it.
    bool ApplyStoredPrinter() const;
    void SelectPageSetupPrinter(const platform::PageSetupRecord& record) const;

    platform::Rect GetMarginsInPixels(const platform::Dc* dc) const;
    void SetMarginsFromPixels(const platform::Dc* dc, const platform::Rect& pixels);
    platform::Rect GetMarginsInPageUnits() const; // hundredths of a millimetre
    void SetMarginsFromPageUnits(const platform::Rect& units);

    std::int32_t stored = 0;
    std::int32_t metric = 1;
    platform::Rect pageRect;
    platform::Rect margins;
    TTextStyle font;
    std::int32_t paper = 1;
    std::int32_t orientation = 1;
    std::int32_t copies = 1;
    std::int32_t quality = -4;
    std::int32_t colour = 2;
};

// The device values a printer is given: colour 1 or 2, paper 1 to 68, orientation 1 or 2,
// copies above 0, quality -4 to -1.
bool ValidPrinterColour(std::int32_t value);
bool ValidPrinterPaper(std::int32_t value);
bool ValidPrinterOrientation(std::int32_t value);
bool ValidPrinterCopies(std::int32_t value);
bool ValidPrinterQuality(std::int32_t value);

// The application's settings, made by the printing module's start-up and released at its
// shut-down.
void CreatePrinterSettings();
void DestroyPrinterSettings();
bool PrinterSettingsExist();
TPrinterSettings& PrinterSettings(); // checked: between create and destroy
