/*
 * Prepares a drawing made for a CAD file from the part's drawings and rings. copy_for_export fills
 * it from a screen drawing, un_inch scales the lines and arcs of pattern layers 1 and 2 through
 * from_inch, and the layer routines toggle layers 3 to 8. turn_to_origin rotates and shifts every
 * element so the pattern starts at the origin. make_wire_frame reads the shared TopRing and
 * BottomRing.
 */
#include "ConeCadExport.h"

#include "CadDrawMain.h"
#include "CadDrawOps.h"
#include "CadFileCommon.h"
#include "ConeOps.h"
#include "ConeRings.h"
#include "ConeTypes.h"

namespace {

// un_inch and has_pattern both filter elements with this test.
bool pattern_layer(int layer) { return layer == 1 || layer == 2; }

double converted(double v) { return from_inch(v); }

} // namespace

void copy_for_export(const TCadDraw &From, TCadDraw &To)
{
    To.SetElements(From.Elements());
    To.CadSettings().visible_layer = From.CadSettings().visible_layer;
    To.SetBackgroundColor(From.GetBackgroundColor());
}

void un_inch(TCadDraw &cad)
{
    TElements &E = cad.Elements();
    for (int i = 0; i < E.Count(); ++i) {
        TElement &e = *E[i];
        if (!pattern_layer(e.Layer()))
            continue;
        // A line converts all six coordinates, an arc only the first four so its angles stay, and
        // any other kind none.
        const int count = e.Etype() == etLine ? 6 : e.Etype() == etArc ? 4 : 0;
        for (int c = 1; c <= count; ++c)
            e.SetCoord(c, converted(e.GetCoord(c)));
    }
}

void hide_cad_layers(TCadDraw &cad)
{
    for (int layer = 3; layer <= 8; ++layer)
        cad.CadSettings().visible_layer[static_cast<std::size_t>(layer)] = false;
}

void show_cad_layers(TCadDraw &cad)
{
    for (int layer = 3; layer <= 8; ++layer)
        cad.CadSettings().visible_layer[static_cast<std::size_t>(layer)] = true;
}

std::int32_t iges_unit_for(std::int32_t units)
{
    switch (units) {
    case 1:
        return iuCentimetre;
    case 2:
        return iuMillimetre;
    // Any index besides 1 and 2, negatives included, falls back to inches.
    default:
        return iuInch;
    }
}

bool has_pattern(const TCadDraw &cad)
{
    const TElements &E = cad.Elements();
    for (int i = 0; i < E.Count(); ++i) {
        const TElement &e = *E[i];
        // A pattern element that the DXF writer would skip does not count.
        if (pattern_layer(e.Layer()) && cad_writes(ctDxf, cad.CadSettings(), e))
            return true;
    }
    return false;
}

void turn_to_origin(TCadDraw &cad, float flatAngle)
{
    TElements &E = cad.Elements();
    E.ClearGroup();
    E.AddToGroup(0);
    // For example, a flatAngle of 120 turns everything by 90 - 120/2 = 30 degrees.
    E.RotateGroup(90.0 - static_cast<double>(flatAngle) / 2.0, 0.0, 0.0, 1, false);
    E.ClearDeleted();
    // The extents of what the file holds: the pattern layers only.
    TSettings pattern;
    pattern.visible_layer.fill(false);
    pattern.visible_layer[1] = pattern.visible_layer[2] = true;
    get_max_min(pattern, E);
    if (pattern.min_x > pattern.max_x)
        return; // nothing on the pattern layers
    E.ClearGroup();
    E.AddToGroup(0);
    // Elements on other layers move by the same amount, so they may end up at negative
    // coordinates.
    E.ShiftGroup(-pattern.min_x, -pattern.min_y, 0.0, 1, false);
    E.ClearDeleted();
    E.ClearGroup();
    cad.SetExtents();
}

void make_wire_frame(TCadDraw &cad)
{
    const std::size_t n = TopRing.size();
    if (n == 0 || BottomRing.size() != n)
        return;
    std::vector<TDPoint> T(n), B(n);
    auto drawing_point = [](const TPathPoint &scenePoint) {
        return TDPoint{converted(scenePoint.X), converted(scenePoint.Z), converted(-scenePoint.Y)};
    };
    for (std::size_t i = 0; i < n; ++i) {
        T[i] = drawing_point(get_absolute_ellipse_point(1, TopRing[i]));
        B[i] = drawing_point(get_absolute_ellipse_point(2, BottomRing[i]));
    }
    auto line = [&cad](const TDPoint &a, const TDPoint &b) { cad.MakeLine(a.x, a.y, a.z, b.x, b.y, b.z); };
    // For n = 4 this draws 3 edges per ring and 4 joins; the two closing edges bring it to 12 =
    // 3n.
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= 1) {
            line(T[i - 1], T[i]);
            line(B[i - 1], B[i]);
        }
        line(T[i], B[i]);
    }
    line(T[n - 1], T[0]);
    line(B[n - 1], B[0]);
}
