// The layout of a result panel of the main window: a heading row and pairs of
// a caption and its value (a label, spin box or edit), in rows of as many
// pairs as the panel's width holds, never more than its widest arrangement.
// The panel is as high as its rows need and never lower than its own height,
// so that in a narrow window no caption is cut off.
#pragma once

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

class QFrame;
class QGridLayout;
class QLayout;
class QWidget;

class TPanelFlow : public QObject {
public:
    // Lays out the panel's children in its grid, at most widest pairs to a
    // row; the panel keeps height as its least height.
    TPanelFlow(QFrame *panel, QGridLayout *grid, int widest, int height);

    // The heading row: a heading and, beside it where there is room and
    // below it where there is not, the panel's buttons (either may be null).
    void setHeading(QWidget *heading, QLayout *buttons);
    void addPair(QWidget *caption, QWidget *value);

    // Pairs to a row for the panel's width now.
    int pairsPerRow() const;
    // Places the pairs for the panel's width and sets its height.
    void arrange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int neededWidth(int pairs) const;
    void place(int pairs);

    QFrame *FPanel;
    QGridLayout *FGrid;
    int FWidest;
    int FHeight;
    QWidget *FHeading = nullptr;
    QLayout *FButtons = nullptr;
    std::vector<std::pair<QWidget *, QWidget *>> FPairs;
    int FPlaced = 0;
};

// A panel with two arrangements of its grid: its own, and a narrow one for
// when the panel is narrower than its own arrangement needs. The panel is as
// high as the arrangement in use needs and never lower than its own height.
class TPanelSwitch : public QObject {
public:
    using Arrangement = std::function<void(QGridLayout &)>;
    TPanelSwitch(QFrame *panel, QGridLayout *grid, int height, Arrangement wide, Arrangement narrow);

    bool narrow() const { return FNarrow; }
    void arrange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place(bool narrow);

    QFrame *FPanel;
    QGridLayout *FGrid;
    int FHeight;
    Arrangement FWide, FNarrowArrangement;
    int FWideWidth = 0; // the least width of the panel's own arrangement
    bool FNarrow = false;
    bool FPlaced = false;
};
