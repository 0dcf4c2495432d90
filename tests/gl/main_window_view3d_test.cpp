// The part shaded on the main window's "Cone" tab, and the view commands.
#include "ConeRings.h"
#include "MainUnit.h"
#include "Preview3D.h"
#include "StartUp.h"
#include "ProgramTest.h"
#include "Viewport3D.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QTabWidget>

#include <gtest/gtest.h>

using MainWindowView3D = ProgramTest;

TEST_F(MainWindowView3D, ConeTabShowsTheShadedPartAndViewCommandsPlaceTheCamera)
{
    ASSERT_TRUE(openGLAvailable());
    auto *view = MainForm->findChild<TViewport3D *>(QStringLiteral("Viewport3D1"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(MainForm->Viewport3D1, view);
    EXPECT_EQ(view->parentWidget(), MainForm->ConeTab);

    Mycone = TConeData();
    Mycone.BottomDiameter = 10;
    Mycone.TopDiameter = 4;
    Mycone.ConeHeight = 6;
    preview3D().TopAnchorX = 0;
    preview3D().TopAnchorY = -6;
    make_cone(false);
    set_size_of_plane_grids();
    fit_3d_cone(3);
    MainForm->resize(800, 600);
    MainForm->show();
    MainForm->TabControl1->setCurrentWidget(MainForm->ConeTab);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();

    const QImage img = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("QUENLAR_VIEW_SHOT"))
        MainForm->grab().save(QDir::temp().filePath(QStringLiteral("quenlar_main_window.png")));
    const TViewProjection vp = camera_view_projection(scene3D(), float(view->width()), float(view->height()));
    float px = 0, py = 0;
    ASSERT_TRUE(vp.project(point3D(0, -3, -3.5f), px, py));
    const QColor c = img.pixelColor(int(px * img.width() / view->width()), int(py * img.height() / view->height()));
    EXPECT_GT(c.red(), 90);
    EXPECT_LT(std::abs(c.red() - c.green()), 16);

    MainForm->TopViewMenu->trigger();
    EXPECT_FLOAT_EQ(scene3D().CameraX.RotationAngle.X, -90);
    EXPECT_FLOAT_EQ(scene3D().Camera1.Position.Y, 0);
    MainForm->FrontViewMenu->trigger();
    EXPECT_FLOAT_EQ(scene3D().CameraX.RotationAngle.X, 0);
    EXPECT_FLOAT_EQ(scene3D().Camera1.Position.Y, -3);
    MainForm->ResetViewMenu->trigger();
    EXPECT_FLOAT_EQ(scene3D().CameraX.RotationAngle.X, -15);
    EXPECT_FLOAT_EQ(scene3D().Camera1.Position.Z, -45);

    destroyForms();
    resetConeGlobals();
    fit_3d_cone(3);
}
