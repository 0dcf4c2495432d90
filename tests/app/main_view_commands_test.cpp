// The "View" menu's camera commands on the main window: "Reset View" also
// fits the flat-pattern drawing to its contents.
#include "ProgramTest.h"

#include "CadDrawWidget.h"
#include "ConeView3D.h"
#include "MainUnit.h"
#include "StartUp.h"

#include <QAction>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>

using MainViewCommands = ProgramTest;

TEST_F(MainViewCommands, ResetViewPlacesTheCameraAndFitsTheFlatPattern)
{
    MainForm->resize(900, 700);
    MainForm->show();
    MainForm->TabControl1->setCurrentWidget(MainForm->FlatTab);
    QApplication::processEvents();

    TCadDraw &cad = MainForm->CadDraw1->Cad();
    const int W = cad.Bitmap().width(), H = cad.Bitmap().height();
    ASSERT_GT(W, 40);
    ASSERT_GT(H, 40);
    cad.Elements().Clear();
    cad.MakeLine(1000, 1000, 0, 1100, 1050, 0);
    cad.SetExtents();
    double cx = 0, cy = 0;
    // Not yet fitted: the line's middle lies off the centre.
    ASSERT_TRUE(cad.world_to_pixel(1050, 1025, 0, false, cx, cy));
    ASSERT_FALSE(std::abs(cx - W / 2) <= 1.0 && std::abs(cy - H / 2) <= 1.0);

    scene3D().CameraX.RotationAngle.X = 40;
    MainForm->ResetViewMenu->trigger();
    EXPECT_FLOAT_EQ(scene3D().CameraX.RotationAngle.X, -15);
    ASSERT_TRUE(cad.world_to_pixel(1050, 1025, 0, false, cx, cy));
    EXPECT_NEAR(cx, W / 2, 1.0);
    EXPECT_NEAR(cy, H / 2, 1.0);

    cad.Elements().Clear();
}
