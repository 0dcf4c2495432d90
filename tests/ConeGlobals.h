// The cone model's globals back to their values at program start, for every
// test fixture that touches them: the record, the scale factor, the camera
// limits, the rings, the ring resolution, the last flat angle, the guard flag,
// the 3D preview pose and the mesh.
#pragma once

#include "ConeTypes.h"
#include "Preview3D.h"
#include "Scene3D.h"

inline void resetConeGlobals()
{
    Mycone = TConeData{};
    ScaleFactor = 1.0f;
    CameraZMin = 0.0f;
    CameraZMax = 0.0f;
    TopRing.clear();
    BottomRing.clear();
    TopCircle.clear();
    BottomCircle.clear();
    RingResolution = 40;
    FlatAngle = 0.0f;
    EditGuard = false;
    preview3D() = TPreview3D{};
    scene3D().Mesh1.Data.clear();
}

// The record and the 3D pose as a calculation leaves them for a part given by
// its diameters T and B, height H, top shift, end angles and ellipse widths
// (any struct with those members); the rest of the record is cleared and the
// rings are left to the caller.
template <class Part>
void setCalculatedPart(const Part &p)
{
    Mycone = TConeData{};
    Mycone.TopDiameter = p.T;
    Mycone.BottomDiameter = p.B;
    Mycone.ConeHeight = p.H;
    Mycone.TopShift = p.shift;
    Mycone.TopAngle = p.topAngle;
    Mycone.BottomAngle = p.bottomAngle;
    Mycone.TopEllipseWidth = p.topWidth;
    Mycone.BottomEllipseWidth = p.bottomWidth;
    TPreview3D &pose = preview3D();
    pose.TopPlaneRotationY = p.topAngle;
    pose.BottomPlaneRotationY = p.bottomAngle;
    pose.TopAnchorX = p.shift;
    pose.TopAnchorY = -p.H;
}
