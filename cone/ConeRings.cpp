#include "ConeRings.h"

#include "ConeOps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

bool isTop(const TGridPlane3D &plane)
{
    return &plane == &scene3D().TopPlane;
}

void modifyEllipse(TPathArray &ring, bool top)
{
    const float a = (top ? Mycone.TopDiameter : Mycone.BottomDiameter) / 2.0f;
    const float b = (top ? Mycone.TopEllipseWidth : Mycone.BottomEllipseWidth) / 2.0f;
    for (TPoint3D &p : ring) {
        const float t = static_cast<float>(double(get_angle_degrees(0.0f, 0.0f, p.X, p.Z)) / kDegPerRad);
        p.X = a * static_cast<float>(std::cos(double(t)));
        p.Z = b * static_cast<float>(std::sin(double(t)));
    }
}

// The end's ring before any projection: its circle, made elliptical when the
// end has a short axis.
void makeEndRing(TPathArray &ring, std::int32_t count, bool top)
{
    make_circle(ring, count, 0.0f, (top ? Mycone.TopDiameter : Mycone.BottomDiameter) / 2.0f);
    if ((top ? Mycone.TopEllipseWidth : Mycone.BottomEllipseWidth) != 0.0f)
        modifyEllipse(ring, top);
}

TPoint3D sub(const TPoint3D &a, const TPoint3D &b) { return point3D(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

float dot(const TPoint3D &a, const TPoint3D &b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

// A scene point into an end anchor's local frame (the anchors are only ever
// translated).
TPoint3D anchorLocal(bool top, const TPoint3D &p)
{
    TScene3D &scene = scene3D();
    const TPoint3D &o = top ? scene.TopEllipseDummy.Position : scene.BottomEllipseDummy.Position;
    return sub(p, o);
}

} // namespace

void make_circle(TPathArray &ring, std::int32_t count, float xOffset, float radius)
{
    ring.clear();
    if (count <= 0)
        return;
    ring.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const float a = static_cast<float>((double(i) / double(count)) * 360.0 * std::numbers::pi / 180.0);
        const float c = static_cast<float>(std::cos(double(a)));
        const float s = static_cast<float>(std::sin(double(a)));
        ring.push_back(point3D(radius * c + xOffset, 0.0f, radius * s));
    }
}

void make_circle(TPathArray &ring, float xOffset, float radius)
{
    make_circle(ring, RingResolution, xOffset, radius);
}

void modify_ellipse_width(TPathArray &ring, const TGridPlane3D &plane)
{
    modifyEllipse(ring, isTop(plane));
}

float get_angle_degrees(float x1, float y1, float x2, float y2)
{
    if (x2 == x1 && y2 == y1)
        return 0.0f;
    float dy = std::fabs(y2 - y1);
    if (dy == 0.0f) {
        dy = 1e-7f;
        y1 = y1 + 1e-7f;
    }
    float dx = std::fabs(x2 - x1);
    if (dx == 0.0f) {
        dx = 1e-7f;
        x1 = x1 + 1e-7f;
    }
    float a = static_cast<float>(std::atan(double(dy / dx)) * kDegPerRad);
    if (x2 < x1 && y2 > y1)
        a = 180.0f - a;
    else if (x2 < x1 && y2 < y1)
        a = a + 180.0f;
    else if (x2 > x1 && y2 < y1)
        a = 360.0f - a;
    return fix_angle(a);
}

float fix_angle(float angle)
{
    if (!std::isfinite(angle))
        return 0.0f;
    if (std::fabs(angle) > 3600.0f)
        angle = static_cast<float>(std::fmod(double(angle), 360.0));
    while (angle >= 360.0f)
        angle -= 360.0f;
    while (angle < 0.0f)
        angle += 360.0f;
    // A tiny negative angle plus 360 may round to 360 itself.
    if (angle >= 360.0f)
        angle = 0.0f;
    return angle;
}

void point_arc_angle(float &x, float &y, float radius, float angle)
{
    const float a = static_cast<float>(double(angle) / kDegPerRad);
    x = radius * static_cast<float>(std::cos(double(a)));
    y = radius * static_cast<float>(std::sin(double(a)));
}

float get_multiplier(float x, float x0, float x1, float y0, float y1)
{
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

float distance3d(float x1, float y1, float z1, float x2, float y2, float z2)
{
    const double dx = double(x1) - x2, dy = double(y1) - y2, dz = double(z1) - z2;
    const double s = dx * dx + dy * dy + dz * dz;
    return s > 0.0 ? static_cast<float>(std::sqrt(s)) : 0.0f;
}

float distance3d(const TPoint3D &point1, const TPoint3D &point2)
{
    return distance3d(point1.X, point1.Y, point1.Z, point2.X, point2.Y, point2.Z);
}

int LinesIntersect(float &x, float &y, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                   float y4)
{
    const float A1 = y2 - y1, B1 = x1 - x2, C1 = x2 * y1 - x1 * y2;
    const float A2 = y4 - y3, B2 = x3 - x4, C2 = x4 * y3 - x3 * y4;
    const float d = A1 * B2 - A2 * B1;
    if (d == 0.0f)
        return 1;
    x = (B1 * C2 - B2 * C1) / d;
    y = (A2 * C1 - A1 * C2) / d;
    return 0;
}

float rayPlaneCollision(const TPoint3D &origin, const TPoint3D &direction, const TPoint3D &planePoint,
                        const TPoint3D &planeNormal, TPoint3D &hit)
{
    const float den = dot(planeNormal, direction);
    if (den == 0.0f)
        return -1.0f;
    const float t = (dot(planeNormal, planePoint) - dot(planeNormal, origin)) / den;
    hit = point3D(origin.X + t * direction.X, origin.Y + t * direction.Y, origin.Z + t * direction.Z);
    return t;
}

void get_apex_point(TPoint3D &apex)
{
    const double b = Mycone.BottomDiameter, t = Mycone.TopDiameter;
    if (b == t) {
        apex = point3D(0.0f, 0.0f, NoApexZ);
        return;
    }
    // The side line (b/2, 0) + u * (t/2 + shift - b/2, h) meets the axis line
    // v * (shift, h) where u = v = b / (b - t).
    const double u = b / (b - t);
    apex = point3D(static_cast<float>(u * double(Mycone.TopShift)),
                   static_cast<float>(-u * double(Mycone.ConeHeight)), 0.0f);
}

TPoint3D get_absolute_ellipse_point(int which, const TPoint3D &point)
{
    TScene3D &scene = scene3D();
    if (which == 1) {
        const TPoint3D &o = scene.TopEllipseDummy.Position;
        return point3D(point.X + o.X, point.Y + o.Y, point.Z + o.Z);
    }
    if (which == 2) {
        const TPoint3D &o = scene.BottomEllipseDummy.Position;
        return point3D(point.X + o.X, point.Y + o.Y, point.Z + o.Z);
    }
    return point;
}

void make_plane_ellipse(TPathArray &ring, const TGridPlane3D &plane)
{
    const bool top = isTop(plane);
    const std::size_t n = ring.size();
    if (n == 0)
        return;
    // Paired sources of the ring's own length: the rings as they stand when
    // they have it (a projected point lies on its own side line), else fresh
    // unprojected rings of both ends.
    TPathArray topSource, bottomSource;
    if (TopRing.size() == n && BottomRing.size() == n) {
        topSource = TopRing;
        bottomSource = BottomRing;
    } else {
        makeEndRing(topSource, static_cast<std::int32_t>(n), true);
        makeEndRing(bottomSource, static_cast<std::int32_t>(n), false);
    }
    const TPoint3D normal = plane.absoluteNormal();
    const TPoint3D planePoint = top ? get_absolute_ellipse_point(1, point3D(0, 0, 0))
                                    : get_absolute_ellipse_point(2, point3D(0, 0, 0));
    for (std::size_t i = 0; i < n; ++i) {
        const TPoint3D T = get_absolute_ellipse_point(1, topSource[i]);
        const TPoint3D B = get_absolute_ellipse_point(2, bottomSource[i]);
        const TPoint3D D = sub(T, B);
        TPoint3D hit = top ? T : B;
        rayPlaneCollision(top ? B : T, D, planePoint, normal, hit);
        ring[i] = anchorLocal(top, hit);
    }
}

void make_plane_ellipse_without(TPathArray &ring, const TGridPlane3D &plane)
{
    ring = isTop(plane) ? TopCircle : BottomCircle;
}

void make_mesh()
{
    TScene3D &scene = scene3D();
    TMeshData &data = scene.Mesh1.Data;
    data.clear();
    const std::size_t n = std::min(TopRing.size(), BottomRing.size());
    if (n > 0) {
        std::vector<TPoint3D> Tn(n), Bn(n);
        for (std::size_t i = 0; i < n; ++i) {
            Tn[i] = get_absolute_ellipse_point(1, TopRing[i]);
            Bn[i] = get_absolute_ellipse_point(2, BottomRing[i]);
        }
        data.Vertices.resize(4 * n);
        data.Indices.resize(6 * n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1 < n) ? i + 1 : 0;
            const std::size_t v = 4 * i, k = 6 * i;
            data.Vertices[v] = Bn[i];
            data.Vertices[v + 1] = Tn[i];
            data.Vertices[v + 2] = Tn[j];
            data.Vertices[v + 3] = Bn[j];
            const std::uint32_t v32 = static_cast<std::uint32_t>(v);
            data.Indices[k] = v32 + 1;
            data.Indices[k + 1] = v32 + 2;
            data.Indices[k + 2] = v32 + 3;
            data.Indices[k + 3] = v32 + 3;
            data.Indices[k + 4] = v32;
            data.Indices[k + 5] = v32 + 1;
        }
        data.calcSmoothNormals(0.001f);
    }
    scene.changed();
}

namespace {

// Side lines checked besides those of the rings themselves: one every tenth
// of a degree, so that a crossing between two ring points is not missed.
constexpr std::int32_t EndPlaneCheckLines = 3600;
// A side line closer than this to an end plane (the sine of 0.01 degrees)
// counts as parallel to it: the plane would meet it thousands of part sizes
// away, on a side that rounding decides.
constexpr double ParallelSine = 1.7453e-4;

// Where the part's sections shrink to nothing along its side lines, as the
// share u of the way from the bottom end (u = 0) to the top end (u = 1): the
// half axes a + u * (a' - a) of the sections reach 0 there. lower is the
// nearest such share below 0, upper the nearest above 1 (infinite when the
// axes do not shrink that way).
void section_limits(double &lower, double &upper)
{
    lower = -std::numeric_limits<double>::infinity();
    upper = std::numeric_limits<double>::infinity();
    const double bottomAxes[] = {Mycone.BottomDiameter / 2.0,
                                 (Mycone.BottomEllipseWidth != 0.0f ? Mycone.BottomEllipseWidth
                                                                    : Mycone.BottomDiameter) / 2.0};
    const double topAxes[] = {Mycone.TopDiameter / 2.0,
                              (Mycone.TopEllipseWidth != 0.0f ? Mycone.TopEllipseWidth : Mycone.TopDiameter) / 2.0};
    for (int k = 0; k < 2; ++k) {
        const double change = topAxes[k] - bottomAxes[k];
        if (change == 0.0)
            continue;
        const double u = -bottomAxes[k] / change;
        if (u > 1.0)
            upper = std::min(upper, u);
        else if (u < 0.0)
            lower = std::max(lower, u);
    }
}

// The side lines through point i of the two ends' unprojected rings of count
// points, the ones make_plane_ellipse projects along: each must meet the
// bottom plane before the top plane, both within the section limits, and no
// side line may run parallel to an end plane, or within 0.01 degrees of it
// (between two checked ones, the plane's side of the line would change sign).
bool side_lines_cut_in_order(std::int32_t count)
{
    TPathArray top, bottom;
    makeEndRing(top, count, true);
    makeEndRing(bottom, count, false);
    TScene3D &scene = scene3D();
    const TPoint3D topNormal = scene.TopPlane.absoluteNormal();
    const TPoint3D bottomNormal = scene.BottomPlane.absoluteNormal();
    const TPoint3D topCentre = get_absolute_ellipse_point(1, point3D(0.0f, 0.0f, 0.0f));
    const TPoint3D bottomCentre = get_absolute_ellipse_point(2, point3D(0.0f, 0.0f, 0.0f));
    const auto dot3 = [](const TPoint3D &n, double x, double y, double z) {
        return double(n.X) * x + double(n.Y) * y + double(n.Z) * z;
    };
    const auto norm3 = [&dot3](const TPoint3D &n) { return std::sqrt(dot3(n, n.X, n.Y, n.Z)); };
    double lower = 0.0, upper = 0.0;
    section_limits(lower, upper);
    double lastTopSide = 0.0, lastBottomSide = 0.0;
    for (std::size_t i = 0; i < top.size() && i < bottom.size(); ++i) {
        const TPoint3D T = get_absolute_ellipse_point(1, top[i]);
        const TPoint3D B = get_absolute_ellipse_point(2, bottom[i]);
        const double dx = double(T.X) - B.X, dy = double(T.Y) - B.Y, dz = double(T.Z) - B.Z;
        const double topSide = dot3(topNormal, dx, dy, dz);
        const double bottomSide = dot3(bottomNormal, dx, dy, dz);
        const double tooClose = ParallelSine * std::sqrt(dx * dx + dy * dy + dz * dz);
        if (!(std::fabs(topSide) > tooClose * norm3(topNormal)) ||
            !(std::fabs(bottomSide) > tooClose * norm3(bottomNormal)))
            return false;
        if (i > 0 && (topSide * lastTopSide <= 0.0 || bottomSide * lastBottomSide <= 0.0))
            return false;
        lastTopSide = topSide;
        lastBottomSide = bottomSide;
        const double uTop = dot3(topNormal, double(topCentre.X) - B.X, double(topCentre.Y) - B.Y,
                                 double(topCentre.Z) - B.Z) / topSide;
        const double uBottom = dot3(bottomNormal, double(bottomCentre.X) - B.X, double(bottomCentre.Y) - B.Y,
                                    double(bottomCentre.Z) - B.Z) / bottomSide;
        if (!(lower < uBottom && uBottom < uTop && uTop < upper))
            return false;
    }
    return true;
}

bool finite_points(const TPathArray &ring)
{
    return std::all_of(ring.begin(), ring.end(), [](const TPathPoint &p) {
        return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
    });
}

} // namespace

bool make_cone(bool print)
{
    TScene3D &scene = scene3D();
    make_circle(TopCircle, 0.0f, Mycone.TopDiameter / 2.0f);
    make_circle(BottomCircle, 0.0f, Mycone.BottomDiameter / 2.0f);
    make_circle(TopRing, 0.0f, Mycone.TopDiameter / 2.0f);
    make_circle(BottomRing, 0.0f, Mycone.BottomDiameter / 2.0f);
    if (Mycone.TopEllipseWidth != 0.0f)
        modify_ellipse_width(TopRing, scene.TopPlane);
    if (Mycone.BottomEllipseWidth != 0.0f)
        modify_ellipse_width(BottomRing, scene.BottomPlane);
    if (is_modified_cone()) {
        if (Mycone.TopAngle == 0.0f && Mycone.TopEllipseWidth == 0.0f)
            make_plane_ellipse_without(TopRing, scene.TopPlane);
        else
            make_plane_ellipse(TopRing, scene.TopPlane);
        if (Mycone.BottomAngle == 0.0f && Mycone.BottomEllipseWidth == 0.0f)
            make_plane_ellipse_without(BottomRing, scene.BottomPlane);
        else
            make_plane_ellipse(BottomRing, scene.BottomPlane);
    }
    if (!finite_points(TopRing) || !finite_points(BottomRing) || !finite_points(TopCircle) ||
        !finite_points(BottomCircle)) {
        TopRing.clear();
        BottomRing.clear();
        TopCircle.clear();
        BottomCircle.clear();
        if (!print) {
            scene.Mesh1.Data.clear();
            scene.changed();
        }
        return false;
    }
    if (!print)
        make_mesh();
    return true;
}

bool end_planes_cut_in_order()
{
    if (!(Mycone.TopDiameter > 0.0f) || !(Mycone.BottomDiameter > 0.0f))
        return false;
    return side_lines_cut_in_order(RingResolution) && side_lines_cut_in_order(EndPlaneCheckLines);
}
