/*
 * Reflows a result panel's captions and values in its grid as the panel is resized. TPanelFlow
 * works out from the children's size hints how many pairs fit on a row, and re-places every widget
 * only when that count changes. TPanelSwitch swaps between two arrangements supplied by the
 * caller. Both watch the panel through an event filter, so each Resize or LayoutRequest runs
 * arrange. arrange places the widgets, activates the grid and then fixes the panel's height to
 * what the rows need, never below the given height.
 */
#include "PanelFlow.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QWidget>

#include <algorithm>

// The filter is a child of the panel and lives as long as it does. widest is raised to at least 1
// so the pair loops and divisions never see zero.
TPanelFlow::TPanelFlow(QFrame *panel, QGridLayout *grid, int widest, int height)
    : QObject(panel), FPanel(panel), FGrid(grid), FWidest(std::max(1, widest)), FHeight(height)
{
    panel->installEventFilter(this);
}

void TPanelFlow::setHeading(QWidget *heading, QLayout *buttons)
{
    FHeading = heading;
    FButtons = buttons;
    // Resetting FPlaced makes the next arrange re-place even when the count per row is unchanged.
    FPlaced = 0;
}

void TPanelFlow::addPair(QWidget *caption, QWidget *value)
{
    FPairs.emplace_back(caption, value);
    FPlaced = 0;
}

namespace {

// A label shows its whole text; an edit or a spin box may be as narrow as it
// allows.
int valueWidth(const QWidget *value)
{
    if (qobject_cast<const QLabel *>(value))
        return value->sizeHint().width();
    return std::min(value->minimumSizeHint().width(), value->maximumWidth());
}

} // namespace

int TPanelFlow::neededWidth(int pairs) const
{
    const QMargins m = FGrid->contentsMargins();
    const int gap = std::max(0, FGrid->horizontalSpacing());
    int width = 0;
    for (int c = 0; c < pairs; ++c) {
        int caption = 0, value = 0;
        // Pair i goes to column i modulo pairs, so each column is as wide as its widest caption
        // and widest value.
        for (std::size_t i = c; i < FPairs.size(); i += pairs) {
            caption = std::max(caption, FPairs[i].first->sizeHint().width());
            value = std::max(value, valueWidth(FPairs[i].second));
        }
        // Each pair takes one gap between caption and value and one after it; the last trailing
        // gap is taken off below. Example: two columns of 50 and 80 with gap 6 give 142 + 142 - 6
        // = 278.
        width += caption + value + 2 * gap;
    }
    width -= gap;
    const int heading = FHeading ? FHeading->sizeHint().width() : 0;
    const int buttons = FButtons ? FButtons->sizeHint().width() : 0;
    // The buttons share the heading's row only in the widest arrangement.
    const int headingRow = pairs == FWidest ? heading + gap + buttons : std::max(heading, buttons);
    return m.left() + m.right() + std::max(width, headingRow);
}

int TPanelFlow::pairsPerRow() const
{
    // A panel not yet laid out keeps the widest arrangement.
    if (!FPanel->testAttribute(Qt::WA_Resized))
        return FWidest;
    const int width = FPanel->width();
    // Takes the first count that fits, going down from the widest; a panel too narrow for two
    // pairs still gets one.
    for (int pairs = FWidest; pairs > 1; --pairs)
        if (neededWidth(pairs) <= width)
            return pairs;
    return 1;
}

void TPanelFlow::place(int pairs)
{
    for (const auto &[caption, value] : FPairs) {
        FGrid->removeWidget(caption);
        FGrid->removeWidget(value);
    }
    if (FHeading)
        FGrid->removeWidget(FHeading);
    if (FButtons)
        FGrid->removeItem(FButtons);
    // Clearing stretch over all the widest grid's columns leaves none on columns a narrower
    // placement no longer uses.
    for (int c = 0; c < 2 * FWidest; ++c)
        FGrid->setColumnStretch(c, 0);

    const int columns = 2 * pairs;
    int row = 0;
    if (FHeading || FButtons) {
        // Heading and buttons share the first row only in the widest arrangement with both
        // present; otherwise the buttons take the row under the heading.
        const bool beside = pairs == FWidest && FHeading && FButtons;
        if (FHeading)
            FGrid->addWidget(FHeading, row, 0, 1, beside ? columns - 2 : columns);
        if (FButtons) {
            if (!beside && FHeading)
                ++row;
            if (beside)
                FGrid->addLayout(FButtons, row, columns - 2, 1, 2, Qt::AlignRight);
            else
                FGrid->addLayout(FButtons, row, 0, 1, columns, Qt::AlignLeft);
        }
        ++row;
    }
    for (std::size_t i = 0; i < FPairs.size(); ++i) {
        // Pairs fill rows left to right: with 2 to a row, pair 3 lands at row+1, columns 2 and 3.
        const int r = row + static_cast<int>(i) / pairs;
        const int c = 2 * (static_cast<int>(i) % pairs);
        FGrid->addWidget(FPairs[i].first, r, c);
        FGrid->addWidget(FPairs[i].second, r, c + 1, Qt::AlignLeft);
    }
    // The values take the room left over.
    for (int c = 1; c < columns; c += 2)
        FGrid->setColumnStretch(c, 1);
    FPlaced = pairs;
}

void TPanelFlow::arrange()
{
    const int pairs = pairsPerRow();
    if (pairs != FPlaced)
        place(pairs);
    // Activating first makes the minimum height reflect the new placement before the panel is
    // fixed to it.
    FGrid->activate();
    FPanel->setFixedHeight(std::max(FHeight, FGrid->minimumSize().height()));
}

bool TPanelFlow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FPanel && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        arrange();
    return QObject::eventFilter(watched, event);
}

namespace {

// Takes every item out of the grid (the widgets stay the panel's children).
void emptyGrid(QGridLayout &grid)
{
    // Always takes index 0, since each removal shifts the rest down.
    while (grid.count() > 0) {
        QLayoutItem *item = grid.itemAt(0);
        if (QWidget *w = item->widget())
            grid.removeWidget(w);
        else
            grid.removeItem(item);
    }
    for (int c = 0; c < grid.columnCount(); ++c)
        grid.setColumnStretch(c, 0);
}

} // namespace

TPanelSwitch::TPanelSwitch(QFrame *panel, QGridLayout *grid, int height, Arrangement wide, Arrangement narrow)
    : QObject(panel), FPanel(panel), FGrid(grid), FHeight(height), FWide(std::move(wide)),
      FNarrowArrangement(std::move(narrow))
{
    panel->installEventFilter(this);
}

void TPanelSwitch::place(bool narrow)
{
    // Emptying first means no widget keeps a cell from the other arrangement.
    emptyGrid(*FGrid);
    (narrow ? FNarrowArrangement : FWide)(*FGrid);
    FGrid->invalidate();
    FNarrow = narrow;
    FPlaced = true;
}

void TPanelSwitch::arrange()
{
    // The wide arrangement's least width can be measured only while it is in the grid. While the
    // narrow one is placed, FWideWidth keeps the last measurement so the panel can switch back.
    // Example: with a wide need of 600, a 500-wide panel goes narrow, and widening it to 620
    // restores the wide arrangement.
    if (!FPlaced || !FNarrow) {
        if (!FPlaced)
            place(false);
        FGrid->invalidate();
        FWideWidth = FGrid->minimumSize().width();
    }
    // Until the panel's first resize, the wide arrangement stays.
    const bool narrow = FPanel->testAttribute(Qt::WA_Resized) && FPanel->width() < FWideWidth;
    if (narrow != FNarrow)
        place(narrow);
    FGrid->activate();
    FPanel->setFixedHeight(std::max(FHeight, FGrid->minimumSize().height()));
}

bool TPanelSwitch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FPanel && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        arrange();
    return QObject::eventFilter(watched, event);
}
