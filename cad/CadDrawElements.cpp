/*
 * Implements elements and their lists. Each list keeps element pointers in order in a vector,
 * while the elements live in the list's pool. The pool hands out slots from 256-slot blocks and
 * reuses freed slots through links written into them. Cached positions are renumbered lazily,
 * tracked by one stale flag that removals and inserts before the end set. Drawing goes through the
 * list's host, and whole-list passes are bracketed so that the host can share one painter.
 * Duplicate removal and copying are built on Add, Delete and Assign.
 */
#include "CadDrawElements.h"

#include "CadDrawOps.h"

#include <algorithm>
#include <cmath>
#include <new>

void TElement::Assign(const TElement &Source)
{
    if (&Source == this)
        return;
    // FElements, FID and FIndexHint are not copied, so the target keeps its own list, identity and
    // position.
    Fetype = Source.Fetype;
    FLineColor = Source.FLineColor;
    FFillColor = Source.FFillColor;
    Flinetype = Source.Flinetype;
    Fview = Source.Fview;
    Flayer = Source.Flayer;
    Fhighlight = Source.Fhighlight;
    Fdeleted = Source.Fdeleted;
    Fdeletenumber = Source.Fdeletenumber;
    FTag = Source.FTag;
    FCoords = Source.FCoords;
    FText = Source.FText;
}

void TElement::Draw()
{
    if (Fdeleted || !FElements)
        return;
    if (TElementHost *host = FElements->Host())
        host->DrawItem(*this);
}

int TElement::Index() const
{
    if (!FElements)
        return -1;
    // Renumbering first corrects every hint in a list whose positions went stale.
    FElements->RenumberPositions();
    if (FElements->GetElement(FIndexHint) == this)
        return FIndexHint;
    for (int i = 0; i < FElements->Count(); ++i)
        if (FElements->GetElement(i) == this) {
            FIndexHint = i;
            return i;
        }
    return -1;
}

TElement *TElementPool::Make(TElements *Elements)
{
    Slot *slot = nullptr;
    if (FFree) {
        slot = FFree;
        // A free slot's bytes hold a FreeLink; launder reads the link object that Free placed
        // there.
        FFree = std::launder(reinterpret_cast<FreeLink *>(slot->bytes))->Next;
    } else {
        if (FUnusedInLast == 0) {
            // The block is left uninitialised; each slot is constructed in place only when handed
            // out.
            FBlocks.push_back(std::make_unique_for_overwrite<Slot[]>(BlockSlots));
            FUnusedInLast = BlockSlots;
        }
        // The last block is used front to back: with 256 slots unused the first slot is taken,
        // with 1 the last.
        slot = &FBlocks.back()[BlockSlots - FUnusedInLast];
        --FUnusedInLast;
    }
    return new (slot->bytes) TElement(Elements);
}

void TElementPool::Free(TElement *Element)
{
    Element->~TElement();
    // The element was built at offset 0 of its slot, so its address is the slot's address.
    auto *slot = reinterpret_cast<Slot *>(Element);
    new (slot->bytes) FreeLink{FFree};
    FFree = slot;
}

void TElementPool::Release()
{
    // Blocks are dropped without running destructors; Clear destroys the live elements before
    // calling this.
    FFree = nullptr;
    FBlocks.clear();
    FUnusedInLast = 0;
}

void TElements::Clear()
{
    for (TElement *e : FItems)
        e->~TElement();
    FItems.clear();
    FPool.Release();
}

TElement *TElements::Add()
{
    return Insert(Count());
}

TElement *TElements::Insert(int Index)
{
    Index = std::clamp(Index, 0, Count());
    // Room first, so that nothing is to be undone when the list cannot grow.
    if (FItems.size() == FItems.capacity())
        FItems.reserve(std::max<std::size_t>(16, 2 * FItems.size()));
    TElement *e = FPool.Make(this);
    // FNextID is never reset, so no later element of this list reuses an ID.
    e->FID = FNextID++;
    // The new hint is exact at once, and appending leaves every other hint correct.
    e->FIndexHint = Index;
    if (Index < Count())
        FPositionsStale = true; // the elements behind it move up
    FItems.insert(FItems.begin() + Index, e);
    return e;
}

TElement *TElements::FindItemID(int ID)
{
    for (TElement *e : FItems)
        if (e->FID == ID) {
            // Finding an element also rebinds its owner to this list.
            e->FElements = this;
            return e;
        }
    return nullptr;
}

TElement *TElements::GetElement(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    return FItems[static_cast<std::size_t>(Index)];
}

void TElements::SetElement(int Index, const TElement &Value)
{
    if (TElement *e = GetElement(Index))
        e->Assign(Value);
}

void TElements::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    TElement *e = FItems[static_cast<std::size_t>(Index)];
    FItems.erase(FItems.begin() + Index);
    FPool.Free(e);
    FPositionsStale = true;
}

void TElements::RenumberPositions() const
{
    if (!FPositionsStale)
        return;
    for (std::size_t i = 0; i < FItems.size(); ++i)
        FItems[i]->FIndexHint = static_cast<int>(i);
    FPositionsStale = false;
}

void TElements::ClearDeleted()
{
    // The list is compacted in place: with A, B (deleted), C it becomes A, C, and B's slot joins
    // the free list.
    std::size_t kept = 0;
    for (TElement *e : FItems) {
        if (e->Deleted())
            FPool.Free(e);
        else
            FItems[kept++] = e;
    }
    // When nothing was freed, positions stay valid and the stale flag is left alone.
    if (kept == FItems.size())
        return;
    FItems.resize(kept);
    FPositionsStale = true;
}

void TElements::Draw()
{
    THostDrawing drawing(FHost);
    for (int i = 0; i < Count(); ++i)
        FItems[static_cast<std::size_t>(i)]->Draw();
}

void TElements::AddToGroup(int Index)
{
    add_to_group(*this, Index);
}

void TElements::ClearGroup()
{
    THostDrawing drawing(FHost);
    for (int i = 0; i < Count(); ++i) {
        TElement &e = *FItems[static_cast<std::size_t>(i)];
        if (!e.Deleted())
            e.SetHighlight(hlNone);
        e.Draw();
    }
}

void TElements::DeleteGroup()
{
    delete_group(*this);
    if (FHost)
        FHost->Redraw();
}

void TElements::UndeleteLast()
{
    // Deletions are not numbered, so the counter stays 0 and nothing is restored.
    if (FHighestDeleteNumber <= 0)
        return;
    if (TElement *e = GetElement(FHighestDeleteNumber))
        e->SetDeleted(false);
    FHighestDeleteNumber = std::max(0, FHighestDeleteNumber - 1);
}

namespace {

bool same(double a, double b)
{
    // Absolute tolerance in each coordinate, whatever the drawing's scale.
    return std::fabs(a - b) <= 0.0005;
}

bool sameRange(const TElement &a, int fromA, const TElement &b, int fromB)
{
    for (int k = 0; k < 3; ++k)
        if (!same(a.GetCoord(fromA + k), b.GetCoord(fromB + k)))
            return false;
    return true;
}

bool duplicates(const TElement &a, const TElement &b, bool allLayers)
{
    if (a.Etype() != b.Etype())
        return false;
    if (!allLayers && a.Layer() != b.Layer())
        return false;
    switch (a.Etype()) {
    case etPoint:
        return sameRange(a, 1, b, 1);
    case etLine:
        // Lines match in either direction: (0,0)-(1,1) duplicates (1,1)-(0,0).
        return (sameRange(a, 1, b, 1) && sameRange(a, 4, b, 4))
            || (sameRange(a, 1, b, 4) && sameRange(a, 4, b, 1));
    case etArc:
        // Coordinates 4 to 6 are radius, start and end angle, so the same circle swept over other
        // angles is not a duplicate.
        return sameRange(a, 1, b, 1) && sameRange(a, 4, b, 4);
    default:
        return false;
    }
}

} // namespace

int TElements::DeleteDuplicates(bool AllLayers)
{
    // Deleted elements take no part: an undeleted element is never freed
    // because a deleted one matches it, and deleted ones are not freed here.
    int freed = 0;
    for (int i = 0; i < Count() - 1; ++i) {
        const TElement &a = *FItems[static_cast<std::size_t>(i)];
        if (a.Deleted())
            continue;
        int j = i + 1;
        while (j <= Count() - 1) {
            const TElement &b = *FItems[static_cast<std::size_t>(j)];
            if (!b.Deleted() && duplicates(a, b, AllLayers)) {
                // Delete moves later elements down, so j stays put after a removal; the first
                // element of each duplicate set is kept.
                Delete(j);
                ++freed;
            } else {
                ++j;
            }
        }
    }
    return freed;
}

void TElements::Assign(const TElements &Source)
{
    if (&Source == this)
        return;
    // The flags are copied before Clear. The new elements take fresh IDs from this list.
    FChanged = Source.FChanged;
    FTag = Source.FTag;
    Clear();
    for (int i = 0; i < Source.Count(); ++i) {
        TElement *e = Add();
        e->Assign(*Source.FItems[static_cast<std::size_t>(i)]);
    }
}

void TElementChain::Assign(const TElementChain &Source)
{
    if (&Source == this)
        return;
    TElements::Assign(Source);
    FStartPoint = Source.FStartPoint;
    FEndPoint = Source.FEndPoint;
}
