/*
 * Implements the containment tests by counting crossings of a ray. Each line piece is tested as
 * one segment, and each arc piece as its two chords through its middle point; the arc's end and
 * middle points come from the geometry module under kGeometryFamily. chain_inside_chain walks the
 * inside chain into sample points and requires each of them to pass point_inside_chain against the
 * outside chain.
 */
#include "ChainContainment.h"

#include "ArcMeasures.h"
#include "GeomFamily.h"
#include "RorEzerEVEZor.h"

#include <algorithm>

namespace {

// These are the kind codes of line and arc pieces. A piece of any other kind matches neither code
// and is skipped by the loops below.
constexpr int kLine = 2;
constexpr int kArc = 3;

struct TArcPoints {
    TDPoint start, mid, end;
};

// Start, middle and end of an arc piece (x and y). An arc of zero radius has
// all three at its centre.
TArcPoints arc_points(const coordsx &c)
{
    TArcPoints a;
    // Start and end are preset to the centre because the end-point call writes nothing when it
    // returns 0.
    a.start = a.end = TDPoint{c[1], c[2], 0.0};
    get_arc_end_points_arc(geomfamily::arc_from_coords(c), a.start.x, a.start.y, a.end.x, a.end.y);
    const TDPoint m = geomfamily::mid_arc(kGeometryFamily, c);
    a.mid = TDPoint{m.x, m.y, 0.0};
    return a;
}

} // namespace

bool intersects_with_line(TDPoint p, TDLine line)
{
    const double x1 = line.Point1.x, y1 = line.Point1.y;
    const double x2 = line.Point2.x, y2 = line.Point2.y;
    // The test in y is half-open. A vertex where two pieces meet is the upper end of one piece and
    // the lower end of the other, so the ray counts it only once.
    if (!(std::min(y1, y2) < p.y && p.y <= std::max(y1, y2)))
        return false;
    if (!(p.x <= std::max(x1, x2)))
        return false;
    if (y1 == y2)
        return false; // checked before the division below
    // This is the segment's x at height p.y, and the ray crosses when p lies left of it or on it.
    // For example, the segment (0, 0) to (2, 4) with p = (0.5, 1) gives 0.5, so the segment
    // counts.
    return x1 == x2 || p.x <= x1 + (p.y - y1) * (x2 - x1) / (y2 - y1);
}

bool point_inside_chain(TDPoint p, std::span<const TChainPiece> chain)
{
    if (chain.empty())
        return false;
    if (chain.size() == 1 && chain[0].kind == kArc) {
        const coordsx &c = chain[0].c;
        // Only the centre and the radius in slot 4 are used; the arc's angles play no part here.
        return distance_2_points(p, TDPoint{c[1], c[2], 0.0}) < c[4];
    }
    int crossings = 0;
    for (const TChainPiece &piece : chain) {
        if (piece.kind == kLine) {
            crossings += intersects_with_line(p, geomfamily::line_from_coords(piece.c)) ? 1 : 0;
        } else if (piece.kind == kArc) {
            const TArcPoints a = arc_points(piece.c);
            crossings += intersects_with_line(p, TDLine{a.start, a.mid}) ? 1 : 0;
            crossings += intersects_with_line(p, TDLine{a.mid, a.end}) ? 1 : 0;
        }
    }
    return crossings % 2 == 1;
}

void get_points_from_chain(std::span<const TChainPiece> chain, TDPoint start, TDPointList &points)
{
    if (chain.empty())
        return;
    // assign drops whatever points held before. z is set to 0 because only the plane is tested.
    points.assign(1, TDPoint{start.x, start.y, 0.0});
    TDPoint current = points.front();
    // The end farther from the current point; a tie goes to the second end.
    auto farther = [&](TDPoint first, TDPoint second) {
        // current is captured by reference, so each piece is compared with the point reached after
        // the previous piece.
        return distance_2_points(current, first) > distance_2_points(current, second) ? first : second;
    };
    for (const TChainPiece &piece : chain) {
        const coordsx &c = piece.c;
        if (piece.kind == kLine) {
            current = farther(TDPoint{c[1], c[2], 0.0}, TDPoint{c[4], c[5], 0.0});
            points.push_back(current);
        } else if (piece.kind == kArc) {
            const TArcPoints a = arc_points(c);
            points.push_back(a.mid);
            current = farther(a.start, a.end);
            points.push_back(current);
        }
    }
}

bool chain_inside_chain(std::span<const TChainPiece> inside, TDPoint insideStart,
                        std::span<const TChainPiece> outside)
{
    if (inside.empty() || outside.empty())
        return false;
    TDPointList points;
    get_points_from_chain(inside, insideStart, points);
    return std::all_of(points.begin(), points.end(),
                       [&](const TDPoint &p) { return point_inside_chain(p, outside); });
}
