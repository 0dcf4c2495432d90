// Adds an element of a kind with its coordinates, for tests that build
// element lists by hand.
#pragma once

#include "CadDrawElements.h"

#include <initializer_list>

// Appends an element of the kind to the list with the given coordinates,
// 1 onward.
inline TElement *addElement(TElements &list, int kind, std::initializer_list<double> coords)
{
    TElement *e = list.Add();
    e->SetEtype(kind);
    int i = 1;
    for (double c : coords)
        e->SetCoord(i++, c);
    return e;
}
