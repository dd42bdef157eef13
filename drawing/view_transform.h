// The 3-D viewing transform: a 4x4 matrix of row vectors and a parallel or perspective
// projection of a world window onto a device rectangle; one transform is current at a time.
#pragma once

#include <cstdint>

#include "foundation/vectors.h"
#include "platform/draw_types.h"

class TGraphicsPort;

struct TViewTransform {
    TGraphicsPort* port = nullptr;
    std::int32_t deviceLeft = 0;
    std::int32_t deviceTop = 0;
    std::int32_t deviceRight = 0;
    std::int32_t deviceBottom = 0;
    double worldLeft = 0.0;
    double worldTop = 0.0;
    double worldRight = 0.0;
    double worldBottom = 0.0;
    Point3D eye; // x, y the world centre; z the eye distance
    std::int32_t deviceCentreX = 0;
    std::int32_t deviceCentreY = 0;
    double perspective = 0.0;  // 1/tan(half view angle); 0 is parallel projection
    std::int32_t identity = 1; // while set, points pass the matrix unchanged
    double matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    double scale = 1.0; // device units per world unit in the plane z = 0
    double worldCentreX = 0.0;
    double worldCentreY = 0.0;
    std::int32_t yDirection = 0; // 1: world y grows up the device
};

// Sets the transform up over the current port's window client rectangle (not made current).
TViewTransform* InitViewTransform(std::int32_t yDirection, TViewTransform* transform);
void UpdateProjection(TViewTransform* transform);
void InitTransformModule();
// The design modules' global transform, set up at start-up with the y-direction flag 0.
TViewTransform& DesignViewTransform();

TViewTransform* SetCurrentTransform(TViewTransform* transform);
TViewTransform* CurrentTransform();

class TTransformGuard {
public:
    TTransformGuard() = default;
    explicit TTransformGuard(TViewTransform* transform);
    ~TTransformGuard();
    TTransformGuard(const TTransformGuard&) = delete;
    TTransformGuard& operator=(const TTransformGuard&) = delete;
    void Remember();

private:
    TViewTransform* remembered = nullptr;
};

// On the current transform. Every operation below needs one (a check stops the program
// without it), except TransformPoint3D.
void SetTransformViewport(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom);
// Refused (false, nothing changed) for a zero width or a value that is not finite.
bool SetTransformWindow(double left, double top, double right, double bottom);
void SetViewAngle(double degrees);

void ResetTransform();
void GetTransformMatrix(double out[16]);
void SetTransformMatrix(const double m[16]);
void TranslateTransform(double dx, double dy, double dz);
void ScaleTransform(double sx, double sy, double sz);
void RotateTransformX(double degrees);
void RotateTransformY(double degrees);
void RotateTransformZ(double degrees);
void MultiplyMatrix4(const double a[16], const double b[16], double out[16]);

// Without a current transform the point passes unchanged.
void TransformPoint3D(const Point3D& point, Point3D* out);
Point3D TransformPoint3D(double x, double y, double z);
platform::Point ProjectPoint3D(double x, double y, double z, bool clampFlag);
// The device position ProjectPoint3D rounds and clamps.
void ProjectPoint3DExact(double x, double y, double z, double* h, double* v);
void ProjectedMoveTo(double x, double y, double z);
void ProjectedLineTo(double x, double y, double z);
bool ProjectedClippedLine(const Point3D& p1, const Point3D& p2, const platform::Rect& rect);
bool IsProjectionInRange(double x, double y, double z);
bool IsProjectionInRange(const Point3D& point);
void ProjectToViewPlane(double x, double y, double z, double* h, double* v);
void SetPoint3D(Point3D* point, double x, double y, double z);
