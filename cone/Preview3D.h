// The pose of the 3D preview's end planes and top anchor, as the cone model
// sets it (clearing, calculating, committing an edit). The 3D view reads it
// and applies it to its scene objects; the model itself needs no scene.
#pragma once

struct TPreview3D {
    float TopPlaneRotationY = 0.0f;    // TopPlane's rotation about y, degrees
    float BottomPlaneRotationY = 0.0f; // BottomPlane's rotation about y, degrees
    float TopAnchorX = 0.0f;           // TopEllipseDummy's position x (TopShift)
    float TopAnchorY = -5.0f;          // TopEllipseDummy's position y (minus ConeHeight; -5 as the window is laid out)
};

// The one preview pose of the application.
TPreview3D &preview3D();
