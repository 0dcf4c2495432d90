// The elements of a drawing: one element (TElement), the ordered list that a
// drawing component owns (TElements) and a chain of connected elements
// (TElementChain).
#pragma once

#include "CadDrawSettings.h"
#include "CadDrawTypes.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TCadDraw;
class TElement;
class TElements;

// What a list of elements needs from the drawing component it belongs to.
// The drawing component implements it; a list without a host draws nothing.
class TElementHost {
public:
    virtual ~TElementHost() = default;
    // Draws one element on the component's bitmap (TElement::Draw).
    virtual void DrawItem(TElement &Element) = 0;
    // Draws the element at position Index in the current view; an index
    // outside the list draws nothing.
    virtual void DrawElement(int Index) = 0;
    // Clears the bitmap and plots every element.
    virtual void Redraw() = 0;
    // Bracket a run of element draws so that they share one painter; they
    // nest. Nothing by default.
    virtual void BeginDrawing() {}
    virtual void EndDrawing() {}
};

// Brackets the element draws of its lifetime on a host (none: nothing).
class THostDrawing {
public:
    explicit THostDrawing(TElementHost *Host) : FHost(Host)
    {
        if (FHost)
            FHost->BeginDrawing();
    }
    ~THostDrawing()
    {
        if (FHost)
            FHost->EndDrawing();
    }
    THostDrawing(const THostDrawing &) = delete;
    THostDrawing &operator=(const THostDrawing &) = delete;

private:
    TElementHost *FHost;
};

// Element kinds (Etype) and their coordinates 1 to 6:
//   1 point      x, y, z
//   2 line       start x, y, z, end x, y, z
//   3 arc        centre x, y, z, radius, start and end angle (degrees,
//                counter-clockwise; 0 to 360 is the full circle)
//   4 circle     centre x, y, z, radius
//   5 text       x, y, width, height (the text in text())
//   6 arrow, 7 leader, 9 witness line: dimension parts, carried in CDL files
//  10 image      x, y, width, height (FillColor holds the index of the image
//                in the drawing component's image list)
//  12 ellipse    x reference, y, offset (half of it is taken off x), -, width, height
//  13 rectangle  centre x, y, -, width, height
//  15 candle     x, top, bottom, top wick, bottom wick, body width
// Any other kind is stored and carried but draws nothing.
enum : std::int32_t {
    etPoint = 1,
    etLine = 2,
    etArc = 3,
    etCircle = 4,
    etText = 5,
    etArrow = 6,
    etLeader = 7,
    etWitness = 9,
    etImage = 10,
    etEllipse = 12,
    etRectangle = 13,
    etCandle = 15,
};

// Highlight codes. hlYellow and hlTransparent are never set by the system;
// they only have a drawing colour of their own.
enum : int {
    hlNone = 0,
    hlYellow = 1,
    hlGroup = 2,
    hlErase = 3,
    hlCopy = 5,
    hlTransparent = 7,
    hlChain = 8,
};

class TElement {
public:
    // A detached element that records Elements as its owner but is in no list.
    explicit TElement(TElements *Elements = nullptr) : FElements(Elements) {}
    TElement(const TElement &) = delete;
    TElement &operator=(const TElement &) = delete;

    std::int32_t Etype() const { return Fetype; }
    void SetEtype(std::int32_t v) { Fetype = v; }
    TAlphaColor LineColor() const { return FLineColor; }
    void SetLineColor(TAlphaColor v) { FLineColor = v; }
    // For an image element (kind 10) this holds the index of the image in
    // the drawing component's image list.
    TAlphaColor FillColor() const { return FFillColor; }
    void SetFillColor(TAlphaColor v) { FFillColor = v; }
    std::int32_t linetype() const { return Flinetype; }
    void SetLinetype(std::int32_t v) { Flinetype = v; }
    std::int32_t view() const { return Fview; }
    void SetView(std::int32_t v) { Fview = v; }
    std::int32_t Layer() const { return Flayer; }
    void SetLayer(std::int32_t v) { Flayer = v; }
    // Highlight codes wrap modulo 256.
    int Highlight() const { return Fhighlight; }
    void SetHighlight(int v) { Fhighlight = static_cast<std::uint8_t>(v & 0xFF); }
    bool Deleted() const { return Fdeleted; }
    void SetDeleted(bool v) { Fdeleted = v; }
    std::int32_t DeleteNumber() const { return Fdeletenumber; }
    std::intptr_t Tag() const { return FTag; }
    void SetTag(std::intptr_t v) { FTag = v; }
    const QString &text() const { return FText; }
    void SetText(const QString &v) { FText = v; }

    // Coordinates 1 to 6; any other index reads 0 and writes nothing.
    double GetCoord(int Index) const { return Index >= 1 && Index <= 6 ? FCoords[Index] : 0.0; }
    void SetCoord(int Index, double C)
    {
        if (Index >= 1 && Index <= 6)
            FCoords[Index] = C;
    }
    double Coord(int Index) const { return GetCoord(Index); }
    const coordsx &Coords() const { return FCoords; }

    // Copies every attribute, the coordinates and the text of Source; the
    // owning list stays.
    void Assign(const TElement &Source);

    // Draws the element through its list's drawing component; a deleted
    // element, or one in no list, draws nothing.
    void Draw();

    // Position in the owning list, -1 when the element is in no list.
    // Constant time; the first call after elements were removed or inserted
    // before others renumbers the list once.
    int Index() const;
    // Identifier given by the list when the element was added.
    int ID() const { return FID; }

    TElements *FElements = nullptr;

private:
    friend class TElements;

    // What a pass over the list reads and what freeing an element touches
    // (the owner, the text, the kind and the flags) come first, in the first
    // 64 bytes; the coordinates follow.
    QString FText;
    std::int32_t Fetype = 0;
    TAlphaColor FLineColor = 0;
    TAlphaColor FFillColor = 0;
    std::int32_t Flinetype = 0;
    std::int32_t Fview = 0;
    std::int32_t Flayer = 0;
    std::uint8_t Fhighlight = 0;
    bool Fdeleted = false;
    std::int32_t Fdeletenumber = 0;
    std::intptr_t FTag = 0;
    coordsx FCoords;
    int FID = -1;
    // The position last known; checked before it is trusted.
    mutable int FIndexHint = -1;
};

// The storage of one list's elements: slots in blocks of a few hundred, so
// that elements made one after another lie one after another in memory, and
// freeing one gives its slot back to the list without a call to the heap and
// without touching its neighbours or any other memory. Freed slots are taken
// again first.
class TElementPool {
public:
    TElementPool() = default;
    TElementPool(const TElementPool &) = delete;
    TElementPool &operator=(const TElementPool &) = delete;

    // A new element owned by Elements.
    TElement *Make(TElements *Elements);
    // Destroys the element (made by this pool) and keeps its slot.
    void Free(TElement *Element);
    // Gives every block back to the heap; every element made must be freed
    // (or its list destroyed) first.
    void Release();

private:
    // Slots start on a cache line.
    struct alignas(64) Slot {
        alignas(TElement) unsigned char bytes[sizeof(TElement)];
    };
    static constexpr std::size_t BlockSlots = 256;

    std::vector<std::unique_ptr<Slot[]>> FBlocks;
    // A freed slot holds the link to the slot freed before it.
    struct FreeLink {
        Slot *Next;
    };

    // Slots of the last block not yet used.
    std::size_t FUnusedInLast = 0;
    // The slot freed last (taken first), or none.
    Slot *FFree = nullptr;
};

class TElements {
public:
    // An empty list belonging to CadDraw; Host (normally the same component)
    // draws its elements.
    explicit TElements(TCadDraw *CadDraw = nullptr, TElementHost *Host = nullptr)
        : FCadDraw(CadDraw), FHost(Host)
    {
    }
    virtual ~TElements() { Clear(); }
    TElements(const TElements &) = delete;
    TElements &operator=(const TElements &) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    // Frees every element.
    void Clear();

    TElement *Add();
    // Inserts a new element at Index (clamped into 0..Count).
    TElement *Insert(int Index);
    // The element with the given identifier, or nullptr.
    TElement *FindItemID(int ID);

    // The element at Index, or nullptr outside 0..Count-1.
    TElement *GetElement(int Index) const;
    TElement *operator[](int Index) const { return GetElement(Index); }
    // Assigns Value to the element at Index; an index outside the list is ignored.
    void SetElement(int Index, const TElement &Value);

    TCadDraw *GetCaddraw() const { return FCadDraw; }
    TElementHost *Host() const { return FHost; }

    // Frees the element at Index at once (an index outside the list is ignored).
    void Delete(int Index);
    // Brings every element's known position up to date after elements were
    // removed or inserted before others (nothing otherwise).
    void RenumberPositions() const;
    // Frees every element marked deleted (one pass, order kept).
    void ClearDeleted();
    // Draws every element, first to last.
    void Draw();

    // Selects element Index into the group, or every undeleted element for 0.
    void AddToGroup(int Index);
    // Resets the highlight of every undeleted element and draws every element.
    void ClearGroup();
    // Marks every group member deleted, then redraws the drawing component.
    void DeleteGroup();
    // Appends copies of the group's points, lines, arcs and circles turned by
    // angle (degrees, counter-clockwise) about (CenterX, CenterY), once per
    // count (k times the angle for copy k). Unless leave is set, the members
    // copied are deleted. Copies carry highlight 5. Nothing is drawn.
    void RotateGroup(double angle, double CenterX, double CenterY, int NumberOfTimes, bool leave);
    // The same with copies moved by k times (X, Y, Z).
    void ShiftGroup(double X, double Y, double Z, int NumberOfTimes, bool leave);
    void UndeleteLast();
    // Frees repeated points, lines and arcs; returns the number freed.
    int DeleteDuplicates(bool AllLayers);

    // Copies Source's flags and a copy of each of its elements; this list
    // keeps its own drawing component. Assigning a list to itself does nothing.
    void Assign(const TElements &Source);

    bool Changed() const { return FChanged; }
    void SetChanged(bool v) { FChanged = v; }
    std::intptr_t Tag() const { return FTag; }
    void SetTag(std::intptr_t v) { FTag = v; }

protected:
    std::int32_t FHighestDeleteNumber = 0;

private:
    TCadDraw *FCadDraw = nullptr;
    TElementHost *FHost = nullptr;
    bool FChanged = false;
    std::intptr_t FTag = 0;
    int FNextID = 0;
    // The elements in order; each lives in FPool.
    std::vector<TElement *> FItems;
    TElementPool FPool;
    // Some element's known position is out of date.
    mutable bool FPositionsStale = false;
};

class TElementChain : public TElements {
public:
    using TElements::TElements;

    // Does what TElements::Assign does and also copies the chain's end points.
    void Assign(const TElementChain &Source);

    TDPoint ChainStartPoint() const { return FStartPoint; }
    void SetChainStartPoint(const TDPoint &p) { FStartPoint = p; }
    TDPoint ChainEndPoint() const { return FEndPoint; }
    void SetChainEndPoint(const TDPoint &p) { FEndPoint = p; }

private:
    TDPoint FStartPoint;
    TDPoint FEndPoint;
};
