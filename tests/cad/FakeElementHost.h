// A drawing component stand-in that records what the element list asks it
// to draw.
#pragma once

#include "CadDrawElements.h"

#include <vector>

struct FakeElementHost : TElementHost {
    std::vector<const TElement *> drawnItems;
    std::vector<int> drawnHighlights;
    std::vector<int> drawnIndexes;
    std::vector<int> indexHighlights; // highlight of the element drawn by position
    TElements *list = nullptr;
    int redraws = 0;

    void DrawItem(TElement &Element) override
    {
        drawnItems.push_back(&Element);
        drawnHighlights.push_back(Element.Highlight());
    }
    void DrawElement(int Index) override
    {
        drawnIndexes.push_back(Index);
        if (list && list->GetElement(Index))
            indexHighlights.push_back(list->GetElement(Index)->Highlight());
    }
    void Redraw() override { ++redraws; }
};
