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
    EXPECT_FLOAT_EQ(Mycone.ConeHeight, 5.0f);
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

    // Clear Data, a 48 by 96 sheet, 0.001 Tab 1E5 Tab 1 and F2.
    MainForm->ClearMenu->trigger();
    MainForm->SheetWidth->setText("48");
    MainForm->SheetHeight->setText("96");
    settle();
    ASSERT_EQ(QApplication::focusWidget(), MainForm->TopDiameter);
    keys("0.001");
    key(Qt::Key_Tab);
    keys("1E5");
    key(Qt::Key_Tab);
    keys("1");
    ASSERT_EQ(QApplication::focusWidget(), MainForm->ConeHeight);
    ASSERT_TRUE(boxes.titles.isEmpty()) << boxes.titles.join(", ").toStdString();
    key(Qt::Key_F2);
    settle();
    EXPECT_EQ(boxes.titles.size(), 1) << boxes.titles.join(", ").toStdString();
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
    EXPECT_FLOAT_EQ(Mycone.ConeHeight, 5.0f);
}

} // namespace
