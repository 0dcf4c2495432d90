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
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>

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

namespace {

// The grid's translucent grey over the black background.
bool isGrid(QColor c) { return c.red() > 12 && c.red() < 80 && c.red() == c.green() && c.green() == c.blue(); }
// The lit silver surface of the part.
bool isShadedPart(QColor c)
{
    return c.red() > 90 && std::abs(c.red() - c.green()) < 16 && std::abs(c.blue() - c.red()) < 24;
}
bool isOrange(QColor c) { return c.red() > 200 && c.green() > 120 && c.green() < 200 && c.blue() < 80; }

// The main window shown on its "Cone" tab, a part typed and calculated
// through its commands.
class MainWindowView3DCommands : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(openGLAvailable());
        showWindow();
    }
    void showNewWindow()
    {
        createForms();
        ASSERT_NE(MainForm, nullptr);
        showWindow();
    }
    void showWindow()
    {
        view = MainForm->findChild<TViewport3D *>(QStringLiteral("Viewport3D1"));
        ASSERT_NE(view, nullptr);
        MainForm->resize(800, 600);
        MainForm->show();
        MainForm->TabControl1->setCurrentWidget(MainForm->ConeTab);
        settle();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        scene3D().TopPlane.Visible = false;
        scene3D().BottomPlane.Visible = false;
        fit_3d_cone(3);
    }
    static void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    static void calculated(const QString &top, const QString &bottom, const QString &height, const QString &shift)
    {
        MainForm->findChild<QLineEdit *>(QStringLiteral("TopDiameter"))->setText(top);
        MainForm->findChild<QLineEdit *>(QStringLiteral("BottomDiameter"))->setText(bottom);
        MainForm->findChild<QLineEdit *>(QStringLiteral("ConeHeight"))->setText(height);
        MainForm->findChild<QLineEdit *>(QStringLiteral("TopShift"))->setText(shift);
        MainForm->CalculateMenu->trigger();
        settle();
    }
    QImage frame() const { return view->grabFramebuffer().convertToFormat(QImage::Format_RGB32); }
    static int count(const QImage &img, bool (*test)(QColor))
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += test(img.pixelColor(x, y));
        return n;
    }
    // Whether a pixel within 2 of where a scene point appears passes the test.
    bool near(const QImage &img, const TPoint3D &p, bool (*test)(QColor)) const
    {
        const TViewProjection vp = camera_view_projection(scene3D(), float(view->width()), float(view->height()));
        float px = -1, py = -1;
        if (!vp.project(p, px, py))
            return false;
        const QPoint c(int(px * img.width() / view->width()), int(py * img.height() / view->height()));
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (img.rect().contains(c + QPoint(dx, dy)) && test(img.pixelColor(c + QPoint(dx, dy))))
                    return true;
        return false;
    }

    TViewport3D *view = nullptr;
};

} // namespace

// Repaired fault: a seam angle change recalculated the part without its end
// grids, which vanished from the view until the next Calculate.
TEST_F(MainWindowView3DCommands, SeamAngleChangeKeepsTheGrids)
{
    calculated("4", "10", "6", "2");
    const QImage calculatedFrame = frame();
    const int grid = count(calculatedFrame, isGrid);
    ASSERT_GT(grid, 100);
    // The bottom grid's front line, left of the part.
    ASSERT_TRUE(near(calculatedFrame, point3D(-4.6f, 0, -5), isGrid));

    MainForm->SeamSpinBox->setValue(45);
    settle();
    ASSERT_DOUBLE_EQ(Mycone.SeamAngle, 45.0);
    const QImage seamFrame = frame();
    EXPECT_TRUE(near(seamFrame, point3D(-4.6f, 0, -5), isGrid));
    EXPECT_GT(count(seamFrame, isGrid), grid * 9 / 10);
    EXPECT_GT(count(seamFrame, isShadedPart), 0);
}

// Repaired fault: View > Clear Data emptied the edits but left the part in
// the view, with the camera placed for no part, far inside it.
TEST_F(MainWindowView3DCommands, ClearDataEmptiesTheView)
{
    calculated("6", "10", "4", "");
    const QImage partFrame = frame();
    ASSERT_GT(count(partFrame, isShadedPart), 100);
    ASSERT_GT(count(partFrame, isGrid), 100);
    ASSERT_GT(count(partFrame, isOrange), 10);

    MainForm->ClearMenu->trigger();
    settle();
    const QImage cleared = frame();
    EXPECT_EQ(count(cleared, isShadedPart), 0);
    EXPECT_EQ(count(cleared, isGrid), 0);
    EXPECT_EQ(count(cleared, isOrange), 0);
    // What a new window shows: only the axes, the camera placed for no part.
    destroyForms();
    showNewWindow();
    EXPECT_EQ(frame(), cleared);
}
