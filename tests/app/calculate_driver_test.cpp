// The calculation driver through the real main window: dimensions typed into
// its edits, Calculate run from its menu item, key or buttons, and what the
// window shows afterwards.
#include "ProgramTest.h"

#include "CadDrawMain.h"
#include "CommitEdit.h"
#include "ConeCalculate.h"
#include "ConeDevelop.h"
#include "ConeOps.h"
#include "ConeTypes.h"
#include "ConeUi.h"
#include "FakeModalSeam.h"
#include "MainUnit.h"
#include "MyMessage.h"
#include "Scene3D.h"
#include "SettingsUnit.h"
#include "StartUp.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace {

constexpr QRgb Black = 0xFF000000u;
constexpr QRgb Blue = 0xFF0000FFu;

class CalculateDriverTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(SettingsForm, nullptr);
        SettingsForm->UnitsComboBox->setCurrentIndex(0);
        // Message boxes are answered with their OK button at once.
        seam.clickName = QStringLiteral("Button3");
        seam.inspect = [this](QDialog &dialog) {
            if (auto *box = qobject_cast<TMy *>(&dialog))
                titles << box->TitleLabel->text();
        };
    }
    TCommitEdit *edit(const char *name) const
    {
        auto *e = MainForm->findChild<TCommitEdit *>(QString::fromLatin1(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    QString label(const char *name) const
    {
        auto *l = MainForm->findChild<QLabel *>(QString::fromLatin1(name));
        EXPECT_NE(l, nullptr) << name;
        return l ? l->text() : QString();
    }
    bool panelShown(const char *name) const
    {
        auto *p = MainForm->findChild<QFrame *>(QString::fromLatin1(name));
        EXPECT_NE(p, nullptr) << name;
        return p && !p->isHidden();
    }
    QRgb colour(const char *name) const { return edit(name)->palette().color(QPalette::Text).rgba(); }

    // The user's typing, as the edits' texts.
    void type(const std::map<std::string, QString> &values)
    {
        for (const auto &[name, text] : values)
            edit(name.c_str())->setText(text);
    }
    void calculateFromMenu() { MainForm->CalculateMenu->trigger(); }

    static TCadDraw &cad(const char *name) { return coneUi().cadDraw(QString::fromLatin1(name)); }
    static int elements(const char *name) { return cad(name).Elements().Count(); }

    // A right cone, 6 / 10 / 4 inches on a 48 by 96 sheet, calculated.
    void calculateRightCone()
    {
        type({{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"},
              {"SheetWidth", "48"}, {"SheetHeight", "96"}});
        calculateFromMenu();
        ASSERT_GT(elements("CadDraw1"), 0);
    }
    // Everything a calculation draws is gone.
    void expectDisplaysCleared()
    {
        EXPECT_EQ(elements("CadDraw1"), 0);
        EXPECT_EQ(elements("CadDraw2"), 0);
        EXPECT_FALSE(panelShown("RegularDataDisplay"));
        EXPECT_FALSE(panelShown("SheetDataDisplay"));
        EXPECT_TRUE(scene3D().Mesh1.Data.Vertices.empty());
        EXPECT_TRUE(TopRing.empty());
        EXPECT_TRUE(BottomRing.empty());
        EXPECT_FALSE(scene3D().TopPlane.Visible);
        EXPECT_FALSE(scene3D().BottomPlane.Visible);
        for (const char *name : {"AngleA", "LargeRadius", "SmallRadius", "WidthX", "HeightY", "InnerCord",
                                 "OuterCord", "SheetLabel"})
            EXPECT_EQ(label(name), "") << name;
    }

    FakeModalSeam seam;
    QStringList titles; // titles of the message boxes shown
};

TEST_F(CalculateDriverTest, RightConeDrawsPatternSheetAndLabelsAndWritesDerivedDimsInBlue)
{
    calculateRightCone();
    EXPECT_TRUE(titles.isEmpty()) << titles.join(", ").toStdString();
    EXPECT_FALSE(Mycone.IsCylinder);
    EXPECT_GT(elements("CadDraw2"), 0);
    EXPECT_TRUE(panelShown("RegularDataDisplay"));
    EXPECT_TRUE(panelShown("SheetDataDisplay"));

    // Derived dimensions written back in blue; the typed ones stay black.
    EXPECT_EQ(edit("SideAngle")->text(), "63.4349");
    EXPECT_EQ(edit("SideLength")->text(), "4.4721");
    EXPECT_EQ(colour("SideAngle"), Blue);
    EXPECT_EQ(colour("SideLength"), Blue);
    for (const char *given : {"TopDiameter", "BottomDiameter", "ConeHeight"})
        EXPECT_EQ(colour(given), Black) << given;
    EXPECT_EQ(edit("TopDiameter")->text(), "6");

    // Result labels of the sector: R = 5 / sin(26.5651) = 11.1803, r = R - L.
    EXPECT_EQ(label("LargeRadius"), "11.1803");
    EXPECT_EQ(label("SmallRadius"), "6.7082");
    EXPECT_EQ(label("InnerCord"), "13.2323");
    EXPECT_EQ(label("OuterCord"), "22.0539");
    EXPECT_FALSE(label("AngleA").isEmpty());
    EXPECT_FALSE(label("SheetLabel").isEmpty());
    EXPECT_GT(Mycone.SheetPieces + Mycone.SheetPiecesTurned, 0);

    // The 3D part at screen resolution with its grid planes.
    EXPECT_EQ(TopRing.size(), 40u);
    EXPECT_EQ(BottomRing.size(), 40u);
    EXPECT_FALSE(scene3D().Mesh1.Data.Vertices.empty());
    EXPECT_TRUE(scene3D().TopPlane.Visible);
    EXPECT_TRUE(scene3D().BottomPlane.Visible);
    EXPECT_EQ(RingResolution, 40);
    EXPECT_EQ(Mycone.SeamAngle, 0.0f);
    EXPECT_FALSE(EditGuard);
}

TEST_F(CalculateDriverTest, FlatPatternFitsThePartJustDrawn)
{
    // A large cylinder first, then the 6 / 10 / 4 cone: the fit is the cone's.
    type({{"TopDiameter", "40"}, {"BottomDiameter", "40"}, {"ConeHeight", "80"}});
    calculateFromMenu();
    ASSERT_GE(cad("CadDraw1").CadSettings().max_y, 40.0);
    type({{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"}, {"SideAngle", ""},
          {"SideLength", ""}});
    calculateFromMenu();
    ASSERT_FALSE(Mycone.IsCylinder);
    const TSettings &s = cad("CadDraw1").CadSettings();
    // The top of the outer arc and the height dimension's extension lines.
    EXPECT_NEAR(s.max_y, Mycone.LargeRadius, 1e-4);
    EXPECT_NEAR(s.max_x, 1.5 * Mycone.OuterCord / 2.0, 1e-3);
}

TEST_F(CalculateDriverTest, MenuKeyAndBothButtonsRunCalculate)
{
    MainForm->show();
    MainForm->activateWindow();
    QApplication::setActiveWindow(MainForm);
    const std::function<void()> commands[] = {
        [] { MainForm->CalculateMenu->trigger(); },
        [] { MainForm->Button1->click(); },
        [] { MainForm->CalcButton->click(); },
        [] {
            // F2 pressed in the top diameter edit.
            MainForm->TopDiameter->setFocus();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
            QApplication::sendEvent(MainForm->TopDiameter, &press);
        },
    };
    int n = 0;
    for (const auto &command : commands) {
        SCOPED_TRACE(n++);
        type({{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"}, {"SideAngle", ""},
              {"SideLength", ""}});
        clear_all_drawing_display();
        command();
        EXPECT_GT(elements("CadDraw1"), 0);
        EXPECT_EQ(edit("SideAngle")->text(), "63.4349");
    }
}

TEST_F(CalculateDriverTest, GuardSetOnlyClearsTheStatusLine)
{
    calculateRightCone();
    const int flat = elements("CadDraw1");
    const QString large = label("LargeRadius");
    type({{"BottomDiameter", "20"}});
    status(QStringLiteral("old text"));

    EditGuard = true;
    EXPECT_FALSE(calculate());
    EXPECT_EQ(label("StatusLabel"), "");
    EXPECT_EQ(elements("CadDraw1"), flat);
    EXPECT_EQ(label("LargeRadius"), large);
    EXPECT_EQ(Mycone.BottomDiameter, 10.0f);
    EXPECT_TRUE(panelShown("RegularDataDisplay"));
    EXPECT_TRUE(titles.isEmpty());

    // Calculate clears the guard and calculates.
    calculateFromMenu();
    EXPECT_FALSE(EditGuard);
    EXPECT_EQ(Mycone.BottomDiameter, 20.0f);
}

TEST_F(CalculateDriverTest, TooLittleDataReturnsFalseSilentlyWithDisplaysCleared)
{
    calculateRightCone();
    type({{"ConeHeight", ""}, {"SideAngle", ""}, {"SideLength", ""}});
    EXPECT_FALSE(calculate());
    EXPECT_EQ(seam.calls, 0);
    expectDisplaysCleared();
    EXPECT_EQ(label("StatusLabel"), "");

    // The menu command leaves the edits as they are.
    calculateFromMenu();
    EXPECT_EQ(edit("SideAngle")->text(), "");
    EXPECT_EQ(seam.calls, 0);
}

// Repaired fault: Calculate with too few dimensions did nothing and said
// nothing. The calculation stays silent; the command asked for says what it
// needs, from the menu (and F2) and from both buttons.
TEST_F(CalculateDriverTest, EmptyCalculateSaysWhatIsNeeded)
{
    const QString needed = QStringLiteral("Enter one diameter and two other dimensions");
    const std::function<void()> commands[] = {
        [] { MainForm->CalculateMenu->trigger(); },
        [] { MainForm->Button1->click(); },
        [] { MainForm->CalcButton->click(); },
    };
    for (const auto &command : commands) {
        type({{"TopDiameter", "6"}, {"BottomDiameter", ""}, {"ConeHeight", "4"}, {"SideAngle", ""},
              {"SideLength", ""}});
        status(QString());
        command();
        EXPECT_EQ(label("StatusLabel"), needed);
        EXPECT_EQ(seam.calls, 0);
        // Enough dimensions: the status line is cleared by the calculation.
        type({{"BottomDiameter", "10"}});
        command();
        EXPECT_EQ(label("StatusLabel"), "");
    }
    // A derivation error keeps its own text.
    type({{"TopDiameter", "10"}, {"BottomDiameter", "6"}, {"ConeHeight", "4"}});
    calculateFromMenu();
    EXPECT_EQ(label("StatusLabel"), "ERROR: Top Dia is Larger Than Bottom Dia.");
}

// Repaired faults: failed arithmetic read as 0 without a word, and blanks
// joining two numbers ("10 1/2" read as 101/2), let Calculate go on with a
// misread part.
TEST_F(CalculateDriverTest, MisreadAndFailedNumbersAreReportedAsBadNumbers)
{
    struct Case {
        const char *edit;
        const char *text;
    };
    const Case cases[] = {
        {"BottomDiameter", "10 1/2"}, {"BottomDiameter", "3 5"}, {"ConeHeight", "1/0"},
        {"ConeHeight", "SQRT(-4)"},   {"SideAngle", "6 0"},     {"SideLength", "LN(0)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        type({{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"}, {"SideAngle", "63.4349"},
              {"SideLength", ""}, {"TopShift", ""}});
        type({{c.edit, QString::fromLatin1(c.text)}});
        seam.text.clear();
        calculateFromMenu();
        EXPECT_EQ(seam.text, QStringLiteral("Bad number in ") + QString::fromLatin1(c.edit));
    }
}

TEST_F(CalculateDriverTest, CylinderDrawsTheRectangleAndNoSheet)
{
    type({{"TopDiameter", "10"}, {"BottomDiameter", "10"}, {"ConeHeight", "5"}, {"SheetWidth", "48"},
          {"SheetHeight", "96"}});
    calculateFromMenu();
    EXPECT_TRUE(titles.isEmpty()) << titles.join(", ").toStdString();
    EXPECT_TRUE(Mycone.IsCylinder);
    EXPECT_GT(elements("CadDraw1"), 0);
    EXPECT_EQ(elements("CadDraw2"), 0);
    EXPECT_FALSE(panelShown("SheetDataDisplay"));
    EXPECT_TRUE(panelShown("RegularDataDisplay"));
    EXPECT_EQ(label("WidthX"), "31.4159");
    EXPECT_EQ(label("HeightY"), "5");
    EXPECT_EQ(edit("SideAngle")->text(), "90");
    EXPECT_EQ(edit("SideLength")->text(), "5");
    EXPECT_EQ(colour("SideLength"), Blue);
    EXPECT_FALSE(scene3D().Mesh1.Data.Vertices.empty());
}

TEST_F(CalculateDriverTest, FourthTypedDimensionIsOverwrittenWithTheDerivedValue)
{
    type({{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"}, {"SideAngle", "30"}});
    calculateFromMenu();
    EXPECT_EQ(edit("SideAngle")->text(), "63.4349");
    EXPECT_EQ(colour("SideAngle"), Blue);
    EXPECT_NEAR(Mycone.SideAngle, 63.4349, 1e-4);
    EXPECT_FALSE(Mycone.SideAngleGiven);
}

TEST_F(CalculateDriverTest, ModifiedConeDrawsTheGeneralDevelopmentOnly)
{
    struct Case {
        const char *field;
        const char *value;
    };
    for (const Case &c : {Case{"TopShift", "2"}, Case{"TopAngle", "10"}}) {
        SCOPED_TRACE(c.field);
        type({{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"}, {"TopShift", ""},
              {"TopAngle", ""}, {"SheetWidth", "48"}, {"SheetHeight", "96"}});
        type({{c.field, c.value}});
        MainForm->SeamSpinBox->blockSignals(true);
        MainForm->SeamSpinBox->setValue(30);
        MainForm->SeamSpinBox->blockSignals(false);
        calculateFromMenu();
        EXPECT_TRUE(titles.isEmpty()) << titles.join(", ").toStdString();
        EXPECT_GT(elements("CadDraw1"), 0);
        EXPECT_EQ(elements("CadDraw2"), 0);
        EXPECT_FALSE(panelShown("RegularDataDisplay"));
        EXPECT_FALSE(panelShown("SheetDataDisplay"));
        EXPECT_EQ(label("LargeRadius"), "");
        EXPECT_EQ(Mycone.SeamAngle, 30.0f);
        EXPECT_EQ(TopRing.size(), 40u);
        // The equivalent right cone's dimensions are still written back.
        EXPECT_EQ(edit("SideLength")->text(), "4.4721");
    }
    EXPECT_FLOAT_EQ(scene3D().TopPlane.RotationAngle.Y, 10.0f);
}

// Repaired faults: a cylinder with an inclined end (a mitred pipe) is
// calculated and developed, an elliptical part is developed from its real
// rings instead of being drawn as a right cone's sector, and a vertical side
// of a given length makes a cylinder of that height.
TEST_F(CalculateDriverTest, MitredCylinderEllipticalPartAndVerticalSideAreCalculated)
{
    struct Case {
        const char *what;
        std::map<std::string, QString> values;
        TDevelopment kind;
        bool cylinder;
        const char *height; // as written back, or empty when typed
    };
    const Case cases[] = {
        {"mitred cylinder", {{"TopDiameter", "10"}, {"BottomDiameter", "10"}, {"ConeHeight", "20"}, {"TopAngle", "10"}},
         TDevelopment::InclinedCylinder, true, ""},
        {"ellipse joined to a circle",
         {{"TopDiameter", "6"}, {"TopEllipseWidth", "4"}, {"BottomDiameter", "10"}, {"ConeHeight", "6"}},
         TDevelopment::Triangulated, false, ""},
        {"elliptical cone", {{"TopDiameter", "6"}, {"TopEllipseWidth", "4"}, {"BottomDiameter", "12"},
                             {"BottomEllipseWidth", "8"}, {"ConeHeight", "8"}},
         TDevelopment::ApexWalk, false, ""},
        {"vertical side", {{"BottomDiameter", "10"}, {"SideAngle", "90"}, {"SideLength", "20"}},
         TDevelopment::PlainCylinder, true, "20"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        calculateRightCone();
        titles.clear();
        type({{"TopDiameter", ""}, {"BottomDiameter", ""}, {"ConeHeight", ""}, {"SideAngle", ""},
              {"SideLength", ""}, {"TopAngle", ""}, {"TopEllipseWidth", ""}, {"BottomEllipseWidth", ""}});
        type(c.values);
        calculateFromMenu();
        EXPECT_TRUE(titles.isEmpty()) << titles.join(", ").toStdString();
        EXPECT_EQ(label("StatusLabel"), "");
        EXPECT_EQ(Mycone.IsCylinder, c.cylinder);
        TDevelopmentPlan plan;
        const TFlatPattern pattern = developed_pattern(&plan);
        EXPECT_EQ(int(plan.kind), int(c.kind));
        EXPECT_FALSE(pattern.empty());
        EXPECT_GT(elements("CadDraw1"), 0);
        EXPECT_EQ(elements("CadDraw2"), 0);
        EXPECT_EQ(label("LargeRadius"), "") << "no right cone's sector";
        if (c.kind == TDevelopment::PlainCylinder) {
            EXPECT_TRUE(panelShown("RegularDataDisplay"));
            EXPECT_EQ(label("HeightY"), "20");
        } else {
            EXPECT_FALSE(panelShown("RegularDataDisplay"));
            EXPECT_FALSE(label("BoundingBoxLabel").isEmpty()) << "the developed outline's extents label";
        }
        if (*c.height) {
            EXPECT_EQ(edit("ConeHeight")->text(), c.height);
        }
    }
    // The mitred cylinder's side is vertical and as long as the height.
    type({{"TopDiameter", "10"}, {"BottomDiameter", "10"}, {"ConeHeight", "20"}, {"TopAngle", "10"},
          {"TopEllipseWidth", ""}, {"BottomEllipseWidth", ""}, {"SideAngle", ""}, {"SideLength", ""}});
    calculateFromMenu();
    EXPECT_EQ(edit("SideAngle")->text(), "90");
    EXPECT_EQ(edit("SideLength")->text(), "20");
    EXPECT_EQ(FlatAngle, 180.0f);
}

// Repaired fault: a derived dimension that is not finite or exceeds the
// 1e6-inch limit stops the calculation with a message before any ring, mesh
// or drawing is made.
TEST_F(CalculateDriverTest, DimensionsThatMakeNoPartStopBeforeAnythingIsBuilt)
{
    const std::map<std::string, QString> inputs[] = {
        {{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"SideAngle", "90"}},
        {{"TopDiameter", "4"}, {"ConeHeight", "2"}, {"SideAngle", "1E-9"}},
    };
    for (const auto &values : inputs) {
        calculateRightCone();
        titles.clear();
        type({{"TopDiameter", ""}, {"BottomDiameter", ""}, {"ConeHeight", ""}, {"SideAngle", ""},
              {"SideLength", ""}});
        type(values);
        calculateFromMenu();
        EXPECT_EQ(titles, QStringList{QString::fromLatin1(NoPartMessage)});
        expectDisplaysCleared();
    }
}

TEST_F(CalculateDriverTest, FailedCalculationsDrawNothing)
{
    struct Case {
        const char *what;
        std::map<std::string, QString> values;
        QString message; // message box title, or empty
        QString status;  // status line text, or empty
    };
    const Case cases[] = {
        {"shifted cylinder",
         {{"TopDiameter", "10"}, {"BottomDiameter", "10"}, {"ConeHeight", "5"}, {"TopShift", "2"}},
         "Angle is too big", ""},
        {"top larger than bottom",
         {{"TopDiameter", "10"}, {"BottomDiameter", "6"}, {"ConeHeight", "4"}},
         "", "ERROR: Top Dia is Larger Than Bottom Dia."},
        {"side length shorter than height",
         {{"BottomDiameter", "10"}, {"ConeHeight", "4"}, {"SideLength", "3"}},
         "Side Length must be longer than Height", ""},
        {"sector below one degree",
         {{"TopDiameter", "9.98"}, {"BottomDiameter", "10"}, {"ConeHeight", "10"}},
         "Error: Flat angle is less than 1 degree", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        calculateRightCone();
        titles.clear();
        type({{"TopDiameter", ""}, {"BottomDiameter", ""}, {"ConeHeight", ""}, {"SideAngle", ""},
              {"SideLength", ""}, {"TopShift", ""}});
        type(c.values);
        const QString sideAngle = edit("SideAngle")->text();
        calculateFromMenu();
        if (c.message.isEmpty())
            EXPECT_TRUE(titles.isEmpty());
        else
            EXPECT_EQ(titles, QStringList{c.message});
        EXPECT_EQ(label("StatusLabel"), c.status);
        EXPECT_EQ(elements("CadDraw1"), 0);
        EXPECT_EQ(elements("CadDraw2"), 0);
        EXPECT_FALSE(panelShown("RegularDataDisplay"));
        EXPECT_FALSE(panelShown("SheetDataDisplay"));
        EXPECT_EQ(label("LargeRadius"), "");
        EXPECT_EQ(label("SheetLabel"), "");
        // No refresh: the edits keep what the user typed.
        EXPECT_EQ(edit("SideAngle")->text(), sideAngle);
    }
}

TEST_F(CalculateDriverTest, CentimetresShowDerivedLengthsInCentimetres)
{
    SettingsForm->UnitsComboBox->setCurrentIndex(1);
    type({{"TopDiameter", "15.24"}, {"BottomDiameter", "25.4"}, {"ConeHeight", "10.16"}});
    calculateFromMenu();
    EXPECT_EQ(edit("SideLength")->text(), "11.3592");
    EXPECT_EQ(edit("SideAngle")->text(), "63.4349");
    EXPECT_NEAR(Mycone.BottomDiameter, 10.0, 1e-5);
    EXPECT_EQ(ScaleFactor, 1.0f);
}

TEST_F(CalculateDriverTest, MillimetrePartIsScaledDownAndShownAtFullSize)
{
    SettingsForm->UnitsComboBox->setCurrentIndex(2);
    // 1500 / 3000 / 1000 mm in four segments on a 3000 by 6000 mm sheet,
    // 25.4 mm overlap.
    type({{"TopDiameter", "1500"}, {"BottomDiameter", "3000"}, {"ConeHeight", "1000"},
          {"SheetWidth", "3000"}, {"SheetHeight", "6000"}, {"Overlap", "25.4"}});
    {
        const QSignalBlocker quiet(MainForm->NumSegments);
        MainForm->NumSegments->setValue(4);
    }
    calculateFromMenu();
    EXPECT_TRUE(titles.isEmpty()) << titles.join(", ").toStdString();
    EXPECT_EQ(ScaleFactor, 10.0f);
    EXPECT_NEAR(Mycone.Overlap, 1.0, 1e-6);     // inches, not scaled
    EXPECT_NEAR(Mycone.SheetWidth, 118.1102, 1e-3);
    EXPECT_NEAR(Mycone.BottomDiameter, 3000.0 / 25.4 / 10.0, 1e-4);
    // L = sqrt(750^2 + 1000^2) = 1250 mm, R = 1500 / 0.6 = 2500 mm.
    EXPECT_EQ(edit("SideLength")->text(), "1250");
    EXPECT_EQ(label("LargeRadius"), "2500");
    EXPECT_EQ(label("SmallRadius"), "1250");
    EXPECT_EQ(label("AngleA"), "54");
    EXPECT_GT(elements("CadDraw2"), 0);
    EXPECT_GT(Mycone.SheetPieces + Mycone.SheetPiecesTurned, 0);
}

TEST_F(CalculateDriverTest, ClearDataEmptiesTheEditsBothDrawingsAndTheResults)
{
    type({{"TopShift", ""}});
    calculateRightCone();
    type({{"TopAngle", "5"}, {"Overlap", "1"}, {"XClearenceEdit", "0.5"}});
    const std::size_t vertices = scene3D().Mesh1.Data.Vertices.size();
    ASSERT_EQ(colour("SideAngle"), Blue);
    MainForm->BottomDiameter->setFocus();

    MainForm->ClearMenu->trigger();
    for (const char *name : {"ConeHeight", "TopDiameter", "TopAngle", "BottomDiameter", "BottomAngle", "TopShift",
                             "SideAngle", "SideLength", "TopEllipseWidth", "BottomEllipseWidth", "Overlap"})
        EXPECT_EQ(edit(name)->text(), "") << name;
    for (const char *name :
         {"ConeHeight", "TopDiameter", "TopAngle", "BottomDiameter", "BottomAngle", "SideAngle", "SideLength"})
        EXPECT_EQ(colour(name), Black) << name;
    EXPECT_EQ(MainForm->focusWidget(), MainForm->TopDiameter);
    EXPECT_FALSE(EditGuard);
    EXPECT_EQ(Mycone.BottomDiameter, 0.0f);
    EXPECT_EQ(elements("CadDraw1"), 0);
    EXPECT_FALSE(panelShown("RegularDataDisplay"));
    // Repaired fault: the sheet drawing and the result labels of the cleared
    // part stayed. No result stays on any tab, and neither bitmap shows
    // anything but its background.
    EXPECT_EQ(elements("CadDraw2"), 0);
    for (const char *name : {"AngleA", "LargeRadius", "SmallRadius", "WidthX", "HeightY", "InnerCord", "OuterCord",
                             "BoundingBoxLabel", "BendAngleLabel", "SheetLabel"})
        EXPECT_EQ(label(name), "") << name;
    for (const char *name : {"CadDraw1", "CadDraw2"}) {
        const QImage &bitmap = cad(name).Bitmap();
        const QRgb background = cad(name).GetBackgroundColor();
        int other = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                other += bitmap.pixel(x, y) != background;
        EXPECT_EQ(other, 0) << name;
    }
    // Sheet size and clearances stay.
    EXPECT_EQ(edit("SheetWidth")->text(), "48");
    EXPECT_EQ(edit("XClearenceEdit")->text(), "0.5");
    // Repaired fault: the 3D view kept the cleared part (with the camera
    // placed for no part, far inside it). It shows no part, as at start-up.
    ASSERT_GT(vertices, 0u);
    EXPECT_TRUE(scene3D().Mesh1.Data.Vertices.empty());
    EXPECT_TRUE(TopRing.empty());
    EXPECT_TRUE(BottomRing.empty());
    EXPECT_FALSE(scene3D().TopPlane.Visible);
    EXPECT_FALSE(scene3D().BottomPlane.Visible);
}

TEST_F(CalculateDriverTest, BendAndSeamBoxesShowAndHideTheirPanels)
{
    for (bool visible : {false, true}) {
        set_bend_box(visible);
        set_seam_box(visible);
        EXPECT_EQ(panelShown("BendDisplay"), visible);
        EXPECT_EQ(panelShown("SeamDisplay"), visible);
    }
}

} // namespace
