/*
 * Saves the analysis settings to a binary file, reads them back, and moves them between the
 * settings record and the engine and environment. Saving first tests that the reals fit single
 * precision, then writes a header and six sections in fixed order; loading reads the same order
 * into a copy, checks it largely with the engine's own setters and only then hands it over.
 * TWriter and TReader keep the first error, so the section code runs on without testing each call.
 * The layout lives in the order of these calls, so writer, reader and record sizes must change
 * together.
 */
#include "document/analysis_data_file.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/analysis_engine.h"
#include "engine/environment_data.h"
#include "engine/wave_spectrum.h"
#include "foundation/alerts.h"
#include "foundation/file.h"
#include "foundation/string_list.h"

namespace {

constexpr int kSectionFlags = 6;
constexpr std::int16_t kDataFileMark = 1;
constexpr std::int16_t kDataFileVersion = 1;
// String list 1792: the reader's messages and the names of the blocks (item 6 the header).
constexpr int kDocumentMessages = 1792;
constexpr int kForeignFileItem = 2;
constexpr int kEndsEarlyItem = 3;
constexpr int kUnknownVersionItem = 4;
constexpr int kBadValueItem = 5;
constexpr int kBlockNameItems = 6; // + the block
constexpr int kUnsavableItem = 13;
// Bytes of one record after the first, per section (section 4 counts remote locations).
constexpr std::int64_t kMeasurementRecord = 168;
// Three reals and five longs of 4 bytes each: 12 + 20 = 32. The centre of gravity is not part of
// the repeated record.
constexpr std::int64_t kRemoteRecord = 32;
// Eight reals, one 2-byte short and 20 spare reals: 32 + 2 + 80 = 114; the leading count is not
// included.
constexpr std::int64_t kEnvironmentRecord = 114;
// Six choices and 16 spare shorts of 2 bytes: 12 + 32 = 44.
constexpr std::int64_t kMethodRecord = 44;
constexpr int kSlots = 36; // real and flag pairs of sections 2 and 3
constexpr int kFieldTexts = 304;
constexpr int kRefusedFieldItem = 1;

// The sea states the spectrum takes, as its set-up dialog does.
constexpr double kLowestPeriod = 0.1; // s
constexpr double kHighestPeriod = 100.0;
constexpr double kLowestHeight = 0.001; // m
constexpr double kHighestHeight = 100.0;
constexpr double kLowestPeak = 1.0;
constexpr double kHighestPeak = 5.0;
constexpr double kHighestWind = 100.0;  // m/s
constexpr double kLowestCalmWind = 1.0; // a Pierson-Moskowitz sea needs wind

// False for a NaN, since comparisons with one fail, so callers refuse it without a test of their
// own.
bool Within(double v, double low, double high) {
    return v >= low && v <= high;
}

// The first of the sea-state fields the spectrum does not take, else kFieldNone.
TRefusedField SeaStateRefusal(const TAnalysisSettings& s) {
    const int type = s.spectrumType;
    // the one-parameter and wind spectra derive the period (and the wind one the height)
    const bool periodEntered = type != kSpectrumBretschneider1 && type != kEnginePiersonMoskowitz;
    // A derived value need only be above 0, while an entered one must lie in the dialog's range: a
    // period of 120 s is refused for an ITTC sea but passes for Pierson-Moskowitz.
    const bool heightEntered = type != kEnginePiersonMoskowitz;
    const double lowestWind = type == kEnginePiersonMoskowitz ? kLowestCalmWind : 0.0;
    if (type < kSpectrumIttc || type > kEnginePiersonMoskowitz) {
        return {kFieldSpectrumType, static_cast<double>(type)};
    }
    // Written as a negated > so that a NaN is refused too; s.modalPeriod <= 0.0 would let it
    // through when the period is derived.
    if (!(s.modalPeriod > 0.0) ||
        (periodEntered && !Within(s.modalPeriod, kLowestPeriod, kHighestPeriod))) {
        return {kFieldModalPeriod, s.modalPeriod};
    }
    if (!Within(s.peakEnhancement, kLowestPeak, kHighestPeak)) {
        return {kFieldPeakEnhancement, s.peakEnhancement};
    }
    if (!(s.waveHeight > 0.0) ||
        (heightEntered && !Within(s.waveHeight, kLowestHeight, kHighestHeight))) {
        return {kFieldWaveHeight, s.waveHeight};
    }
    if (!Within(s.windSpeed, lowestWind, kHighestWind)) {
        return {kFieldWindSpeed, s.windSpeed};
    }
    return {};
}

// The first coordinate of a ship point the engine refuses (it takes them as it takes the
// centre of gravity), else kFieldNone.
TRefusedField PointRefusal(TAnalysisEngine& engine, const double (&point)[3], int field) {
    // Each coordinate is tried alone, in the first place with zeros beside it, so a refusal
    // belongs to that one value and its number can be reported.
    for (double v : point) {
        if (engine.SetShipCentreOfGravity(v, 0.0, 0.0) == 0) {
            return {field, v};
        }
    }
    return {};
}

// Keeps the first write error.
class TWriter {
public:
    // Keeps writing after a failure, unlike TReader; the caller learns of the first error from
    // error at the end and must then treat the file as unusable.
    explicit TWriter(TFile* file) : file(file) {}
    void Short(std::int16_t v) { Note(file->WriteShort(v)); }
    void Long(std::int32_t v) { Note(file->WriteLong(v)); }
    // a real the file cannot hold as a finite single-precision number is not written: a
    // saved file always reads back
    void Real(double v) {
        // The file holds 4-byte reals: 1e39 is a finite double but lies beyond the largest float,
        // about 3.4e38, and would be stored as infinity, which TReader::Real refuses.
        if (!std::isfinite(static_cast<float>(v))) {
            Note(kAnalysisDataBad);
            return;
        }
        Note(file->WriteFloat(v));
    }
    void Flag(bool v) { Note(file->WriteBoolean(v ? 1 : 0)); }
    void Longs(int n) {
        for (int i = 0; i < n; ++i) {
            Long(0);
        }
    }
    void Reals(int n) {
        for (int i = 0; i < n; ++i) {
            Real(0.0);
        }
    }
    void Shorts(int n) {
        for (int i = 0; i < n; ++i) {
            Short(0);
        }
    }
    int error = 0;

private:
    void Note(int code) {
        if (error == 0) {
            error = code;
        }
    }
    TFile* file;
};

// Reads until the first failure; later reads do nothing. The place of the first failure is
// kept: the block being read and the byte offset of the field.
class TReader {
public:
    explicit TReader(TFile* file) : file(file) {}
    std::int16_t Short() {
        // The 0 set here is what a caller gets after a failure, so counts and flags read later are
        // 0 and false and the code in between needs no tests.
        std::int16_t v = 0;
        if (Starting()) {
            Note(file->ReadShort(&v));
        }
        return v;
    }
    std::int32_t Long() {
        std::int32_t v = 0;
        if (Starting()) {
            Note(file->ReadLong(&v));
        }
        return v;
    }
    double Real() {
        double v = 0.0;
        if (Starting()) {
            Note(file->ReadFloat(&v));
            if (error == 0 && !std::isfinite(v)) {
                Fail(kAnalysisDataBad);
            }
        }
        return v;
    }
    bool Flag() {
        std::int32_t v = 0;
        if (Starting()) {
            Note(file->ReadBoolean(&v));
        }
        return v != 0;
    }
    // Moves past count records of size bytes, within the file.
    void Skip(std::int64_t count, std::int64_t size) {
        // A count of 0 is normal: a section with one record asks to skip k - 1 = 0 more.
        if (count <= 0 || !Starting()) {
            return;
        }
        // The length is tested before moving, so a count larger than the file holds is reported as
        // a short file at this place. The product is 64-bit, and the largest, 32766 records of 168
        // bytes or 5,504,688, still fits the 32-bit seek.
        if (count * size > file->BytesLeft()) {
            Fail(kAnalysisDataShort);
            return;
        }
        Note(file->SetPosition(3, static_cast<std::int32_t>(count * size)));
    }
    // A record count: below 1 is bad.
    std::int16_t Count() {
        const std::int16_t k = Short();
        if (error == 0 && k < 1) {
            Fail(kAnalysisDataBad);
        }
        return k;
    }
    void Bad() { Fail(kAnalysisDataBad); }
    // The place of the field read last (the first failure's once there is one).
    void Fail(int code) {
        // Only the first failure is kept: block and offset must tell where the trouble began, not
        // where a later call noticed it.
        if (error == 0) {
            error = code;
            place.block = block;
            place.offset = fieldStart;
        }
    }
    int error = 0;
    int block = kDataBlockHeader; // the block being read
    TAnalysisDataPlace place;

private:
    bool Starting() {
        if (error != 0) {
            return false;
        }
        // Noted before the read moves the position, so that a message gives the offset where the
        // field starts. For Skip this is the start of the skipped run.
        fieldStart = file->GetPosition();
        return true;
    }
    void Note(int code) {
        if (code != 0) {
            Fail(code);
        }
    }
    TFile* file;
    std::int64_t fieldStart = 0;
};

// The reader's own failures in words, naming the file; false for an error of the file object
// (its message is list 1600's).
bool ShowReadFailure(const TFile& file, int error, const TAnalysisDataPlace& place) {
    const std::string name = file.GetFullPath();
    const std::string block = GetIndString(kDocumentMessages, kBlockNameItems + place.block);
    const std::string offset = std::to_string(place.offset);
    switch (error) {
    case kAnalysisDataForeign:
        WarnFromListWithParams(kDocumentMessages, kForeignFileItem, name, "", "", "");
        return true;
    case kAnalysisDataVersion:
        WarnFromListWithParams(kDocumentMessages, kUnknownVersionItem, name,
                               std::to_string(place.version), "", "");
        return true;
    case kAnalysisDataShort:
        WarnFromListWithParams(kDocumentMessages, kEndsEarlyItem, name, block, offset, "");
        return true;
    case kAnalysisDataBad:
        WarnFromListWithParams(kDocumentMessages, kBadValueItem, name, block, offset, "");
        return true;
    default:
        return false;
    }
}

} // namespace

// Produces the whole format in a fixed order, every section present whatever s.present says. Each
// value must have its partner in ReadAnalysisData at the same position and width, as nothing in
// the file marks the fields. Returns 0 or the first error and leaves the file open.
int WriteAnalysisData(TFile* file, const TAnalysisSettings& s) {
    TWriter w(file);
    // The mark and the version; they have to equal kDataFileMark and kDataFileVersion or the
    // reader turns the file away.
    w.Short(1);
    w.Short(1);
    w.Short(kSectionFlags);
    for (int i = 0; i < kSectionFlags; ++i) {
        w.Flag(true);
    }
    // 1 measurement set-up
    w.Short(1);
    w.Long(s.mappingTerms);
    w.Long(s.sectionCount);
    w.Longs(20);
    w.Reals(20);
    // 2 mass distribution
    w.Real(s.pitchGyradiusPercent);
    w.Flag(true);
    w.Real(s.rollGyradiusPercent);
    w.Flag(true);
    // Slots 1 and 2 are written above; the 34 left take 5 bytes each, a 4-byte real and a 1-byte
    // flag, 170 in all.
    for (int i = 3; i <= kSlots; ++i) {
        w.Real(0.0);
        w.Flag(false);
    }
    // 3 damping
    w.Real(s.rollDamping);
    w.Flag(true);
    for (int i = 2; i <= kSlots; ++i) {
        w.Real(0.0);
        w.Flag(false);
    }
    // 4 locations
    for (double v : s.centreOfGravity) {
        w.Real(v);
    }
    w.Longs(5);
    w.Short(1);
    for (double v : s.remoteLocation) {
        w.Real(v);
    }
    w.Longs(5);
    // 5 environment
    w.Short(1);
    w.Real(s.modalPeriod);
    w.Real(s.peakEnhancement);
    w.Real(s.waveHeight);
    w.Real(s.windSpeed);
    w.Short(s.spectrumType);
    w.Real(s.speed);
    w.Real(s.heading);
    w.Real(s.density);
    w.Real(s.depth);
    w.Reals(20);
    // 6 analysis method
    w.Short(1);
    w.Short(s.addedResistance);
    w.Short(s.transom);
    w.Short(s.kelvinWave);
    w.Short(s.loads);
    w.Short(s.nonLinear);
    w.Short(s.waveForce);
    w.Shorts(16);
    return w.error;
}

// Tries the values of the sections present, section by section, and returns the first one refused
// or an empty result. Values of an absent section are not judged, so leftovers there cannot fail a
// load.
TRefusedField CheckAnalysisSettings(const TAnalysisSettings& s) {
    TAnalysisEngine engine; // a scratch one: its setters judge
    const auto refusedBy = [](int accepted, int field, double value) {
        return accepted != 0 ? TRefusedField{} : TRefusedField{field, value};
    };
    TRefusedField refused;
    const auto first = [&refused](const TRefusedField& next) {
        // Later checks still run, but only the earliest refusal is kept; the order of the calls
        // below is therefore the order of reporting.
        if (refused.field == kFieldNone) {
            refused = next;
        }
    };
    if (s.present[0]) {
        first(
            refusedBy(engine.SetMappingTerms(s.mappingTerms), kFieldMappingTerms, s.mappingTerms));
        first(refusedBy(engine.SetNumSections(s.sectionCount, 1), kFieldSectionCount,
                        s.sectionCount));
    }
    if (s.present[1]) {
        first(refusedBy(engine.SetGyradius(5, 5, s.pitchGyradiusPercent), kFieldPitchGyradius,
                        s.pitchGyradiusPercent));
        first(refusedBy(engine.SetGyradius(4, 4, s.rollGyradiusPercent), kFieldRollGyradius,
                        s.rollGyradiusPercent));
    }
    if (s.present[2]) {
        first(
            refusedBy(engine.SetRollDampingRatio(s.rollDamping), kFieldRollDamping, s.rollDamping));
    }
    if (s.present[3]) {
        first(PointRefusal(engine, s.centreOfGravity, kFieldCentreOfGravity));
        first(PointRefusal(engine, s.remoteLocation, kFieldRemoteLocation));
    }
    if (s.present[4]) {
        first(SeaStateRefusal(s));
        first(refusedBy(engine.SetShipSpeed(s.speed), kFieldSpeed, s.speed));
        first(refusedBy(engine.SetWaveHeading(s.heading), kFieldHeading, s.heading));
        first(refusedBy(engine.SetWaterDensity(s.density), kFieldDensity, s.density));
        first(refusedBy(engine.SetWaterDepth(s.depth), kFieldDepth, s.depth));
    }
    return refused; // the analysis-method codes: every one has a meaning
}

// Reads the file into a copy of *settings and assigns it back only when every read and every check
// succeeded, so a failure here leaves *settings alone. A section not present keeps the caller's
// values. On failure either *place or *refused is filled, which tells a broken file from a
// readable one with an unacceptable value.
int ReadAnalysisData(TFile* file, TAnalysisSettings* settings, TRefusedField* refused,
                     TAnalysisDataPlace* place) {
    TAnalysisSettings s = *settings;
    TReader r(file);
    // the format's mark and its version, both 1 as written
    const std::int16_t mark = r.Short();
    if (r.error == 0 && mark != kDataFileMark) {
        r.Fail(kAnalysisDataForeign);
    }
    const std::int16_t version = r.Short();
    if (r.error == 0 && version != kDataFileVersion) {
        r.Fail(kAnalysisDataVersion);
        r.place.version = version;
    }
    const std::int16_t n = r.Short();
    if (r.error == 0 && n < 0) {
        r.Bad();
    }
    // After a failure in the header these all read as false, so no section below is entered and
    // control goes straight to the error return.
    for (bool& flag : s.present) {
        flag = r.Flag();
    }
    // Flags beyond the six known are passed over at one byte each: n = 8 skips 2.
    r.Skip(n - kSectionFlags, 1);

    if (s.present[0]) {
        r.block = kDataBlockMeasurement;
        const std::int16_t k = r.Count();
        s.mappingTerms = r.Long();
        s.sectionCount = r.Long();
        r.Skip(20, 4);
        r.Skip(20, 4);
        // Only the first record is used. With k = 3 the other two are skipped, 2 x 168 = 336
        // bytes; a record is 22 longs and 20 reals.
        r.Skip(k - 1, kMeasurementRecord);
    }
    if (s.present[1]) {
        r.block = kDataBlockMass;
        s.pitchGyradiusPercent = r.Real();
        r.Flag();
        s.rollGyradiusPercent = r.Real();
        r.Flag();
        r.Skip(kSlots - 2, 5);
    }
    if (s.present[2]) {
        r.block = kDataBlockDamping;
        s.rollDamping = r.Real();
        r.Flag();
        r.Skip(kSlots - 1, 5);
    }
    if (s.present[3]) {
        r.block = kDataBlockLocations;
        for (double& v : s.centreOfGravity) {
            v = r.Real();
        }
        r.Skip(5, 4);
        const std::int16_t k = r.Count();
        for (double& v : s.remoteLocation) {
            v = r.Real();
        }
        r.Skip(5, 4);
        r.Skip(k - 1, kRemoteRecord);
    }
    if (s.present[4]) {
        r.block = kDataBlockEnvironment;
        const std::int16_t k = r.Count();
        s.modalPeriod = r.Real();
        s.peakEnhancement = r.Real();
        s.waveHeight = r.Real();
        s.windSpeed = r.Real();
        s.spectrumType = r.Short();
        s.speed = r.Real();
        s.heading = r.Real();
        s.density = r.Real();
        s.depth = r.Real();
        r.Skip(20, 4);
        r.Skip(k - 1, kEnvironmentRecord);
    }
    if (s.present[5]) {
        r.block = kDataBlockMethod;
        const std::int16_t k = r.Count();
        s.addedResistance = r.Short();
        s.transom = r.Short();
        s.kelvinWave = r.Short();
        s.loads = r.Short();
        s.nonLinear = r.Short();
        s.waveForce = r.Short();
        r.Skip(16, 2);
        r.Skip(k - 1, kMethodRecord);
    }
    // Tested before the settings are judged, since after a failed read the remaining values are
    // zeros and could be refused for the wrong reason.
    if (r.error != 0) {
        if (place != nullptr) {
            *place = r.place;
        }
        return r.error;
    }
    const TRefusedField field = CheckAnalysisSettings(s);
    if (field.field != kFieldNone) {
        if (refused != nullptr) {
            *refused = field;
        }
        return kAnalysisDataBad;
    }
    *settings = s;
    return 0;
}

// The first real of the settings that single precision cannot hold finite, else kFieldNone.
TRefusedField UnwritableReal(const TAnalysisSettings& s) {
    // One entry for each real WriteAnalysisData takes from the settings, in the same order; a new
    // real must be added here too. Sections are not looked at, because the writer writes all of
    // them.
    const TRefusedField reals[] = {
        {kFieldPitchGyradius, s.pitchGyradiusPercent},
        {kFieldRollGyradius, s.rollGyradiusPercent},
        {kFieldRollDamping, s.rollDamping},
        {kFieldCentreOfGravity, s.centreOfGravity[0]},
        {kFieldCentreOfGravity, s.centreOfGravity[1]},
        {kFieldCentreOfGravity, s.centreOfGravity[2]},
        {kFieldRemoteLocation, s.remoteLocation[0]},
        {kFieldRemoteLocation, s.remoteLocation[1]},
        {kFieldRemoteLocation, s.remoteLocation[2]},
        {kFieldModalPeriod, s.modalPeriod},
        {kFieldPeakEnhancement, s.peakEnhancement},
        {kFieldWaveHeight, s.waveHeight},
        {kFieldWindSpeed, s.windSpeed},
        {kFieldSpeed, s.speed},
        {kFieldHeading, s.heading},
        {kFieldDensity, s.density},
        {kFieldDepth, s.depth},
    };
    for (const TRefusedField& r : reals) {
        if (!std::isfinite(static_cast<float>(r.value))) {
            return r;
        }
    }
    return {};
}

// Checks, opens, writes and closes, and shows a message itself for each failure; 1 on success,
// else 0. The file is closed after a failed write too.
int SaveAnalysisDataFile(TFile* file, const TAnalysisSettings& settings) {
    // nothing is written that could not be read back
    if (const TRefusedField real = UnwritableReal(settings); real.field != kFieldNone) {
        char value[32];
        std::snprintf(value, sizeof value, "%.6g", real.value);
        WarnFromListWithParams(kDocumentMessages, kUnsavableItem, file->GetPath(),
                               GetIndString(kFieldTexts, real.field), value, "");
        return 0;
    }
    TFileOpenSpec request;
    request.SetSafeCreate();
    request.reportErrors = 0; // shown here, once
    if (!file->OpenWithSpec(request)) {
        file->ShowFileError(file->GetLastError());
        return 0;
    }
    const int written = WriteAnalysisData(file, settings);
    const int closed = file->Close(1); // replaces the target only after clean writes
    const int error = written != 0 ? written : closed;
    if (error != 0) {
        file->ShowFileError(error);
        return 0;
    }
    return 1;
}

// Order of the messages: a reader failure is named with its block and offset, a refused value with
// its field, and what is left goes to the file object's own message. Each failure shows one
// message and returns 0.
int LoadAnalysisDataFile(TFile* file, TAnalysisSettings* settings) {
    TFileOpenSpec request;
    request.SetRead();
    request.reportErrors = 0;
    if (!file->OpenWithSpec(request)) {
        file->ShowFileError(file->GetLastError());
        return 0;
    }
    TRefusedField refused;
    TAnalysisDataPlace place;
    const int read = ReadAnalysisData(file, settings, &refused, &place);
    const int closed = file->Close();
    const int error = read != 0 ? read : closed;
    if (read != 0 && refused.field == kFieldNone && ShowReadFailure(*file, read, place)) {
        return 0;
    }
    if (refused.field != kFieldNone) {
        char value[32];
        std::snprintf(value, sizeof value, "%.6g", refused.value);
        WarnFromListWithParams(kFieldTexts, kRefusedFieldItem, file->GetPath(),
                               GetIndString(kFieldTexts, refused.field), value, "");
        return 0;
    }
    if (error != 0) {
        file->ShowFileError(error);
        return 0;
    }
    return 1;
}

// Fills s from the running engine and environment. sectionCount and the two gyradius percentages
// are not touched, so s must hold them on entry, as all sections are marked present.
void CollectAnalysisSettings(TAnalysisEngine& engine, TEnvironmentData& environment,
                             TAnalysisSettings* s) {
    int code = 0;
    engine.GetMappingTerms(&s->mappingTerms);
    engine.GetRollDampingRatio(&s->rollDamping);
    environment.GetCentreOfGravity(&s->centreOfGravity[0], &s->centreOfGravity[1],
                                   &s->centreOfGravity[2]);
    environment.GetRemoteLocation(1, &s->remoteLocation[0], &s->remoteLocation[1],
                                  &s->remoteLocation[2]);
    TWaveSpectrum& spectrum = environment.spectrum;
    s->modalPeriod = spectrum.GetModalPeriod();
    s->peakEnhancement = spectrum.UpdatePeakEnhancement();
    s->waveHeight = spectrum.significantHeight;
    s->windSpeed = spectrum.windSpeed;
    s->spectrumType = static_cast<std::int16_t>(spectrum.GetSpectrumType());
    s->speed = environment.speed;
    s->heading = environment.heading;
    s->density = environment.density;
    s->depth = environment.depth;
    // A choice the engine does not report leaves the field as it was. code is shared but fresh
    // each time, since the getter in the argument runs before the body copies it.
    const auto choice = [&code](int status, std::int16_t* field) {
        if (status != 0) {
            *field = static_cast<std::int16_t>(code);
        }
    };
    choice(engine.GetAddedResistanceChoice(&code), &s->addedResistance);
    choice(engine.GetTransomChoice(&code), &s->transom);
    choice(engine.GetKelvinChoice(&code), &s->kelvinWave);
    choice(engine.GetLoadsChoice(&code), &s->loads);
    choice(engine.GetNonLinearChoice(&code), &s->nonLinear);
    choice(engine.GetWaveForceChoice(&code), &s->waveForce);
    for (bool& flag : s->present) {
        flag = true;
    }
}

// Pushes the sections marked present into the engine and the environment; what belongs to the
// others keeps its state. The setters' results are not looked at, so s should come through
// CheckAnalysisSettings first, as it does in ReadAnalysisData.
void ApplyAnalysisSettings(const TAnalysisSettings& s, TAnalysisEngine* engine,
                           TEnvironmentData* environment) {
    if (s.present[0]) {
        engine->SetMappingTerms(s.mappingTerms);
    }
    if (s.present[2]) {
        engine->SetRollDampingRatio(s.rollDamping);
    }
    if (s.present[3]) {
        environment->SetCentreOfGravity(s.centreOfGravity[0], s.centreOfGravity[1],
                                        s.centreOfGravity[2]);
        environment->SetRemoteLocation(1, s.remoteLocation[0], s.remoteLocation[1],
                                       s.remoteLocation[2]);
    }
    if (s.present[4]) {
        TWaveSpectrum& spectrum = environment->spectrum;
        spectrum.SetModalPeriod(s.modalPeriod);
        spectrum.significantHeight = s.waveHeight;
        spectrum.windSpeed = s.windSpeed;
        spectrum.SetSpectrumType(s.spectrumType);
        spectrum.SetPeakEnhancement(s.peakEnhancement); // the stored factor holds
        environment->speed = s.speed;
        environment->heading = s.heading;
        environment->density = s.density;
        environment->depth = s.depth;
    }
    if (s.present[5]) {
        engine->SetAddedResistanceChoice(s.addedResistance);
        engine->SetTransomChoice(s.transom);
        engine->SetKelvinChoice(s.kelvinWave);
        engine->SetLoadsChoice(s.loads);
        engine->SetNonLinearChoice(s.nonLinear);
        engine->SetWaveForceChoice(s.waveForce);
    }
}
