// The layout of a result panel of the main window: several arrangements of
// the same children, from the widest to the narrowest. At any width the
// panel uses the widest arrangement whose least width fits (the narrowest
// when none does), and it is as high as that arrangement needs at that width
// (height for width), never lower than its own minimum height.
//
// It is an ordinary Qt layout: it is worked out again whenever Qt lays the
// panel out, that is when the panel is resized, shown, or a child's text or
// size changes, whether or not its tab is shown; and the tab's layout gives
// the panel the height it asks for at the tab's width.
#pragma once

#include "PanelGrid.h"

#include <QLayout>

#include <utility>
#include <vector>

class QGridLayout;
class QWidget;

class TPanelLayout : public QLayout {
public:
    // Every arrangement gets the margins and spacings given.
    TPanelLayout(QWidget *panel, const QMargins &margins, int horizontalSpacing, int verticalSpacing);
    ~TPanelLayout() override;

    // A new arrangement, narrower than those added before it.
    TPanelGrid addArrangement();
    // The arrangement used at a width (0 the first added).
    int arrangementFor(int width) const;
    // The arrangement that placed the children last; -1 before the first.
    int arrangementInUse() const { return FInUse; }

    // Children are placed through the arrangements only; an item added
    // otherwise is dropped.
    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void invalidate() override;
    void setGeometry(const QRect &rect) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGridLayout *grid(int i) const { return FGrids[static_cast<std::size_t>(i)]; }

    QMargins FMargins;
    int FHorizontalSpacing, FVerticalSpacing;
    std::vector<QGridLayout *> FGrids;
    int FInUse = -1;
};

// Arrangements of a heading row and of caption and value pairs: widest pairs
// to a row, then one fewer in each arrangement down to one. The buttons share
// the heading's row in the widest arrangement and have a row of their own
// below it in the others; the heading and the buttons may be absent.
void addPairArrangements(TPanelLayout &layout, QWidget *heading, const std::vector<QWidget *> &buttons,
                         const std::vector<std::pair<QWidget *, QWidget *>> &pairs, int widest);
