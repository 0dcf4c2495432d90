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
