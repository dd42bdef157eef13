// The built-in shapes of the stored-surface library and the library's start-up: sixteen
// generators, each storing one fixed shape into the slot it is given, and InitSurfaceLibrary,
// which seeds an empty library or adds the shapes newer than its stored "Version".
#pragma once

inline constexpr int kSurfaceLibraryVersion = 2;

void StoreBuiltInDefault(int slot);
void StoreBuiltInCylinder(int slot);
void StoreBuiltInCylinder4Point(int slot);
void StoreBuiltInCylinder6Point(int slot);
void StoreBuiltInBox(int slot);
void StoreBuiltInPyramid(int slot);
void StoreBuiltInSphere(int slot);
void StoreBuiltInCone(int slot);
void StoreBuiltInLongitudinalPlane(int slot);
void StoreBuiltInTransversePlane(int slot);
void StoreBuiltInHorizontalPlane(int slot);
void StoreBuiltInNaca0010(int slot);
void StoreBuiltInNaca63A010(int slot);
void StoreBuiltInNaca64010(int slot);
void StoreBuiltInNaca65010(int slot);
void StoreBuiltInBulb(int slot);

// An empty library (slot 1 free) gets the sixteen shapes in slots 1..16. Otherwise the shapes
// newer than "Version" (below 1: the planes, foils and bulb; below 2: the two point cylinders)
// go each into the next free slot, never over a used one. Then "Version" becomes 2.
void InitSurfaceLibrary();
