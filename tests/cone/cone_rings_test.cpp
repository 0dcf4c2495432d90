// End rings, apex, projection onto inclined ends and the 3D mesh.
#include "ConeGlobals.h"
#include "ConeRings.h"
#include "Preview3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

struct Part {
    float bottom, top, height, shift = 0, topAngle = 0, bottomAngle = 0, topWidth = 0, bottomWidth = 0;
};

// Fills the record and the preview pose as the calculation does and builds
// the rings and the mesh.
void buildPart(const Part &p, bool print = false)
{
    Mycone = TConeData();
    Mycone.BottomDiameter = p.bottom;
    Mycone.TopDiameter = p.top;
    Mycone.ConeHeight = p.height;
    Mycone.TopShift = p.shift;
    Mycone.TopAngle = p.topAngle;
    Mycone.BottomAngle = p.bottomAngle;
    Mycone.TopEllipseWidth = p.topWidth;
    Mycone.BottomEllipseWidth = p.bottomWidth;
    preview3D() = TPreview3D();
    preview3D().TopAnchorX = p.shift;
    preview3D().TopAnchorY = -p.height;
    preview3D().TopPlaneRotationY = p.topAngle;
    preview3D().BottomPlaneRotationY = p.bottomAngle;
    RingResolution = 40;
    make_cone(print);
}

double degToRad(double d) { return d * std::numbers::pi / 180.0; }

TPoint3D sub(const TPoint3D &a, const TPoint3D &b) { return point3D(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

double dot(const TPoint3D &a, const TPoint3D &b) { return double(a.X) * b.X + double(a.Y) * b.Y + double(a.Z) * b.Z; }

TPoint3D cross(const TPoint3D &a, const TPoint3D &b)
{
    return point3D(a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X);
}

double length(const TPoint3D &a) { return std::sqrt(dot(a, a)); }

class ConeRings : public ::testing::Test {
protected:
    void TearDown() override { resetConeGlobals(); }
};

} // namespace

TEST_F(ConeRings, CircleRingStartsOnPlusXAndTurnsTowardPlusZ)
{
    buildPart({4, 2, 3});
    ASSERT_EQ(TopRing.size(), 40u);
    EXPECT_FLOAT_EQ(TopRing[0].X, 1.0f);
    EXPECT_FLOAT_EQ(TopRing[0].Y, 0.0f);
    EXPECT_FLOAT_EQ(TopRing[0].Z, 0.0f);
    EXPECT_NEAR(TopRing[10].X, 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(TopRing[10].Y, 0.0f);
    EXPECT_NEAR(TopRing[10].Z, 1.0f, 1e-6);
    // The last point is one step short of 360 degrees.
    EXPECT_NEAR(TopRing[39].X, std::cos(degToRad(351)), 1e-6);
    EXPECT_NEAR(TopRing[39].Z, std::sin(degToRad(351)), 1e-6);
    EXPECT_EQ(BottomRing.size(), 40u);
    EXPECT_FLOAT_EQ(BottomRing[20].X, -2.0f);
    EXPECT_EQ(TopCircle.size(), 40u);
    EXPECT_EQ(BottomCircle.size(), 40u);
}

TEST_F(ConeRings, ResolutionGivesPointCountAndZeroGivesEmptyRing)
{
    TPathArray ring;
    for (int n : {0, -3, 1, 7, 360}) {
        RingResolution = n;
        make_circle(ring, 2.0f, 1.0f);
        ASSERT_EQ(ring.size(), std::size_t(std::max(n, 0))) << n;
        if (n > 0) {
            EXPECT_FLOAT_EQ(ring[0].X, 3.0f);  // the x offset shifts the circle
        }
    }
}

TEST_F(ConeRings, EllipticalTopFollowsParametricEllipseAndCircleStays)
{
    buildPart({12, 10, 5, 0, 0, 0, 4, 0});
    ASSERT_EQ(TopRing.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        const double a = degToRad(i * 9.0);
        EXPECT_NEAR(TopRing[i].X, 5 * std::cos(a), 2e-5) << i;
        EXPECT_FLOAT_EQ(TopRing[i].Y, 0.0f);
        EXPECT_NEAR(TopRing[i].Z, 2 * std::sin(a), 2e-5) << i;
        EXPECT_NEAR(TopCircle[i].X, 5 * std::cos(a), 2e-5);
        EXPECT_NEAR(TopCircle[i].Z, 5 * std::sin(a), 2e-5);
    }
}

TEST_F(ConeRings, ApexFromTheRecord)
{
    struct Case {
        Part part;
        double x, y, z;
    };
    const Case cases[] = {
        {{10, 4, 6}, 0, -10, 0},
        {{10, 4, 6, 2}, 10.0 / 3, -10, 0},
        // An inclined top with a shift does not move the apex.
        {{10, 4, 6, 2, 10}, 10.0 / 3, -10, 0},
        {{10, 4, 6, 0, 0, -8, 0, 3}, 0, -10, 0},
        // A top larger than the bottom puts the apex below the bottom plane.
        {{4, 10, 6}, 0, 4, 0},
        // Nearly parallel sides still have their true, far apex.
        {{10, 9.99f, 20}, 0, -20.0 * 10 / (10 - double(9.99f)), 0},
        // Parallel sides: the marker.
        {{10, 10, 6}, 0, 0, 999},
        {{10, 10, 6, 2, 10}, 0, 0, 999},
    };
    for (const Case &c : cases) {
        buildPart(c.part);
        TPoint3D apex = point3D(1, 2, 3);
        get_apex_point(apex);
        const double tol = std::fabs(c.y) * 1e-5 + 1e-4;
        EXPECT_NEAR(apex.X, c.x, tol) << c.part.bottom << " " << c.part.top << " " << c.part.shift;
        EXPECT_NEAR(apex.Y, c.y, tol) << c.part.bottom << " " << c.part.top << " " << c.part.shift;
        EXPECT_NEAR(apex.Z, c.z, 1e-6);
    }
}

TEST_F(ConeRings, InclinedEndsLieOnTheirPlanesAndOnTheSideLines)
{
    const Part parts[] = {
        {10, 4, 6, 0, 10},
        {10, 4, 6, 2, 10, -5},
        {10, 4, 6, 1.5f, -20, 12, 3, 0},
    };
    for (const Part &p : parts) {
        buildPart(p);
        TPoint3D apex;
        get_apex_point(apex);
        ASSERT_EQ(TopRing.size(), 40u);
        ASSERT_EQ(BottomRing.size(), 40u);
        const TPoint3D topNormal = scene3D().TopPlane.absoluteNormal();
        const TPoint3D bottomNormal = scene3D().BottomPlane.absoluteNormal();
        EXPECT_NEAR(topNormal.X, std::sin(degToRad(p.topAngle)), 1e-6);
        EXPECT_NEAR(topNormal.Y, -std::cos(degToRad(p.topAngle)), 1e-6);
        EXPECT_FLOAT_EQ(topNormal.Z, 0.0f);
        EXPECT_NEAR(bottomNormal.X, std::sin(degToRad(p.bottomAngle)), 1e-6);
        const TPoint3D anchor = point3D(p.shift, -p.height, 0);
        for (int i = 0; i < 40; ++i) {
            const TPoint3D t = get_absolute_ellipse_point(1, TopRing[i]);
            const TPoint3D b = get_absolute_ellipse_point(2, BottomRing[i]);
            EXPECT_NEAR(dot(sub(t, anchor), topNormal), 0.0, 1e-5) << i;
            EXPECT_NEAR(dot(b, bottomNormal), 0.0, 1e-5) << i;
            if (p.topWidth == 0 && p.bottomWidth == 0) {
                // Top point, bottom point and apex on one line.
                const TPoint3D side = sub(t, b);
                const double off = length(cross(side, sub(apex, b))) / length(side);
                EXPECT_NEAR(off, 0.0, 1e-4) << i;
            }
        }
    }
    buildPart({10, 4, 6, 0, 10});
    EXPECT_GT(TopRing[0].Y, 0.0f);   // the +x side drops
    EXPECT_LT(TopRing[20].Y, 0.0f);  // the opposite side rises
}

TEST_F(ConeRings, ShiftedFlatTopKeepsItsCircle)
{
    buildPart({10, 4, 6, 2});
    ASSERT_EQ(TopRing.size(), TopCircle.size());
    for (std::size_t i = 0; i < TopRing.size(); ++i) {
        EXPECT_EQ(TopRing[i].X, TopCircle[i].X);
        EXPECT_EQ(TopRing[i].Y, 0.0f);
        EXPECT_EQ(TopRing[i].Z, TopCircle[i].Z);
    }
}

TEST_F(ConeRings, ParallelSidesProjectAlongTheAxisAndKeepTheirEllipse)
{
    // A shifted cylinder with an inclined top: every side line runs parallel
    // to the axis from the bottom centre to the top centre.
    buildPart({10, 10, 6, 2, 10});
    for (int i = 0; i < 40; ++i) {
        const TPoint3D t = get_absolute_ellipse_point(1, TopRing[i]);
        const TPoint3D side = sub(t, BottomRing[i]);
        EXPECT_NEAR(length(cross(side, point3D(2, -6, 0))) / length(side), 0.0, 1e-4) << i;
    }
    // An elliptical cylinder with an inclined top keeps its ellipse in plan.
    buildPart({10, 10, 6, 0, 10, 0, 6, 6});
    for (int i = 0; i < 40; ++i) {
        const double a = degToRad(i * 9.0);
        EXPECT_NEAR(TopRing[i].X, 5 * std::cos(a), 2e-5) << i;
        EXPECT_NEAR(TopRing[i].Z, 3 * std::sin(a), 2e-5) << i;
    }
}

TEST_F(ConeRings, ProjectingALongerRingBuildsSourcesOfItsOwnLength)
{
    buildPart({10, 4, 6, 2, 10});
    RingResolution = 360;
    TPathArray fine;
    make_circle(fine, 0.0f, 2.0f);
    RingResolution = 40;
    make_plane_ellipse(fine, scene3D().TopPlane);
    ASSERT_EQ(fine.size(), 360u);
    // Point 9k of 360 lies at the angle of point k of 40.
    for (int k = 0; k < 40; ++k) {
        EXPECT_NEAR(fine[9 * k].X, TopRing[k].X, 1e-4) << k;
        EXPECT_NEAR(fine[9 * k].Y, TopRing[k].Y, 1e-4) << k;
        EXPECT_NEAR(fine[9 * k].Z, TopRing[k].Z, 1e-4) << k;
    }
    TPathArray empty;
    make_plane_ellipse(empty, scene3D().BottomPlane);
    EXPECT_TRUE(empty.empty());
}

TEST_F(ConeRings, RayPlaneCollisionAndLinesIntersect)
{
    TPoint3D hit = point3D(7, 7, 7);
    EXPECT_FLOAT_EQ(rayPlaneCollision(point3D(0, 0, 0), point3D(1, 0, 0), point3D(0, 5, 0), point3D(0, 1, 0), hit), -1);
    EXPECT_EQ(hit.X, 7.0f);
    EXPECT_EQ(hit.Y, 7.0f);
    const float t = rayPlaneCollision(point3D(1, 0, 2), point3D(0, -2, 0), point3D(0, -6, 0), point3D(0, -1, 0), hit);
    EXPECT_FLOAT_EQ(t, 3.0f);
    EXPECT_FLOAT_EQ(hit.X, 1.0f);
    EXPECT_FLOAT_EQ(hit.Y, -6.0f);
    EXPECT_FLOAT_EQ(hit.Z, 2.0f);

    float x = 9, y = 9;
    EXPECT_EQ(LinesIntersect(x, y, 0, 0, 1, 1, 0, 1, 1, 2), 1);
    EXPECT_EQ(x, 9.0f);
    EXPECT_EQ(y, 9.0f);
    EXPECT_EQ(LinesIntersect(x, y, 5, 0, 4, 6, 0, 0, 2, 6), 0);
    EXPECT_NEAR(x, 10.0 / 3, 1e-5);
    EXPECT_NEAR(y, 10.0, 1e-5);
}

TEST_F(ConeRings, AngleRoutines)
{
    struct Case {
        float x1, y1, x2, y2, angle;
    };
    const Case cases[] = {{0, 0, 1, 0, 0}, {0, 0, 1, 1, 45},  {0, 0, 0, 1, 90},   {0, 0, -1, 1, 135},
                          {0, 0, -1, 0, 180}, {2, 2, 1, 1, 225}, {0, 0, 0, -3, 270}, {1, 1, 2, 0, 315},
                          {3, 4, 3, 4, 0}};
    for (const Case &c : cases)
        EXPECT_NEAR(get_angle_degrees(c.x1, c.y1, c.x2, c.y2), c.angle, 1e-4) << c.x2 << "," << c.y2;
    EXPECT_FLOAT_EQ(fix_angle(-30), 330);
    EXPECT_FLOAT_EQ(fix_angle(720), 0);
    EXPECT_FLOAT_EQ(fix_angle(359.5f), 359.5f);
    EXPECT_FLOAT_EQ(fix_angle(std::nanf("")), 0);
    const float big = fix_angle(1e30f);
    EXPECT_TRUE(big >= 0 && big < 360);
    float x = 0, y = 0;
    point_arc_angle(x, y, 2, 90);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, 2, 1e-6);
    EXPECT_FLOAT_EQ(get_multiplier(90, 0, 360, 0, 20), 5);
    EXPECT_FLOAT_EQ(distance3d(1, 2, 3, 4, 6, 3), 5);
    EXPECT_FLOAT_EQ(distance3d(point3D(1, 1, 1), point3D(1, 1, 1)), 0);
}

TEST_F(ConeRings, MeshOfFortyPointsHasQuadsAndAClosingQuad)
{
    buildPart({10, 4, 6});
    const TMeshData &mesh = scene3D().Mesh1.Data;
    ASSERT_EQ(mesh.Vertices.size(), 160u);
    ASSERT_EQ(mesh.Indices.size(), 240u);
    ASSERT_EQ(mesh.Normals.size(), 160u);
    auto same = [](const TPoint3D &a, const TPoint3D &b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; };
    const TPoint3D t39 = get_absolute_ellipse_point(1, TopRing[39]);
    const TPoint3D t0 = get_absolute_ellipse_point(1, TopRing[0]);
    EXPECT_FLOAT_EQ(t0.Y, -6.0f);
    EXPECT_TRUE(same(mesh.Vertices[156], BottomRing[39]));
    EXPECT_TRUE(same(mesh.Vertices[157], t39));
    EXPECT_TRUE(same(mesh.Vertices[158], t0));
    EXPECT_TRUE(same(mesh.Vertices[159], BottomRing[0]));
    const std::uint32_t pattern[6] = {1, 2, 3, 3, 0, 1};
    for (int q : {0, 17, 39})
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(mesh.Indices[6 * q + k], std::uint32_t(4 * q) + pattern[k]);
    // The copies of a ring point share one unit normal, which is
    // perpendicular to the side there.
    for (std::size_t v = 0; v < 160; ++v)
        EXPECT_NEAR(length(mesh.Normals[v]), 1.0, 1e-5);
    EXPECT_TRUE(same(mesh.Normals[2], mesh.Normals[5]));   // Tn[1] in quads 0 and 1
    EXPECT_TRUE(same(mesh.Normals[1], mesh.Normals[158])); // Tn[0] in quads 0 and 39
    const TPoint3D side = sub(t0, BottomRing[0]);
    EXPECT_NEAR(dot(mesh.Normals[1], side), 0.0, 1e-5);
    EXPECT_NEAR(std::fabs(mesh.Normals[1].X), 2 / std::sqrt(5.0), 1e-3);  // slope 6 over 3
}

TEST_F(ConeRings, PrintRebuildLeavesTheMesh)
{
    buildPart({10, 4, 6});
    const std::vector<TPoint3D> before = scene3D().Mesh1.Data.Vertices;
    Mycone.TopDiameter = 8;
    RingResolution = 100;
    make_cone(true);
    EXPECT_EQ(TopRing.size(), 100u);
    ASSERT_EQ(scene3D().Mesh1.Data.Vertices.size(), before.size());
    EXPECT_EQ(scene3D().Mesh1.Data.Vertices[1].X, before[1].X);
}

TEST_F(ConeRings, MeshNeverReadsPastAShorterRing)
{
    buildPart({10, 4, 6});
    BottomRing.resize(10);
    make_mesh();
    EXPECT_EQ(scene3D().Mesh1.Data.Vertices.size(), 40u);
    TopRing.clear();
    make_mesh();
    EXPECT_TRUE(scene3D().Mesh1.Data.Vertices.empty());
    EXPECT_TRUE(scene3D().Mesh1.Data.Indices.empty());
}

// The weld grid of the smooth normals keys on checked cell indexes: a part
// of 4 / height 2 / side angle 1E-9 once made a mesh 2.3e11 wide whose cell
// keys overflowed the grid's hash arithmetic. Welding still joins the copies
// of a vertex where the cell index is in range; beyond it, and for vertices
// that are not finite, every normal is still a finite unit vector.
TEST(MeshWeld, HugeAndNonFiniteVerticesKeepFiniteUnitNormals)
{
    struct Case {
        float size;   // width of the bent quad
        float poison; // a coordinate put into one vertex of a second quad (0: none)
        bool welded;  // the copies of a corner share one normal
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {1.0f, 0.0f, true},     {2.3e11f, 0.0f, true},  {1e30f, 0.0f, false},
        {3e38f, 0.0f, false},   {1.0f, nan, true},      {1.0f, inf, true},
        {1.0f, -inf, true},     {1.0f, 1e30f, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << ", poison " << c.poison);
        const float s = c.size;
        TMeshData mesh;
        // A quad bent along its diagonal a-c; the second triangle repeats a and c.
        const TPoint3D a = point3D(0, 0, 0), b = point3D(s, 0, 0), cc = point3D(s, 0, s),
                       d = point3D(0, s / 2, s);
        mesh.Vertices = {a, b, cc, cc, d, a};
        mesh.Indices = {0, 1, 2, 3, 4, 5};
        if (c.poison != 0.0f) {
            const TPoint3D far = point3D(5 * s, 0, 0);
            mesh.Vertices.insert(mesh.Vertices.end(), {far, point3D(c.poison, 0, 0), point3D(5 * s, 0, s)});
            mesh.Indices.insert(mesh.Indices.end(), {6, 7, 8});
        }
        mesh.calcSmoothNormals();
        ASSERT_EQ(mesh.Normals.size(), mesh.Vertices.size());
        for (const TPoint3D &n : mesh.Normals) {
            ASSERT_TRUE(std::isfinite(n.X) && std::isfinite(n.Y) && std::isfinite(n.Z));
            EXPECT_NEAR(length(n), 1.0, 1e-5);
        }
        if (c.welded) {
            EXPECT_EQ(mesh.Normals[2].X, mesh.Normals[3].X);
            EXPECT_EQ(mesh.Normals[2].Y, mesh.Normals[3].Y);
            EXPECT_EQ(mesh.Normals[0].Z, mesh.Normals[5].Z);
            // The welded corner's normal lies between the two faces' normals.
            EXPECT_NE(mesh.Normals[2].X, mesh.Normals[1].X);
        }
    }
}
