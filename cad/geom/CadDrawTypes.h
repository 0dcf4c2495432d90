// Plain geometry types shared by the geometry routines, the drawing engine
// and the cone model. No Qt here.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

struct TDPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct TDLine {
    TDPoint Point1;
    TDPoint Point2;
};

// An arc runs counter-clockwise from sa to ea (degrees); equal angles mean a
// full circle.
struct TDArc {
    TDPoint Center;
    double r = 0.0;
    double sa = 0.0;
    double ea = 0.0;
};

using TDPointList = std::vector<TDPoint>;

// Plain 2-D rectangle and point of 32-bit floats (screen and page
// coordinates); the rectangle's corners are taken as given, not ordered.
struct TRectF {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;
};

struct TPointF {
    float X = 0.0f;
    float Y = 0.0f;
};

// The four standard views, numbered 1 to 4 inside the drawing component.
enum TDView { vTOP = 1, vFRONT = 2, vSIDE = 3, vISO = 4 };
// True for the four views a drawing component keeps (vTOP to vISO).
constexpr bool valid_view(int w) { return w >= vTOP && w <= vISO; }

// Which element kinds a pick may return.
enum TDFilter { fAll, fPoints, fLines, fArcs, fPointLine, fPointArc, fLineArc };

// The six coordinates of one element, addressed 1 to 6 through coord().
struct coordsx {
    std::array<double, 6> c{};
    double &operator[](int oneBased) { return c[static_cast<std::size_t>(oneBased - 1)]; }
    double operator[](int oneBased) const { return c[static_cast<std::size_t>(oneBased - 1)]; }
};
