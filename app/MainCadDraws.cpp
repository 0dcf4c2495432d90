// The two drawing surfaces of the main window: CadDraw1 (flat pattern) fills
// the rest of the "Flat Shape" tab below its panels, CadDraw2 (sheet) the rest
// of the "Sheet" tab below its panel.
#include "MainUnit.h"

#include <QPalette>
#include <QVBoxLayout>

namespace {

QWidget *makeSurface(const QString &name, QWidget *parent)
{
    auto *surface = new QWidget(parent);
    surface->setObjectName(name);
    surface->setAutoFillBackground(true);
    QPalette pal = surface->palette();
    pal.setColor(QPalette::Window, Qt::black);
    surface->setPalette(pal);
    return surface;
}

} // namespace

void TMainForm::createCadDraws()
{
    CadDraw1 = makeSurface(QStringLiteral("CadDraw1"), FlatTab);
    FlatTabLayout->addWidget(CadDraw1, 1);
    CadDraw2 = makeSurface(QStringLiteral("CadDraw2"), SheetTab);
    SheetTabLayout->addWidget(CadDraw2, 1);
}
