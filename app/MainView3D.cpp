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

void TMainForm::setVisible(bool visible)
{
    if (visible && !F3DViewChecked) {
        F3DViewChecked = true;
        keep3DViewIfItsContextWorks();
    }
    QMainWindow::setVisible(visible);
}

void TMainForm::keep3DViewIfItsContextWorks()
{
    auto *view = qobject_cast<TViewport3D *>(Viewport3D1);
    if (!view)
        return;
    // The platform window, whose widgets an OpenGL view makes the window
    // compose through OpenGL, and then the view's own context (grabbing a
    // frame makes it even while the window is hidden).
    winId();
    view->grabFramebuffer();
    if (view->isValid())
        return;
    // No context: the view's message takes its place, as where the platform
    // has no OpenGL, and the platform window is made anew when shown, so
    // that it is composed without OpenGL.
    QWidget *message = ::createViewport3D(ConeTab, false);
    delete ConeTabLayout->replaceWidget(view, message);
    delete view;
    Viewport3D1 = message;
    destroy();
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
