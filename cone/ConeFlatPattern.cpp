#include "ConeFlatPattern.h"

#include "CadCalc.h"
#include "ConeOps.h"

#include <algorithm>
#include <cmath>

namespace {

struct V3 {
    double x, y, z;
};

V3 v3(const TPathPoint &p) { return {p.X, p.Y, p.Z}; }
V3 v3(const TDPoint &p) { return {p.x, p.y, p.z}; }
V3 operator-(const V3 &a, const V3 &b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(const V3 &a, const V3 &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(const V3 &a, const V3 &b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double norm(const V3 &a) { return std::sqrt(dot(a, a)); }
double dist(const TPathPoint &a, const TPathPoint &b) { return norm(v3(a) - v3(b)); }
double dist(const TDPoint &a, const TPathPoint &b) { return norm(v3(a) - v3(b)); }

TDPoint flat(double x, double y)
{
    TDPoint p;
    p.x = x;
    p.y = y;
    return p;
}

// The developed point at the given distance from the apex (the drawing's
// origin) and the given angle (degrees) from +x, in 64-bit floats: a nearly
// straight cone's pattern lies far from its apex, where 32-bit coordinates
// would be hundredths of a unit apart.
TDPoint at_angle(double length, double angle)
{
    const double a = cone_radians(angle);
    return flat(length * std::cos(a), length * std::sin(a));
}

std::size_t paired_count(const TPathArray &top, const TPathArray &bottom)
{
    return std::min(top.size(), bottom.size());
}

// The third corner P of a triangle with corners a and b, |P - a| = da and
// |P - b| = db, on the left of the direction from a to b (so that a, b, P run
// counter-clockwise). Rounding that leaves the three lengths just short of a
// triangle puts P on the line through a and b.
TDPoint third_corner(const TDPoint &a, const TDPoint &b, double da, double db)
{
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double c = std::hypot(ex, ey);
    if (!(c > 0.0))
        return flat(a.x + da, a.y);
    const double along = (da * da - db * db + c * c) / (2.0 * c);
    const double h = std::sqrt(std::max(0.0, da * da - along * along));
    const double ux = ex / c, uy = ey / c;
    return flat(a.x + along * ux - h * uy, a.y + along * uy + h * ux);
}

} // namespace

bool profile_apex(const TConeData &part, TDPoint &apex)
{
    const double B = part.BottomDiameter, T = part.TopDiameter, H = part.ConeHeight;
    if (!(H > 0.0) || B == T)
        return false;
    // Angle of the side line from the vertical.
    const double lean = cone_degrees(std::atan(std::fabs(B - T) / 2.0 / H));
    if (!(lean > NearParallelDegrees))
        return false;
    // The side line (B/2, 0) + u * (T/2 + shift - B/2, H) meets the axis line
    // v * (shift, H) where u = v = B / (B - T).
    const double u = B / (B - T);
    apex.x = u * part.TopShift;
    apex.y = -u * H;
    apex.z = 0.0;
    return std::isfinite(apex.x) && std::isfinite(apex.y);
}

bool side_lines_meet_at(const TPathArray &top, const TPathArray &bottom, const TDPoint &apex, double size)
{
    const std::size_t n = paired_count(top, bottom);
    const double tolerance = ApexTolerance * size;
    const V3 a = v3(apex);
    for (std::size_t i = 0; i < n; ++i) {
        const V3 b = v3(bottom[i]);
        const V3 d = v3(top[i]) - b;
        const double length = norm(d);
        if (!(length > 0.0))
            return false;
        if (!(norm(cross(a - b, d)) / length <= tolerance))
            return false;
    }
    return n > 0;
}

TDevelopmentPlan plan_development(const TConeData &part, const TPathArray &top, const TPathArray &bottom)
{
    TDevelopmentPlan plan;
    const bool elliptical = part.TopEllipseWidth != 0.0 || part.BottomEllipseWidth != 0.0;
    if (part.IsCylinder) {
        // A shifted cylinder, or a record changed since the calculation
        // (diameters that differ), is not developed.
        if (part.TopShift != 0.0 || part.TopDiameter != part.BottomDiameter)
            plan.kind = TDevelopment::None;
        else if (elliptical)
            plan.kind = TDevelopment::Triangulated;
        else if (part.TopAngle == 0.0 && part.BottomAngle == 0.0)
            plan.kind = TDevelopment::PlainCylinder;
        else
            plan.kind = TDevelopment::InclinedCylinder;
        return plan;
    }
    if (!elliptical && part.TopShift == 0.0 && part.TopDiameter != part.BottomDiameter) {
        // Circular ends on one axis: the apex lies on the axis, however
        // steep the side.
        const double h = part.ConeHeight * part.BottomDiameter / (part.BottomDiameter - part.TopDiameter);
        if (std::isfinite(h)) {
            plan.kind = TDevelopment::Radial;
            plan.apex.y = -h;
            return plan;
        }
    }
    const double size =
        std::max({part.TopDiameter, part.BottomDiameter, part.ConeHeight, std::fabs(part.TopShift)});
    TDPoint apex;
    if (profile_apex(part, apex) && side_lines_meet_at(top, bottom, apex, size)) {
        plan.kind = TDevelopment::ApexWalk;
        plan.apex = apex;
    } else {
        plan.kind = TDevelopment::Triangulated;
    }
    return plan;
}

TApexWalk walk_at_apex(const TPathArray &ring, const TDPoint &apex)
{
    TApexWalk walk;
    const std::size_t n = ring.size();
    if (n == 0)
        return walk;
    walk.points.reserve(n + 1);
    walk.angles.reserve(n + 1);
    const TCadCalc &calc = coneCalc();
    double acc = 0.0;
    for (std::size_t i = 0; i <= n; ++i) {
        const TPathPoint &p = ring[i % n];
        if (i >= 1) {
            const TPathPoint &q = ring[i - 1];
            acc += calc.GetVertexAngle(q.X, q.Y, q.Z, apex.x, apex.y, apex.z, p.X, p.Y, p.Z);
        }
        walk.angles.push_back(acc);
        walk.points.push_back(at_angle(dist(apex, p), acc));
    }
    return walk;
}

TFlatPattern develop_radial(const TPathArray &top, const TPathArray &bottom, const TDPoint &apex, double A)
{
    TFlatPattern pattern;
    const std::size_t n = paired_count(top, bottom);
    if (n == 0)
        return pattern;
    pattern.flatAngle = A;
    const auto curve = [&](const TPathArray &ring, std::vector<TDPoint> &out) {
        out.reserve(n + 1);
        for (std::size_t i = 0; i < n; ++i)
            out.push_back(at_angle(dist(apex, ring[i]), A * static_cast<double>(i) / static_cast<double>(n)));
        out.push_back(at_angle(dist(apex, ring[0]), A));
    };
    curve(top, pattern.top);
    curve(bottom, pattern.bottom);
    return pattern;
}

TFlatPattern develop_at_apex(const TPathArray &top, const TPathArray &bottom, const TDPoint &apex)
{
    TFlatPattern pattern;
    TApexWalk t = walk_at_apex(top, apex);
    TApexWalk b = walk_at_apex(bottom, apex);
    pattern.flatAngle = t.total();
    pattern.top = std::move(t.points);
    pattern.bottom = std::move(b.points);
    return pattern;
}

TFlatPattern develop_by_triangles(const TPathArray &top, const TPathArray &bottom)
{
    TFlatPattern pattern;
    const std::size_t n = paired_count(top, bottom);
    if (n < 2)
        return pattern;
    std::vector<TDPoint> &t = pattern.top;
    std::vector<TDPoint> &b = pattern.bottom;
    t.resize(n + 1);
    b.resize(n + 1);
    b[0] = flat(0.0, 0.0);
    t[0] = flat(0.0, dist(top[0], bottom[0]));
    // The quadrilateral b[i], b[i+1], t[i+1], t[i] runs counter-clockwise in
    // the plane; each of its triangles keeps that order.
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const double topStep = dist(top[i], top[j]);
        const double bottomStep = dist(bottom[i], bottom[j]);
        const double side = dist(top[j], bottom[j]);
        const double topToNext = dist(top[i], bottom[j]);
        const double bottomToNext = dist(bottom[i], top[j]);
        if (topToNext <= bottomToNext) {
            b[i + 1] = third_corner(t[i], b[i], topToNext, bottomStep);
            t[i + 1] = third_corner(t[i], b[i + 1], topStep, side);
        } else {
            t[i + 1] = third_corner(t[i], b[i], topStep, bottomToNext);
            b[i + 1] = third_corner(t[i + 1], b[i], side, bottomStep);
        }
    }
    return pattern;
}

TFlatPattern unroll_cylinder(const TPathArray &top, const TPathArray &bottom, double C)
{
    TFlatPattern pattern;
    const std::size_t n = paired_count(top, bottom);
    if (n == 0)
        return pattern;
    const double step = C / double(n);
    const auto edge = [&](const TPathArray &ring, std::vector<TDPoint> &out) {
        out.reserve(n + 1);
        for (std::size_t i = 0; i < n; ++i)
            out.push_back(flat(double(i) * step, -double(ring[i].Y)));
        out.push_back(flat(C, -double(ring[0].Y)));
    };
    edge(top, pattern.top);
    edge(bottom, pattern.bottom);
    return pattern;
}

namespace {

TDPoint between(const TDPoint &a, const TDPoint &b, double t)
{
    return flat(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

// Where the ray from the origin in the direction d crosses the line through
// a and b: the share s of the way from a to b (false when they are parallel
// or the crossing lies behind the origin).
bool ray_crosses(const TDPoint &a, const TDPoint &b, double dx, double dy, double &s)
{
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double den = ex * dy - ey * dx;
    if (den == 0.0)
        return false;
    s = (a.y * dx - a.x * dy) / den;
    const double r = (a.x + s * ex) * dx + (a.y + s * ey) * dy;
    return std::isfinite(s) && r > 0.0;
}

} // namespace

TFlatSideLine side_line_at(const TFlatPattern &pattern, double share, bool throughApex)
{
    TFlatSideLine line;
    if (pattern.empty())
        return line;
    const std::size_t n = pattern.top.size() - 1;
    const double at = std::isfinite(share) ? std::clamp(share, 0.0, 1.0) * double(n) : 0.0;
    std::size_t k = std::min(static_cast<std::size_t>(at), n - 1);
    const double t = std::min(at - double(k), 1.0);
    const TDPoint &t0 = pattern.top[k], &t1 = pattern.top[k + 1];
    const TDPoint &b0 = pattern.bottom[k], &b1 = pattern.bottom[k + 1];
    line.top = between(t0, t1, t);
    line.bottom = between(b0, b1, t);
    if (!throughApex || t == 0.0 || t == 1.0)
        return line;
    // The angle of the side line between those of the two ring points (the
    // longer end of each side line tells its direction best).
    const auto angle_of = [](const TDPoint &top, const TDPoint &bottom) {
        const TDPoint &far = std::hypot(bottom.x, bottom.y) >= std::hypot(top.x, top.y) ? bottom : top;
        return std::atan2(far.y, far.x);
    };
    const double a0 = angle_of(t0, b0);
    double step = angle_of(t1, b1) - a0;
    step = std::remainder(step, 2.0 * 3.14159265358979323846);
    const double a = a0 + t * step;
    const double dx = std::cos(a), dy = std::sin(a);
    double st = 0.0, sb = 0.0;
    if (ray_crosses(t0, t1, dx, dy, st) && ray_crosses(b0, b1, dx, dy, sb) && st >= -1e-9 && st <= 1.0 + 1e-9 &&
        sb >= -1e-9 && sb <= 1.0 + 1e-9) {
        line.top = between(t0, t1, st);
        line.bottom = between(b0, b1, sb);
    }
    return line;
}
