// A test of the program as a user starts it for the first time: HOME in a
// fresh folder (no settings file, no part files), no part file loaded or
// saved, the cone model's globals at their start values. The forms are made
// before the test and destroyed after it, and all of this is put back, so
// that the tests of a program pass in any order within one process.
#pragma once

#include "ConeGlobals.h"
#include "TestApp.h"

#include "ConeUi.h"
#include "MainUnit.h"
#include "MyAppData.h"
#include "StartUp.h"

#include <gtest/gtest.h>

// The application's globals back to their values before the main window's
// creation: the cone model's, the data folder and the part file last loaded
// or saved.
inline void resetProgramGlobals()
{
    resetConeGlobals();
    DataFolder.clear();
    CurrentConeFile.clear();
    PartBaseName.clear();
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        resetProgramGlobals();
        createForms();
        ASSERT_NE(MainForm, nullptr);
    }
    void TearDown() override
    {
        if (MainForm)
            destroyForms();
        setConeUi(nullptr);
        resetProgramGlobals();
    }

    TempHome home;
};
