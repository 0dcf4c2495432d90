/*
 * Scene math and data: float 4x4 matrices for rotation, translation and perspective, and pivot
 * chains composed up to the scene. It also holds grid-line generation, smooth normals with vertex
 * welding, and the camera's view and projection for a viewport. Pivots store only their own
 * position and angles. absoluteMatrix walks the Parent links on every call, so nothing is cached
 * and edits take effect at once. The single scene copies the model's preview pose into its pivots
 * on each scene3D() call. camera_view_projection turns the scene's y-down camera frame into OpenGL
 * eye space, and project maps scene points to pixels.
 */
#include "Scene3D.h"

#include "Preview3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>

namespace {

// Sine and cosine of an angle in degrees; whole multiples of 90 degrees give
// exact 0 and +-1.
void sinCosDegrees(float degrees, float &s, float &c)
{
    const double d = degrees;
    const double q = d / 90.0;
    // Whole quarter turns use the tables, so 90 gives exactly (1, 0) instead of a tiny nonzero
    // cosine. The modulo is made non-negative: -90 gives q = -1 and k = ((-1 % 4) + 4) % 4 = 3, so
    // sine is -1 and cosine 0. The 1e9 bound keeps the cast in range.
    if (std::isfinite(q) && q == std::floor(q) && std::fabs(q) < 1e9) {
        const long long k = ((static_cast<long long>(q) % 4) + 4) % 4;
        static const float sines[4] = {0.0f, 1.0f, 0.0f, -1.0f};
        static const float cosines[4] = {1.0f, 0.0f, -1.0f, 0.0f};
        s = sines[k];
        c = cosines[k];
        return;
    }
    // Other angles are computed in double and rounded to float only at the end.
    const double r = d * std::numbers::pi / 180.0;
    s = static_cast<float>(std::sin(r));
    c = static_cast<float>(std::cos(r));
}

TPoint3D sub(const TPoint3D &a, const TPoint3D &b) { return point3D(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

TPoint3D cross(const TPoint3D &a, const TPoint3D &b)
{
    return point3D(a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X);
}

} // namespace

TMatrix3D TMatrix3D::translation(float x, float y, float z)
{
    TMatrix3D r;
    // Translation sits in the last column because matrices act on column vectors.
    r.m[0][3] = x;
    r.m[1][3] = y;
    r.m[2][3] = z;
    return r;
}

TMatrix3D TMatrix3D::rotationX(float degrees)
{
    float s, c;
    sinCosDegrees(degrees, s, c);
    TMatrix3D r;
    r.m[1][1] = c;
    r.m[1][2] = -s;
    r.m[2][1] = s;
    r.m[2][2] = c;
    return r;
}

TMatrix3D TMatrix3D::rotationY(float degrees)
{
    float s, c;
    sinCosDegrees(degrees, s, c);
    TMatrix3D r;
    r.m[0][0] = c;
    r.m[0][2] = s;
    r.m[2][0] = -s;
    r.m[2][2] = c;
    return r;
}

TMatrix3D TMatrix3D::rotationZ(float degrees)
{
    float s, c;
    sinCosDegrees(degrees, s, c);
    TMatrix3D r;
    r.m[0][0] = c;
    r.m[0][1] = -s;
    r.m[1][0] = s;
    r.m[1][1] = c;
    return r;
}

TMatrix3D TMatrix3D::perspective(float fovYDegrees, float aspect, float nearZ, float farZ)
{
    // f = cot(fovY/2); dividing by 360 converts degrees and halves in one step, so 20 degrees
    // gives f ≈ 5.67.
    const double f = 1.0 / std::tan(double(fovYDegrees) * std::numbers::pi / 360.0);
    TMatrix3D r;
    r.m[0][0] = static_cast<float>(f / aspect);
    r.m[1][1] = static_cast<float>(f);
    r.m[2][2] = static_cast<float>((double(farZ) + nearZ) / (double(nearZ) - farZ));
    r.m[2][3] = static_cast<float>(2.0 * farZ * nearZ / (double(nearZ) - farZ));
    // This row makes clip w equal to minus the eye-space z, so points in front of the eye get w >
    // 0.
    r.m[3][2] = -1.0f;
    r.m[3][3] = 0.0f;
    return r;
}

// With this matrix on the left, (A*B) applied to p equals A applied to B*p, so the rightmost
// factor acts first.
TMatrix3D TMatrix3D::operator*(const TMatrix3D &o) const
{
    TMatrix3D r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += m[i][k] * o.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

TPoint3D TMatrix3D::transformPoint(const TPoint3D &p) const
{
    return point3D(m[0][0] * p.X + m[0][1] * p.Y + m[0][2] * p.Z + m[0][3],
                   m[1][0] * p.X + m[1][1] * p.Y + m[1][2] * p.Z + m[1][3],
                   m[2][0] * p.X + m[2][1] * p.Y + m[2][2] * p.Z + m[2][3]);
}

TPoint3D TMatrix3D::transformVector(const TPoint3D &v) const
{
    return point3D(m[0][0] * v.X + m[0][1] * v.Y + m[0][2] * v.Z,
                   m[1][0] * v.X + m[1][1] * v.Y + m[1][2] * v.Z,
                   m[2][0] * v.X + m[2][1] * v.Y + m[2][2] * v.Z);
}

// Assumes the upper 3x3 is a pure rotation. The inverse rotation is its transpose, and the new
// translation is the transposed rotation times the old translation, negated. The bottom row stays
// identity.
TMatrix3D TMatrix3D::rigidInverse() const
{
    TMatrix3D r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[j][i];
    for (int i = 0; i < 3; ++i)
        r.m[i][3] = -(r.m[i][0] * m[0][3] + r.m[i][1] * m[1][3] + r.m[i][2] * m[2][3]);
    return r;
}

TMatrix3D TPivot3D::localMatrix() const
{
    // A local point is turned about z, then y, then x, then moved to Position in the parent frame.
    return TMatrix3D::translation(Position.X, Position.Y, Position.Z)
           * TMatrix3D::rotationX(RotationAngle.X) * TMatrix3D::rotationY(RotationAngle.Y)
           * TMatrix3D::rotationZ(RotationAngle.Z);
}

TMatrix3D TPivot3D::absoluteMatrix() const
{
    TMatrix3D r = localMatrix();
    // Ancestors multiply on the left, nearest first, so for Camera1 the result is CameraX *
    // CameraY * Camera1.
    for (const TPivot3D *p = Parent; p; p = p->Parent)
        r = p->localMatrix() * r;
    return r;
}

TPoint3D TPivot3D::localToAbsolute3D(const TPoint3D &p) const
{
    return absoluteMatrix().transformPoint(p);
}

TPoint3D TPivot3D::absoluteToLocal3D(const TPoint3D &p) const
{
    // rigidInverse holds here because localMatrix builds only rotations and translations, never
    // scaling.
    return absoluteMatrix().rigidInverse().transformPoint(p);
}

TPoint3D TPivot3D::localToAbsoluteVector(const TPoint3D &v) const
{
    return absoluteMatrix().transformVector(v);
}

TPoint3D TGridPlane3D::absoluteNormal() const
{
    return localToAbsoluteVector(point3D(0.0f, 0.0f, 1.0f));
}

std::vector<TPoint3D> TGridPlane3D::gridLines() const
{
    std::vector<TPoint3D> lines;
    // Negative, NaN or infinite sizes give no lines; zero sizes are allowed.
    if (!(Width >= 0.0f) || !(Height >= 0.0f) || !std::isfinite(Width) || !std::isfinite(Height))
        return lines;
    const float w2 = Width / 2.0f, h2 = Height / 2.0f;
    auto count = [this](float extent) {
        if (!(Frequency > 0.0f) || !std::isfinite(Frequency))
            return 2;
        // Lines per axis are floor(extent / Frequency) + 1, and the 1e-4 absorbs float error. With
        // Width 1 and Frequency 0.1f the quotient is just under 10; without the epsilon this would
        // give 10 lines instead of 11. The count is capped at 1001, and an unusable Frequency
        // gives two lines.
        const double n = std::floor(double(extent) / Frequency + 1e-4) + 1.0;
        return static_cast<int>(std::min(n, 1001.0));
    };
    const int nx = count(Width), ny = count(Height);
    // Without a usable Frequency the step is the whole extent, so the two lines sit on both edges.
    // A spacing that does not divide the extent stops short of the far edge: Width 2.5 with
    // Frequency 1 gives x = -1.25, -0.25 and 0.75.
    const float stepX = nx > 1 && Frequency > 0.0f ? Frequency : Width;
    const float stepY = ny > 1 && Frequency > 0.0f ? Frequency : Height;
    // Lines parallel to y come first as endpoint pairs, then lines parallel to x.
    for (int i = 0; i < nx; ++i) {
        const float x = -w2 + static_cast<float>(i) * stepX;
        lines.push_back(point3D(x, -h2, 0.0f));
        lines.push_back(point3D(x, h2, 0.0f));
    }
    for (int i = 0; i < ny; ++i) {
        const float y = -h2 + static_cast<float>(i) * stepY;
        lines.push_back(point3D(-w2, y, 0.0f));
        lines.push_back(point3D(w2, y, 0.0f));
    }
    return lines;
}

TPoint3D TLight3D::absoluteDirection() const
{
    return localToAbsoluteVector(point3D(0.0f, 0.0f, 1.0f));
}

void TMeshData::clear()
{
    Vertices.clear();
    Normals.clear();
    Indices.clear();
}

// Three phases. Vertices are welded into groups, and each triangle's unnormalised cross product is
// added to its corners' groups. Each group's sum is then normalised and copied to every member.
// The cross product's length is twice the triangle's area, so larger triangles weigh more.
void TMeshData::calcSmoothNormals(float weldDistance)
{
    const std::size_t n = Vertices.size();
    // Weld: every vertex joins the first earlier vertex within the distance,
    // found through a hash grid of cells as wide as the distance. A vertex
    // whose cell index is not finite or lies beyond WeldCellLimit in any
    // axis is welded to nothing: its cell key and the keys of the cells
    // around it then always fit a 64-bit integer, and the key is hashed in
    // unsigned arithmetic, which wraps instead of overflowing.
    std::vector<std::size_t> group(n);
    // A zero, negative or non-finite distance falls back to 1e-6, so only near-coincident vertices
    // weld.
    const double cell = weldDistance > 0.0f && std::isfinite(weldDistance) ? weldDistance : 1e-6;
    using CellKey = std::array<std::int64_t, 3>;
    struct KeyHash {
        std::size_t operator()(const CellKey &k) const
        {
            // The three indices are mixed in wrapping unsigned 64-bit arithmetic, then passed
            // through std::hash.
            const std::uint64_t h = static_cast<std::uint64_t>(k[0]) * 73856093u ^
                                    static_cast<std::uint64_t>(k[1]) * 19349663u ^
                                    static_cast<std::uint64_t>(k[2]) * 83492791u;
            return std::hash<std::uint64_t>()(h);
        }
    };
    const auto cellOf = [cell](float v, std::int64_t &index) {
        const double c = std::floor(static_cast<double>(v) / cell);
        // The negated <= test also rejects NaN.
        if (!(std::fabs(c) <= WeldCellLimit))
            return false;
        index = static_cast<std::int64_t>(c);
        return true;
    };
    std::unordered_map<CellKey, std::vector<std::size_t>, KeyHash> cells;
    for (std::size_t i = 0; i < n; ++i) {
        const TPoint3D &p = Vertices[i];
        group[i] = i;
        CellKey key{};
        if (!cellOf(p.X, key[0]) || !cellOf(p.Y, key[1]) || !cellOf(p.Z, key[2]))
            continue;
        bool found = false;
        // All 27 surrounding cells are searched because a close neighbour can sit across a cell
        // boundary. The first hit wins. The vertex takes that earlier vertex's group, which is
        // itself a vertex that is its own group.
        for (std::int64_t dx = -1; dx <= 1 && !found; ++dx)
            for (std::int64_t dy = -1; dy <= 1 && !found; ++dy)
                for (std::int64_t dz = -1; dz <= 1 && !found; ++dz) {
                    auto it = cells.find({key[0] + dx, key[1] + dy, key[2] + dz});
                    if (it == cells.end())
                        continue;
                    for (std::size_t j : it->second) {
                        const TPoint3D d = sub(p, Vertices[j]);
                        const double dist2 = double(d.X) * d.X + double(d.Y) * d.Y + double(d.Z) * d.Z;
                        if (dist2 < cell * cell) {
                            group[i] = group[j];
                            found = true;
                            break;
                        }
                    }
                }
        // Every vertex with finite cells is stored, welded or not, so later vertices can join it.
        cells[key].push_back(i);
    }
    std::vector<double> sum(3 * n, 0.0);
    // Triangles with an out-of-range index are skipped, and indices after the last full triple are
    // ignored.
    for (std::size_t t = 0; t + 2 < Indices.size(); t += 3) {
        const std::uint32_t a = Indices[t], b = Indices[t + 1], c = Indices[t + 2];
        if (a >= n || b >= n || c >= n)
            continue;
        const TPoint3D fn = cross(sub(Vertices[b], Vertices[a]), sub(Vertices[c], Vertices[a]));
        for (std::uint32_t v : {a, b, c}) {
            const std::size_t g = group[v];
            sum[3 * g] += fn.X;
            sum[3 * g + 1] += fn.Y;
            sum[3 * g + 2] += fn.Z;
        }
    }
    // Vertices touched by no triangle, or only by zero-area ones, keep this default.
    Normals.assign(n, point3D(0.0f, 0.0f, -1.0f));
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t g = group[i];
        const double x = sum[3 * g], y = sum[3 * g + 1], z = sum[3 * g + 2];
        const double len = std::sqrt(x * x + y * y + z * z);
        if (len > 0.0 && std::isfinite(len))
            Normals[i] = point3D(float(x / len), float(y / len), float(z / len));
    }
}

TScene3D::TScene3D()
{
    // These values come on top of the member initialisers: both grid planes start laid flat by 90
    // degrees about x and hidden, differing in Marks.
    Light1.RotationAngle.Y = 338.23f;
    BottomPlane.RotationAngle.X = 90.0f;
    BottomPlane.Marks = 1.0f;
    BottomPlane.Visible = false;
    TopPlane.RotationAngle.X = 90.0f;
    TopPlane.Marks = 0.5f;
    TopPlane.Visible = false;
    Camera1.AngleOfView = 20.0f;
}

void TScene3D::syncPreviewPose()
{
    const TPreview3D &pose = preview3D();
    // These fields are overwritten on every call, with the anchor's z set to 0, so direct edits on
    // these pivots are lost at the next scene3D().
    TopEllipseDummy.Position = point3D(pose.TopAnchorX, pose.TopAnchorY, 0.0f);
    TopPlane.RotationAngle.Y = pose.TopPlaneRotationY;
    BottomPlane.RotationAngle.Y = pose.BottomPlaneRotationY;
}

void TScene3D::changed()
{
    if (OnChanged)
        OnChanged();
}

TScene3D &scene3D()
{
    static TScene3D scene;
    // The scene is built once, but the pose is re-synced on every call so callers see the model's
    // current values.
    scene.syncPreviewPose();
    return scene;
}

TViewProjection camera_view_projection(const TScene3D &scene, float width, float height)
{
    TViewProjection vp;
    // Non-positive or NaN sizes become 1, keeping the aspect ratio finite.
    vp.Width = width > 0.0f ? width : 1.0f;
    vp.Height = height > 0.0f ? height : 1.0f;
    // The scene's camera looks along its local +z with y downward; OpenGL's
    // eye looks along -z with y upward.
    TMatrix3D flip;
    // Negating y and z is a half turn about x, so flip times the inverse camera stays rigid.
    flip.m[1][1] = -1.0f;
    flip.m[2][2] = -1.0f;
    const TMatrix3D cam = scene.Camera1.absoluteMatrix();
    vp.View = flip * cam.rigidInverse();
    // The eye is the camera's translation column. Its distance from the scene origin sets the
    // depth range: near is 1% of it (at least 1e-4) and far is four times it plus 1. At distance
    // 10, near is 0.1 and far is 41.
    const TPoint3D eye = point3D(cam.m[0][3], cam.m[1][3], cam.m[2][3]);
    double dist = std::sqrt(double(eye.X) * eye.X + double(eye.Y) * eye.Y + double(eye.Z) * eye.Z);
    if (!(dist > 1e-3) || !std::isfinite(dist))
        dist = 1e-3;
    const float nearZ = static_cast<float>(std::max(dist * 0.01, 1e-4));
    const float farZ = static_cast<float>(dist * 4.0 + 1.0);
    vp.Projection = TMatrix3D::perspective(scene.Camera1.AngleOfView, vp.Width / vp.Height, nearZ, farZ);
    return vp;
}

bool TViewProjection::project(const TPoint3D &p, float &px, float &py) const
{
    const TPoint3D e = View.transformPoint(p);
    const TMatrix3D &P = Projection;
    // Only clip rows 0, 1 and 3 are needed; depth is never computed.
    const float cx = P.m[0][0] * e.X + P.m[0][1] * e.Y + P.m[0][2] * e.Z + P.m[0][3];
    const float cy = P.m[1][0] * e.X + P.m[1][1] * e.Y + P.m[1][2] * e.Z + P.m[1][3];
    const float cw = P.m[3][0] * e.X + P.m[3][1] * e.Y + P.m[3][2] * e.Z + P.m[3][3];
    // Points with w <= 0, at or behind the eye plane, are rejected before the divide.
    if (!(cw > 0.0f))
        return false;
    // NDC x from -1 to 1 maps onto 0..Width, and y is flipped so +1 is the top row. NDC (0, 0)
    // lands at the viewport centre.
    px = (cx / cw + 1.0f) * 0.5f * Width;
    py = (1.0f - cy / cw) * 0.5f * Height;
    return true;
}
