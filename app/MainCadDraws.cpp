// The two drawing components of the main window: CadDraw1 (flat pattern)
// fills the rest of the "Flat Shape" tab below its panels, CadDraw2 (sheet)
// the rest of the "Sheet" tab below its panel.
#include "MainUnit.h"

#include "CadDrawWidget.h"

#include <QVBoxLayout>

namespace {

TCadDrawWidget *makeSurface(const QString &name, QWidget *parent, TAlphaColor drawColor)
{
    auto *surface = new TCadDrawWidget(parent);
    surface->SetName(name);
    TCadDraw &cad = surface->Cad();
    cad.SetBackgroundColor(0xFF000000u);
    cad.SetCurrentColor(drawColor);
    cad.SetScreenScale(1.0f);
    return surface;
}

} // namespace

void TMainForm::createCadDraws()
{
    CadDraw1 = makeSurface(QStringLiteral("CadDraw1"), FlatTab, 0xFFFFFFFFu); // white
    CadDraw1->Cad().SetCadType(0);                                           // reads as CDL (1)
    FlatTabLayout->addWidget(CadDraw1, 1);
    CadDraw2 = makeSurface(QStringLiteral("CadDraw2"), SheetTab, 0xFF32CD32u); // lime green
    SheetTabLayout->addWidget(CadDraw2, 1);
}
