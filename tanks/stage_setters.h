// The stages of the stability analyses rebuilt after their heel angles or draft range changed:
// one stage per heel angle of the kind's heel-stage set (kinds 2, 5, 6) or per draft (kind 1).
// Angles in degrees, drafts in design units.
#pragma once

// Large-angle stability (kind 2): the set extended to -30 degrees while criterion 8 is on,
// the stages built, the heel side and the upright stage set, the kind reset and its table's
// columns set up again.
void SetStabstages();
// KN values (kind 5): as SetStabstages without the extension; the KN table's columns rebuilt.
void SetKNstages();
// Limiting KG (kind 6): as SetStabstages; the limiting-KG table's columns rebuilt.
void SetLimitKGstages();
// The setter of the current analysis kind (2, 5 or 6; others none), then the hydrostatic
// sections refreshed and the criteria marked for evaluation.
void ApplyHeelStages();
// Kind 1: its stage count of drafts amidships from initial to final, evenly; kind 1 reset.
void SetDraftStages(double initial, double final);
