// The drawing component driven by a sequence of element and view operations
// with any numbers (NaN, infinities and huge values included): making
// elements, groups, deleting and undeleting, views, rotation, zooms, pans,
// resizing and painting, moving the origin, chains (also from an element of
// the last chain), lines drawn directly, and the geometry calculator's circle
// intersections and line constructions. Promises checked: nothing crashes,
// hangs or leaks; every point, line, arc and circle that was made has finite
// coordinates within the coordinate limit; the bitmap keeps the size asked
// for; an origin that is not finite moves nothing; a chain holds at most its
// limit of elements; a circle or line construction from values within the
// coordinate limit that succeeds gives finite points.
#include "FuzzSupport.h"

#include "CadCalc.h"
#include "CadDrawChain.h"
#include "CadDrawMain.h"
#include "CadDrawOps.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

void check_elements(const TElements &elements)
{
    for (int i = 0; i < elements.Count(); ++i) {
        const TElement &e = *elements.GetElement(i);
        if (e.Etype() < etPoint || e.Etype() > etCircle)
            continue;
        fuzz_check(finite_coords(e), "made elements have finite coordinates");
        for (int c : {1, 2})
            fuzz_check(std::fabs(e.GetCoord(c)) <= kCoordLimit, "made elements lie within the limit");
    }
}

// The coordinates of every element, to compare bit for bit (NaN included).
std::vector<double> all_coords(const TElements &elements)
{
    std::vector<double> v;
    for (int i = 0; i < elements.Count(); ++i)
        for (int c = 1; c <= 6; ++c)
            v.push_back(elements.GetElement(i)->GetCoord(c));
    return v;
}

bool same_bits(const std::vector<double> &a, const std::vector<double> &b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

bool in_limit(double v) { return std::fabs(v) <= kCoordLimit; }
bool finite_point(const TDPoint &p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool finite_line(const TDLine &l) { return finite_point(l.Point1) && finite_point(l.Point2); }

// Circle intersections, the arcs through two points and the tangent from a
// point, from two circles of the input; the line constructions from two lines
// through their centres and the circle through three of those points.
void calculator(FuzzBytes &in)
{
    const TCadCalc calc;
    TDArc a, b;
    a.Center = TDPoint{in.number(), in.number(), 0.0};
    a.r = in.number();
    b.Center = TDPoint{in.number(), in.number(), 0.0};
    b.r = in.number();
    const bool inside = in_limit(a.Center.x) && in_limit(a.Center.y) && in_limit(a.r) && in_limit(b.Center.x) &&
                        in_limit(b.Center.y) && in_limit(b.r);
    TDPoint p1, p2;
    if (calc.Points2Arcs(a, b, p1, p2) == 0 && inside)
        fuzz_check(finite_point(p1) && finite_point(p2), "circle intersections are finite");
    TDArc c1, c2;
    if (calc.ArcThrough2Points(a.Center, b.Center, a.r, 0.0, 90.0, c1, c2) == 0 && inside)
        fuzz_check(finite_point(c1.Center) && finite_point(c2.Center), "arcs through two points are finite");
    TDLine l;
    if (calc.LineTangentPoint(a.Center, b.Center, a, l) == 0 && inside)
        fuzz_check(finite_point(l.Point2), "the tangent from a point is finite");

    const TDPoint q{in.number(), in.number(), 0.0};
    const bool qInside = inside && in_limit(q.x) && in_limit(q.y);
    const TDLine first{a.Center, b.Center}, second{q, a.Center};
    TDPoint p;
    if (calc.Point2Lines(first, second, p) == 0 && qInside)
        fuzz_check(finite_point(p), "the intersection of two lines is finite");
    if (calc.PointLineArc(first, b, q, p) == 0 && qInside)
        fuzz_check(finite_point(p), "the intersection of a line and a circle is finite");
    if (calc.GetClosestPointLine(first, q, p) == 0 && qInside)
        fuzz_check(finite_point(p), "the foot of a perpendicular is finite");
    if (calc.LineOffset(first, b.r, q, l) == 0 && qInside)
        fuzz_check(finite_line(l), "an offset line is finite");
    if (calc.LinePerpPoint(q, first, l) == 0 && qInside)
        fuzz_check(finite_line(l), "a perpendicular is finite");
    TDArc c;
    if (calc.ArcTan2Lines(first, second, a.r, 0.0, 90.0, q, b.Center, c) == 0 && qInside)
        fuzz_check(finite_point(c.Center), "a fillet of two lines is finite");
    (void)calc.Arc3Points(a.Center, b.Center, q, 0.0, 360.0, c);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 2048)
        return 0;
    fuzzApp();
    FuzzBytes in(data, size);
    auto cad = std::make_unique<TCadDraw>();
    int width = 64, height = 48;
    cad->SetBitmapSize(width, height);
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        switch (in.byte() % 28) {
        case 0:
            cad->MakePoint(in.number(), in.number(), in.number());
            break;
        case 1:
            cad->MakeLine(in.number(), in.number(), in.number(), in.number(), in.number(), in.number());
            break;
        case 2: {
            const int view = in.range(-1, 5);
            cad->MakeArc(view, in.number(), in.number(), in.number(), in.number(), in.number(), in.number());
            break;
        }
        case 3:
            cad->MakeRectangle(in.number(), in.number(), in.number(), in.number(), in.raw<std::uint32_t>(),
                               in.raw<std::uint32_t>());
            break;
        case 4:
            cad->MakeText(in.number(), in.number(), QString::fromUtf8(in.text(16)));
            break;
        case 5:
            cad->SetView(static_cast<TDView>(in.range(0, 5)));
            break;
        case 6:
            cad->RotateView(in.number(), in.number(), in.number());
            break;
        case 7:
            cad->SetExtents();
            cad->ZoomAll();
            break;
        case 8:
            cad->ZoomHalf();
            break;
        case 9:
            cad->ZoomDouble();
            break;
        case 10:
            cad->ZoomLast();
            break;
        case 11:
            cad->ZoomByFactor(static_cast<float>(in.number()));
            break;
        case 12:
            cad->ZoomWindow(in.range(-200, 200), in.range(-200, 200), in.range(-200, 200), in.range(-200, 200));
            break;
        case 13:
            cad->Pan(in.number(), in.number());
            break;
        case 14:
            cad->ViewCenter(in.number(), in.number());
            break;
        case 15:
            cad->SetViewSize(in.number());
            break;
        case 16: {
            const TDPoint p = cad->PixelToCoord(static_cast<float>(in.number()), static_cast<float>(in.number()));
            (void)p;
            break;
        }
        case 17:
            width = in.range(0, 96);
            height = in.range(0, 96);
            cad->SetBitmapSize(width, height);
            fuzz_check(cad->Bitmap().isNull() || (cad->Bitmap().width() == width && cad->Bitmap().height() == height),
                       "the bitmap has the size asked for");
            break;
        case 18:
            cad->Elements().AddToGroup(in.range(-1, 40));
            break;
        case 19:
            cad->Elements().DeleteGroup();
            break;
        case 20:
            cad->Elements().UndeleteLast();
            break;
        case 21:
            cad->Elements().DeleteDuplicates(in.byte() & 1);
            break;
        case 22:
            cad->SetScale(in.number());
            break;
        case 23: {
            const double x = in.number(), y = in.number(), z = in.number();
            const std::vector<double> before = all_coords(cad->Elements());
            cad->NewOrigin(x, y, z);
            if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
                fuzz_check(same_bits(before, all_coords(cad->Elements())), "an origin not finite moves nothing");
            break;
        }
        case 24: {
            // From an element of the drawing or of the last chain.
            TElements &from = in.byte() & 1 ? cad->ElementChain() : cad->Elements();
            TElement *start = from.GetElement(in.range(-1, 40));
            const TDPoint p{in.number(), in.number(), in.number()};
            cad->MakeElementChain(start, nullptr, p, in.range(-2, 40), in.range(-2, 40));
            fuzz_check(cad->ElementChain().Count() <= kChainLimit, "a chain holds at most its limit");
            break;
        }
        case 25:
            cad->DrawLine(cad_single(in.number()), cad_single(in.number()), cad_single(in.number()), cad_single(in.number()),
                          cad_single(in.number()), cad_single(in.number()));
            break;
        case 26:
            calculator(in);
            break;
        default:
            cad->SetShowAxis(in.byte() & 1);
            cad->Redraw();
            break;
        }
    }
    cad->Redraw();
    check_elements(cad->Elements());
    return 0;
}
