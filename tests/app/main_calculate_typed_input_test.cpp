// Calculate (F2, its menu item, its buttons) takes what was typed into the
// edit or spin box that has the focus, then calculates once; a calculation
// never starts inside another, not even while one of its message windows is
// open. Driven with real key events on the shown window and answered in real
// modal message windows.
#include "MainWindowTest.h"
#include "RealMessageBoxes.h"

#include "CadDrawWidget.h"
#include "CommitEdit.h"
#include "ConeCalculate.h"
#include "ConeDrawings.h"
#include "ConeTypes.h"
#include "MainUnit.h"
#include "SettingsUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class MainCalculateTypedInputTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        showActive();
    }

    // The window manager gives the main window the keyboard back when a
    // message window closes; the offscreen platform leaves that to us.
    static void activeAgain()
    {
        if (QApplication::activeWindow() == MainForm)
            return;
        MainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    }
    // Keys as a user presses them, each to the widget that has the focus.
    static void keys(const QString &text)
    {
        activeAgain();
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, text);
    }
    static void key(Qt::Key k)
    {
        activeAgain();
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, k);
    }
    // Gives an edit the focus with its text selected, as a click into it and
    // a select-all do.
    static void focusAndSelect(QWidget *w)
    {
        activeAgain();
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    static int bendLines()
    {
        int n = 0;
        TElements &elements = MainForm->CadDraw1->Cad().Elements();
        for (int i = 0; i < elements.Count(); ++i)
            n += elements.GetElement(i)->LineColor() == ConeColors::LightGrey;
        return n;
    }
};

// A right cone with 6 bend lines; a new count typed into the bends box and
// Calculate asked for (F2, the menu item, either button clicked): the pattern
// shows that many bend lines and their angle, from one calculation.
TEST_F(MainCalculateTypedInputTest, TypedBendsAndCalculateDrawTheNewCount)
{
    RealMessageBoxes boxes;
    SettingsForm->BendLinesCheckBox->setChecked(true);
    SettingsForm->Button1Click(SettingsForm->Button1);
    MainForm->BendSpinBox->setValue(6);
    focusAndSelect(MainForm->TopDiameter);
    keys("6");
    key(Qt::Key_Tab);
    keys("10");
    key(Qt::Key_Tab);
    keys("4");
    key(Qt::Key_F2);
    settle();
    ASSERT_EQ(bendLines(), 6);
    ASSERT_EQ(MainForm->BendAngleLabel->text().toStdString(), "    60.0");
    MainForm->TabControl1->setCurrentWidget(MainForm->FlatTab);
    settle();

    const struct {
        const char *name;
        std::function<void()> calculate;
        const char *typed;
        const char *angle;
    } rows[] = {
        {"F2", [] { key(Qt::Key_F2); }, "8", "    45.0"},
        {"menu item", [] { MainForm->CalculateMenu->trigger(); }, "5", "    72.0"},
        {"lower button", [] { QTest::mouseClick(MainForm->CalcButton, Qt::LeftButton); }, "9", "    40.0"},
        {"upper button", [] { QTest::mouseClick(MainForm->Button1, Qt::LeftButton); }, "10", "    36.0"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const TCalculationCounts before = calculation_counts();
        focusAndSelect(MainForm->BendSpinBox);
        keys(QString::fromLatin1(row.typed));
        ASSERT_EQ(MainForm->BendSpinBox->value(), bendLines()) << "taken before Calculate";
        row.calculate();
        settle();
        EXPECT_EQ(MainForm->BendSpinBox->value(), QString::fromLatin1(row.typed).toInt());
        EXPECT_EQ(bendLines(), MainForm->BendSpinBox->value());
        EXPECT_EQ(MainForm->BendAngleLabel->text().toStdString(), row.angle);
        EXPECT_EQ(calculation_counts().started - before.started, 1u);
        EXPECT_EQ(calculation_counts().nested, before.nested);
    }
    // The same for a dimension typed into an edit: the height, then F2.
    const TCalculationCounts before = calculation_counts();
    focusAndSelect(MainForm->ConeHeight);
    keys("5");
    key(Qt::Key_F2);
    settle();
    EXPECT_DOUBLE_EQ(Mycone.ConeHeight, 5.0);
    EXPECT_EQ(MainForm->SideLength->text().toStdString(), "5.3852");
    EXPECT_EQ(calculation_counts().started - before.started, 1u);
    EXPECT_TRUE(boxes.titles.isEmpty()) << boxes.titles.join(", ").toStdString();
}

// The two sequences that opened a second message window inside the first:
// each F2 now opens exactly one, and no calculation starts inside another.
TEST_F(MainCalculateTypedInputTest, EachF2OpensOneMessageWindow)
{
    RealMessageBoxes boxes;
    const TCalculationCounts before = calculation_counts();

    // Clear Data, a 48 by 96 sheet, the three dimensions typed from the top
    // diameter with Tab between them, and F2 while the height has the focus.
    auto typedPartAndF2 = [&](const char *top, const char *bottom, const char *height) {
        MainForm->ClearMenu->trigger();
        MainForm->SheetWidth->setText("48");
        MainForm->SheetHeight->setText("96");
        settle();
        ASSERT_EQ(QApplication::focusWidget(), MainForm->TopDiameter);
        keys(top);
        key(Qt::Key_Tab);
        keys(bottom);
        key(Qt::Key_Tab);
        keys(height);
        ASSERT_EQ(QApplication::focusWidget(), MainForm->ConeHeight);
        ASSERT_TRUE(boxes.titles.isEmpty()) << boxes.titles.join(", ").toStdString();
        key(Qt::Key_F2);
        settle();
    };

    // 0.001/1E5/1 is a thin sector that fits no sheet: counted, no message.
    typedPartAndF2("0.001", "1E5", "1");
    EXPECT_TRUE(boxes.titles.isEmpty()) << boxes.titles.join(", ").toStdString();
    EXPECT_EQ(MainForm->SheetLabel->text(), "Sheet: 48 X 96 = 0 pcs.Sheet: 96 X 48 = 0 pcs.");

    // A cone too steep to develop (a flat angle below one degree): one
    // message, the height's commit taken before it, not inside it.
    typedPartAndF2("1", "2", "1000");
    EXPECT_EQ(boxes.titles.join(", ").toStdString(), "Error: Flat angle is less than 1 degree");
    EXPECT_EQ(boxes.mostOpen, 1);

    // Bottom Angle 96 and F2.
    boxes.titles.clear();
    focusAndSelect(MainForm->BottomAngle);
    keys("96");
    key(Qt::Key_F2);
    settle();
    EXPECT_EQ(boxes.titles.join(", ").toStdString(), "End angles must be less than 90 degrees");
    EXPECT_EQ(boxes.mostOpen, 1);

    EXPECT_EQ(calculation_counts().nested, before.nested);
    EXPECT_EQ(calculation_counts().running, 0);
    EXPECT_EQ(RealMessageBoxes::openBoxes(), 0);
}

// A commit that arrives while a calculation's message window is open (the
// window takes the focus from an edit holding typed text) is applied after
// that calculation, never inside it.
TEST_F(MainCalculateTypedInputTest, ACommitDuringAMessageIsAppliedAfterIt)
{
    RealMessageBoxes boxes;
    MainForm->TopDiameter->setText("6");
    MainForm->BottomDiameter->setText("10");
    MainForm->ConeHeight->setText("4");
    MainForm->BottomAngle->setText("96");
    focusAndSelect(MainForm->ConeHeight);
    keys("5");
    const TCalculationCounts before = calculation_counts();
    // The bends box turned by the mouse wheel: the focus stays in the height.
    MainForm->BendSpinBox->stepUp();
    EXPECT_EQ(boxes.titles.size(), 1);
    EXPECT_EQ(calculation_counts().started - before.started, 1u);
    // Then the height's commit: stored, and the part calculated once more.
    settle();
    EXPECT_EQ(calculation_counts().started - before.started, 2u);
    EXPECT_EQ(boxes.titles.size(), 2);
    EXPECT_EQ(boxes.mostOpen, 1);
    EXPECT_EQ(calculation_counts().nested, before.nested);
    EXPECT_EQ(MainForm->ConeHeight->text().toStdString(), "5");
    EXPECT_DOUBLE_EQ(Mycone.ConeHeight, 5.0);
}

// What a refused calculation could change: the record, both drawings, the
// result panels and their labels.
QString displayState()
{
    const TConeData &c = Mycone;
    QStringList state;
    for (double v : {c.TopDiameter, c.BottomDiameter, c.ConeHeight, c.TopShift, c.SideAngle, c.SideLength,
                     c.AngleA, c.LargeRadius, c.SmallRadius, c.WidthX, c.HeightY, c.InnerCord, c.OuterCord,
                     c.SheetWidth, c.SheetHeight})
        state << QString::number(v, 'g', 17);
    state << QString::number(c.SheetPieces) << QString::number(c.SheetPiecesTurned);
    for (TCadDrawWidget *surface : {MainForm->CadDraw1, MainForm->CadDraw2})
        state << QString::number(surface->Cad().Elements().Count());
    for (QWidget *panel : {static_cast<QWidget *>(MainForm->RegularDataDisplay), static_cast<QWidget *>(MainForm->SeamDisplay),
                           static_cast<QWidget *>(MainForm->BendDisplay), static_cast<QWidget *>(MainForm->SheetDataDisplay)})
        state << QString::number(!panel->isHidden());
    for (QLabel *label : {MainForm->LargeRadius, MainForm->SmallRadius, MainForm->AngleA, MainForm->SheetLabel,
                          MainForm->BendAngleLabel})
        state << label->text();
    return state.join(QLatin1Char('|'));
}

// Calculate and calculate() asked for from inside a message window of a
// running calculation, past the queue that holds the user's input: each is
// turned away and changes nothing. (The command used to clear both drawings
// before the calculation turned it away.)
TEST_F(MainCalculateTypedInputTest, ACalculationAskedForInsideAnotherChangesNothing)
{
    RealMessageBoxes boxes;
    SettingsForm->BendLinesCheckBox->setChecked(true);
    SettingsForm->Button1Click(SettingsForm->Button1);
    MainForm->TopDiameter->setText("6");
    MainForm->BottomDiameter->setText("10");
    MainForm->ConeHeight->setText("4");
    MainForm->SheetWidth->setText("48");
    MainForm->SheetHeight->setText("96");
    MainForm->CalculateMenuClick(MainForm->CalculateMenu);
    settle();
    ASSERT_GT(MainForm->CadDraw1->Cad().Elements().Count(), 0);
    ASSERT_GT(MainForm->CadDraw2->Cad().Elements().Count(), 0);
    ASSERT_TRUE(boxes.titles.isEmpty());

    // A bad number left in the top shift: the next calculation (the bends
    // box stepped) stops at it with a message window, with the last part
    // still drawn.
    MainForm->TopShift->setText("1+");
    const TCalculationCounts before = calculation_counts();
    QString inside, afterRefusals;
    std::uint64_t refused = 0;
    boxes.whileOpen = [&] {
        ASSERT_TRUE(calculation_running());
        // A new top diameter that a calculation let through would take.
        MainForm->TopDiameter->setText("7");
        inside = displayState();
        const std::uint64_t nested = calculation_counts().nested;
        MainForm->CalculateMenuClick(MainForm->CalculateMenu);
        EXPECT_FALSE(calculate());
        refused = calculation_counts().nested - nested;
        afterRefusals = displayState();
        MainForm->TopDiameter->setText("6");
    };
    MainForm->BendSpinBox->stepUp();
    settle();
    ASSERT_FALSE(inside.isEmpty());
    EXPECT_EQ(afterRefusals.toStdString(), inside.toStdString());
    EXPECT_EQ(refused, 2u);
    EXPECT_EQ(boxes.titles.join(", ").toStdString(), "Bad number in TopShift");
    EXPECT_EQ(calculation_counts().started - before.started, 1u);
    EXPECT_EQ(boxes.mostOpen, 1);
    // The calculation that was open goes on and draws the part.
    EXPECT_DOUBLE_EQ(Mycone.TopDiameter, 6.0);
    EXPECT_GT(MainForm->CadDraw1->Cad().Elements().Count(), 0);
}

} // namespace
