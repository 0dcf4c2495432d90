// The 3D view rendered on a real X display: the part, its rings, the seam and
// the axes appear where the camera puts them; mouse drag and wheel move the
// camera.
#include "ConeRings.h"
#include "Preview3D.h"
#include "TestApp.h"
#include "ConeGlobals.h"
#include "Viewport3D.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr int ViewWidth = 480;
constexpr int ViewHeight = 360;

// The part every test shows: bottom 10, top 4, height 6, seam at 0 degrees.
void fillPart()
{
    Mycone = TConeData();
    Mycone.BottomDiameter = 10;
    Mycone.TopDiameter = 4;
    Mycone.ConeHeight = 6;
    Mycone.SeamAngle = 0;
    preview3D() = TPreview3D();
    preview3D().TopAnchorY = -6;
    RingResolution = 40;
    make_cone(false);
    set_size_of_plane_grids();
    fit_3d_cone(3);
}

class Viewport3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        ASSERT_TRUE(openGLAvailable()) << "no OpenGL context on this display";
        fillPart();
        view = std::make_unique<TViewport3D>();
        view->resize(ViewWidth, ViewHeight);
        view->show();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        view.reset();
        resetConeGlobals();
        scene3D().TopPlane.Visible = false;
        scene3D().BottomPlane.Visible = false;
        fit_3d_cone(3);
    }

    QImage frame()
    {
        QImage img = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        if (qEnvironmentVariableIsSet("QUENLAR_VIEW_SHOT"))
            img.save(QDir::temp().filePath(QStringLiteral("quenlar_view3d_%1.png")
                                               .arg(QString::fromLatin1(
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))));
        return img;
    }

    // Where a scene point appears in the frame.
    QPoint at(const QImage &img, const TPoint3D &p)
    {
        const TViewProjection vp = camera_view_projection(scene3D(), float(view->width()), float(view->height()));
        float px = -1, py = -1;
        EXPECT_TRUE(vp.project(p, px, py));
        const double sx = double(img.width()) / view->width(), sy = double(img.height()) / view->height();
        return QPoint(int(std::floor(px * sx)), int(std::floor(py * sy)));
    }

    // A pixel within r of the point that passes the test.
    static bool near(const QImage &img, QPoint c, int r, const std::function<bool(QColor)> &test)
    {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const QPoint p = c + QPoint(dx, dy);
                if (img.rect().contains(p) && test(img.pixelColor(p)))
                    return true;
            }
        return false;
    }

    std::unique_ptr<TViewport3D> view;
};

bool isOrange(QColor c) { return c.red() > 200 && c.green() > 120 && c.green() < 200 && c.blue() < 80; }
bool isBlue(QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }
bool isGreen(QColor c) { return c.green() > 100 && c.red() < 40 && c.blue() < 40; }
bool isRed(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool isYellow(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; }
bool isBlack(QColor c) { return c.red() < 8 && c.green() < 8 && c.blue() < 8; }
// The lit silver surface: a grey, brighter than its emissive colour alone.
bool isShadedPart(QColor c)
{
    return c.red() > 90 && std::abs(c.red() - c.green()) < 16 && std::abs(c.blue() - c.red()) < 24;
}
// The grid's translucent grey over the black background.
bool isGrid(QColor c)
{
    return c.red() > 12 && c.red() < 80 && c.red() == c.green() && c.green() == c.blue();
}

} // namespace

TEST_F(Viewport3DTest, ShowsThePartItsRingsSeamAxesAndGrid)
{
    ASSERT_TRUE(view->isReady());
    const QImage img = frame();
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(isBlack(img.pixelColor(2, 2)));

    // The front of the side, half way up, is shaded silver.
    const QPoint side = at(img, point3D(0, -3, -3.5f));
    EXPECT_TRUE(isShadedPart(img.pixelColor(side))) << side.x() << "," << side.y();
    // The front rims: orange on top, blue at the bottom.
    const double a = 300 * 3.14159265358979 / 180;
    EXPECT_TRUE(near(img, at(img, point3D(float(2 * std::cos(a)), -6, float(2 * std::sin(a)))), 2, isOrange));
    EXPECT_TRUE(near(img, at(img, point3D(float(5 * std::cos(a)), 0, float(5 * std::sin(a)))), 2, isBlue));
    // The yellow seam on the +x side, from the top rim to the bottom rim.
    EXPECT_TRUE(near(img, at(img, point3D(3.5f, -3, 0)), 2, isYellow));
    // The axes beyond the part: x blue, y green (above the top), z red (in
    // front of the part).
    EXPECT_TRUE(near(img, at(img, point3D(7, 0, 0)), 2, isBlue));
    EXPECT_TRUE(near(img, at(img, point3D(0, -9, 0)), 2, isGreen));
    EXPECT_TRUE(near(img, at(img, point3D(0, 0, -7)), 2, isRed));
    // The bottom grid's front line outside the part.
    EXPECT_TRUE(near(img, at(img, point3D(-4.6f, 0, -5)), 2, isGrid));
    // Nothing beyond the part's left side at mid height.
    EXPECT_TRUE(isBlack(img.pixelColor(at(img, point3D(-5.5f, -3, 0)))));
}

TEST_F(Viewport3DTest, ShiftedInclinedEllipticalEndsAreDrawnWhereTheirRingsLie)
{
    Mycone.TopShift = 2;
    Mycone.TopAngle = 15;
    Mycone.BottomAngle = -10;
    Mycone.TopEllipseWidth = 3;
    Mycone.SeamAngle = 180;
    preview3D().TopAnchorX = 2;
    preview3D().TopPlaneRotationY = 15;
    preview3D().BottomPlaneRotationY = -10;
    make_cone(false);
    set_size_of_plane_grids();
    fit_3d_cone(3);
    const QImage img = frame();
    // The front halves of both rims (ring points 24 to 36 face the camera).
    for (int i = 24; i <= 36; i += 4) {
        EXPECT_TRUE(near(img, at(img, get_absolute_ellipse_point(1, TopRing[i])), 2, isOrange)) << i;
        EXPECT_TRUE(near(img, at(img, get_absolute_ellipse_point(2, BottomRing[i])), 2, isBlue)) << i;
    }
    // The seam at 180 degrees runs along the part's left edge.
    const TPoint3D t = get_absolute_ellipse_point(1, TopRing[20]);
    const TPoint3D b = get_absolute_ellipse_point(2, BottomRing[20]);
    EXPECT_TRUE(near(img, at(img, point3D((t.X + b.X) / 2, (t.Y + b.Y) / 2, (t.Z + b.Z) / 2)), 2, isYellow));
}

TEST_F(Viewport3DTest, EmptyRingsShowOnlyTheAxes)
{
    TopRing.clear();
    BottomRing.clear();
    scene3D().Mesh1.Data.clear();
    scene3D().TopPlane.Visible = false;
    scene3D().BottomPlane.Visible = false;
    const QImage img = frame();
    EXPECT_TRUE(isBlack(img.pixelColor(at(img, point3D(0, -3, -3.5f)))));
    EXPECT_TRUE(near(img, at(img, point3D(7, 0, 0)), 2, isBlue));
    EXPECT_TRUE(near(img, at(img, point3D(0, -3, 0)), 2, isGreen));
}

TEST_F(Viewport3DTest, DragTurnsAndWheelMovesTheCamera)
{
    const QImage before = frame();
    const QPointF p0(100, 100), p1(110, 120);
    QMouseEvent press(QEvent::MouseButtonPress, p0, view->mapToGlobal(p0), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &press);
    QMouseEvent move(QEvent::MouseMove, p1, view->mapToGlobal(p1), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &move);
    EXPECT_NEAR(scene3D().CameraY.RotationAngle.Y, 3, 1e-5);
    EXPECT_NEAR(scene3D().CameraX.RotationAngle.X, -21, 1e-5);
    const QImage turned = frame();
    EXPECT_NE(before, turned);

    // A move with no button held changes nothing.
    const QPointF p2(150, 150);
    QMouseEvent hover(QEvent::MouseMove, p2, view->mapToGlobal(p2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &hover);
    EXPECT_NEAR(scene3D().CameraY.RotationAngle.Y, 3, 1e-5);

    const QPointF c(240, 180);
    QWheelEvent wheel(c, view->mapToGlobal(c), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.get(), &wheel);
    EXPECT_NEAR(scene3D().Camera1.Position.Z, -43.8, 1e-5);
    // Nearer, the part covers more of the frame: count the shaded pixels.
    auto shaded = [](const QImage &img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += isShadedPart(img.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    const QImage nearer = frame();
    EXPECT_GT(shaded(nearer), shaded(turned));
}

TEST_F(Viewport3DTest, SceneObjectsCarryTheirNames)
{
    EXPECT_EQ(view->objectName(), QStringLiteral("Viewport3D1"));
    for (const char *name : {"Light1", "Mesh1", "BottomEllipseDummy", "BottomPlane", "TopEllipseDummy", "TopPlane",
                             "CameraX", "CameraY", "Camera1", "LightMaterialSource1"})
        EXPECT_NE(view->findChild<TSceneNode *>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(view->findChild<TSceneNode *>(QStringLiteral("Camera1"))->pivot(), &scene3D().Camera1);
    // The camera sits in its rig.
    EXPECT_EQ(view->findChild<TSceneNode *>(QStringLiteral("Camera1"))->parent()->objectName(),
              QStringLiteral("CameraY"));
}

TEST(Viewport3DFallback, WithoutOpenGLTheTabShowsAMessage)
{
    ensureApp();
    QWidget tab;
    QWidget *w = createViewport3D(&tab, false);
    EXPECT_EQ(w->objectName(), QStringLiteral("Viewport3D1"));
    auto *label = qobject_cast<QLabel *>(w);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), noOpenGLMessage());
    EXPECT_EQ(tab.findChild<QWidget *>(QStringLiteral("Viewport3D1")), w);
    tab.show();
    QCoreApplication::processEvents();
}
