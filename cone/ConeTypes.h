// The cone model's record and its globals: the current part, the model scale
// factor, the end rings, the camera distance limits and the guard flag.
#pragma once

#include "CadDrawTypes.h"

#include <cstdint>
#include <vector>

// The current part. Part dimensions are in model units (inches divided by
// ScaleFactor); Overlap, the sheet size and the clearances are plain inches;
// angles are degrees. A plain value record: copy it as a whole. Its numbers
// are 64-bit: the flat-pattern values of a part far from a plain proportion
// (a nearly flat cone, a nearly straight one) depend on the typed figures to
// more digits than 32-bit floats hold.
struct TConeData {
    double TopAngle = 0.0;           // tilt of the top end plane
    double BottomAngle = 0.0;        // tilt of the bottom end plane
    double TopDiameter = 0.0;        // top diameter (long axis when elliptical)
    double BottomDiameter = 0.0;     // bottom diameter (long axis)
    double ConeHeight = 0.0;         // distance between the end centres
    double TopShift = 0.0;           // sideways shift of the top centre
    double SeamAngle = 0.0;          // seam position of the general development
    double SideAngle = 0.0;          // side line to base plane (90: cylinder)
    double TopEllipseWidth = 0.0;    // short axis of the top; 0 = circle
    double BottomEllipseWidth = 0.0; // short axis of the bottom; 0 = circle
    double SideLength = 0.0;         // slant length of the side
    double Overlap = 0.0;            // seam overlap, plain inches; 0 = none
    bool TopDiameterGiven = false;   // the derivation used these as inputs
    bool BottomDiameterGiven = false;
    bool ConeHeightGiven = false;
    bool SideAngleGiven = false;
    bool SideLengthGiven = false;
    double AngleA = 0.0;             // flat angle of one segment, degrees
    double LargeRadius = 0.0;        // outer radius of the developed right cone
    double SmallRadius = 0.0;        // inner radius
    double WidthXOverlap = 0.0;      // pattern width including the overlap
    double HeightYOverlap = 0.0;     // pattern height including the overlap
    double WidthX = 0.0;             // pattern width of one segment
    double HeightY = 0.0;            // pattern height
    double InnerCord = 0.0;          // chord of the inner arc
    double OuterCord = 0.0;          // chord of the outer arc
    double InnerCordOverlap = 0.0;
    double OuterCordOverlap = 0.0;
    TDLine OverlapLine;              // overlap edge: Point1 outer end, Point2 inner end
    double SheetWidth = 0.0;         // plain inches
    double SheetHeight = 0.0;        // plain inches
    std::int64_t SheetPieces = 0;        // patterns on the sheet as given
    std::int64_t SheetPiecesTurned = 0;  // patterns on the sheet turned by 90 degrees
    std::int32_t Segments = 0;           // segments of the pattern (1 = whole)
    double YClearance = 0.0;         // plain inches
    double XClearance = 0.0;         // plain inches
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
