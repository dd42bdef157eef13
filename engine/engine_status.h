// Engine statuses: item numbers of string list 351, whose text the document shows for any
// status other than the success value of the module it called.
#pragma once

// Whole engine and the engine object's own operations.
inline constexpr int kEngineOk = 1;             // "Corvalind completed without errors"
inline constexpr int kEngineUnidentified = 193; // "Corvalind: Unidentified error."

// OD_CONF: conformal mapping of sections.
inline constexpr int kConfSqrtNegative = 19;   // no Lewis form: discriminant below zero
inline constexpr int kConfMultiParameter = 20; // a wet section's map has more than 3 terms
inline constexpr int kConfOk = 21;             // success

// OD_EOM: equations of motion and added resistance.
inline constexpr int kEomZeroFailed = 29;            // failed trying to zero coefficients
inline constexpr int kEomGbVersion1Failed = 30;      // G&B added resistance version 1 failed
inline constexpr int kEomGbVersion3Failed = 31;      // G&B added resistance version 3 failed
inline constexpr int kEomOk = 32;                    // success
inline constexpr int kEomStfFailed = 33;             // STF added resistance failed
inline constexpr int kEomIntegrationFailed = 34;     // added mass and damping integration failed
inline constexpr int kEomUnknownResistance = 35;     // unknown added resistance version
inline constexpr int kEomUnknownIntegration = 36;    // unknown integration version
inline constexpr int kEomSolveFailed = 37;           // vertical-plane equations not solved
inline constexpr int kEomNoEncounterFrequency = 197; // wave riding with the ship (omega_e = 0)

// OD_HCOEF: sectional hydrodynamic coefficients.
inline constexpr int kHcoefMappingError = 43;       // error evaluating the conformal mapping
inline constexpr int kHcoefLeastSquaresFailed = 44; // least-squares solution failed
inline constexpr int kHcoefMemory = 45;             // matrix storage could not be made
inline constexpr int kHcoefMatrixFailed = 46;       // matrix solution failed
inline constexpr int kHcoefOk = 48;                 // success
inline constexpr int kHcoefZeroDensity = 49;        // water density is zero
inline constexpr int kHcoefGeneralFailure = 50;     // a coefficient came out not finite
inline constexpr int kHcoefZeroHalfBeam = 51;       // half beam is zero
inline constexpr int kHcoefZeroPointBeam = 52;      // a point of the section has zero beam

// OD_HYDRO: strip hydrostatics and waterline finding.
inline constexpr int kHydroEqualZ = 53;             // waterline between two points of equal z
inline constexpr int kHydroDynamicIntegration = 58; // degenerate hull in the dynamic waterline step
inline constexpr int kHydroLocalIntegration = 59;   // degenerate hull in the local waterline step
inline constexpr int kHydroUprightIntegration = 60; // degenerate hull: no volume to integrate
inline constexpr int kHydroImmersed = 61;           // a section's top point is under water
inline constexpr int kHydroOk = 64;                 // success
inline constexpr int kHydroWetSections = 65;        // fewer than two wet sections
inline constexpr int kHydroSinkImmersed = 68;       // sinkage put a section's top under water
inline constexpr int kHydroNoConvergence = 69;      // dynamic waterline: 21 corrections made
inline constexpr int kHydroTrimImmersed = 72;       // trim put a section's top under water
inline constexpr int kHydroUprightFailed = 73;      // upright hydrostatics gave no finite result
inline constexpr int kHydroZeroInertia = 74;        // dynamic waterline: I_L is zero
inline constexpr int kHydroZeroWaterplane = 75;     // dynamic waterline: waterplane area is zero
inline constexpr int kHydroCannotBalance = 194;     // dynamic waterline: |dM / I_L| above 1

// OD_LOADS, OD_STILLW: wave loads and still-water bending moment.
inline constexpr int kLoadsOk = 78;              // success
inline constexpr int kLoadsNotFinite = 199;      // a wave load is not finite
inline constexpr int kStillWaterOk = 147;        // success
inline constexpr int kStillWaterZero = 195;      // zero total mass, buoyancy or ship length
inline constexpr int kStillWaterNoBalance = 196; // mass distribution cannot be balanced

// OD_NLIN: motion drivers.
inline constexpr int kNlinMappingFailed = 80;       // conformal mapping failed
inline constexpr int kNlinDynamicFailed = 81;       // dynamic waterline hydrostatics failed
inline constexpr int kNlinEomFailed = 82;           // equations of motion failed
inline constexpr int kNlinHydrostaticsFailed = 84;  // hydrostatics failed
inline constexpr int kNlinHydrodynamicsFailed = 85; // hydrodynamic coefficients failed
inline constexpr int kNlinSectionImmersed = 86;     // a section is immersed
inline constexpr int kNlinLocalFailed = 88;         // local waterline hydrostatics failed
inline constexpr int kNlinMemory = 89;              // memory allocation error
inline constexpr int kNlinOk = 90;                  // success
inline constexpr int kNlinTrimFailed = 91;          // trim failed
inline constexpr int kNlinUprightFailed = 92;       // upright hydrostatics failed
inline constexpr int kNlinUnknownVersion = 93;      // undefined non-linear type
inline constexpr int kNlinRollModelFailed = 198;    // roll model: GM_T zero or negative
inline constexpr int kNlinRollNotComputed = 201;    // success without roll (GM_T not positive)

// Mapping of one section by Calculate Mapped Sections.
inline constexpr int kSectionNotMapped = 94; // dry or too small (area, breadth or draft)

// OD_READ: input validation. The three index statuses speak of memory in their texts.
inline constexpr int kReadBadOffsetIndex = 137;  // point index outside the section
inline constexpr int kReadBadSectionIndex = 138; // section index outside the hull
inline constexpr int kReadBadWaveIndex = 142;    // wave index outside the wave table
inline constexpr int kReadOk = 143;              // "OD_READ: No Error"
inline constexpr int kReadUnknownDof = 157;      // degree of freedom or kind not handled
inline constexpr int kReadDensity = 163;         // water density outside 1..1035
inline constexpr int kReadDepth = 164;           // water depth outside 0.0001..1e10
inline constexpr int kReadWaterlineOffset = 165; // section waterline offset outside -10..10
inline constexpr int kReadSectionMass = 169;     // mass per unit length outside 0..1e7
inline constexpr int kReadNumOffsets = 171;      // point count outside 2..100
inline constexpr int kReadMappingTerms = 172;    // mapping terms outside 3..124
inline constexpr int kReadNumSections = 173;     // section count outside 2..250
inline constexpr int kReadWavePositions = 174;   // fewer than 2 wave positions (non-linear)
inline constexpr int kReadNumWaves = 175;        // wave count outside 1..100
inline constexpr int kReadSpacing = 180;         // section spacing outside 0.0001..100
inline constexpr int kReadSpeed = 183;           // ship speed outside 0..50
inline constexpr int kReadTrim = 184;            // trim angle outside +-0.1745329252
inline constexpr int kReadVolume = 186;          // displaced volume outside -1..1e7
inline constexpr int kReadAmplitude = 187;       // wave amplitude outside 0.0001..10
inline constexpr int kReadFrequency = 188;       // wave frequency outside 0.02..30
inline constexpr int kReadHeading = 189;         // wave heading outside 0..2 pi
inline constexpr int kReadWaterlineDatum = 190;  // waterline datum outside -50..50
inline constexpr int kReadOffsetY = 191;         // half-breadth outside 0..100 (truncated)
inline constexpr int kReadOffsetZ = 192;         // vertical offset outside -50..50 (truncated)
inline constexpr int kReadNotFinite = 200;       // NaN, infinity or above 1e6 without a range; also
                                                 // a computed hydrostatic value that is not finite

// OD_TYPE: engine records.
inline constexpr int kTypeOk = 151;         // "OD_TYPE:  no error"
inline constexpr int kTypeNullRecord = 153; // a record was absent
inline constexpr int kTypeZeroWave = 155;   // a wave has no frequency set

// Option accessors, cancellation, wave table.
inline constexpr int kOptionUnknown = 156;          // stored option outside its table
inline constexpr int kOptionUnknownWaveForce = 158; // stored wave-force version unknown
inline constexpr int kEngineCancelled = 159;        // Escape pressed during a calculation
inline constexpr int kWaveOk = 160;                 // OD_WAVE success
