// Status values of the geometry constructions and their texts. No Qt here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// 0 means the construction completed; the codes 902 to 908 name a failure.
using GeometryErrorCode = std::int32_t;

enum : GeometryErrorCode {
    geomOk = 0,
    geomNoArc = -1,                  // arcs through two points, circle on three lines
    geomParallelLines = 902,         // "PARALLEL LINES"
    geomUndefinedLine = 903,         // "UNDEFINED LINE"
    geomArcDoesNotIntersect = 904,   // "ARC DOES NOT INTERSECT"
    geomRadiusDoesNotIntersect = 905, // "RADIUS DOES NOT INTERSECT"
    geomConcentricCircles = 906,     // "CONCENTRIC CIRCLES"
    geomCantAllocateMemory = 907,    // "CAN'T ALLOCATE MEMORY"
    geomPointsOnSameLine = 908,      // "3 POINTS ON SAME LINE"
};

// The texts of the codes 902 to 908, in code order (index 0 is code 902).
extern const std::array<std::string, 7> geometry_error_text;

// The text of a geometry status, or "Undefined" outside 902..908.
std::string geometry_status_text(int index);

// The geometry message hook: shows nothing and returns 0.
int error_box2(const std::string &text);

// The text that CHECK_ERROR2 hands to the message hook for a code; empty when
// it hands nothing (codes 0 and 103).
std::string check_error2_text(int code);

// Looks up the text of a status, hands it to the message hook and returns 0
// for the codes 0 and 103, otherwise the code itself (greater than 0 means a
// failure to the caller).
int CHECK_ERROR2(int code);

// Plain decimal, with a leading "-" for negative values.
std::string str_int2(int value);
