// A test of the main window: the forms made afresh from no part (see
// ProgramTest.h), in the first unit of the settings.
#pragma once

#include "ProgramTest.h"

#include "SettingsUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

class MainWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        SettingsForm->UnitsComboBox->setCurrentIndex(0);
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
