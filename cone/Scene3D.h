// The 3D scene of the "Cone" tab as plain data: nested pivots with positions
// and rotations, the two end grid planes, the camera rig, the light, the mesh
// with its material, and the line context the end anchors' render events draw
// into. The cone model builds and poses it without a window; the OpenGL view
// (app/Viewport3D) only draws what it holds.
//
// Scene frame: x to the right, y downward, z into the depth. Rotation angles
// are degrees; an object's rotation matrix is R = Rx * Ry * Rz (the turn about
// z acts first on a local point, the turn about x last), so a grid plane laid
// flat by 90 degrees about x and turned by an angle a about y has the scene
// normal (sin a, -cos a, 0).
#pragma once

#include "ConeTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A 3D point or direction of the scene (three 32-bit floats).
using TPoint3D = TPathPoint;

inline TPoint3D point3D(float x, float y, float z)
{
    TPoint3D p;
    p.X = x;
    p.Y = y;
    p.Z = z;
    return p;
}

// 4 x 4 matrix acting on column vectors: p' = M * p; m[row][column].
struct TMatrix3D {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static TMatrix3D identity() { return TMatrix3D(); }
    static TMatrix3D translation(float x, float y, float z);
    // Rotations by degrees about one axis; multiples of 90 degrees are exact.
    static TMatrix3D rotationX(float degrees);
    static TMatrix3D rotationY(float degrees);
    static TMatrix3D rotationZ(float degrees);
    // Right-handed perspective projection onto OpenGL clip space from eye
    // space (eye looking down -z, y up); fovY in degrees.
    static TMatrix3D perspective(float fovYDegrees, float aspect, float nearZ, float farZ);

    TMatrix3D operator*(const TMatrix3D &o) const;
    TPoint3D transformPoint(const TPoint3D &p) const;     // with translation
    TPoint3D transformVector(const TPoint3D &v) const;    // without translation
    // The inverse of a rotation followed by a translation (no scaling).
    TMatrix3D rigidInverse() const;
};

// A pivot: a named object with a position and rotation angles, nested in a
// parent pivot (or in the scene when it has none).
class TPivot3D {
public:
    explicit TPivot3D(std::string name, TPivot3D *parent = nullptr)
        : Name(std::move(name)), Parent(parent) {}
    virtual ~TPivot3D() = default;
    TPivot3D(const TPivot3D &) = delete;
    TPivot3D &operator=(const TPivot3D &) = delete;

    std::string Name;
    TPivot3D *Parent;
    TPoint3D Position;       // in the parent's frame
    TPoint3D RotationAngle;  // degrees about x, y and z
    bool Visible = true;

    TMatrix3D localMatrix() const;     // local -> parent
    TMatrix3D absoluteMatrix() const;  // local -> scene
    TPoint3D localToAbsolute3D(const TPoint3D &p) const;
    TPoint3D absoluteToLocal3D(const TPoint3D &p) const;
    // A local direction expressed in scene coordinates.
    TPoint3D localToAbsoluteVector(const TPoint3D &v) const;
};

// A square line grid in the local xy plane of its pivot, centred on it.
class TGridPlane3D : public TPivot3D {
public:
    using TPivot3D::TPivot3D;
    float Width = 1.0f;
    float Height = 1.0f;
    float Depth = 0.001f;
    float Frequency = 1.0f;            // line spacing
    float Marks = 1.0f;                // marks setting of the stored layout
    std::uint32_t LineColor = 0x50505050u;  // alpha-RGB
    // The plane's local depth axis z in scene coordinates.
    TPoint3D absoluteNormal() const;
    // The grid's lines as pairs of local points (at most 1000 per direction).
    std::vector<TPoint3D> gridLines() const;
};

class TCamera3D : public TPivot3D {
public:
    using TPivot3D::TPivot3D;
    float AngleOfView = 20.0f;  // vertical, degrees
};

// A directional light: it shines along its local +z axis.
class TLight3D : public TPivot3D {
public:
    using TPivot3D::TPivot3D;
    std::uint32_t Color = 0xFFFFFFFFu;
    TPoint3D absoluteDirection() const;
};

// Largest cell index (2^52, in each axis) of the weld grid of
// calcSmoothNormals: a vertex whose coordinate divided by the weld distance
// lies beyond it, or is not finite, is welded to no other vertex.
inline constexpr double WeldCellLimit = 4503599627370496.0;

// Vertex and index buffers of a triangle mesh, with smooth normals.
struct TMeshData {
    std::vector<TPoint3D> Vertices;
    std::vector<TPoint3D> Normals;
    std::vector<std::uint32_t> Indices;
    void clear();
    // One normal per vertex: the sum of the area-weighted normals of every
    // triangle touching any vertex within weldDistance of it, normalised
    // (0, 0, -1 where that sum is zero or not finite).
    void calcSmoothNormals(float weldDistance = 0.001f);
};

// The lit material of a mesh (alpha-RGB colours).
struct TLightMaterial {
    std::string Name = "LightMaterialSource1";
    std::uint32_t Diffuse = 0xFFC0C0C0u;   // silver
    std::uint32_t Ambient = 0xFF000000u;   // black
    std::uint32_t Emissive = 0xFF484750u;
    std::uint32_t Specular = 0xFF606060u;
    float Shininess = 30.0f;
};

class TMesh3D : public TPivot3D {
public:
    using TPivot3D::TPivot3D;
    TMeshData Data;
    TLightMaterial Material;
    bool TwoSide = true;
    bool HitTest = false;
};

// One line drawn by a render event, in the drawing pivot's local frame.
struct TLine3D {
    TPoint3D Start;
    TPoint3D End;
    float Opacity = 1.0f;
    std::uint32_t Color = 0xFFFFFFFFu;  // alpha-RGB
};

// What a render event draws into: the lines, in the local frame of the pivot
// whose event runs.
class TContext3D {
public:
    void DrawLine(const TPoint3D &start, const TPoint3D &end, float opacity, std::uint32_t color)
    {
        Lines.push_back({start, end, opacity, color});
    }
    std::vector<TLine3D> Lines;
};

// Every object of the "Cone" tab's scene.
struct TScene3D {
    TScene3D();
    TScene3D(const TScene3D &) = delete;
    TScene3D &operator=(const TScene3D &) = delete;

    std::uint32_t BackgroundColor = 0xFF000000u;
    TLight3D Light1{"Light1"};
    TMesh3D Mesh1{"Mesh1"};
    TPivot3D BottomEllipseDummy{"BottomEllipseDummy"};
    TGridPlane3D BottomPlane{"BottomPlane", &BottomEllipseDummy};
    TPivot3D TopEllipseDummy{"TopEllipseDummy"};
    TGridPlane3D TopPlane{"TopPlane", &TopEllipseDummy};
    TPivot3D CameraX{"CameraX"};
    TPivot3D CameraY{"CameraY", &CameraX};
    TCamera3D Camera1{"Camera1", &CameraY};

    // Takes the model's preview pose (Preview3D.h) into the end anchor and
    // the two end planes.
    void syncPreviewPose();
    // Tells the view that something it draws has changed (no-op without one).
    void changed();
    // Set by the view: called by changed().
    std::function<void()> OnChanged;
};

// The application's scene. Every access first takes the preview pose of the
// cone model (TopEllipseDummy's position, the end planes' rotations about y)
// from preview3D(): set those there, not on the pivots.
TScene3D &scene3D();

// The camera's view and projection for a viewport of width x height pixels.
struct TViewProjection {
    TMatrix3D View;        // scene -> eye (OpenGL eye space)
    TMatrix3D Projection;  // eye -> clip
    float Width = 1.0f;
    float Height = 1.0f;
    // Scene point to viewport pixel (origin top left); false when the point
    // lies behind the camera.
    bool project(const TPoint3D &p, float &px, float &py) const;
};
TViewProjection camera_view_projection(const TScene3D &scene, float width, float height);

// Alpha-RGB colour components in [0, 1].
inline float colorRed(std::uint32_t c) { return float((c >> 16) & 0xFF) / 255.0f; }
inline float colorGreen(std::uint32_t c) { return float((c >> 8) & 0xFF) / 255.0f; }
inline float colorBlue(std::uint32_t c) { return float(c & 0xFF) / 255.0f; }
inline float colorAlpha(std::uint32_t c) { return float((c >> 24) & 0xFF) / 255.0f; }
