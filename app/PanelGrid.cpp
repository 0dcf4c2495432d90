#include "PanelGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QWidget>
#include <QWidgetItem>

TPanelGrid &TPanelGrid::add(QWidget *w, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    // A widget item of its own in every arrangement: the widget stays where
    // it is in the panel and in the other arrangements (addWidget would take
    // it out of them).
    FGrid->addItem(new QWidgetItem(w), row, column, rowSpan, columnSpan, alignment);
    return *this;
}

TPanelGrid &TPanelGrid::addRow(const std::vector<QWidget *> &ws, int row, int column, int rowSpan, int columnSpan,
                               Qt::Alignment alignment)
{
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(FGrid->horizontalSpacing());
    for (QWidget *w : ws)
        line->addItem(new QWidgetItem(w));
    FGrid->addLayout(line, row, column, rowSpan, columnSpan, alignment);
    return *this;
}

TPanelGrid &TPanelGrid::setColumnStretch(int column, int stretch)
{
    FGrid->setColumnStretch(column, stretch);
    return *this;
}
