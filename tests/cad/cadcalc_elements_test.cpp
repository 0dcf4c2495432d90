// The calculator's methods on drawing elements and chains give the same
// answer for the same figure wherever it lies: random elements of size 10 to
// 100, moved 1e3, 1e4, 1e5 and 1e6 from the origin.
#include "AddElement.h"
#include "CadCalc.h"
#include "CadDrawElements.h"
#include "cadgeom/OffsetFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace offsetfigures;

namespace {

// One calculator serves every table, and only its const methods are called.
const TCadCalc calc;
// Figures per table, each answered at every distance.
constexpr int kFigures = 500;

// Coordinates in order: the first point's x, y, z, then the second point's.
TElement *addLine(TElements &list, const TDLine &l)
{
    return addElement(list, etLine, {l.Point1.x, l.Point1.y, l.Point1.z, l.Point2.x, l.Point2.y, l.Point2.z});
}

// Coordinates: centre x, y, z, radius, start angle, end angle.
TElement *addArc(TElements &list, const TDArc &a)
{
    return addElement(list, etArc, {a.Center.x, a.Center.y, a.Center.z, a.r, a.sa, a.ea});
}

TElement *addPoint(TElements &list, const TDPoint &p) { return addElement(list, etPoint, {p.x, p.y, p.z}); }

// A closed outline about a centre: lines between corners at rising angles,
// and back from the last corner to the first an arc about the centre (those
// two corners lie at the same distance from it).
struct Outline {
    TDPoint centre;
    std::vector<TDPoint> corners;
    double lastRadius = 0.0;
    double firstAngle = 0.0, lastAngle = 0.0;

    static Outline random(Figures &f, TDPoint centre, double scale)
    {
        Outline o;
        o.centre = centre;
        const int n = 3 + f.below(6);
        o.lastRadius = f.uniform(0.5, 1.0) * f.size * scale;
        double deg = f.angle();
        o.firstAngle = deg;
        for (int i = 0; i < n; ++i) {
            // The first and last corners lie at lastRadius, so the closing arc about the centre
            // passes through both.
            const bool onArc = i == 0 || i == n - 1;
            o.corners.push_back(f.along(centre, deg, onArc ? o.lastRadius : f.uniform(0.3, 1.0) * f.size * scale));
            o.lastAngle = deg;
            if (i + 1 < n)
                deg += f.uniform(0.5, 1.0) * 300.0 / (n - 1);
        }
        return o;
    }

    // Applies one shift to every piece, so the outline moves as a whole.
    void addTo(TElements &list, const Shift &s) const
    {
        for (std::size_t i = 0; i + 1 < corners.size(); ++i)
            addLine(list, s(L(corners[i], corners[i + 1])));
        TDArc arc = s(C(centre, lastRadius));
        // The angles are set after the shift because moving a figure does not change them. The arc
        // runs from the last corner back to the first.
        arc.sa = lastAngle;
        arc.ea = firstAngle;
        addArc(list, arc);
    }
};

struct Table {
    const char *name;
    // make draws the random figure once from the Figures and the index. It returns a Construction
    // that rebuilds that figure at any shift.
    std::function<Construction(Figures &, int)> make;
};

// An element of each kind in turn: a line of the figures' kinds, an arc, a
// point.
std::function<TElement *(TElements &, const Shift &)> randomElement(Figures &f, int i)
{
    // i % 3 cycles through line, arc and point, so each kind gets a third of the figures.
    switch (i % 3) {
    case 0: {
        const TDLine l = f.line(i / 3);
        // Captures the figure by value, so the returned builder makes the same element on every
        // call.
        return [=](TElements &list, const Shift &s) { return addLine(list, s(l)); };
    }
    case 1: {
        TDArc a = f.circle();
        // Start and end angles are drawn independently, so either may be the larger.
        a.sa = f.angle();
        a.ea = f.angle();
        return [=](TElements &list, const Shift &s) { return addArc(list, s(a)); };
    }
    default: {
        const TDPoint p = f.point();
        return [=](TElements &list, const Shift &s) { return addPoint(list, s(p)); };
    }
    }
}

const Table kTables[] = {
    {"GetClosestPoint and GetClosestEndPoint",
     [](Figures &f, int i) -> Construction {
         const auto element = randomElement(f, i);
         const TDPoint pick = f.point();
         return [=](const Shift &s) {
             Answer a;
             TElements list;
             const TElement *e = element(list, s);
             // Outputs start at the shifted unset point, so an output that a call leaves unwritten
             // still matches across distances.
             TDPoint nearest = s(kUnset), end = s(kUnset);
             // Status is 0 only when both calls return 1.
             a.status = calc.GetClosestPoint(*e, s(pick), nearest) == 1 &&
                                calc.GetClosestEndPoint(*e, s(pick), end) == 1
                            ? 0
                            : 1;
             a.point(nearest);
             a.point(end);
             return a;
         };
     }},
    {"PointFromElement, LineFromElement and ArcFromElement",
     [](Figures &f, int i) -> Construction {
         const auto element = randomElement(f, i);
         return [=](const Shift &s) {
             Answer a;
             TElements list;
             const TElement *e = element(list, s);
             a.point(calc.PointFromElement(*e));
             // Lines and arcs also report the full figure read back from the element.
             if (e->Etype() == etLine)
                 a.line(calc.LineFromElement(*e));
             if (e->Etype() == etArc)
                 a.arc(calc.ArcFromElement(*e));
             return a;
         };
     }},
    {"PointInsideChain",
     [](Figures &f, int) -> Construction {
         const Outline outline = Outline::random(f, f.point(), 1.0);
         std::vector<TDPoint> points;
         // Twenty test points, each shifted along with the outline.
         for (int k = 0; k < 20; ++k)
             points.push_back(f.point());
         return [=](const Shift &s) {
             Answer a;
             TElements chain;
             outline.addTo(chain, s);
             for (const TDPoint &p : points)
                 a.value(calc.PointInsideChain(s(p), &chain) ? 1 : 0);
             return a;
         };
     }},
    {"ChainInsideChain",
     [](Figures &f, int) -> Construction {
         const TDPoint centre = f.point();
         const Outline outer = Outline::random(f, centre, 1.0);
         // The inner outline's centre lies within 0.2 of the figure size from the outer centre,
         // and the inner outline is drawn at 0.1 to 0.6 of the scale.
         const Outline inner = Outline::random(f, f.along(centre, f.angle(), f.uniform(0, 0.2) * f.size),
                                               f.uniform(0.1, 0.6));
         return [=](const Shift &s) {
             Answer a;
             TElementChain in, out;
             inner.addTo(in, s);
             outer.addTo(out, s);
             // Each chain gets its own first corner, shifted, as its start point.
             in.SetChainStartPoint(s(inner.corners.front()));
             out.SetChainStartPoint(s(outer.corners.front()));
             a.value(calc.ChainInsideChain(&in, &out) ? 1 : 0);
             // Both orders are asked, so the reverse answer must also agree across distances.
             a.value(calc.ChainInsideChain(&out, &in) ? 1 : 0);
             return a;
         };
     }},
};

} // namespace

TEST(CadCalcAnywhere, ElementsAndChainsGiveTheSameAnswerAnywhere)
{
    // seed is stepped before each call, so the four tables use 271 to 274.
    std::uint64_t seed = 270;
    for (const Table &t : kTables)
        expectSameAnywhere(t.name, kFigures, ++seed, t.make);
}
