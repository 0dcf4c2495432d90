/*
 * Defines the model's globals; the rings start empty and RingResolution starts at 40 points.
 */
#include "ConeTypes.h"

TConeData Mycone;
float ScaleFactor = 1.0f;
float CameraZMin = 0.0f;
float CameraZMax = 0.0f;
TPathArray TopRing;
TPathArray BottomRing;
TPathArray TopCircle;
TPathArray BottomCircle;
std::int32_t RingResolution = 40;
float FlatAngle = 0.0f;
bool EditGuard = false;
