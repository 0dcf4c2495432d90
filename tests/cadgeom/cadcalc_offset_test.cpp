// The calculator gives the same answer for the same figure wherever it lies:
// every construction, on random figures of size 10 to 100 moved 1e3, 1e4,
// 1e5 and 1e6 from the origin, gives the origin's answer moved by as much.
#include <gtest/gtest.h>

#include <cmath>

#include "CadCalc.h"
#include "GeomShapes.h"
#include "OffsetFigures.h"

using namespace offsetfigures;
using Kind = Figures::Kind;

namespace {

// Checks that each TCadCalc construction gives the same answer wherever its figure lies. kTables
// pairs each construction's name and least share of successes with a maker that draws a random
// figure from Figures and returns a Construction closure over it. expectSameAnywhere runs that
// closure at the origin and at every offset, and the test then holds the count of origin successes
// against the share. Outputs start at kUnset moved with the shift, so an output a construction
// leaves alone still compares equal once moved back. Further tests take fixed figures off the grid
// at offsets in two directions, a far-out vertical line offset, and a small three-point circle a
// million units out.
const TCadCalc calc;
// Figures per table; the success bound is share × 2000, so a share of 0.6 needs at least 1200
// successes at the origin.
constexpr int kFigures = 2000;

// Only the centre of this arc moves with a shift; its radius and angles stay -777 and are compared
// as kept values.
const TDArc kUnsetArc{kUnset, -777.0, -777.0, -777.0};

// Outputs start from a value no construction gives, moved with the figure,
// so that an output left alone compares equal too.
TDPoint unsetPoint(const Shift &s) { return s(kUnset); }
// Both ends start at kUnset moved by the shift, so an unwritten line compares equal after
// difference moves it back.
TDLine unsetLine(const Shift &s) { return s(L(kUnset, kUnset)); }
// Shift moves only the centre, so the radius and angles stay -777 at every offset.
TDArc unsetArc(const Shift &s) { return s(kUnsetArc); }

// The point at distance h from the line, on a random side, beside a random
// point of it.
TDPoint besideLine(Figures &f, const TDLine &l, double h)
{
    // The line's direction; its length n is never zero here, since Figures::line makes lengths of
    // at least 0.3 × size, which is 3 or more.
    const double dx = l.Point2.x - l.Point1.x, dy = l.Point2.y - l.Point1.y;
    // t in [-0.5, 1.5] lets the point lie beside the line beyond either end; side picks the left
    // or the right normal.
    const double n = std::hypot(dx, dy), t = f.uniform(-0.5, 1.5), side = f.coin() ? h : -h;
    // (-dy/n, dx/n) is the unit normal. For example, the line (0,0)-(10,0) with t = 0.5 and side =
    // 2 gives (5, 2). The result is put on the grid so every shift moves it exactly.
    return P(onGrid(l.Point1.x + t * dx - side * dy / n), onGrid(l.Point1.y + t * dy + side * dx / n));
}

// A line at distance h from the centre of the circle, of the given kind.
TDLine lineAtDistance(Figures &f, int kind, const TDArc &c, double h)
{
    // Made through the origin, then moved below so that its direction is kept.
    TDLine l = f.line(static_cast<Kind>(kind % Figures::kKinds), P(0, 0));
    // A point h from the line, to be moved onto the circle's centre.
    const TDPoint foot = besideLine(f, l, h);
    // Moved so that the centre lies h from it.
    const double mx = onGrid(c.Center.x - foot.x), my = onGrid(c.Center.y - foot.y);
    // Adding centre − foot to both ends puts the foot on the centre, so the centre lies h from the
    // moved line. mx and my are on the grid, so the ends stay on it too.
    return L(P(l.Point1.x + mx, l.Point1.y + my), P(l.Point2.x + mx, l.Point2.y + my));
}

// Two circles that cross.
void crossingCircles(Figures &f, TDArc &a, TDArc &b)
{
    a = f.circle();
    const double r2 = f.length();
    const double lo = std::fabs(a.r - r2), hi = a.r + r2;
    // The centres are kept strictly between |r1 − r2| and r1 + r2, a tenth of the gap in from each
    // bound, so the circles cross at two points. For example, r1 = 50 and r2 = 30 give lo = 20 and
    // hi = 80, so the distance falls in [26, 74].
    b = C(f.along(a.Center, f.angle(), f.uniform(lo + 0.1 * (hi - lo), hi - 0.1 * (hi - lo))), r2);
}

struct Table {
    const char *name;
    // The least share of figures that must succeed at the origin.
    double succeeding;
    // Takes the shared Figures and the figure's index; the index picks the line kind and which
    // figures get a special case.
    std::function<Construction(Figures &, int)> make;
};

// Each table draws from its own seed, taken in turn from 28 by the test below, so reordering or
// inserting tables changes every later table's figures.
const Table kTables[] = {
    {"PointXYZ", 0.0,
     [](Figures &f, int) -> Construction {
         const TDPoint p = P(f.point().x, f.point().y, f.uniform(-5, 5));
         return [=](const Shift &s) {
             Answer a;
             TDPoint out = unsetPoint(s);
             const TDPoint q = s(p);
             // PointXYZ counts as a success when it returns 1; that is mapped to status 0 so it
             // matches the other constructions.
             a.status = calc.PointXYZ(q.x, q.y, q.z, out) == 1 ? 0 : 1;
             a.point(out);
             return a;
         };
     }},
    {"Point2Lines", 1.0,
     [](Figures &f, int i) -> Construction {
         const TDLine l1 = f.line(i);
         // The second line's kind steps with i / 4, so it varies independently of the first;
         // lineApart keeps it 5 degrees off, so the two lines meet.
         const TDLine l2 = f.lineApart(i / Figures::kKinds + 1, {l1});
         return [=](const Shift &s) {
             Answer a;
             TDPoint out = unsetPoint(s);
             a.status = calc.Point2Lines(s(l1), s(l2), out);
             a.point(out);
             return a;
         };
     }},
    {"Point2Arcs", 1.0,
     [](Figures &f, int) -> Construction {
         TDArc c1, c2;
         crossingCircles(f, c1, c2);
         // The pick chooses which of the two crossings is wanted; it moves with the figure like
         // every other input.
         const TDPoint pick = f.point();
         return [=](const Shift &s) {
             Answer a;
             TDPoint out = unsetPoint(s);
             a.status = calc.Point2Arcs(s(c1), s(c2), s(pick), out);
             a.point(out);
             return a;
         };
     }},
    {"Points2Arcs", 1.0,
     [](Figures &f, int) -> Construction {
         TDArc c1, c2;
         crossingCircles(f, c1, c2);
         return [=](const Shift &s) {
             Answer a;
             // Both crossings are written to their own outputs, and each must move with the
             // figure.
             TDPoint p1 = unsetPoint(s), p2 = unsetPoint(s);
             a.status = calc.Points2Arcs(s(c1), s(c2), p1, p2);
             a.point(p1);
             a.point(p2);
             return a;
         };
     }},
    {"PointLineArc", 0.6,
     [](Figures &f, int i) -> Construction {
         const TDArc c = f.circle();
         // Crossing lines, and now and then one that misses.
         const double h = c.r * (i % 5 == 4 ? f.uniform(1.05, 2.0) : f.uniform(0.0, 0.9));
         const TDLine l = lineAtDistance(f, i, c, h);
         const TDPoint pick = f.point();
         return [=](const Shift &s) {
             Answer a;
             TDPoint out = unsetPoint(s);
             a.status = calc.PointLineArc(s(l), s(c), s(pick), out);
             a.point(out);
             return a;
         };
     }},
    {"PointArcAngle", 1.0,
     [](Figures &f, int) -> Construction {
         const TDArc c = f.circle();
         // The angle is not moved by the shift, so the point on the circle must move only with the
         // centre.
         const double deg = f.angle();
         return [=](const Shift &s) {
             Answer a;
             TDPoint out = unsetPoint(s);
             a.status = calc.PointArcAngle(s(c), deg, out);
             a.point(out);
             return a;
         };
     }},
    {"PointCenterArc", 1.0,
     [](Figures &f, int) -> Construction {
         const TDArc c = f.circle();
         return [=](const Shift &s) {
             Answer a;
             TDPoint out = unsetPoint(s);
             a.status = calc.PointCenterArc(s(c), out);
             a.point(out);
             return a;
         };
     }},
    {"Line2Points", 1.0,
     [](Figures &f, int) -> Construction {
         const TDPoint p1 = f.point(), p2 = f.point();
         return [=](const Shift &s) {
             Answer a;
             TDLine out = unsetLine(s);
             a.status = calc.Line2Points(s(p1), s(p2), out);
             a.line(out);
             return a;
         };
     }},
    {"LinePointAngle", 1.0,
     [](Figures &f, int) -> Construction {
         const TDPoint p = f.point();
         // The angle and length stay the same at every offset; only the start point moves.
         const double deg = f.angle(), len = f.length();
         return [=](const Shift &s) {
             Answer a;
             TDLine out = unsetLine(s);
             a.status = calc.LinePointAngle(s(p), deg, len, out);
             a.line(out);
             return a;
         };
     }},
    {"LineTangentPoint", 0.6,
     [](Figures &f, int i) -> Construction {
         const TDArc c = f.circle();
         // From outside, from a point on the circle, and from inside (908).
         const double d = i % 3 == 0 ? f.uniform(1.1, 3.0) : i % 3 == 1 ? 1.0 : f.uniform(0.0, 0.9);
         // The point is put on the grid, so for d = 1 it can lie a rounding step off the circle
         // rather than exactly on it.
         const TDPoint from = f.along(c.Center, f.angle(), d * c.r);
         const TDPoint pick = f.point();
         return [=](const Shift &s) {
             Answer a;
             TDLine out = unsetLine(s);
             a.status = calc.LineTangentPoint(s(pick), s(from), s(c), out);
             a.line(out);
             return a;
         };
     }},
    {"LinePerpPoint", 1.0,
     [](Figures &f, int i) -> Construction {
         const TDLine l = f.line(i);
         const TDPoint p = f.point();
         return [=](const Shift &s) {
             Answer a;
             TDLine out = unsetLine(s);
             a.status = calc.LinePerpPoint(s(p), s(l), out);
             a.line(out);
             return a;
         };
     }},
    {"LineParPoint", 1.0,
     [](Figures &f, int i) -> Construction {
         const TDLine l = f.line(i);
         // The point lies a full length from the line, never on it.
         const TDPoint p = besideLine(f, l, f.length());
         return [=](const Shift &s) {
             Answer a;
             TDLine out = unsetLine(s);
             a.status = calc.LineParPoint(s(p), s(l), out);
             a.line(out);
             return a;
         };
     }},
    {"LineTan2Arcs", 1.0,
     [](Figures &f, int i) -> Construction {
         const TDArc c1 = f.circle();
         const double r2 = f.length();
         const double dir = f.angle();
         // The centres are 1.2 to 2 × (r1 + r2) apart, so the circles never overlap and both outer
         // and crossing tangents exist.
         const TDArc c2 = C(f.along(c1.Center, dir, (c1.r + r2) * f.uniform(1.2, 2.0)), r2);
         // Picks beside the circles, on one side of the line of centres (an
         // outer tangent) or on either side (a crossing one).
         const double side1 = f.coin() ? 90.0 : -90.0;
         // For even i both picks are on the same side of the line of centres; for odd i they are
         // on opposite sides.
         const double side2 = i % 2 == 0 ? side1 : -side1;
         // Each pick is within 40 degrees of square to the line of centres, at 0.5 to 1.5 radii
         // from its centre.
         const TDPoint pick1 = f.along(c1.Center, dir + side1 + f.uniform(-40, 40), c1.r * f.uniform(0.5, 1.5));
         const TDPoint pick2 = f.along(c2.Center, dir + side2 + f.uniform(-40, 40), r2 * f.uniform(0.5, 1.5));
         return [=](const Shift &s) {
             Answer a;
             TDLine out = unsetLine(s);
             a.status = calc.LineTan2Arcs(s(c1), s(c2), s(pick1), s(pick2), out);
             a.line(out);
             return a;
         };
     }},
    {"LineTanAngle", 1.0,
     [](Figures &f, int) -> Construction {
         const TDArc c = f.circle();
         const double deg = f.angle(), len = f.length();
         return [=](const Shift &s) {
             Answer a;
             TDLine out = unsetLine(s);
             a.status = calc.LineTanAngle(s(c), deg, len, out);
             a.line(out);
             return a;
         };
     }},
    {"LineOffset", 1.0,
     [](Figures &f, int i) -> Construction {
         const TDLine l = f.line(i);
         // The pick is 1 to size from the line, so it never lies on it.
         const TDPoint pick = besideLine(f, l, f.uniform(1.0, f.size));
         const double dist = f.length();
         return [=](const Shift &s) {
             Answer a;
             TDLine out = unsetLine(s);
             a.status = calc.LineOffset(s(l), dist, s(pick), out);
             a.line(out);
             return a;
         };
     }},
    {"ArcCenterRad", 1.0,
     [](Figures &f, int) -> Construction {
         const TDPoint p = f.point();
         // The angles are only passed through to the output arc; they are compared unmoved.
         const double r = f.length(), sa = f.angle(), ea = f.angle();
         return [=](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcCenterRad(s(p), r, sa, ea, out);
             a.arc(out);
             return a;
         };
     }},
    {"ArcCenterTanLine", 1.0,
     [](Figures &f, int i) -> Construction {
         const TDLine l = f.line(i);
         // The centre lies a full length from the line, so the radius it gives is at least 3.
         const TDPoint p = besideLine(f, l, f.length());
         return [=](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcCenterTanLine(s(p), s(l), 10, 20, out);
             a.arc(out);
             return a;
         };
     }},
    {"ArcCenterPoint", 1.0,
     [](Figures &f, int) -> Construction {
         const TDPoint p1 = f.point(), p2 = f.point();
         return [=](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcCenterPoint(s(p1), s(p2), 0, 90, out);
             a.arc(out);
             return a;
         };
     }},
    {"ArcCenterTanArc", 1.0,
     [](Figures &f, int) -> Construction {
         const TDArc c = f.circle();
         const TDPoint p = f.point(), pick = f.point();
         return [=](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcCenterTanArc(s(pick), s(p), s(c), 0, 90, out);
             a.arc(out);
             return a;
         };
     }},
    {"Arc3Points", 0.9,
     [](Figures &f, int i) -> Construction {
         const TDArc c = f.circle();
         const double a0 = f.angle();
         // The second and third points sit 20 to 170 degrees either side of the first, so they are
         // 40 to 340 degrees apart and never coincide.
         TDPoint p[3] = {f.along(c.Center, a0, c.r), f.along(c.Center, a0 + f.uniform(20, 170), c.r),
                         f.along(c.Center, a0 - f.uniform(20, 170), c.r)};
         if (i % 10 == 9) // three points on a line
             p[2] = P(onGrid(2 * p[1].x - p[0].x), onGrid(2 * p[1].y - p[0].y));
         return [=](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.Arc3Points(s(p[0]), s(p[1]), s(p[2]), 0, 360, out);
             a.arc(out);
             return a;
         };
     }},
    {"ArcTanLinePoint", 1.0,
     [](Figures &f, int i) -> Construction {
         const TDLine l = f.line(i);
         const double h = f.uniform(1.0, f.size);
         const TDPoint p = besideLine(f, l, h), pick = f.point();
         // The circle must touch the line and pass through a point h from it, which needs 2r ≥ h;
         // with r of at least 0.6 h that always holds, so the table needs every figure to succeed.
         const double r = h * f.uniform(0.6, 2.0);
         return [=](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcTanLinePoint(s(l), s(pick), s(p), r, 0, 90, out);
             a.arc(out);
             return a;
         };
     }},
    {"ArcTan2Lines", 1.0,
     [](Figures &f, int i) -> Construction {
         const TDLine l1 = f.line(i);
         const TDLine l2 = f.lineApart(i / Figures::kKinds + 1, {l1});
         const double r = f.length();
         const TDPoint pick1 = besideLine(f, l1, f.uniform(1.0, f.size));
         const TDPoint pick2 = besideLine(f, l2, f.uniform(1.0, f.size));
         return [=](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcTan2Lines(s(l1), s(l2), r, 0, 90, s(pick1), s(pick2), out);
             a.arc(out);
             return a;
         };
     }},
    {"ArcTanLineArc", 0.6,
     [](Figures &f, int i) -> Construction {
         const TDArc c = f.circle();
         // Half a length, so the fillet radius lies between 1.5 and 50.
         const double r = f.length() * 0.5;
         // The line lies 0 to 1.2 radii from the centre, so some lines miss the circle; the table
         // needs 0.6.
         const TDLine l = lineAtDistance(f, i, c, c.r * f.uniform(0.0, 1.2));
         const TDPoint pick1 = besideLine(f, l, f.uniform(1.0, f.size));
         // pick2 lies at half or one and a half radii from the centre, inside or outside the
         // circle.
         const TDPoint pick2 = f.along(c.Center, f.angle(), c.r * (f.coin() ? 0.5 : 1.5));
         return [=](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcTanLineArc(s(l), s(c), r, 0, 90, s(pick1), s(pick2), out);
             a.arc(out);
             return a;
         };
     }},
    {"ArcTan2Arcs", 1.0,
     [](Figures &f, int) -> Construction {
         const TDArc c1 = f.circle();
         const double r2 = f.length(), r = f.length();
         // The centres lie closer than r1 + r2 + 2r, so the circles of possible fillet centres, of
         // radii r1 + r and r2 + r, are never apart.
         const TDArc c2 = C(f.along(c1.Center, f.angle(), (c1.r + r2 + 2 * r) * f.uniform(0.5, 0.95)), r2);
         const TDPoint pick1 = f.point(), pick2 = f.point();
         return [=](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcTan2Arcs(s(c1), s(c2), r, 0, 90, s(pick1), s(pick2), out);
             a.arc(out);
             return a;
         };
     }},
    {"ArcTanLine2Points", 0.0,
     [](Figures &f, int i) -> Construction {
         // With a share of 0.0 only the sameness of its answer, status included, is checked.
         const TDLine l = f.line(i);
         const TDPoint p1 = f.point(), p2 = f.point();
         return [=](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcTanLine2Points(s(l), s(p1), s(p2), 0, 90, out);
             a.arc(out);
             return a;
         };
     }},
    {"ArcTanArcPoint", 0.9,
     [](Figures &f, int i) -> Construction {
         const TDArc c = f.circle();
         // A point outside, inside or on the circle.
         const double d = i % 3 == 0 ? f.uniform(1.1, 1.8) : i % 3 == 1 ? f.uniform(0.3, 0.9) : 1.0;
         const TDPoint p = f.along(c.Center, f.angle(), d * c.r);
         const double r = c.r * f.uniform(0.4, 0.9);
         // The pick lies one fillet radius from the given point, in a random direction.
         const TDPoint pick = f.along(p, f.angle(), r);
         return [=](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcTanArcPoint(s(c), s(pick), s(p), r, 0, 90, out);
             a.arc(out);
             return a;
         };
     }},
    {"ArcThrough2Points", 1.0,
     [](Figures &f, int) -> Construction {
         const TDPoint p1 = f.point(), p2 = f.point();
         // The radius is 0.6 to 2 × the chord; since it always exceeds half the chord, both arcs
         // through the two points exist.
         const double r = std::hypot(p2.x - p1.x, p2.y - p1.y) * f.uniform(0.6, 2.0);
         return [=](const Shift &s) {
             Answer a;
             TDArc out1 = unsetArc(s), out2 = unsetArc(s);
             a.status = calc.ArcThrough2Points(s(p1), s(p2), r, 0, 90, out1, out2);
             a.arc(out1);
             a.arc(out2);
             return a;
         };
     }},
    {"ArcBetween2Points", 1.0,
     [](Figures &f, int) -> Construction {
         const TDPoint p1 = f.point(), p2 = f.point();
         return [=](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcBetween2Points(s(p1), s(p2), 0, 90, out);
             a.arc(out);
             return a;
         };
     }},
    {"ArcTan3Lines", 1.0,
     [](Figures &f, int i) -> Construction {
         const TDLine l1 = f.line(i);
         TDLine l2 = f.lineApart(i / Figures::kKinds + 1, {l1});
         TDLine l3 = f.lineApart(i / Figures::kKinds + 2, {l1, l2});
         if (i % 3 == 2) {
             // Two of them parallel, running the same way.
             const double mx = onGrid(f.uniform(-f.size, f.size)), my = onGrid(f.uniform(-f.size, f.size));
             // l3 is a copy of l1 moved by a grid offset, so this pair is parallel and runs the
             // same way, replacing the third line chosen above.
             l3 = L(P(l1.Point1.x + mx, l1.Point1.y + my), P(l1.Point2.x + mx, l1.Point2.y + my));
         }
         const TDPoint pick = f.point();
         return [=](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcTan3Lines(s(l1), s(l2), s(l3), s(pick), 0, 360, out);
             a.arc(out);
             return a;
         };
     }},
    {"GetClosestPointLine", 1.0,
     [](Figures &f, int i) -> Construction {
         const TDLine l = f.line(i);
         const TDPoint pick = f.point();
         return [=](const Shift &s) {
             Answer a;
             TDPoint out = unsetPoint(s);
             a.status = calc.GetClosestPointLine(s(l), s(pick), out);
             a.point(out);
             return a;
         };
     }},
    {"GetClosestPointArc", 1.0,
     [](Figures &f, int) -> Construction {
         const TDArc c = f.circle();
         const TDPoint pick = f.point();
         return [=](const Shift &s) {
             Answer a;
             TDPoint out = unsetPoint(s);
             a.status = calc.GetClosestPointArc(s(c), s(pick), out);
             a.point(out);
             return a;
         };
     }},
    {"GetArcEndPoints", 1.0,
     [](Figures &f, int) -> Construction {
         TDArc c = f.circle();
         c.sa = f.angle();
         c.ea = f.angle();
         return [=](const Shift &s) {
             Answer a;
             TDPoint p1 = unsetPoint(s), p2 = unsetPoint(s);
             // GetArcEndPoints returns 1 on success, mapped to status 0 as for PointXYZ.
             a.status = calc.GetArcEndPoints(s(c), p1, p2) == 1 ? 0 : 1;
             a.point(p1);
             a.point(p2);
             return a;
         };
     }},
    {"MidArc and MidPoint", 1.0,
     [](Figures &f, int) -> Construction {
         TDArc c = f.circle();
         c.sa = f.angle();
         c.ea = f.angle();
         const TDPoint p1 = f.point(), p2 = f.point();
         return [=](const Shift &s) {
             Answer a;
             // These calls return points directly, with no status, so the status stays 0 and only
             // the points are compared.
             a.point(calc.MidArc(s(c)));
             const TDPoint q1 = s(p1), q2 = s(p2);
             a.point(calc.MidPoint(q1.x, q1.y, q1.z, q2.x, q2.y, q2.z));
             a.point(calc.MidPoint2Points(q1, q2));
             return a;
         };
     }},
    {"angles, distances and lengths", 1.0,
     [](Figures &f, int i) -> Construction {
         const TDLine l = f.line(i);
         const TDPoint p = f.point();
         return [=](const Shift &s) {
             Answer a;
             const TDLine m = s(l);
             const TDPoint q = s(p);
             // Angles and distances should not change with a shift, so all go to kept and are
             // compared unmoved. The z values 1, 2, 3 given to GetVertexAngle are the same at
             // every offset.
             a.value(calc.GetAngle(m.Point1.x, m.Point1.y, m.Point2.x, m.Point2.y));
             a.value(calc.GetAngle2Points(m.Point1, q));
             a.value(calc.GetAngleLine(m));
             a.value(calc.AngleOfLine(m));
             a.value(calc.GetVertexAngle(m.Point1.x, m.Point1.y, 1, q.x, q.y, 2, m.Point2.x, m.Point2.y, 3));
             a.value(calc.Distance(m.Point1.x, m.Point1.y, q.x, q.y));
             a.value(calc.Distance2Points(m.Point2, q));
             a.value(calc.Distance3D(m.Point1, m.Point2));
             a.value(calc.GetLineLength(m));
             return a;
         };
     }},
};

} // namespace

TEST(CadCalcAnywhere, EveryConstructionGivesTheSameAnswerAnywhere)
{
    // Incremented before each use, so the first table runs on seed 28, the next on 29, and so on.
    std::uint64_t seed = 27;
    for (const Table &t : kTables) {
        // Mismatches at any offset are reported inside expectSameAnywhere; the count returned
        // covers only origin successes.
        const int succeeded = expectSameAnywhere(t.name, kFigures, ++seed, t.make);
        // For a share of 0.9 with 2000 figures, at least 1800 must succeed at the origin.
        EXPECT_GE(succeeded, t.succeeding * kFigures) << t.name;
    }
}

namespace {

// One construction on a figure given at the origin, there and moved by the
// offsets 1e3 to 1e6 in two directions.
struct Named {
    const char *name;
    // Builds the figure moved by the given shift and runs the construction on it.
    Construction run;
};

} // namespace

// Repaired faults: the line constructions intersected lines in the slope and
// intercept form on absolute coordinates, so that near the origin a steep or
// vertical line came out right, and far from it up to 0.76 off.
TEST(CadCalcAnywhere, LineConstructionsFarOutAsAtTheOrigin)
{
    // Coordinates that are not whole numbers, so that the moved figure is
    // not computed exactly by chance, and long vertical lines, whose slope
    // over a run of 1e-6 is large.
    const TDLine vertical = L(P(2.37, -3.41), P(2.37, 97.13)), xAxis = L(P(0.13, 0.29), P(10.71, 0.29));
    // A long vertical line through the same corner as xAxis, so the two meet at right angles at
    // (0.13, 0.29).
    const TDLine yAxis = L(P(0.13, 0.29), P(0.13, 120.53));
    // steep rises about 40 over a run of 0.0005, a slope near 80000, almost vertical but not
    // quite.
    const TDLine steep = L(P(2.13, 0.27), P(2.1305, 40.3)), slanted = L(P(-10.1, 5.3), P(20.7, 8.9));
    const Named cases[] = {
        {"ArcTan2Lines of the axes, the vertical one first",
         [&](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcTan2Lines(s(yAxis), s(xAxis), 1, 0, 90, s(P(1, 5)), s(P(5, 1)), out);
             a.arc(out);
             return a;
         }},
        {"ArcTan2Lines of a vertical and a slanted line",
         [&](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcTan2Lines(s(vertical), s(slanted), 2, 0, 90, s(P(9, 1)), s(P(9, 1)), out);
             a.arc(out);
             return a;
         }},
        {"GetClosestPointLine on a vertical line",
         [&](const Shift &s) {
             Answer a;
             TDPoint out = unsetPoint(s);
             a.status = calc.GetClosestPointLine(s(vertical), s(P(7.3, 3.1)), out);
             a.point(out);
             return a;
         }},
        {"GetClosestPointLine on a steep line",
         [&](const Shift &s) {
             Answer a;
             TDPoint out = unsetPoint(s);
             a.status = calc.GetClosestPointLine(s(steep), s(P(30, 20)), out);
             a.point(out);
             return a;
         }},
        {"LinePerpPoint on the x axis",
         [&](const Shift &s) {
             Answer a;
             TDLine out = unsetLine(s);
             a.status = calc.LinePerpPoint(s(P(3, 4, 6)), s(xAxis), out);
             a.line(out);
             return a;
         }},
        {"LinePerpPoint on a vertical line",
         [&](const Shift &s) {
             Answer a;
             TDLine out = unsetLine(s);
             a.status = calc.LinePerpPoint(s(P(-6.3, 8.1)), s(vertical), out);
             a.line(out);
             return a;
         }},
        {"Point2Lines of a steep and a slanted line",
         [&](const Shift &s) {
             Answer a;
             TDPoint out = unsetPoint(s);
             a.status = calc.Point2Lines(s(steep), s(slanted), out);
             a.point(out);
             return a;
         }},
        {"ArcCenterTanLine to a vertical line",
         [&](const Shift &s) {
             Answer a;
             TDArc out = unsetArc(s);
             a.status = calc.ArcCenterTanLine(s(P(7.0, 3.1)), s(vertical), 0, 90, out);
             a.arc(out);
             return a;
         }},
        {"PointLineArc of a vertical line through the circle's middle",
         [&](const Shift &s) {
             Answer a;
             TDPoint out = unsetPoint(s);
             a.status = calc.PointLineArc(s(L(P(3.17, -3.41), P(3.17, 97.13))), s(C(P(3.13, 0.33), 5.07)),
                                         s(P(3.5, 5.3)), out);
             a.point(out);
             return a;
         }},
    };
    for (const Named &c : cases) {
        const Answer origin = c.run(Shift{});
        // Every case here must succeed at the origin; a failure there would also let an unwritten
        // output pass the comparison.
        EXPECT_EQ(origin.status, 0) << c.name;
        // Each offset is tried diagonally (o, o) and as (−o, o/2). With coordinates off the grid,
        // the moved figures are not exact, so the 1e-6 bound measures the construction's own
        // arithmetic.
        for (const double offset : kOffsets)
            for (const Shift far : {Shift{offset, offset}, Shift{-offset, 0.5 * offset}})
                EXPECT_EQ(difference(origin, c.run(far), far), "") << c.name << " at " << far.dx << ", " << far.dy;
    }

    // What the origin gives on whole numbers: the fillet of the axes about
    // (1, 1), the foot on the vertical line at (2, 3), the perpendicular's
    // foot at (3.000004, 0) (the perpendicular is nearly vertical), the
    // circle's point (3, 4).
    TDArc fillet;
    // The axes with radius 1 and picks inside the first quadrant.
    calc.ArcTan2Lines(L(P(0, 0), P(10, 0)), L(P(0, 0), P(0, 10)), 1, 0, 90, P(5, 1), P(1, 5), fillet);
    expectPoint(fillet.Center, 1, 1, 0, 1e-5);
    TDPoint foot;
    // The foot of (7, 3) on the vertical line x = 2.
    calc.GetClosestPointLine(L(P(2, 0), P(2, 5)), P(7, 3), foot);
    expectPoint(foot, 2, 3, 0, 1e-5);
    TDLine perpendicular;
    calc.LinePerpPoint(P(3, 4, 6), L(P(0, 0), P(10, 0)), perpendicular);
    // The tolerance of 1e-9 pins the origin's value itself, so any change in how the perpendicular
    // is built shows up here.
    expectPoint(perpendicular.Point2, 3.000004, 0, 0, 1e-9);
    TDPoint cut;
    // The line x = 3 crosses the circle of radius 5 at (3, 4) and (3, −4); the pick above the axis
    // selects (3, 4).
    calc.PointLineArc(L(P(3, -10), P(3, 10)), C(P(0, 0), 5), P(9, 5), cut);
    expectPoint(cut, 3, 4, 0, 1e-5);
}

// Repaired fault: a vertical line a million units out, offset toward a pick
// 0.004 beside it, moved 21 units too little and slid 19.7 along itself.
TEST(CadCalcAnywhere, NearVerticalLineOffsetFarOut)
{
    const double x = 999966.02672038914;
    const TDLine line = L(P(x, 999975.419), P(x, 1000043.648));
    const TDPoint pick = P(999966.03057, 1000008.33964);
    TDLine out;
    // x + 28.4534 is 999994.48012..., the expected x of both ends, which keep their own y.
    ASSERT_EQ(calc.LineOffset(line, 28.4534, pick, out), 0);
    expectPoint(out.Point1, 999994.480, 999975.419, 0, 1e-3);
    expectPoint(out.Point2, 999994.480, 1000043.648, 0, 1e-3);

    // The same figure at the origin (the coordinates less 1e6 are exact).
    const Shift far{1e6, 1e6};
    TDLine atOrigin;
    ASSERT_EQ(calc.LineOffset(L(P(x - 1e6, line.Point1.y - 1e6), P(x - 1e6, line.Point2.y - 1e6)), 28.4534,
                              P(pick.x - 1e6, pick.y - 1e6), atOrigin),
              0);
    // Both lines go into Answers so difference can move the far one back by (1e6, 1e6) and compare
    // it with the origin's within kSameAnswer.
    Answer origin, there;
    origin.line(atOrigin);
    there.line(out);
    EXPECT_EQ(difference(origin, there, far), "");
}

// Repaired fault: the circle through three points worked on the squares of
// absolute coordinates; a circle of radius 0.1 a million units out came out
// with radius 0.100294.
TEST(CadCalcAnywhere, CircleThroughThreePointsFarOut)
{
    // The same circle of radius 0.1 at the origin, 1e3 and 1e6 out; its radius must come back
    // within 1e-8 at each.
    for (const double offset : {0.0, 1e3, 1e6}) {
        const TDPoint centre = P(offset + 0.3, offset - 0.7);
        TDPoint p[3];
        for (int i = 0; i < 3; ++i)
            p[i] = P(centre.x + 0.1 * std::cos(0.4 + 2.1 * i), centre.y + 0.1 * std::sin(0.4 + 2.1 * i));
        TDArc a = kUnsetArc;
        ASSERT_EQ(calc.Arc3Points(p[0], p[1], p[2], 0, 360, a), 0) << offset;
        EXPECT_NEAR(a.r, 0.1, 1e-8) << offset;
        // The centre must land within 1e-8 of the true one, not just the radius.
        expectPoint(a.Center, centre.x, centre.y, 0, 1e-8);
    }
}
