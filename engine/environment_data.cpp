// TEnvironmentData: the point accessors, which turn the stored design z into a height.
#include "engine/environment_data.h"

namespace {

void StorePoint(double* point, double x, double y, double z) {
    point[0] = x;
    point[1] = y;
    point[2] = z;
}

void ReadPoint(const double* point, double* x, double* y, double* z) {
    *x = point[0];
    *y = point[1];
    *z = point[2];
}

} // namespace

void TEnvironmentData::GetRemoteLocation(int, double* x, double* y, double* z) const {
    ReadPoint(remoteLocation, x, y, z);
    *z = -*z;
}

void TEnvironmentData::SetRemoteLocation(int, double x, double y, double z) {
    StorePoint(remoteLocation, x, y, -z);
}

void TEnvironmentData::GetRemoteOffset(double* dx, double* dy, double* dz) const {
    *dx = remoteLocation[0] - centreOfGravity[0];
    *dy = remoteLocation[1] - centreOfGravity[1];
    *dz = centreOfGravity[2] - remoteLocation[2];
}

void TEnvironmentData::GetCentreOfGravity(double* x, double* y, double* z) const {
    ReadPoint(centreOfGravity, x, y, z);
    *z = -*z;
}

void TEnvironmentData::SetCentreOfGravity(double x, double y, double z) {
    StorePoint(centreOfGravity, x, y, -z);
}

void TEnvironmentData::GetCentreOfGravityStored(double* x, double* y, double* z) const {
    ReadPoint(centreOfGravity, x, y, z);
}

void TEnvironmentData::SetCentreOfGravityStored(double x, double y, double z) {
    StorePoint(centreOfGravity, x, y, z);
}

void TEnvironmentData::SetAuxPoint1(double x, double y, double z) {
    StorePoint(auxPoint1, x, y, z);
    auxPointsSet = true;
}

void TEnvironmentData::SetAuxPoint2(double x, double y, double z) {
    StorePoint(auxPoint2, x, y, z);
    auxPointsSet = true;
}

void TEnvironmentData::ClearAuxPoints() {
    StorePoint(auxPoint1, 0.0, 0.0, 0.0);
    StorePoint(auxPoint2, 0.0, 0.0, 0.0);
    auxPointsSet = false;
}

void TEnvironmentData::GetAuxPoint1(double* x, double* y, double* z) const {
    ReadPoint(auxPoint1, x, y, z);
    *z = -*z;
}

void TEnvironmentData::GetAuxPoint2(double* x, double* y, double* z) const {
    ReadPoint(auxPoint2, x, y, z);
    *z = -*z;
}
