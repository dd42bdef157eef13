// TAnalysisEngine: the whole state of the regular-wave engine (wave environment, input and
// working records, per-wave results, last status) and its operations. SI units; waves,
// sections and points are indexed from 0; degrees of freedom are 1..6.
//
// Every operation records its outcome as the engine status (an item of string list 351,
// engine/engine_status.h) unless its comment says otherwise. Operations returning int answer
// 1 on success and 0 on failure; a failed operation stores nothing and leaves its outputs
// unchanged. Index failures: 142 wave, 138 section, 137 point; 157 a degree of freedom or
// kind that the operation does not handle. Calculations work on the working records, which
// they copy from the input records first; the input records change only through the input
// operations.
#pragma once

#include <string>
#include <vector>

#include "engine/hull_record.h"
#include "engine/ship_parameters.h"
#include "engine/user_options.h"
#include "engine/wave_result.h"
#include "engine/wave_table.h"

class TAnalysisEngine {
public:
    TAnalysisEngine();

    // Copies the input ship parameters, options and hull over the working records.
    void CopyInputToWorking();

    // Status ------------------------------------------------------------------------------
    int GetEngineStatus() const { return status; }
    // The text of the status in string list 351 (empty when it has none); status untouched.
    void GetEngineStatusText(std::string* text) const;
    // Every Get... query that answers leaves the status of the last operation as it was; one
    // that refuses (a bad index, a value that is not finite) sets its own failure status.

    // Wave environment ------------------------------------------------------------------------
    // Each setter clears the wave-table-valid flag.
    int SetWaterDensity(double density); // kg/m^3, 1..1035, else 163
    int SetWaterDepth(double depth);     // m, 0.0001..1e10, else 164
    int SetWaveHeading(double heading);  // rad, 0..2 pi (pi head seas), else 189
    int SetShipSpeed(double speed);      // m/s, 0..50, else 183
    // 1..100, else 175. Sizes the wave table and the results (new records zero), clears every
    // wave record; on success the status is left unchanged.
    int SetNumWaves(int n);
    int SetWaveFrequency(int i, double omega);     // rad/s, 0.02..30, else 188
    int SetWaveAmplitude(int i, double amplitude); // m, 0.0001..10, else 187
    int GetWaterDensity(double* density);
    int GetWaterDepth(double* depth);
    int GetWaveHeading(double* heading);
    int GetShipSpeed(double* speed);
    int GetNumWaves(int* n);

    // Hull (input hull and input waterline offsets) -------------------------------------------
    // Setters marked H clear the hydrostatics-ready flag.
    int AddSection(); // at most 250 sections, else 173; H
    // With check non-zero n must be 2..250; with check 0 any count 0..250 (0 empties the
    // hull); else 173. Clears every section, map and waterline offset; H.
    int SetNumSections(int n, int check);
    int SetSectionMappingTerms(int i, int terms); // below 3 raised to 3; 3..124, else 172
    int SetMappingTerms(int terms);               // below 3 raised to 3; 3..124, else 172
    int SetTrimAngle(double angle);               // rad, +-0.1745329252, else 184; H
    int SetWaterlineDatum(double datum);          // m, -50..50, else 190; H
    int SetFirstSectionPosition(double x); // m; status unchanged; 200 not finite or above 1e6
    int SetSectionSpacing(double dx);      // m, 0.0001..100, else 180; H
    // Sizes section i's offsets to m points (new points (0, 0)). With check non-zero m must be
    // 2..100; with check 0 at least 0; else 171. H
    int SetNumOffsets(int i, int m, int check);
    int AddOffset(int i, double y, double z); // appends (y, z) to section i
    // y and z truncated toward zero must lie within 0..100 (else 191) and -50..50 (else 192);
    // the values are stored as given. H
    int SetOffset(int i, int j, double y, double z);
    int SetSectionMass(int i, double mass);       // kg/m, 0..1e7, else 169
    int SetWaterlineOffset(int i, double offset); // m, -10..10, else 165; H
    int GetNumSections(int* n);
    int GetNumOffsets(int i, int* m);
    int GetMappingTerms(int* terms);
    int GetWaterlineDatum(double* datum);
    int GetSectionSpacing(double* dx);

    // Ship parameters (input) -----------------------------------------------------------------
    // Gyradii, centre of gravity and roll damping ratio have no range: NaN, infinity or a size
    // above 1e6 gives 200.
    int SetGyradius(int a, int b, double radius); // (5, 5) pitch, (4, 4) roll, else 157
    int SetDisplacedVolume(double volume);        // m^3, -1..1e7 (-1: the hull's), else 186; H
    int SetVolumeFromHull(int flag);              // status unchanged
    int SetShipCentreOfGravity(double x, double y, double z); // x from section 0; z depth
    int SetHydrostaticsFlags(int a, int b, int c);
    int SetRollDampingRatio(double ratio);
    int GetRollDampingRatio(double* ratio);
    int GetVesselTrim(double* angle);
    int GetInputGyradius(int a, int b, double* radius); // (5, 5) or (4, 4), else 157

    // Options as choice codes (the analysis data file's form) ---------------------------------
    int SetTransomChoice(int code);          // 0: transom terms (7), else none (6)
    int SetAddedResistanceChoice(int code);  // 0 -> 1, 1 -> 2, other -> 3
    int SetNonLinearChoice(int code);        // 1 -> 2, 2 -> 3, other -> 1
    int SetWaveForceChoice(int code);        // 1 -> 2, 2 -> 3, other -> 1
    int SetKelvinChoice(int code);           // 1 unbalanced, 2 balanced, other level
    int SetLoadsChoice(int code);            // 0: loads on, else off
    int GetTransomChoice(int* code);         // 156 for an unknown stored value
    int GetAddedResistanceChoice(int* code); // 156
    int GetNonLinearChoice(int* code);       // 156
    int GetWaveForceChoice(int* code);       // 158
    int GetLoadsChoice(int* code);           // 156
    int GetKelvinChoice(int* code);          // 0 level, 1 unbalanced, 2 balanced; never fails
    int GetWavePositions(int* n);

    // Options as display names (items 2..17 of string list 351) -------------------------------
    int SetTransomByName(const std::string& name);
    int SetAddedResistanceByName(const std::string& name);
    int SetNonLinearByName(const std::string& name);
    int SetWaveForceByName(const std::string& name);
    int SetKelvinByName(const std::string& name);
    int SetLoadsByName(const std::string& name);
    int GetTransomMethodName(std::string* name);         // 156
    int GetWaveForceMethodName(std::string* name);       // 158
    int GetAddedResistanceMethodName(std::string* name); // 156
    int GetNonLinearMethodName(std::string* name);       // 156
    int GetWaterlineMethodName(std::string* name);       // never fails
    int GetLoadsMethodName(std::string* name);           // 156

    // Commands ------------------------------------------------------------------------------
    // Computes the wave table unless it is valid. On a computation the status is its result
    // (160, or 155 for a wave without frequency, which answers 0).
    int EnsureWaveTable();
    // Maps every input section with progress; 1 when all were mapped. The status is that of
    // the last section.
    int CalculateMappedSections();
    // Maps section i: copies the inputs and computes the upright hydrostatics first unless the
    // hydrostatics-ready flag is set (84 when they fail). Status 1 and result 1 when mapped;
    // 94 dry or too small, 20 more than 3 terms, 19 no Lewis form, 138 bad index.
    int MapOneSection(int i);
    // 1 when i lies in the working hull's wet range; status untouched.
    int IsSectionWet(int i) const;
    // 1 when working section i has a map: wet, not too small, with its coefficients computed;
    // status untouched.
    int IsSectionMapped(int i) const;
    // Calculate RAOs: copies the inputs, sizes and clears the working per-section arrays and
    // every wave's sectional loads, computes the wave table unless it is valid (without setting
    // the flag) and runs the motion analysis. Status 1 and result 1 on success; status 201 and
    // result 1 when all but roll was computed (GM_T not positive: the roll accessors answer
    // 198); else 0 with the failing status (the wave table's or the drivers'; 159 cancelled).
    int CalculateRAOs();
    // 1 when wave i has results that can be read; status untouched.
    int IsWaveAvailable(int i) const;

    // Wave-table accessors (142 for a bad wave, 155 for a value that is not finite) -------
    int GetWaveFrequency(int i, double* omega);
    int GetWavePeriod(int i, double* period); // 2 pi / omega
    int GetEncounterFrequency(int i, double* omegaE);
    int GetWaveLength(int i, double* length);
    int GetWaveSlope(int i, double* slope);
    int GetWaveAmplitude(int i, double* amplitude);
    int GetWaveNumber(int i, double* k);

    // Mapping and hydrostatic accessors (working hull unless said otherwise) ------------------
    // "a%1d: %8.4f; " per coefficient of section s's map, joined; status untouched on success.
    int GetMappingCoefficientsText(int s, std::string* text);
    int GetOffset(int s, int j, double* y, double* z);
    // The mapped contour of section s at parameter j / (m - 1): half-breadth y and depth z
    // below the waterline (positive downward). Status 21 on success.
    int GetMappedPoint(int s, int j, double* y, double* z);
    // As GetMappedPoint with z the depth below the offsets' origin.
    int GetMappedPointAbsolute(int s, int j, double* y, double* z);
    // Design position of section s of the input hull; status untouched on success.
    int GetSectionPosition(int s, double* x);
    int GetGyradius(int a, int b, double* radius); // working; (5, 5) or (4, 4), else 157
    int GetVesselDisplacement(double* volume);
    int GetCentreOfGravity(double* x, double* y, double* z);
    // x as the design position: first section position - LCB used (G), LCB required (B),
    // LCF (F); z is the depth below the origin (G, B) or the waterline datum (F).
    int GetCentreOfGravityFromFirstSection(double* x, double* y, double* z);
    int GetCentreOfBuoyancyFromFirstSection(double* x, double* y, double* z);
    int GetCentreOfFlotationFromFirstSection(double* x, double* y, double* z);

    // Per-wave results (wave i; section s of the working hull; a and b degrees of freedom) ---
    // A wave whose results cannot be read gives its own status (197 encounter frequency
    // zero; the failing status of its equations of motion) and leaves the outputs as
    // they were, as bad indices do; so does a value that is not finite (155: a wave without
    // amplitude or slope, whose per-unit values divide by zero).
    // Added resistance (N), negative for a push along the course (a wave overtaking the ship,
    // or from astern at rest); one that is not a number fails with the status of its method
    // (33, 30, 31).
    int GetAddedResistance(int i, double* resistance);
    int GetAddedResistanceRAO(int i, double* rao);        // resistance / A^2, N/m^2, as above
    int GetAddedMass(int a, int b, int i, double* value); // a, b 1..6, else 157
    int GetDamping(int a, int b, int i, double* value);
    int GetRestoring(int a, int b, int i, double* value);
    // Amplitude per unit wave amplitude and phase (rad); a 1..6, else 157.
    int GetExcitingForce(int a, int i, double* amplitude, double* phase);
    // Heave (3), roll (4) or pitch (5) in rectangular form per unit wave amplitude; another a
    // gives 157 and the output 0; roll of a run that could not compute it gives 198.
    int GetMotionReal(int a, int i, double* value);
    int GetMotionImaginary(int a, int i, double* value);
    // Phase in -pi..pi (written for every a) and amplitude: heave per unit wave amplitude,
    // roll and pitch per unit wave slope; another a gives 157.
    int GetMotionRAO(int a, int i, double* amplitude, double* phase);
    // Kind 3 shear force (N) or 5 bending moment (N m) of section s: modulus and phase in
    // -pi..pi; another kind gives 157 and the outputs 0.
    int GetSectionWaveLoad(int s, int kind, int i, double* modulus, double* phase);
    // Kind 3 only (else 157, outputs 0): the sectional Froude-Krylov or diffraction force per
    // unit wave amplitude (N/m^2) and its argument.
    int GetSectionFroudeKrylovForce(int s, int kind, int i, double* modulus, double* argument);
    int GetSectionDiffractionForce(int s, int kind, int i, double* modulus, double* argument);
    // Kind 3 only (else 157): heave added mass (kg/m), damping (N s/m^2) or restoring term
    // (N/m^2) of section s; the output is 0 unless the value is given.
    int GetSectionAddedMass(int s, int kind, int i, double* value);
    int GetSectionDamping(int s, int kind, int i, double* value);
    int GetSectionRestoring(int s, int kind, int i, double* value);

    // Read-only views of the records -----------------------------------------------------------
    const TWaveEnvironment& WaveEnvironment() const { return environment; }
    const TUserOptions& WorkingOptions() const { return options; }
    const THullRecord& WorkingHull() const { return hull; }
    const TShipParameters& WorkingShip() const { return ship; }
    const std::vector<TWaveResult>& Results() const { return results; }
    const THullRecord& InputHull() const { return inputHull; }
    const TShipParameters& InputShip() const { return inputShip; }
    const TUserOptions& InputOptions() const { return inputOptions; }
    int HydrostaticsReady() const { return hydrostaticsReady; }
    int WaveTableValid() const { return waveTableValid; }

private:
    int Succeed();
    // A query's answer: 1, the status of the last operation left as it was.
    static int Answered() { return 1; }
    int Fail(int failure);
    bool IsWave(int i) const;
    bool IsInputSection(int i) const;
    bool IsWorkingSection(int i) const;
    // value(wave i) into *out: 142 for a bad index, 155 when it is not finite.
    int WaveValue(int i, double (*value)(const TWaveRecord&), double* out);
    int MappedPointAt(int s, int j, double* y, double* z);
    // Writes the point and succeeds when all three values are finite; else 200.
    int PointAnswer(double px, double py, double pz, double* x, double* y, double* z);
    // Wave i's result for an accessor; nullptr after recording 142, or the wave's own status
    // when its results cannot be read.
    const TWaveResult* ResultForAccessor(int i);
    // Section s's record of one of wave i's per-section arrays for an accessor; nullptr after
    // recording the status of ResultForAccessor, or 138.
    template <typename T>
    const T* SectionForAccessor(std::vector<T> TWaveResult::*array, int s, int i);
    int SectionCoefficientValue(int s, int kind, int i, int real, double* value);
    int SectionForceValue(int s, int kind, int i, int complex, double* modulus, double* argument);
    int MatrixValue(const TDofMatrix TWaveResult::*matrix, int a, int b, int i, double* value);
    int MotionComponent(int a, int i, bool imaginary, double* value);

    TWaveEnvironment environment;
    TUserOptions options;
    THullRecord hull;
    TShipParameters ship;
    std::vector<TWaveResult> results; // one per wave
    THullRecord inputHull;
    TShipParameters inputShip;
    TUserOptions inputOptions;
    int status = 1;
    int hydrostaticsReady = 0;
    int waveTableValid = 0;
};
