/*
 * Tests the element and element-list types: a new element's zero state, the 1 to 6 coordinate
 * range and the wrapped highlight, Assign on elements, lists and chains, the rules by which
 * DeleteDuplicates frees elements, group highlighting and deletion, list editing, and reuse of
 * freed places. Each element points back to its list through FElements, and its position is found
 * through that list. Lists built with a FakeElementHost report their drawing and redraw requests
 * to it, which the group and deletion tests count. The local addElement helper builds most
 * elements, setting type, layer and coordinates from 1 in order.
 */
#include "CadDrawElements.h"
#include "CadDrawOps.h"
#include "FakeElementHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TElement *addElement(TElements &list, int kind, std::initializer_list<double> coords, int layer = 1)
{
    // Coordinates are set from 1 in order, so a shorter list leaves the rest at 0. The default
    // layer 1 differs from a new element's layer 0.
    TElement *e = list.Add();
    e->SetEtype(kind);
    e->SetLayer(layer);
    int i = 1;
    for (double c : coords)
        e->SetCoord(i++, c);
    return e;
}

TEST(CadElements, NewElementIsZeroAndKnowsItsList)
{
    TElements list;
    TElement *e = list.Add();
    EXPECT_EQ(e->FElements, &list);
    EXPECT_EQ(e->Etype(), 0);
    EXPECT_EQ(e->LineColor(), 0u);
    EXPECT_EQ(e->FillColor(), 0u);
    EXPECT_EQ(e->linetype(), 0);
    EXPECT_EQ(e->view(), 0);
    EXPECT_EQ(e->Layer(), 0);
    EXPECT_EQ(e->Highlight(), 0);
    EXPECT_EQ(e->DeleteNumber(), 0);
    EXPECT_EQ(e->Tag(), 0);
    EXPECT_FALSE(e->Deleted());
    EXPECT_TRUE(e->text().isEmpty());
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(e->GetCoord(i), 0.0);
    // The first element in the list has index 0.
    EXPECT_EQ(e->Index(), 0);
    TElement detached(&list);
    // The element is built with the list but never added, so it is not found there and its index
    // is -1.
    EXPECT_EQ(detached.Index(), -1);
}

TEST(CadElements, CoordIndexesAndHighlightWrap)
{
    TElement e;
    e.SetCoord(7, 5.0);
    // Indexes 7 and 0 lie outside 1 to 6 and are ignored; reading any such index gives 0.
    e.SetCoord(0, 5.0);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(e.GetCoord(i), 0.0);
    EXPECT_EQ(e.GetCoord(7), 0.0);
    EXPECT_EQ(e.GetCoord(-1), 0.0);
    e.SetCoord(1, 5.0);
    EXPECT_EQ(e.GetCoord(1), 5.0);
    // The highlight keeps its low 8 bits: 258 becomes 2 and -1 becomes 255.
    e.SetHighlight(258);
    EXPECT_EQ(e.Highlight(), 2);
    e.SetHighlight(-1);
    EXPECT_EQ(e.Highlight(), 255);
}

TEST(CadElements, AssignCopiesEverythingIncludingTextButNotTheList)
{
    TElements a, b;
    TElement *src = addElement(a, 5, {1, 2, 3, 4, 5, 6}, 9);
    src->SetText(QStringLiteral("HELLO"));
    src->SetLineColor(0xFF0000FFu);
    src->SetFillColor(7);
    src->SetLinetype(2);
    src->SetView(3);
    src->SetHighlight(5);
    src->SetDeleted(true);
    src->SetTag(77);
    TElement *dst = b.Add();
    dst->SetText(QStringLiteral("old"));
    dst->Assign(*src);
    // FElements stays &b, because the copy belongs to its own list; the old text was replaced.
    EXPECT_EQ(dst->FElements, &b);
    EXPECT_EQ(dst->text(), QStringLiteral("HELLO"));
    EXPECT_EQ(dst->Etype(), 5);
    EXPECT_EQ(dst->LineColor(), 0xFF0000FFu);
    EXPECT_EQ(dst->FillColor(), 7u);
    EXPECT_EQ(dst->linetype(), 2);
    EXPECT_EQ(dst->view(), 3);
    EXPECT_EQ(dst->Layer(), 9);
    EXPECT_EQ(dst->Highlight(), 5);
    EXPECT_TRUE(dst->Deleted());
    EXPECT_EQ(dst->Tag(), 77);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(dst->GetCoord(i), double(i));
}

// Each row: two elements A (first) and B; whether B is freed.
TEST(CadElements, DeleteDuplicatesTable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char *name;
        int kindA, layerA;
        std::initializer_list<double> a;
        int kindB, layerB;
        std::initializer_list<double> b;
        bool allLayers;
        bool bDeleted;
        bool freed;
    };
    // Lines match end for end in either direction, and a 0.0005 offset still matches while 0.0006
    // does not. Arcs match only with their angles in the same order. Circles and texts are never
    // freed, even when equal. NaN never matches. Layers must match unless allLayers is true, and a
    // deleted B is not freed.
    const Row rows[] = {
        {"reversed line within tolerance", 2, 1, {0, 0, 0, 10, 0, 0}, 2, 1, {10, 0.0004, 0, 0, 0, 0}, false, false, true},
        {"reversed line on another layer", 2, 1, {0, 0, 0, 10, 0, 0}, 2, 2, {10, 0.0004, 0, 0, 0, 0}, false, false, false},
        {"other layer, all layers", 2, 1, {0, 0, 0, 10, 0, 0}, 2, 2, {10, 0.0004, 0, 0, 0, 0}, true, false, true},
        {"tolerance is inclusive", 2, 1, {0, 0, 0, 10, 0, 0}, 2, 1, {0, 0.0005, 0, 10, 0, 0}, false, false, true},
        {"beyond tolerance", 2, 1, {0, 0, 0, 10, 0, 0}, 2, 1, {0, 0.0006, 0, 10, 0, 0}, false, false, false},
        {"arc with swapped angles", 3, 1, {0, 0, 0, 5, 0, 90}, 3, 1, {0, 0, 0, 5, 90, 0}, false, false, false},
        {"equal arcs", 3, 1, {0, 0, 0, 5, 0, 90}, 3, 1, {0, 0, 0, 5, 0, 90}, false, false, true},
        {"equal circles stay", 4, 1, {1, 1, 0, 5}, 4, 1, {1, 1, 0, 5}, false, false, false},
        {"equal texts stay", 5, 1, {1, 1}, 5, 1, {1, 1}, false, false, false},
        {"point and line differ", 1, 1, {0, 0, 0}, 2, 1, {0, 0, 0}, false, false, false},
        {"not a number is never the same", 1, 1, {nan, 0, 0}, 1, 1, {nan, 0, 0}, false, false, false},
        {"deleted twin takes no part", 1, 1, {1, 2, 3}, 1, 1, {1, 2, 3}, false, true, false},
    };
    for (const Row &r : rows) {
        TElements list;
        addElement(list, r.kindA, r.a, r.layerA);
        TElement *b = addElement(list, r.kindB, r.b, r.layerB);
        b->SetDeleted(r.bDeleted);
        // The return is the number freed, and freed elements leave the list, so Count drops to 1.
        const int freed = list.DeleteDuplicates(r.allLayers);
        EXPECT_EQ(list.Count(), r.freed ? 1 : 2) << r.name;
        EXPECT_EQ(freed, r.freed ? 1 : 0) << r.name;
    }
}

TEST(CadElements, DeleteDuplicatesKeepsFirstAndSkipsNothing)
{
    TElements list;
    TElement *first = addElement(list, 1, {1, 2, 3});
    addElement(list, 1, {1, 2, 3});
    addElement(list, 1, {1, 2, 3.0001});
    addElement(list, 2, {0, 0, 0, 1, 1, 0});
    addElement(list, 2, {1, 1, 0, 0, 0, 0});
    // The second point, the point 0.0001 off in z and the reversed line are freed, 3 in all, while
    // the first of each kind stays.
    EXPECT_EQ(list.DeleteDuplicates(false), 3);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetElement(0), first);
    EXPECT_EQ(list.GetElement(1)->Etype(), 2);
}

TEST(CadElements, DeletedElementNeverCostsAnUndeletedTwin)
{
    // A deleted element ahead of its undeleted twin must not free the twin.
    TElements list;
    addElement(list, 2, {0, 0, 0, 5, 5, 0})->SetDeleted(true);
    TElement *live = addElement(list, 2, {0, 0, 0, 5, 5, 0});
    // A deleted element is neither freed nor the cause of freeing, even across all layers, so both
    // stay.
    EXPECT_EQ(list.DeleteDuplicates(true), 0);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetElement(1), live);
}

TEST(CadElements, GroupSelectionAndClearing)
{
    FakeElementHost host;
    TElements list(nullptr, &host);
    for (int i = 0; i < 4; ++i)
        addElement(list, 2, {double(i), 0, 0, double(i), 1, 0});
    // Element 2 is deleted. The four vertical lines at x 0 to 3 do not touch one another.
    list.GetElement(2)->SetDeleted(true);

    // The test expects index 0 to mark every undeleted element with highlight 2 and draw each
    // once: elements 0, 1 and 3, three drawings.
    list.AddToGroup(0);
    EXPECT_EQ(list.GetElement(0)->Highlight(), 2);
    EXPECT_EQ(list.GetElement(1)->Highlight(), 2);
    EXPECT_EQ(list.GetElement(2)->Highlight(), 0);
    EXPECT_EQ(list.GetElement(3)->Highlight(), 2);
    EXPECT_EQ(host.drawnItems.size(), 3u); // the deleted one draws nothing

    host.drawnItems.clear();
    // Positions Count and -1 lie outside the list and draw nothing.
    list.AddToGroup(list.Count());
    list.AddToGroup(-1);
    EXPECT_TRUE(host.drawnItems.empty());

    list.GetElement(2)->SetHighlight(2);
    // ClearGroup sets undeleted elements back to 0 and draws each of them, while element 2's
    // manual highlight 2 stays.
    list.ClearGroup();
    EXPECT_EQ(list.GetElement(0)->Highlight(), 0);
    EXPECT_EQ(list.GetElement(3)->Highlight(), 0);
    EXPECT_EQ(list.GetElement(2)->Highlight(), 2); // deleted: left alone
    EXPECT_EQ(host.drawnItems.size(), 3u);

    // Index 1 marks element 1 alone, unlike index 0 above.
    list.AddToGroup(1);
    EXPECT_EQ(list.GetElement(1)->Highlight(), 2);
    EXPECT_EQ(list.GetElement(3)->Highlight(), 0);

    // DeleteGroup marks highlighted elements deleted, resets their highlight and asks the host for
    // one redraw.
    list.DeleteGroup();
    EXPECT_TRUE(list.GetElement(1)->Deleted());
    EXPECT_EQ(list.GetElement(1)->Highlight(), 0);
    EXPECT_FALSE(list.GetElement(3)->Deleted());
    EXPECT_EQ(host.redraws, 1);
}

TEST(CadElements, DeleteOneElementErasesItFirst)
{
    FakeElementHost host;
    TElements list(nullptr, &host);
    host.list = &list;
    addElement(list, 1, {1, 1, 1});
    TElement *e = addElement(list, 2, {0, 0, 0, 1, 1, 0});
    e->SetHighlight(2);
    // delete_element draws the element once at its index with highlight 3 before marking it.
    delete_element(*e);
    ASSERT_EQ(host.drawnIndexes.size(), 1u);
    EXPECT_EQ(host.drawnIndexes[0], 1);
    EXPECT_EQ(host.indexHighlights[0], 3); // drawn in the background colour
    EXPECT_EQ(e->Highlight(), 0);
    EXPECT_TRUE(e->Deleted());
    // Deleting marks the element but keeps it in the list, so Count stays 2.
    EXPECT_EQ(list.Count(), 2);

    TElement detached;
    delete_element(detached); // no list: nothing to draw
    EXPECT_TRUE(detached.Deleted());
}

TEST(CadElements, UndeleteLastChangesNothing)
{
    TElements list;
    addElement(list, 1, {1, 1, 1})->SetDeleted(true);
    addElement(list, 1, {2, 2, 2});
    list.UndeleteLast();
    EXPECT_TRUE(list.GetElement(0)->Deleted());
    EXPECT_FALSE(list.GetElement(1)->Deleted());
}

TEST(CadElements, ListOperations)
{
    TElements list;
    TElement *a = addElement(list, 1, {1});
    TElement *b = addElement(list, 1, {2});
    // Insert(1) puts the new element between a and b, so b moves to index 2.
    TElement *c = list.Insert(1);
    EXPECT_EQ(c->FElements, &list);
    EXPECT_EQ(list.GetElement(1), c);
    EXPECT_EQ(b->Index(), 2);
    EXPECT_EQ(list.FindItemID(a->ID()), a);
    // An unknown ID gives nullptr, as do positions 3 and -1, which lie outside the three elements.
    EXPECT_EQ(list.FindItemID(12345), nullptr);
    EXPECT_EQ(list.GetElement(3), nullptr);
    EXPECT_EQ(list.GetElement(-1), nullptr);

    // Delete removes the element at that position; Delete(5) is past the end and ignored.
    list.Delete(1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetElement(1), b);
    list.Delete(5);
    EXPECT_EQ(list.Count(), 2);

    a->SetDeleted(true);
    // ClearDeleted removes a, the only deleted element, leaving b at position 0.
    list.ClearDeleted();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetElement(0), b);

    TElement model;
    model.SetEtype(2);
    model.SetCoord(4, 9.0);
    // SetElement copies model into the element already at 0, so b itself changes.
    list.SetElement(0, model);
    EXPECT_EQ(b->Etype(), 2);
    EXPECT_EQ(b->GetCoord(4), 9.0);
    list.SetElement(7, model); // ignored
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(CadElements, ListAssignKeepsOwnerAndCopiesTexts)
{
    FakeElementHost hostA, hostB;
    // The casts only give two distinct owner pointers for the test to compare; they are never used
    // as drawings here.
    auto *ownerA = reinterpret_cast<TCadDraw *>(&hostA);
    auto *ownerB = reinterpret_cast<TCadDraw *>(&hostB);
    TElements src(ownerA, &hostA), dst(ownerB, &hostB);
    for (int i = 0; i < 3; ++i) {
        TElement *e = addElement(src, 5, {double(i), 1});
        e->SetText(QString::number(i));
    }
    src.SetTag(5);
    src.SetChanged(true);
    for (int i = 0; i < 5; ++i)
        addElement(dst, 1, {9});
    // dst's five elements are replaced by copies of src's three. Owner and host stay dst's, while
    // Tag and Changed come from src.
    dst.Assign(src);
    ASSERT_EQ(dst.Count(), 3);
    EXPECT_EQ(dst.GetCaddraw(), ownerB);
    EXPECT_EQ(dst.Host(), &hostB);
    EXPECT_EQ(dst.Tag(), 5);
    EXPECT_TRUE(dst.Changed());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dst.GetElement(i)->FElements, &dst);
        EXPECT_EQ(dst.GetElement(i)->GetCoord(1), double(i));
        EXPECT_EQ(dst.GetElement(i)->text(), QString::number(i));
        EXPECT_NE(dst.GetElement(i), src.GetElement(i));
    }
    // Assigning a list to itself keeps its three elements.
    dst.Assign(dst);
    EXPECT_EQ(dst.Count(), 3);

    TElementChain chainA, chainB;
    addElement(chainA, 2, {0, 0, 0, 1, 1, 0});
    chainA.SetChainStartPoint({1, 2, 3});
    chainA.SetChainEndPoint({4, 5, 6});
    // A chain's Assign also copies the start and end points.
    chainB.Assign(chainA);
    EXPECT_EQ(chainB.Count(), 1);
    EXPECT_EQ(chainB.ChainStartPoint().y, 2.0);
    EXPECT_EQ(chainB.ChainEndPoint().z, 6.0);
}

} // namespace

// Elements live in blocks of their list, and freed ones give their places to
// new ones: the list keeps its order, identities and texts through freeing and
// making many, and a new element in a freed place starts empty.
TEST(CadElements, ManyElementsThroughFreedPlaces)
{
    TElements list;
    for (int i = 0; i < 1000; ++i) {
        TElement *e = addElement(list, 2, {double(i)});
        e->SetText(QString("text %1").arg(i));
        // Every third element, i = 0, 3, ..., 999, is deleted: 334 of 1000, which leaves 666.
        e->SetDeleted(i % 3 == 0);
    }
    list.ClearDeleted();
    ASSERT_EQ(list.Count(), 666);
    for (int k = 0; k < list.Count(); ++k) {
        const TElement *e = list.GetElement(k);
        const int i = static_cast<int>(e->GetCoord(1));
        EXPECT_NE(i % 3, 0);
        // IDs follow creation order from 0 and survive ClearDeleted, so the ID, coordinate 1 and
        // the text all still name i.
        EXPECT_EQ(e->ID(), i);
        EXPECT_EQ(e->text(), QString("text %1").arg(i));
        EXPECT_EQ(e->Index(), k);
    }
    for (int i = 0; i < 400; ++i) {
        // Inserting at 0, 2, 4, ..., 798 fills freed places with new elements. Each starts empty
        // and takes a fresh ID from 1000 on, never a freed one.
        TElement *e = list.Insert(i * 2);
        EXPECT_EQ(e->Etype(), 0);
        EXPECT_EQ(e->GetCoord(1), 0.0);
        EXPECT_TRUE(e->text().isEmpty());
        EXPECT_FALSE(e->Deleted());
        EXPECT_EQ(e->FElements, &list);
        EXPECT_EQ(e->ID(), 1000 + i);
        e->SetText("new");
    }
    ASSERT_EQ(list.Count(), 1066);
    // The last insert, at position 798, has ID 1399, and FindItemID finds it there.
    EXPECT_EQ(list.GetElement(798)->ID(), 1399);
    EXPECT_EQ(list.FindItemID(1399)->Index(), 798);
    while (list.Count() > 500)
        list.Delete(list.Count() / 2);
    EXPECT_EQ(list.Count(), 500);
    list.Clear();
    // A list emptied by Clear still adds elements, and the new element keeps its coordinate.
    EXPECT_EQ(addElement(list, 1, {5})->GetCoord(1), 5.0);
}
