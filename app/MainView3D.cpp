// The 3D view of the "Cone" tab and its commands.
#include "MainUnit.h"

#include <QPalette>
#include <QVBoxLayout>

void TMainForm::createViewport3D()
{
    Viewport3D1 = new QWidget(ConeTab);
    Viewport3D1->setObjectName(QStringLiteral("Viewport3D1"));
    Viewport3D1->setAutoFillBackground(true);
    QPalette pal = Viewport3D1->palette();
    pal.setColor(QPalette::Window, Qt::black);
    Viewport3D1->setPalette(pal);
    Viewport3D1->setCursor(Qt::SizeAllCursor);
    ConeTabLayout->addWidget(Viewport3D1, 1);
}

void TMainForm::ResetViewMenuClick(QObject *) {}
void TMainForm::TopViewMenuClick(QObject *) {}
void TMainForm::FrontViewMenuClick(QObject *) {}
