// One arrangement of a result panel's children (TPanelLayout): a grid that
// places the panel's widgets without taking them out of the panel or out of
// the panel's other arrangements.
#pragma once

#include <Qt>

#include <vector>

class QGridLayout;
class QWidget;

// One arrangement: a grid of the panel's children. Every arrangement holds
// every child.
class TPanelGrid {
public:
    explicit TPanelGrid(QGridLayout *grid) : FGrid(grid) {}
    // w in the cell at (row, column), spanning rows and columns.
    TPanelGrid &add(QWidget *w, int row, int column, int rowSpan = 1, int columnSpan = 1,
                    Qt::Alignment alignment = {});
    // Widgets side by side in one cell.
    TPanelGrid &addRow(const std::vector<QWidget *> &ws, int row, int column, int rowSpan = 1,
                       int columnSpan = 1, Qt::Alignment alignment = {});
    TPanelGrid &setColumnStretch(int column, int stretch);

private:
    QGridLayout *FGrid;
};
