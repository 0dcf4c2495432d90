// The keyboard focus stays where the user puts it. A commit recalculates the
// part, which hides and shows the result panels; neither moves the focus:
// after Return it stays in the control just committed, a click gives it to
// the control clicked, and the next key typed changes that control only.
// Driven with real key presses and mouse clicks on the shown window.
#include "MainWindowTest.h"
#include "ScriptedSeam.h"

#include "CommitEdit.h"
#include "ConeCalculate.h"
#include "ConeTypes.h"
#include "MainUnit.h"
#include "SettingsUnit.h"
#include "StartUp.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

class MainWindowFocusTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        // Bend and seam lines shown, as the settings dialog's OK leaves them.
        SettingsForm->BendLinesCheckBox->setChecked(true);
        SettingsForm->SeamLineCheckBox->setChecked(true);
        SettingsForm->Button1Click(SettingsForm->Button1);
        showActive();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    static QWidget *focus() { return QApplication::focusWidget(); }
    static void keys(const QString &text) { QTest::keyClicks(focus(), text); }
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(focus(), k, modifiers); }

    // A click into the middle of a control, delivered to the widget under
    // the pointer there (a spin box's text field), as the mouse does.
    static void click(QWidget *control)
    {
        const QPoint centre = control->rect().center();
        QWidget *target = control->childAt(centre);
        if (!target)
            target = control;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(control, centre));
        settle();
    }

    // Every edit and spin box of the input panel and the result panels.
    static std::vector<QWidget *> allControls()
    {
        TMainForm &f = *MainForm;
        return {f.TopDiameter,     f.BottomDiameter, f.ConeHeight,  f.SideAngle,      f.SideLength,
                f.TopShift,        f.TopAngle,       f.BottomAngle, f.TopEllipseWidth, f.BottomEllipseWidth,
                f.NumSegments,     f.Overlap,        f.SeamSpinBox, f.BendSpinBox,    f.SheetWidth,
                f.SheetHeight,     f.XClearenceEdit, f.YClearenceEdit};
    }
    static QString textOf(QWidget *control)
    {
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            return edit->text();
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
            return spin->text();
        return {};
    }
    static QMap<QString, QString> texts()
    {
        QMap<QString, QString> all;
        for (QWidget *control : allControls())
            all[control->objectName()] = textOf(control);
        return all;
    }
    // The controls whose text differs from a snapshot.
    static QStringList changedSince(const QMap<QString, QString> &before)
    {
        QStringList changed;
        const QMap<QString, QString> now = texts();
        for (auto it = now.begin(); it != now.end(); ++it)
            if (before.value(it.key()) != it.value())
                changed << it.key();
        return changed;
    }

    void calculatePart(std::initializer_list<std::pair<TCommitEdit *, const char *>> values)
    {
        MainForm->ClearMenu->trigger();
        for (TCommitEdit *edit : {MainForm->TopDiameter, MainForm->BottomDiameter, MainForm->ConeHeight,
                                  MainForm->TopShift, MainForm->SheetWidth, MainForm->SheetHeight})
            edit->setText(QString());
        for (const auto &[edit, text] : values)
            edit->setText(QString::fromLatin1(text));
        MainForm->CalculateMenu->trigger();
        settle();
    }

    ScriptedSeam seam;
};

// The three sequences of the report, on a right cone 6/10/4 with bend lines
// shown, on the "Flat Shape" tab.
TEST_F(MainWindowFocusTest, ReturnAndClicksKeepTheFocusOnTheFlatShapeTab)
{
    calculatePart({{MainForm->TopDiameter, "6"}, {MainForm->BottomDiameter, "10"}, {MainForm->ConeHeight, "4"}});
    MainForm->TabControl1->setCurrentWidget(MainForm->FlatTab);
    settle();
    ASSERT_TRUE(MainForm->BendSpinBox->isVisible());

    // Overlap 0.25 and Return: the focus stays there, and the next key goes
    // into the overlap, not into the bend count.
    click(MainForm->Overlap);
    ASSERT_EQ(focus(), MainForm->Overlap);
    keys("0.25");
    key(Qt::Key_Return);
    settle();
    EXPECT_NEAR(Mycone.Overlap, 0.25, 1e-12);
    EXPECT_EQ(focus(), MainForm->Overlap);
    keys("7");
    EXPECT_EQ(MainForm->Overlap->text().toStdString(), "0.257");
    EXPECT_EQ(MainForm->BendSpinBox->text().toStdString(), "0");
    key(Qt::Key_Backspace);

    // Segments: its text selected, 2 and Return.
    click(MainForm->NumSegments);
    key(Qt::Key_A, Qt::ControlModifier);
    keys("2");
    key(Qt::Key_Return);
    settle();
    EXPECT_EQ(MainForm->NumSegments->value(), 2);
    EXPECT_EQ(focus(), MainForm->NumSegments);
    // Tab moves it along the tab order from there.
    key(Qt::Key_Tab);
    EXPECT_EQ(focus(), MainForm->Overlap);

    // 5 typed into the bends box without Return, then a click on Segments
    // and 1: the 5 is committed, the 1 goes into Segments.
    click(MainForm->BendSpinBox);
    key(Qt::Key_A, Qt::ControlModifier);
    keys("5");
    click(MainForm->NumSegments);
    EXPECT_EQ(MainForm->BendSpinBox->value(), 5);
    EXPECT_EQ(MainForm->BendAngleLabel->text().toStdString(), "    72.0");
    ASSERT_EQ(focus(), MainForm->NumSegments);
    const QMap<QString, QString> before = texts();
    key(Qt::Key_A, Qt::ControlModifier);
    keys("1");
    EXPECT_EQ(changedSince(before), QStringList{"NumSegments"});
    EXPECT_EQ(MainForm->NumSegments->text().toStdString(), "1");
    EXPECT_EQ(MainForm->BendSpinBox->text().toStdString(), "5");
    EXPECT_TRUE(seam.messages.isEmpty()) << seam.messages.join(", ").toStdString();
}

// Every edit and spin box of the input panel and the result panels, on each
// kind of part that shows it: a value typed and Return keeps the focus in
// the control; another value typed and a click on the next control commits
// the first and gives the focus to the second. Each time, the next key typed
// changes that control only.
TEST_F(MainWindowFocusTest, EveryControlOnEveryKindOfPart)
{
    // The same value written another way: committed, recalculated, and the
    // part stays the same.
    auto sameValueTyped = [](QWidget *control) -> QString {
        if (control == MainForm->NumSegments)
            return MainForm->NumSegments->value() == 1 ? "2" : "1";
        if (control == MainForm->SeamSpinBox)
            return MainForm->SeamSpinBox->value() == 0 ? "45" : "0";
        if (control == MainForm->BendSpinBox)
            return MainForm->BendSpinBox->value() == 6 ? "4" : "6";
        const QString text = textOf(control);
        if (text.isEmpty())
            return "0";
        return text + (text.contains('.') ? "0" : ".0");
    };
    // The key typed into a control, then its text put back as it was.
    auto keyChangesOnly = [](QWidget *control) {
        const QMap<QString, QString> before = texts();
        keys("1");
        EXPECT_EQ(changedSince(before).join(", ").toStdString(), control->objectName().toStdString());
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Backspace);
        keys(before.value(control->objectName()));
        ASSERT_EQ(textOf(control), before.value(control->objectName()));
    };

    const struct {
        const char *kind;
        std::initializer_list<std::pair<TCommitEdit *, const char *>> values;
    } parts[] = {
        {"right cone on a sheet",
         {{MainForm->TopDiameter, "6"},
          {MainForm->BottomDiameter, "10"},
          {MainForm->ConeHeight, "4"},
          {MainForm->SheetWidth, "48"},
          {MainForm->SheetHeight, "96"}}},
        {"cylinder", {{MainForm->TopDiameter, "10"}, {MainForm->BottomDiameter, "10"}, {MainForm->ConeHeight, "5"}}},
        {"shifted top",
         {{MainForm->TopDiameter, "4"},
          {MainForm->BottomDiameter, "10"},
          {MainForm->ConeHeight, "6"},
          {MainForm->TopShift, "2"}}},
    };
    QStringList reached;
    for (const auto &part : parts) {
        SCOPED_TRACE(part.kind);
        calculatePart(part.values);
        for (QWidget *tab : {MainForm->FlatTab, MainForm->SheetTab}) {
            MainForm->TabControl1->setCurrentWidget(tab);
            settle();
            std::vector<QWidget *> shown;
            for (QWidget *control : allControls())
                if (control->isVisible() && (tab == MainForm->FlatTab || tab->isAncestorOf(control)))
                    shown.push_back(control);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                QWidget *control = shown[i];
                QWidget *next = shown[(i + 1) % shown.size()];
                SCOPED_TRACE(control->objectName().toStdString());
                if (!reached.contains(control->objectName()))
                    reached << control->objectName();

                click(control);
                ASSERT_EQ(focus(), control);
                ASSERT_TRUE(seam.messages.isEmpty()) << seam.messages.join(", ").toStdString();
                key(Qt::Key_A, Qt::ControlModifier);
                keys(sameValueTyped(control));
                key(Qt::Key_Return);
                settle();
                EXPECT_EQ(focus(), control) << "after Return: " << focus()->objectName().toStdString();
                keyChangesOnly(control);

                key(Qt::Key_A, Qt::ControlModifier);
                keys(sameValueTyped(control));
                click(next);
                EXPECT_EQ(focus(), next) << "after the click: " << focus()->objectName().toStdString();
                keyChangesOnly(next);
            }
        }
    }
    EXPECT_EQ(reached.size(), allControls().size()) << reached.join(", ").toStdString();
    EXPECT_TRUE(seam.messages.isEmpty()) << seam.messages.join(", ").toStdString();
}

// Alt with a letter is a command, never typed text: Alt+F, Alt+V and Alt+H
// open the File, View and Help menus from a focused edit, any other Alt key
// does nothing there, and the edit keeps its text (Alt+F used to type "f",
// and the Tab after it reported "Bad Number in TopDiameter").
TEST_F(MainWindowFocusTest, AltKeysOpenTheMenusAndTypeNothing)
{
    const struct {
        Qt::Key key;
        QMenu *menu;
    } menus[] = {{Qt::Key_F, MainForm->FileMenu}, {Qt::Key_V, MainForm->ViewMenu}, {Qt::Key_H, MainForm->HelpMenu}};
    for (TCommitEdit *edit : {MainForm->TopDiameter, MainForm->Overlap}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        MainForm->TabControl1->setCurrentWidget(MainForm->FlatTab);
        settle();
        click(edit);
        ASSERT_EQ(focus(), edit);
        key(Qt::Key_A, Qt::ControlModifier);
        keys("6");
        for (const auto &m : menus) {
            SCOPED_TRACE(m.menu->objectName().toStdString());
            key(m.key, Qt::AltModifier);
            settle();
            EXPECT_TRUE(m.menu->isVisible());
            if (m.menu->isVisible())
                QTest::keyClick(m.menu, Qt::Key_Escape);
            settle();
            // Escape closes the menu and then leaves the menu bar.
            if (focus() != edit)
                key(Qt::Key_Escape);
            settle();
            EXPECT_FALSE(m.menu->isVisible());
            EXPECT_EQ(focus(), edit);
            EXPECT_EQ(edit->text().toStdString(), "6");
        }
        key(Qt::Key_X, Qt::AltModifier);
        key(Qt::Key_7, Qt::AltModifier);
        EXPECT_EQ(edit->text().toStdString(), "6");
        key(Qt::Key_Tab);
        settle();
    }
    EXPECT_EQ(MainForm->TopDiameter->text().toStdString(), "6");
    EXPECT_TRUE(seam.messages.isEmpty()) << seam.messages.join(", ").toStdString();
}

// A window destroyed while a spin box holds typed text: closing it takes the
// focus from the box, which commits the text, and no handler of the window
// runs any more (it used to calculate inside the window's destruction).
TEST_F(MainWindowFocusTest, NoHandlerRunsWhileTheWindowIsDestroyed)
{
    MainForm->TabControl1->setCurrentWidget(MainForm->FlatTab);
    calculatePart({{MainForm->TopDiameter, "6"}, {MainForm->BottomDiameter, "10"}, {MainForm->ConeHeight, "4"}});
    click(MainForm->NumSegments);
    key(Qt::Key_A, Qt::ControlModifier);
    keys("3");
    ASSERT_EQ(focus(), MainForm->NumSegments);
    const std::uint64_t started = calculation_counts().started;
    destroyForms();
    EXPECT_EQ(calculation_counts().started, started);
}

} // namespace
