// Chains of connected elements and the proximity tests of the drawing
// component: building a chain by walking from element to element through
// shared end points, the touch test that decides the next element, the
// point test that picking uses, and the containment tests on element lists.
#pragma once

#include "CadDrawElements.h"
#include "ChainContainment.h"

#include <vector>

// At most this many elements make up one chain: the start element and the
// ones the walk adds after it.
inline constexpr int kChainLimit = 302;

// The plain distance of two points in the plane, with no cut-off; a
// coordinate that is not a number gives a distance that is not a number,
// which no tolerance test passes.
double plane_distance(double x1, double y1, double x2, double y2);

// True when the element is a line or an arc and one of its end points lies
// closer than Tolerance to (X, Y) (true distances; a distance that is not a
// number never touches).
bool check_chain(const TElement &Element, double X, double Y, double Tolerance);

// True when the element's first point (coordinates 1 to 3) lies closer than
// tolerance to (x, y, z) in the plane of the view: (x, y) in view 1, (x, z)
// in view 2, (y, z) in view 3; never in any other view. The distance is
// multiplied by scale first (pixels per unit against a tolerance in pixels).
bool on_point(int view, const TElement &Element, double x, double y, double z, double scale, double tolerance);

// Fills Chain with copies of the elements of Elements that connect end to
// end, starting with StartElement and leaving it at the end away from
// StartPoint. Each copy carries the position of its source in Tag; every
// element that joins gets highlight hlChain in Elements (and is drawn so),
// which later chains skip. The search covers the positions StartSearch
// (below 0 counts as 0) to EndSearch (0 or beyond the last counts as the
// last); the first touching element in that range joins. ChainStart receives
// the end of StartElement nearest StartPoint, ChainEnd the last point the
// walk reached (also when the chain limit stops it). A point element starts
// from its point; a start element of any other kind without end points makes
// a one-element chain whose start and end are StartPoint. EndElement takes no
// part.
void make_chain(TElementChain &Chain, TElements &Elements, TElement &StartElement, const TElement *EndElement,
                TDPoint StartPoint, double Tolerance, TDPoint &ChainStart, TDPoint &ChainEnd, int StartSearch,
                int EndSearch);

// The kind and coordinates of every element of the list, in order.
std::vector<TChainPiece> chain_pieces(const TElements &Chain);

// The containment tests of ChainContainment.h on element lists; deleted
// flags and layers are not looked at.
bool point_inside_chain(TDPoint P, const TElements &Chain);
void get_points_from_chain(const TElements &Chain, TDPoint Start, TDPointList &Points);
// Inside is walked from its ChainStartPoint.
bool chain_inside_chain(const TElementChain &Inside, const TElementChain &Outside);
