// Calculate Offsets (template 5090), the two options of a calculation of offsets, and
// OffSelect (template 5036), the station whose offsets the offsets table shows.
#pragma once

#include <cstdint>
#include <string>

#include "framework/control_item.h"
#include "framework/dialog.h"

// The display length unit as it stood at Remember, put back when the holder goes.
class TLengthUnitRestorer {
public:
    TLengthUnitRestorer() = default;
    TLengthUnitRestorer(const TLengthUnitRestorer&) = delete;
    TLengthUnitRestorer& operator=(const TLengthUnitRestorer&) = delete;
    ~TLengthUnitRestorer();
    void Remember();

private:
    std::int32_t unit = 0;
    bool held = false;
};

class TCalcOffsetsDialog final : public TDialog {
public:
    // The caller's flags, 0 or 1, written only by OK.
    TCalcOffsetsDialog(std::int32_t* deductSkin, std::int32_t* createMarkers,
                       platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    // Lengths in millimetres (from metres or centimetres) or inches (from feet, or feet and
    // inches) while the dialog is open.
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::int32_t* deductSkin;
    std::int32_t* createMarkers;
    int deductCheck = 0;  // 5093
    int markersCheck = 0; // 5094
    TLengthUnitRestorer lengthUnit;
};

int RunCalcOffsetsDialog(std::int32_t* deductSkin, std::int32_t* createMarkers);

class TOffSelectDialog final : public TDialog {
public:
    explicit TOffSelectDialog(platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    // Stays open for a station that is no whole number or lies outside 1..StationCount(), with
    // a message naming the field and its range, the text selected to be mended; a new station
    // becomes the offsets station.
    void OnOK() override;

private:
    std::string stationText; // 5039
};

int RunOffSelectDialog();
