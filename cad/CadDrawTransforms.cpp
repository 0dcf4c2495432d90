// Turning and moving the group by copies, and moving the whole drawing in
// place.
#include "CadDrawGeom.h"
#include "CadDrawMain.h"
#include "CadDrawOps.h"

#include <cmath>
#include <vector>

namespace {

bool copyable(int kind) { return kind == etPoint || kind == etLine || kind == etArc || kind == etCircle; }

// (u, v) turned by a degrees about (cx, cy), through the true distance.
void rotate_pair(double cx, double cy, double a, double &u, double &v)
{
    const double r = cadops::distance(cx, cy, u, v);
    const double t = cadops::get_angle_degrees(cx, cy, u, v) + a;
    TDPoint p;
    cadops::point_arc_angle(TDArc{TDPoint{cx, cy, 0.0}, r, 0.0, 0.0}, t, p);
    u = p.x;
    v = p.y;
}

// Settings for elements whose list has no drawing component.
TSettings &settings_of(TElements &Elements, TSettings &Spare)
{
    return Elements.GetCaddraw() ? Elements.GetCaddraw()->CadSettings() : Spare;
}

} // namespace

bool rotate_element(TSettings &Settings, TElements &Elements, const TElement &Element, int view,
                    double CenterX, double CenterY, double angle)
{
    if (view == 4)
        view = 1;
    if (view < 1 || view > 3)
        return false;
    const int kind = Element.Etype();
    if (!copyable(kind))
        return false;
    double c[7] = {0, Element.GetCoord(1), Element.GetCoord(2), Element.GetCoord(3),
                   Element.GetCoord(4), Element.GetCoord(5), Element.GetCoord(6)};
    // The pair of coordinates of a point that the view turns.
    const int iu = view == 3 ? 2 : 1;
    const int iv = view == 1 ? 2 : 3;
    auto turn = [&](int base) { rotate_pair(CenterX, CenterY, angle, c[base + iu - 1], c[base + iv - 1]); };
    switch (kind) {
    case etPoint:
        turn(1);
        c[4] = c[5] = c[6] = 0.0;
        break;
    case etLine:
        turn(1);
        turn(4);
        break;
    case etArc:
        turn(1);
        if (view == 1) {
            c[5] += angle;
            c[6] += angle;
            if (c[5] > 360.0) {
                c[5] -= 360.0;
                c[6] -= 360.0;
            }
        }
        break;
    case etCircle:
        turn(1);
        break;
    default:
        return false;
    }
    return make_element(Settings, Elements, kind, Element.LineColor(), c[1], c[2], c[3], c[4], c[5], c[6],
                        Element.FillColor(), Element.linetype(), Element.Layer(), hlCopy, Element.view()) >= 0;
}

void rotate_group(TSettings &Settings, TElements &Elements, double angle, double CenterX, double CenterY,
                  int NumberOfTimes, bool leave)
{
    if (NumberOfTimes == 0)
        NumberOfTimes = 1;
    if (angle == 0.0 || NumberOfTimes < 1)
        return;
    const int n = Elements.Count();
    for (int i = 0; i < n; ++i) {
        TElement &e = *Elements.GetElement(i);
        if (e.Deleted() || e.Highlight() != hlGroup || !copyable(e.Etype()))
            continue;
        bool all = true;
        for (int k = 1; k <= NumberOfTimes; ++k) {
            double a = k * angle;
            if (a > 360.0)
                a -= 360.0;
            all = rotate_element(Settings, Elements, e, 1, CenterX, CenterY, a) && all;
        }
        // A member whose copy was refused stays, so nothing is lost.
        if (!leave && all)
            delete_element(e);
    }
}

namespace {

// The coordinates of one element that a shift moves, with the axis each
// follows (0 x, 1 y, 2 z); other coordinates are sizes, radii, angles or
// lengths. Returns how many; a kind without coordinates has none.
int shifted_coords(std::int32_t kind, int (&index)[6], int (&axis)[6])
{
    int n = 0;
    auto add = [&](int i, int a) {
        index[n] = i;
        axis[n] = a;
        ++n;
    };
    switch (kind) {
    case etPoint:
    case etArc:
    case etCircle:
    case etArrow:
        add(1, 0), add(2, 1), add(3, 2);
        break;
    case etLine:
    case etWitness:
        add(1, 0), add(2, 1), add(3, 2), add(4, 0), add(5, 1), add(6, 2);
        break;
    case etText:
    case etImage:
    case etEllipse:
    case etRectangle:
        add(1, 0), add(2, 1);
        break;
    case etLeader:
        add(1, 0), add(2, 1), add(3, 0), add(4, 1);
        break;
    case etCandle:
        // x, then the top and the bottom of the body; the wicks are lengths.
        add(1, 0), add(2, 1), add(3, 1);
        break;
    default:
        break;
    }
    return n;
}

bool within_limit(double v) { return v >= -kCoordLimit && v <= kCoordLimit; }

// Whether lowering every undeleted element by (X, Y, Z) keeps each moved
// coordinate that lies within the coordinate limit inside it.
bool shift_allowed(const TElements &Elements, double X, double Y, double Z)
{
    if (!std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z))
        return false;
    const double d[3] = {X, Y, Z};
    int index[6], axis[6];
    for (int i = 0; i < Elements.Count(); ++i) {
        const TElement &e = *Elements.GetElement(i);
        if (e.Deleted())
            continue;
        const int n = shifted_coords(e.Etype(), index, axis);
        for (int k = 0; k < n; ++k) {
            const double c = e.GetCoord(index[k]);
            if (within_limit(c) && !within_limit(c - d[axis[k]]))
                return false;
        }
    }
    return true;
}

} // namespace

void shift_element(TElement &Element, int mode, double X, double Y, double Z)
{
    if (Element.Deleted() || (mode != 0 && mode != 2))
        return;
    const double d[3] = {X, Y, Z};
    int index[6], axis[6];
    const int n = shifted_coords(Element.Etype(), index, axis);
    for (int k = 0; k < n; ++k)
        Element.SetCoord(index[k], Element.GetCoord(index[k]) - d[axis[k]]);
}

void cad_offsetxy(TSettings &Settings, TElements &Elements, bool leave, int NumberOfTimes, double X, double Y,
                  double Z, int mode)
{
    if (mode == 1 || mode == 2) {
        const double s = mode == 1 ? 1.0 : -1.0;
        // The whole drawing moves or nothing does.
        if (!shift_allowed(Elements, s * X, s * Y, s * Z))
            return;
        for (int i = 0; i < Elements.Count(); ++i)
            shift_element(*Elements.GetElement(i), 2, s * X, s * Y, s * Z);
        return;
    }
    if (NumberOfTimes < 1)
        return;
    const int n = Elements.Count();
    // Members copied; a member one of whose copies was refused stays.
    std::vector<char> member(static_cast<std::size_t>(n), 0);
    std::vector<char> copied(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        const TElement &e = *Elements.GetElement(i);
        member[static_cast<std::size_t>(i)] = !e.Deleted() && e.Highlight() == hlGroup && copyable(e.Etype());
        copied[static_cast<std::size_t>(i)] = member[static_cast<std::size_t>(i)];
    }
    for (int k = 1; k <= NumberOfTimes; ++k) {
        const double dx = k * X, dy = k * Y, dz = k * Z;
        for (int i = 0; i < n; ++i) {
            if (!member[static_cast<std::size_t>(i)])
                continue;
            const TElement &e = *Elements.GetElement(i);
            double c[7] = {0, e.GetCoord(1), e.GetCoord(2), e.GetCoord(3),
                           e.GetCoord(4), e.GetCoord(5), e.GetCoord(6)};
            int linetype = e.linetype();
            c[1] += dx;
            c[2] += dy;
            c[3] += dz;
            if (e.Etype() == etLine) {
                c[4] += dx;
                c[5] += dy;
                c[6] += dz;
            } else if (e.Etype() == etPoint) {
                c[4] = c[5] = c[6] = 0.0;
                linetype = 0;
            }
            if (make_element(Settings, Elements, e.Etype(), e.LineColor(), c[1], c[2], c[3], c[4], c[5], c[6],
                             e.FillColor(), linetype, e.Layer(), hlCopy, e.view()) < 0)
                copied[static_cast<std::size_t>(i)] = 0; // refused: the member stays
        }
    }
    if (leave)
        return;
    for (int i = 0; i < n; ++i)
        if (copied[static_cast<std::size_t>(i)])
            Elements.GetElement(i)->SetDeleted(true);
}

void TElements::RotateGroup(double angle, double CenterX, double CenterY, int NumberOfTimes, bool leave)
{
    TSettings spare;
    rotate_group(settings_of(*this, spare), *this, angle, CenterX, CenterY, NumberOfTimes, leave);
}

void TElements::ShiftGroup(double X, double Y, double Z, int NumberOfTimes, bool leave)
{
    TSettings spare;
    cad_offsetxy(settings_of(*this, spare), *this, leave, NumberOfTimes, X, Y, Z, 0);
}

void TCadDraw::NewOrigin(double x, double Y, double Z)
{
    cad_offsetxy(FSettings, FElements, false, 1, x, Y, Z, 1);
    Redraw();
}
