/*
 * Builds chains of connected lines and arcs. make_chain copies the start element into the chain,
 * then repeatedly leaves the current element by its end farther from where it came in, and takes
 * the first line or arc in the search range with an end within tolerance of that point. Each
 * element that joins gets hlChain in the source list, which marks it for drawing and keeps it from
 * being taken again. The containment wrappers turn element lists into kind-and-coordinate pieces
 * for the piece-based tests, and MakeElementChain runs the walk on the component's own chain and
 * stores its end points.
 */
#include "CadDrawChain.h"

#include "CadDrawGeom.h"
#include "CadDrawMain.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The two end points of an element (x and y) as the chain walk sees them:
// a line's ends, an arc's start and end point (its centre twice for a zero
// radius), a point element's point twice. Other kinds have none.
bool end_points(const TElement &E, TDPoint &first, TDPoint &second)
{
    // Only x and y are taken, and every end point gets z 0, so the walk compares positions in the
    // plane.
    switch (E.Etype()) {
    case etPoint:
        first = second = TDPoint{E.GetCoord(1), E.GetCoord(2), 0.0};
        return true;
    case etLine:
        first = TDPoint{E.GetCoord(1), E.GetCoord(2), 0.0};
        second = TDPoint{E.GetCoord(4), E.GetCoord(5), 0.0};
        return true;
    case etArc:
        // Both points are reset first, so z stays 0; the arc helper is handed only their x and y.
        first = second = TDPoint{};
        cadops::get_arc_end_points(E, first.x, first.y, second.x, second.y);
        return true;
    default:
        return false;
    }
}

// Appends a copy of the element at position Index to the chain.
void append_copy(TElementChain &Chain, const TElement &Source, std::intptr_t Index)
{
    TElement *copy = Chain.Add();
    // Assign also copies the source's tag, so the position is set after it.
    copy->Assign(Source);
    copy->SetTag(Index);
}

} // namespace

double plane_distance(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

bool check_chain(const TElement &Element, double X, double Y, double Tolerance)
{
    // Point elements have end points but never join a chain through this test.
    if (Element.Etype() != etLine && Element.Etype() != etArc)
        return false;
    TDPoint first, second;
    end_points(Element, first, second);
    // The comparison is strict, so a Tolerance of 0 matches nothing.
    return plane_distance(X, Y, first.x, first.y) < Tolerance || plane_distance(X, Y, second.x, second.y) < Tolerance;
}

bool on_point(int view, const TElement &Element, double x, double y, double z, double scale, double tolerance)
{
    const double c1 = Element.GetCoord(1), c2 = Element.GetCoord(2), c3 = Element.GetCoord(3);
    double d = 0.0;
    switch (view) {
    case vTOP:
        d = plane_distance(x, y, c1, c2);
        break;
    case vFRONT:
        d = plane_distance(x, z, c1, c3);
        break;
    case vSIDE:
        d = plane_distance(y, z, c2, c3);
        break;
    default:
        return false;
    }
    // Example: a point 2 units away in vTOP at scale 3 is 6 pixels away, which passes only a
    // tolerance above 6.
    return d * scale < tolerance;
}

void make_chain(TElementChain &Chain, TElements &Elements, TElement &StartElement, const TElement *,
                TDPoint StartPoint, double Tolerance, TDPoint &ChainStart, TDPoint &ChainEnd, int StartSearch,
                int EndSearch)
{
    // The start element may be an element of Chain itself (a copy from the
    // last chain), which emptying Chain destroys: take what the walk needs of
    // it first. Such a copy stands for its source element in Elements.
    TElement start;
    start.Assign(StartElement);
    TElement *source = &StartElement;
    // An element of Elements stands for itself, and its own position becomes the tag of its copy.
    std::intptr_t tag = StartElement.Index();
    if (StartElement.FElements == &Chain) {
        tag = StartElement.Tag();
        // A tag beyond int range or past the list's end leaves no source to highlight or skip.
        source = tag >= 0 && tag <= INT_MAX ? Elements.GetElement(static_cast<int>(tag)) : nullptr;
    }
    Chain.Clear();

    TDPoint first, second;
    const bool hasEnds = end_points(start, first, second);
    ChainStart = StartPoint;
    get_closest_endpoint(start, StartPoint, ChainStart);

    append_copy(Chain, start, tag);
    Chain.GetElement(0)->SetHighlight(hlChain);
    if (source)
        source->SetHighlight(hlChain);

    if (!hasEnds) {
        ChainEnd = StartPoint;
        return;
    }

    const int last = Elements.Count() - 1;
    const int from = std::max(StartSearch, 0);
    // Example: with 50 elements, EndSearch 0 searches up to position 49 and EndSearch 10 stops at
    // 10.
    const int to = (EndSearch == 0 || EndSearch > last) ? last : EndSearch;

    TDPoint p = StartPoint;
    // current starts at the local copy, which lies in no list; only the source test keeps the
    // start element out of the search.
    const TElement *current = &start;
    int added = 0;
    for (;;) {
        // Leave the current element at the end away from where the walk came in.
        end_points(*current, first, second);
        // Example: a line (0,0)-(10,0) entered at (0.1,0) is left at (10,0). On a tie the first
        // end is taken.
        p = cadops::distance_2_points(p, first) >= cadops::distance_2_points(p, second) ? first : second;
        // The limit is checked after p moves, so ChainEnd is the far end of the last element.
        // added stops at kChainLimit - 1, which makes kChainLimit elements with the start.
        if (added > kChainLimit - 2)
            break;
        const TElement *next = nullptr;
        for (int i = from; i <= to; ++i) {
            TElement *e = Elements.GetElement(i);
            // Elements still carrying hlChain from an earlier walk are not taken again.
            if (!e || e->Deleted() || e == source || e == current || e->Highlight() == hlChain)
                continue;
            // The first touching element in list order wins, even when a later one lies closer.
            if (check_chain(*e, p.x, p.y, Tolerance)) {
                append_copy(Chain, *e, i);
                e->SetHighlight(hlChain);
                if (TElementHost *host = Elements.Host())
                    host->DrawElement(i);
                next = e;
                ++added;
                break;
            }
        }
        if (!next)
            break;
        current = next;
    }
    // The walk works in the plane, so the end takes StartPoint's z.
    ChainEnd = TDPoint{p.x, p.y, StartPoint.z};
}

std::vector<TChainPiece> chain_pieces(const TElements &Chain)
{
    std::vector<TChainPiece> pieces;
    pieces.reserve(static_cast<std::size_t>(Chain.Count()));
    for (int i = 0; i < Chain.Count(); ++i)
        if (const TElement *e = Chain.GetElement(i))
            pieces.push_back(TChainPiece{e->Etype(), e->Coords()});
    return pieces;
}

bool point_inside_chain(TDPoint P, const TElements &Chain)
{
    return point_inside_chain(P, chain_pieces(Chain));
}

void get_points_from_chain(const TElements &Chain, TDPoint Start, TDPointList &Points)
{
    get_points_from_chain(chain_pieces(Chain), Start, Points);
}

bool chain_inside_chain(const TElementChain &Inside, const TElementChain &Outside)
{
    return chain_inside_chain(chain_pieces(Inside), Inside.ChainStartPoint(), chain_pieces(Outside));
}

void TCadDraw::MakeElementChain(TElement *StartElement, TElement *EndElement, TDPoint StartPoint,
                                int StartSearch, int EndSearch)
{
    // Without a start element the chain is emptied and its stored end points are left as they
    // were.
    if (!StartElement) {
        FElementChain.Clear();
        return;
    }
    TDPoint start = StartPoint, end = StartPoint;
    make_chain(FElementChain, FElements, *StartElement, EndElement, StartPoint, FSettings.ChainTolerance, start,
               end, StartSearch, EndSearch);
    FElementChain.SetChainStartPoint(start);
    FElementChain.SetChainEndPoint(end);
}
