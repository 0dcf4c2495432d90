// The model's interface to the window: drawing components that belong to no
// window are owned by the interface that made them.
#include "CadDrawMain.h"
#include "ConeModelFakeUi.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <QPointer>

// Repaired fault: these drawings were made for the life of the program and
// never freed, so a leak-checked run of the tests failed.
TEST(ConeUiDrawings, DetachedDrawingsAreOnePerNameAndFreedWithTheirInterface)
{
    ensureApp();
    QPointer<TCadDraw> flat;
    QPointer<TCadDraw> sheet;
    {
        ConeModelFakeUi ui;
        flat = &ui.cadDraw(QStringLiteral("CadDraw1"));
        sheet = &ui.cadDraw(QStringLiteral("CadDraw2"));
        EXPECT_EQ(&ui.cadDraw(QStringLiteral("CadDraw1")), flat.data());
        EXPECT_NE(flat.data(), sheet.data());
        EXPECT_EQ(flat->objectName(), QStringLiteral("CadDraw1"));
    }
    EXPECT_TRUE(flat.isNull());
    EXPECT_TRUE(sheet.isNull());
}
