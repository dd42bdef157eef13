// The calls the tanks library makes upward, into the stability analyses. The program's
// start-up installs the real services; until then each call is the silent fallback written
// beside it.
#pragma once

#include <array>
#include <cstdint>

// The calculation settings of the stability analyses kept in the stability settings' section.
namespace stability_setting {
inline constexpr int useRadians = 1;
inline constexpr int heightTolerance = 2;
inline constexpr int trimTolerance = 3;
inline constexpr int displacementTolerance = 4;
inline constexpr int heightMaxTolerance = 5;
inline constexpr int trimMaxTolerance = 6;
inline constexpr int displacementMaxTolerance = 7;
} // namespace stability_setting

using CriteriaRecordBytes = std::array<std::uint8_t, 40>;

class TTankServices {
public:
    virtual ~TTankServices() = default;
    // The stability criteria marked for evaluation. Fallback: nothing.
    virtual void MarkCriteriaDirty() {}
    // The stability criteria results cleared after a loading edit. Fallback: nothing.
    virtual void ResetCriteriaResults() {}
    // The switch of stability criterion `record` (0..40): non-zero when it is on. Fallback: 0.
    virtual std::int32_t CriterionSwitch(int /*record*/) { return 0; }
    // Stability criteria record `record` (0..40) as its 40 stored bytes; false when there is
    // none. Fallback: false.
    virtual bool GetCriteriaRecord(int /*record*/, CriteriaRecordBytes* /*bytes*/) {
        return false;
    }
    // The record replaced by the bytes. Fallback: nothing.
    virtual void SetCriteriaRecord(int /*record*/, const CriteriaRecordBytes& /*bytes*/) {}
    // A stability_setting value; false when there is none. Fallback: false.
    virtual bool GetStabilitySetting(int /*setting*/, double* /*value*/) { return false; }
    // Fallback: nothing.
    virtual void SetStabilitySetting(int /*setting*/, double /*value*/) {}
    // The KN and the limiting-KG tables' columns set up again for their new heel stages.
    // Fallback: nothing.
    virtual void SetUpKNColumns() {}
    virtual void SetUpLimitKGColumns() {}
};

TTankServices& TankServices();                 // the installed services, or the defaults
void SetTankServices(TTankServices* services); // not owned; nullptr: defaults
bool TankServicesInstalled();
