// The "Cone" tab's view widget on the test platform: with or without OpenGL
// it is made, named and shown without trouble.
#include "TestApp.h"
#include "Viewport3D.h"

#include <QLabel>

#include <gtest/gtest.h>

TEST(Viewport3DWidget, IsMadeAndShownOnAnyPlatform)
{
    ensureApp();
    QWidget tab;
    tab.resize(300, 200);
    QWidget *w = createViewport3D(&tab);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("Viewport3D1"));
    if (openGLAvailable())
        EXPECT_NE(qobject_cast<TViewport3D *>(w), nullptr);
    else
        EXPECT_EQ(qobject_cast<QLabel *>(w)->text(), noOpenGLMessage());
    tab.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}
