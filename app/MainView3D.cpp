// The 3D view of the "Cone" tab and its commands.
#include "MainUnit.h"

#include "CadDrawWidget.h"
#include "ConeView3D.h"
#include "Viewport3D.h"

#include <QVBoxLayout>

void TMainForm::createViewport3D()
{
    Viewport3D1 = ::createViewport3D(ConeTab);
    ConeTabLayout->addWidget(Viewport3D1, 1);
}

void TMainForm::ResetViewMenuClick(QObject *)
{
    fit_3d_cone(3);
    if (CadDraw1)
        CadDraw1->Cad().ZoomAll();
}

void TMainForm::TopViewMenuClick(QObject *)
{
    fit_3d_cone(1);
}

void TMainForm::FrontViewMenuClick(QObject *)
{
    fit_3d_cone(2);
}
