// The geometry calculator's methods on drawing elements and chains (declared
// with the others in CadCalc.h).
#include "CadCalc.h"

#include "CadDrawChain.h"
#include "CadDrawGeom.h"

// Each of these members forwards to the free function of the same purpose and returns its result
// unchanged.
int TCadCalc::GetClosestPoint(const TElement &E, TDPoint PickPoint, TDPoint &Point1) const
{
    return get_closest_point(E, PickPoint, Point1);
}

int TCadCalc::GetClosestEndPoint(const TElement &E, TDPoint PickPoint, TDPoint &Point1) const
{
    return get_closest_endpoint(E, PickPoint, Point1);
}

TDPoint TCadCalc::PointFromElement(const TElement &E) const { return get_point_from_element(E); }

TDLine TCadCalc::LineFromElement(const TElement &E) const { return get_line_from_element(E); }

TDArc TCadCalc::ArcFromElement(const TElement &E) const { return get_arc_from_element(E); }

bool TCadCalc::ChainInsideChain(const TElementChain *InsideChain, const TElementChain *OutsideChain) const
{
    // A null chain on either side gives false before anything is dereferenced.
    if (!InsideChain || !OutsideChain)
        return false;
    return chain_inside_chain(*InsideChain, *OutsideChain);
}

bool TCadCalc::PointInsideChain(TDPoint InsidePoint, const TElements *Chain) const
{
    // A null chain means the point lies inside nothing.
    if (!Chain)
        return false;
    return point_inside_chain(InsidePoint, *Chain);
}
