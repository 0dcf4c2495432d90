// Degrees per radian. Two decimal constants are in use on purpose, never
// 180/pi computed at run time: the flat patterns and the files written from
// them depend on the exact factors.
#pragma once

// The geometry module (RorEzerEVEZor) and its arc measures.
inline constexpr double kGeomDegPerRad = 57.29577951;

// Everything else: the calculator's vertex angle, the element module's copies
// of the geometry routines, the drawing component, the cone model and the
// expression parser. The parser works with it in extended precision; the
// 64-bit form is the same number rounded once.
inline constexpr long double kDegPerRadLong = 57.2957795131L;
inline constexpr double kDegPerRad = static_cast<double>(kDegPerRadLong);
