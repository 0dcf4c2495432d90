/*
 * Holds several grid arrangements of one panel's children, ordered widest first. The panel is laid
 * out with the first arrangement whose least width fits, or else the last. Every grid places the
 * same widgets through widget items of its own, so switching only needs the chosen grid to place
 * them anew. Sizes and heights come from the arrangement a width selects. An event filter drops a
 * departing child from every grid, and addPairArrangements builds one grid for each count of pairs
 * to a row.
 */
#include "PanelLayout.h"

#include <QChildEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QWidget>
#include <QWidgetItem>

#include <algorithm>

TPanelLayout::TPanelLayout(QWidget *panel, const QMargins &margins, int horizontalSpacing, int verticalSpacing)
    : QLayout(panel), FMargins(margins), FHorizontalSpacing(horizontalSpacing), FVerticalSpacing(verticalSpacing)
{
    // The outer layout adds no margins; each grid carries them.
    setContentsMargins(0, 0, 0, 0);
    // A child that goes is taken out of every arrangement.
    panel->installEventFilter(this);
}

TPanelLayout::~TPanelLayout()
{
    // The list is emptied before deleting, so that count, itemAt and takeAt see no grids if a
    // deletion reaches them, and the loop runs over its own copy.
    const std::vector<QGridLayout *> grids = std::move(FGrids);
    FGrids.clear();
    for (QGridLayout *g : grids)
        delete g;
}

TPanelGrid TPanelLayout::addArrangement()
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins(FMargins);
    grid->setHorizontalSpacing(FHorizontalSpacing);
    grid->setVerticalSpacing(FVerticalSpacing);
    addChildLayout(grid);
    FGrids.push_back(grid);
    invalidate();
    return TPanelGrid(grid);
}

int TPanelLayout::arrangementFor(int width) const
{
    const int n = count();
    // Arrangements must be added widest first; the last is used at any width, even one below its
    // minimum.
    for (int i = 0; i + 1 < n; ++i)
        if (grid(i)->minimumSize().width() <= width)
            return i;
    return n - 1;
}

// Only arrangements can be added; any other item is deleted and its widget is left unplaced by
// this layout.
void TPanelLayout::addItem(QLayoutItem *item) { delete item; }

int TPanelLayout::count() const { return static_cast<int>(FGrids.size()); }

QLayoutItem *TPanelLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? grid(index) : nullptr;
}

QLayoutItem *TPanelLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QGridLayout *taken = grid(index);
    FGrids.erase(FGrids.begin() + index);
    taken->setParent(nullptr);
    // Clearing the in-use index makes the next setGeometry have the chosen grid place its widgets
    // anew.
    FInUse = -1;
    invalidate();
    return taken;
}

QSize TPanelLayout::sizeHint() const
{
    if (FGrids.empty())
        return {0, 0};
    // The preferred width is the widest arrangement's and the least width the narrowest's, each
    // with its height at that width.
    const int width = grid(0)->sizeHint().width();
    return {width, heightForWidth(width)};
}

QSize TPanelLayout::minimumSize() const
{
    if (FGrids.empty())
        return {0, 0};
    const int width = grid(count() - 1)->minimumSize().width();
    return {width, heightForWidth(width)};
}

Qt::Orientations TPanelLayout::expandingDirections() const
{
    // Wider panels spread their columns; the height is the one asked for.
    return Qt::Horizontal;
}

bool TPanelLayout::hasHeightForWidth() const { return true; }

int TPanelLayout::heightForWidth(int width) const
{
    if (FGrids.empty())
        return 0;
    // A narrower width can select a narrower arrangement, and so a taller panel.
    QGridLayout *g = grid(arrangementFor(width));
    // Rows as high as their contents (wrapped texts as their lines at this
    // width).
    return g->hasHeightForWidth() ? g->heightForWidth(width) : g->sizeHint().height();
}

namespace {

void invalidateTree(QLayout *layout)
{
    for (int i = 0; QLayoutItem *item = layout->itemAt(i); ++i)
        if (QLayout *inner = item->layout())
            invalidateTree(inner);
    layout->invalidate();
}

// Makes the layout and the layouts inside it forget where they placed their
// items, so that each places them again at its next rectangle, even the one
// it had before.
void forgetPlaces(QLayout *layout)
{
    for (int i = 0; QLayoutItem *item = layout->itemAt(i); ++i)
        if (QLayout *inner = item->layout())
            forgetPlaces(inner);
    // The base call only records an empty rectangle and moves no widget.
    layout->QLayout::setGeometry(QRect());
}

// Takes the widget out of the layout and the layouts inside it.
void removeEverywhere(QLayout *layout, const QObject *w)
{
    for (int i = 0; QLayoutItem *item = layout->itemAt(i);) {
        // A match's widget item is deleted, not the widget, and i stays put because takeAt shifts
        // the next item down; nested rows from addRow are searched too.
        if (item->widget() == w) {
            delete layout->takeAt(i);
            continue;
        }
        if (QLayout *inner = item->layout())
            removeEverywhere(inner, w);
        ++i;
    }
}

} // namespace

void TPanelLayout::invalidate()
{
    for (QGridLayout *g : FGrids)
        invalidateTree(g);
    QLayout::invalidate();
}

void TPanelLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    if (FGrids.empty())
        return;
    const int i = arrangementFor(rect.width());
    QGridLayout *g = grid(i);
    // Only a change of arrangement needs forgetPlaces; the same grid at a new rectangle places its
    // items itself.
    if (i != FInUse) {
        // The children stand where another arrangement put them.
        forgetPlaces(g);
        FInUse = i;
    }
    g->setGeometry(rect);
}

bool TPanelLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::ChildRemoved) {
        // Only the pointer is compared, since the child may already be partly destroyed.
        const QObject *child = static_cast<QChildEvent *>(event)->child();
        for (QGridLayout *g : FGrids)
            removeEverywhere(g, child);
    }
    return QLayout::eventFilter(watched, event);
}

void addPairArrangements(TPanelLayout &layout, QWidget *heading, const std::vector<QWidget *> &buttons,
                         const std::vector<std::pair<QWidget *, QWidget *>> &pairs, int widest)
{
    // Counts run from widest down to 1, the order arrangementFor expects; widest 3 gives grids of
    // 3, 2 and 1 pairs to a row.
    for (int perRow = std::max(1, widest); perRow >= 1; --perRow) {
        TPanelGrid grid = layout.addArrangement();
        const int columns = 2 * perRow;
        int row = 0;
        if (heading || !buttons.empty()) {
            // columns > 2 keeps the heading's span of columns - 2 above zero.
            const bool beside = perRow == widest && heading && !buttons.empty() && columns > 2;
            if (heading)
                grid.add(heading, row, 0, 1, beside ? columns - 2 : columns);
            // Without room beside it, the buttons go on the row under the heading, or on the first
            // row if there is no heading.
            if (!buttons.empty()) {
                if (beside)
                    grid.addRow(buttons, row, columns - 2, 1, 2, Qt::AlignRight);
                else
                    grid.addRow(buttons, heading ? ++row : row, 0, 1, columns, Qt::AlignLeft);
            }
            ++row;
        }
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            // Example: with 3 to a row under a heading row, pair 4 sits at row 2, columns 2 and 3.
            const int r = row + static_cast<int>(i) / perRow;
            const int c = 2 * (static_cast<int>(i) % perRow);
            grid.add(pairs[i].first, r, c);
            grid.add(pairs[i].second, r, c + 1, 1, 1, Qt::AlignLeft);
        }
        // The values take the room left over.
        for (int c = 1; c < columns; c += 2)
            grid.setColumnStretch(c, 1);
    }
}
