// A test of the main window: the forms made afresh from no part, in the
// first unit of the settings, and destroyed after the test with the cone
// model's globals back at their start values.
#pragma once

#include "ConeGlobals.h"
#include "TestApp.h"

#include "ConeUi.h"
#include "MainUnit.h"
#include "SettingsUnit.h"
#include "StartUp.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        resetConeGlobals();
        createForms();
        ASSERT_NE(MainForm, nullptr);
        SettingsForm->UnitsComboBox->setCurrentIndex(0);
    }
    void TearDown() override
    {
        destroyForms();
        setConeUi(nullptr);
        resetConeGlobals();
    }

    // The window on screen and active, as a user sees it.
    static void showActive()
    {
        MainForm->resize(900, 700);
        MainForm->show();
        MainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
        QApplication::processEvents();
    }
};
