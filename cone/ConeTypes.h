// The cone model's record and its globals: the current part, the model scale
// factor, the end rings, the camera distance limits and the guard flag.
#pragma once

#include "CadDrawTypes.h"

#include <cstdint>
#include <vector>

// The current part. Part dimensions are in model units (inches divided by
// ScaleFactor); Overlap, the sheet size and the clearances are plain inches;
// angles are degrees. A plain value record: copy it as a whole.
struct TConeData {
    float TopAngle = 0.0f;           // tilt of the top end plane
    float BottomAngle = 0.0f;        // tilt of the bottom end plane
    float TopDiameter = 0.0f;        // top diameter (long axis when elliptical)
    float BottomDiameter = 0.0f;     // bottom diameter (long axis)
    float ConeHeight = 0.0f;         // distance between the end centres
    float TopShift = 0.0f;           // sideways shift of the top centre
    float SeamAngle = 0.0f;          // seam position of the general development
    float SideAngle = 0.0f;          // side line to base plane (90: cylinder)
    float TopEllipseWidth = 0.0f;    // short axis of the top; 0 = circle
    float BottomEllipseWidth = 0.0f; // short axis of the bottom; 0 = circle
    float SideLength = 0.0f;         // slant length of the side
    float Overlap = 0.0f;            // seam overlap, plain inches; 0 = none
    bool TopDiameterGiven = false;   // the derivation used these as inputs
    bool BottomDiameterGiven = false;
    bool ConeHeightGiven = false;
    bool SideAngleGiven = false;
    bool SideLengthGiven = false;
    float AngleA = 0.0f;             // flat angle of one segment, degrees
    float LargeRadius = 0.0f;        // outer radius of the developed right cone
    float SmallRadius = 0.0f;        // inner radius
    float WidthXOverlap = 0.0f;      // pattern width including the overlap
    float HeightYOverlap = 0.0f;     // pattern height including the overlap
    float WidthX = 0.0f;             // pattern width of one segment
    float HeightY = 0.0f;            // pattern height
    float InnerCord = 0.0f;          // chord of the inner arc
    float OuterCord = 0.0f;          // chord of the outer arc
    float InnerCordOverlap = 0.0f;
    float OuterCordOverlap = 0.0f;
    TDLine OverlapLine;              // overlap edge: Point1 outer end, Point2 inner end
    float SheetWidth = 0.0f;         // plain inches
    float SheetHeight = 0.0f;        // plain inches
    std::int64_t SheetPieces = 0;        // patterns on the sheet as given
    std::int64_t SheetPiecesTurned = 0;  // patterns on the sheet turned by 90 degrees
    std::int32_t Segments = 0;           // segments of the pattern (1 = whole)
    float YClearance = 0.0f;         // plain inches
    float XClearance = 0.0f;         // plain inches
    bool IsCylinder = false;         // both ends equal
};

// One ring point in an end anchor's local frame (x right, y down, z depth).
struct TPathPoint {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
};
// One ring of an end; closed implicitly (the last point joins the first).
using TPathArray = std::vector<TPathPoint>;

extern TConeData Mycone;
// 1, 10, 100 or 1000: part lengths in the model are inches / ScaleFactor.
extern float ScaleFactor;
// Limits of the 3D camera's z position: CameraZMin the farthest (most
// negative), CameraZMax the nearest.
extern float CameraZMin;
extern float CameraZMax;
// The end rings as shown and meshed, and the plain circles of the two ends.
extern TPathArray TopRing;
extern TPathArray BottomRing;
extern TPathArray TopCircle;
extern TPathArray BottomCircle;
// Points per ring built by make_circle.
extern std::int32_t RingResolution;
// Total angle (degrees) of the last general development drawn.
extern float FlatAngle;
// Set while the program itself writes into the main window's edits; change
// handlers and calculate do nothing while it is set.
extern bool EditGuard;
