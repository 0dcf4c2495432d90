// Containment tests on chains: whether a point lies inside a closed chain of
// lines and arcs (crossings of a horizontal ray), and whether one chain lies
// wholly inside another. The chain is given as plain pieces (kind and six
// coordinates, as a drawing element holds them) so that these tests need no
// drawing engine; CadDrawChain.h offers them on element lists. No Qt here.
//
// Only lines (kind 2) and arcs (kind 3) take part; other kinds are skipped.
// Everything is in the plane (x and y). An arc counts by its two chords, from
// its start to its middle and from its middle to its end: a point between an
// arc and its chords is judged by the chords.
#pragma once

#include "CadDrawTypes.h"

#include <span>

struct TChainPiece {
    int kind = 0;
    coordsx c;
};

// Does the ray from p toward +x cross the segment? The lower end of the
// segment is excluded, the upper end included; a horizontal segment never
// counts.
bool intersects_with_line(TDPoint p, TDLine line);

// An empty chain holds nothing; a chain of one arc is its full circle (a
// point exactly on it is outside); otherwise an odd number of crossings
// means inside.
bool point_inside_chain(TDPoint p, std::span<const TChainPiece> chain);

// The sample points of a chain walked from start: start itself, then for
// each piece in order the end farther from the current point (a tie goes to
// the piece's end), with an arc's middle point before it. An empty chain
// leaves points unchanged.
void get_points_from_chain(std::span<const TChainPiece> chain, TDPoint start, TDPointList &points);

// True when both chains have pieces and every sample point of inside (walked
// from insideStart) lies inside outside.
bool chain_inside_chain(std::span<const TChainPiece> inside, TDPoint insideStart,
                        std::span<const TChainPiece> outside);
