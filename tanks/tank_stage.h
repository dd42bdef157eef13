// The tank sections in a stage's frame (a heel and trim attitude with a fluid level), the
// accessors the stage integration reads them through, and the rules of the calibration tables
// the stage hydrostatics fill. Items count from 1; sections k from 1 to 12.
#pragma once

#include "foundation/vectors.h" // Point3D
#include "sections/stage_matrices.h" // TStageMatrix

// Item i's built sections, lengthwise curves and centroid turned into the stage (toStage),
// their heights before clipping, the stations carried along the stage's vertical (the image
// of z under `vertical`) to the level, and the filled parts mapped back (fromStage). Unless
// sectionsOnly: a damaged item and a non-buoyant volume are clipped at the sea surface at each
// station, lengthwise curves at each point's x; otherwise with clipIntact at the level. Nothing
// when i or one of its linked tanks has no built sections.
void UpdateTankStageSections(int i, double level, const TStageMatrix& toStage,
                             const TStageMatrix& fromStage, const TStageMatrix& vertical,
                             int sectionsOnly, int clipIntact);
// The largest and smallest stage z of section k (lowest and highest point); 0 for an invalid i.
double TankSectionBottomZ(int i, int k);
double TankSectionTopZ(int i, int k);
// Least and largest z of the stage sections of item i and its linked tanks; true when
// zMin < zMax. Both 0 for an invalid or unbuilt item.
bool TankStageZRange(int i, double* zMin, double* zMax);
// centroid := centre, stageCentroid := centre through the stage.
void SetTankCentroidInStage(int i, const Point3D& centre, const TStageMatrix& stage);

// calibrated := more than one row and at most one of fill fraction 0; the linked tanks alike.
void UpdateCalibratedFlag(int i);
// A calibrated item's rows by sounding, largest first.
void SortCalibrationRows(int i);
// The volume of row 1 of a calibrated item; 0 otherwise.
double TankFullVolume(int i);
