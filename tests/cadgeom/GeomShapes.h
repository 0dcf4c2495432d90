// Short makers for points, lines and circles, and a point check, shared by
// the geometry tests.
#pragma once

#include <gtest/gtest.h>

#include "RorEzerEVEZor.h"

inline TDPoint P(double x, double y, double z = 0.0) { return {x, y, z}; }
inline TDLine L(TDPoint a, TDPoint b) { return {a, b}; }
inline TDArc C(TDPoint c, double r)
{
    TDArc a;
    a.Center = c;
    a.r = r;
    return a;
}

inline void expectPoint(const TDPoint &p, double x, double y, double z, double tol)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

// A value no result has: what an output keeps when nothing is written.
inline const TDPoint kUnset{-777.0, -777.0, -777.0};
