/*
 * Checks the main window, settings dialog and about box as start-up builds them: object names,
 * captions, shortcuts, field numbers, geometry and start values. Most lookups go by object name
 * through the fixture's find helper, which searches MainForm's descendants, so a renamed or
 * reparented widget fails the lookup before any value is compared. Tests that measure positions or
 * sizes show the window and process events first, because layout only sets geometry once the
 * window is shown. The last layout tests squeeze or shrink the window to check scroll bar room,
 * whole captions and visible spin box arrows.
 */
#include "ProgramTest.h"

#include "AboutUnit.h"
#include "CommitEdit.h"
#include "ConeCalculate.h"
#include "ConeTypes.h"
#include "Scene3D.h"
#include "MainUnit.h"
#include "SettingsUnit.h"
#include "StartUp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// The application's forms made as at the first start, freed after each test.
class MainWindowTest : public ProgramTest {
protected:
    // Searches MainForm's descendants recursively and yields nullptr when no child has that name,
    // so each caller asserts on the result before using it.
    template <class T> T *find(const char *name) const { return MainForm->findChild<T *>(QString::fromLatin1(name)); }
};

TEST_F(MainWindowTest, StartUpMakesTheFormsInOrder)
{
    ASSERT_NE(SettingsForm, nullptr);
    ASSERT_NE(AboutBox, nullptr);
    EXPECT_EQ(MainForm->windowTitle(), "Quenlar by Ombrix Software");
    EXPECT_EQ(MainForm->TabControl1->currentWidget(), MainForm->ConeTab);
    // The first input field must hold focus so that typing at start goes into Top Diameter.
    EXPECT_EQ(MainForm->focusWidget(), MainForm->TopDiameter);
    EXPECT_EQ(SettingsForm->objectName(), "SettingsForm");
    EXPECT_TRUE(SettingsForm->LoadLastFileCheckBox->isHidden());
    EXPECT_EQ(AboutBox->Label1->text(), "Quenlar");
    EXPECT_EQ(AboutBox->Label2->text(), "By Ombrix Software");
    // The version text follows the prefix "Ver." and its two spaces.
    EXPECT_TRUE(AboutBox->Label4->text().startsWith("Ver.  "));
}

// The window starts on an empty part: the record holds only the height of the
// 3D preview's top anchor, and the camera stands at its default distance
// instead of at the origin.
TEST_F(MainWindowTest, StartsWithAClearedPartAndAPlacedCamera)
{
    EXPECT_DOUBLE_EQ(Mycone.ConeHeight, 5.0);
    EXPECT_EQ(Mycone.TopDiameter, 0.0f);
    EXPECT_EQ(Mycone.BottomDiameter, 0.0f);
    EXPECT_TRUE(MainForm->TopDiameter->text().isEmpty());
    // The camera sits more than one unit out on the negative Z axis, not at zero.
    EXPECT_LT(scene3D().Camera1.Position.Z, -1.0f);
    // The camera's Z limits must form a non-empty range.
    EXPECT_LT(CameraZMin, CameraZMax);
}

TEST_F(MainWindowTest, MenuItemsCaptionsAndShortcuts)
{
    // menu is the top-level title without its '&', name the action's object name; an empty
    // QKeySequence means the action has no shortcut.
    struct Item {
        const char *menu, *name, *caption;
        QKeySequence shortcut;
    };
    // Table order matters: the second loop compares each menu's actions against these names in
    // sequence.
    const Item items[] = {
        {"File", "MenuSaveDefinition", "Save Definition", QKeySequence("Ctrl+S")},
        {"File", "MenuLoadDefinition", "Load Definition", QKeySequence("Ctrl+O")},
        {"File", "MenuSave3DCAD", "Save 3D CAD", {}},
        {"File", "MenuPrintToPDF", "Save Flat Pattern PDF", QKeySequence("Ctrl+P")},
        {"File", "MenuSaveFlatCAD", "Save Flat Pattern CAD", {}},
        {"File", "MenuPrintCover", "Print Data Sheet", {}},
        {"File", "SettingsItem", "Settings", {}},
        {"File", "MenuExit", "Quit", QKeySequence("Ctrl+Q")},
        {"View", "CalculateMenu", "Calculate", QKeySequence("F2")},
        {"View", "ResetViewMenu", "Reset View", {}},
        {"View", "TopViewMenu", "Top View", {}},
        {"View", "FrontViewMenu", "Front View", {}},
        {"View", "ClearMenu", "Clear Data", {}},
        {"Help", "MenuHelp", "Index", QKeySequence("Ctrl+H")},
        {"Help", "MenuAbout", "About", {}},
    };
    // Top-level titles keep their '&' mnemonic markers.
    QStringList menus;
    for (QAction *top : MainForm->menuBar()->actions())
        menus << top->text();
    // Alt+F, Alt+V and Alt+H open them.
    EXPECT_EQ(menus, QStringList({"&File", "&View", "&Help"}));

    // Collects the expected object names of each menu, keyed by title, in table order.
    QMap<QString, QStringList> order;
    for (const Item &item : items) {
        SCOPED_TRACE(item.name);
        auto *action = find<QAction>(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), item.caption);
        EXPECT_EQ(action->shortcut(), item.shortcut);
        order[item.menu] << item.name;
    }
    for (QAction *top : MainForm->menuBar()->actions()) {
        QStringList names;
        for (QAction *a : top->menu()->actions())
            names << a->objectName();
        // The '&' is stripped to form the key; a menu missing from the table maps to an empty
        // list, so any action in it fails the comparison.
        EXPECT_EQ(names, order[QString(top->text()).remove(QLatin1Char('&'))]) << top->text().toStdString();
    }
}

TEST_F(MainWindowTest, InputPanelEditsCaptionsFieldNumbersAndUnitLabels)
{
    // unit is nullptr for the angle fields, which have no unit label; tag is the field number the
    // edit reports.
    struct Field {
        const char *caption, *edit;
        int tag;
        const char *unit;
    };
    const Field fields[] = {
        {"Top Diameter:", "TopDiameter", 2, "UnitLabel1"},
        {"Bottom Diameter:", "BottomDiameter", 4, "UnitLabel2"},
        {"Height:", "ConeHeight", 1, "UnitLabel3"},
        {"Side Angle:", "SideAngle", 11, nullptr},
        {"Side Length:", "SideLength", 10, "UnitLabel4"},
        {"Top Shift:", "TopShift", 7, "UnitLabel5"},
        {"Top Angle:", "TopAngle", 3, nullptr},
        {"Bottom Angle:", "BottomAngle", 5, nullptr},
        {"Top Ellipse Short Axis:", "TopEllipseWidth", 8, "UnitLabel6"},
        {"Bot Ellipse Short Axis:", "BottomEllipseWidth", 9, "UnitLabel7"},
    };
    // All lookups go through the scroll box's inner widget, so each field must sit inside the
    // scrolled panel.
    QWidget *panel = MainForm->InputScrollBox->widget();
    // 151 for the controls, and room for the vertical scroll bar beside them.
    EXPECT_EQ(MainForm->InputScrollBox->width(),
              151 + MainForm->InputScrollBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    int previousY = -1;
    for (const Field &f : fields) {
        SCOPED_TRACE(f.edit);
        auto *edit = panel->findChild<TCommitEdit *>(f.edit);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->Tag(), f.tag);
        // The field number must be readable both through Tag() and as the "Tag" property, with the
        // same value.
        EXPECT_EQ(edit->property("Tag").toInt(), f.tag);
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_TRUE(edit->hasChangeHandler());
        // A caption label is named after its edit plus "Caption", e.g. "TopDiameterCaption".
        auto *caption = panel->findChild<QLabel *>(QString::fromLatin1(f.edit) + "Caption");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), f.caption);
        if (f.unit) {
            auto *unit = panel->findChild<QLabel *>(f.unit);
            ASSERT_NE(unit, nullptr);
            // At start every unit label reads inches.
            EXPECT_EQ(unit->text(), "in");
        }
        // Top to bottom in the order of the table.
        MainForm->show();
        const int y = edit->mapTo(panel, QPoint(0, 0)).y();
        // Strictly rising y values mean each edit lies below the previous one.
        EXPECT_GT(y, previousY);
        previousY = y;
    }
    // Both Calculate buttons sit inside the scrolled panel.
    for (const char *name : {"Button1", "CalcButton"}) {
        auto *button = panel->findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), "Calculate");
    }
}

TEST_F(MainWindowTest, SheetAndOverlapEdits)
{
    struct Field {
        const char *edit;
        int tag;
        bool handled;
    };
    // Only Overlap has a change handler; the sheet size and clearance edits have none.
    const Field fields[] = {
        {"Overlap", 16, true},         {"SheetWidth", 14, false},     {"SheetHeight", 15, false},
        {"XClearenceEdit", 12, false}, {"YClearenceEdit", 13, false},
    };
    for (const Field &f : fields) {
        auto *edit = find<TCommitEdit>(f.edit);
        ASSERT_NE(edit, nullptr) << f.edit;
        EXPECT_EQ(edit->Tag(), f.tag) << f.edit;
        EXPECT_EQ(edit->hasChangeHandler(), f.handled) << f.edit;
    }
    EXPECT_TRUE(MainForm->RegularDataDisplay->isAncestorOf(MainForm->Overlap));
    for (QWidget *w : {static_cast<QWidget *>(MainForm->SheetWidth), static_cast<QWidget *>(MainForm->SheetHeight),
                       static_cast<QWidget *>(MainForm->XClearenceEdit),
                       static_cast<QWidget *>(MainForm->YClearenceEdit)})
        EXPECT_TRUE(MainForm->SheetDataDisplay->isAncestorOf(w)) << w->objectName().toStdString();
    // No edit carries field number 6.
    for (TCommitEdit *edit : MainForm->findChildren<TCommitEdit *>())
        EXPECT_NE(edit->Tag(), 6);
    // Ten input-panel edits plus these five make fifteen, so the two tables cover every commit
    // edit in the window.
    EXPECT_EQ(MainForm->findChildren<TCommitEdit *>().size(), 15);
}

TEST_F(MainWindowTest, EditFocusOrder)
{
    const QStringList expected = {"TopDiameter", "BottomDiameter", "ConeHeight", "SideAngle", "SideLength",
                                  "TopShift", "TopAngle", "BottomAngle", "TopEllipseWidth", "BottomEllipseWidth"};
    QStringList order;
    QWidget *w = MainForm->TopDiameter;
    QWidget *panel = MainForm->InputScrollBox->widget();
    // Walks the focus chain from TopDiameter, keeping only commit edits inside the input panel, so
    // buttons and other edits in the chain are skipped.
    do {
        if (qobject_cast<TCommitEdit *>(w) && panel->isAncestorOf(w))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != MainForm->TopDiameter && order.size() < 20);
    EXPECT_EQ(order, expected);
}

TEST_F(MainWindowTest, TabsPanelsAndPlaceholders)
{
    QTabWidget *tabs = MainForm->TabControl1;
    ASSERT_EQ(tabs->count(), 3);
    const char *names[] = {"ConeTab", "FlatTab", "SheetTab"};
    const char *captions[] = {"Cone", "Flat Shape", "Sheet"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs->widget(i)->objectName(), names[i]);
        EXPECT_EQ(tabs->tabText(i), captions[i]);
    }
    EXPECT_EQ(MainForm->Viewport3D1->objectName(), "Viewport3D1");
    EXPECT_TRUE(MainForm->ConeTab->isAncestorOf(MainForm->Viewport3D1));

    struct Panel {
        const char *name, *tab;
        int height;
    };
    // Each panel's current and minimum height must both equal the value given, and it must sit
    // inside the named tab.
    const Panel panels[] = {{"RegularDataDisplay", "FlatTab", 81},
                            {"SeamDisplay", "FlatTab", 40},
                            {"BendDisplay", "FlatTab", 38},
                            {"SheetDataDisplay", "SheetTab", 87}};
    for (const Panel &p : panels) {
        auto *panel = find<QFrame>(p.name);
        ASSERT_NE(panel, nullptr) << p.name;
        EXPECT_EQ(panel->height(), p.height) << p.name;
        EXPECT_EQ(panel->minimumHeight(), p.height) << p.name;
        EXPECT_TRUE(find<QWidget>(p.tab)->isAncestorOf(panel)) << p.name;
    }

    // The drawings fill the rest of their tabs below the panels shown (at
    // the start, the sheet panel; on the flat-pattern tab none).
    MainForm->show();
    struct Fill {
        QWidget *surface, *tab;
        const char *name;
    };
    const Fill fills[] = {{MainForm->CadDraw1, MainForm->FlatTab, "CadDraw1"},
                          {MainForm->CadDraw2, MainForm->SheetTab, "CadDraw2"}};
    for (const Fill &f : fills) {
        // Processing events after switching lets the newly shown page lay out before its geometry
        // is read.
        tabs->setCurrentWidget(f.tab);
        QApplication::processEvents();
        EXPECT_EQ(f.surface->objectName(), f.name);
        EXPECT_TRUE(f.tab->isAncestorOf(f.surface));
        EXPECT_EQ(f.surface->width(), f.tab->width()) << f.name;
        // below ends as one past the lowest bottom edge of the visible panels in this tab, or 0
        // when none is shown.
        int below = 0;
        for (const Panel &p : panels)
            if (auto *panel = find<QFrame>(p.name); f.tab->isAncestorOf(panel) && panel->isVisible())
                below = std::max(below, panel->geometry().bottom() + 1);
        EXPECT_EQ(below > 0, f.tab == MainForm->SheetTab) << f.name;
        EXPECT_EQ(f.surface->y(), below) << f.name;
        // QRect::bottom() is y + height - 1, so the surface reaches the tab's last pixel row.
        EXPECT_EQ(f.surface->geometry().bottom(), f.tab->height() - 1) << f.name;
    }
}

TEST_F(MainWindowTest, ResultLabelsStartWithDashes)
{
    // "---" stands in every result label until a calculation fills it.
    const char *labels[] = {"LargeRadius", "SmallRadius", "AngleA",         "WidthX",         "HeightY",   "InnerCord",
                            "OuterCord",   "SheetLabel",  "BoundingBoxLabel", "BendAngleLabel", "StatusLabel"};
    for (const char *name : labels) {
        auto *label = find<QLabel>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), "---") << name;
    }
    struct Button {
        const char *name, *caption;
    };
    const Button buttons[] = {{"SaveCADResult", "Save CAD"},
                              {"ZoomAllResult", "Zoom All"},
                              {"SaveCADSheet", "Save CAD"},
                              {"ZoomAllSheet", "Zoom All"}};
    for (const Button &b : buttons) {
        auto *button = find<QPushButton>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), b.caption) << b.name;
    }
}

TEST_F(MainWindowTest, SpinBoxRanges)
{
    struct Spin {
        const char *name;
        int minimum, maximum, value;
    };
    const Spin spins[] = {{"NumSegments", 1, 12, 1}, {"SeamSpinBox", 0, 360, 0}, {"BendSpinBox", 0, 100, 0}};
    for (const Spin &s : spins) {
        auto *spin = find<QSpinBox>(s.name);
        ASSERT_NE(spin, nullptr) << s.name;
        EXPECT_EQ(spin->minimum(), s.minimum) << s.name;
        EXPECT_EQ(spin->maximum(), s.maximum) << s.name;
        EXPECT_EQ(spin->value(), s.value) << s.name;
        EXPECT_EQ(spin->singleStep(), 1) << s.name;
        // Without keyboard tracking a spin box reports a new value only when editing ends, not at
        // each keystroke.
        EXPECT_FALSE(spin->keyboardTracking()) << s.name;
    }
}

TEST_F(MainWindowTest, StatusLine)
{
    EXPECT_EQ(MainForm->StatusLabel->text(), "---");
    EXPECT_TRUE(MainForm->StatusBar1->isAncestorOf(MainForm->StatusLabel));
    EXPECT_EQ(MainForm->StatusBar1->height(), 22);
    // status() sets the label's text; an empty string clears it.
    status("Angle is too big");
    EXPECT_EQ(MainForm->StatusLabel->text(), "Angle is too big");
    status("");
    EXPECT_TRUE(MainForm->StatusLabel->text().isEmpty());
    // The label stays red after its text changes.
    EXPECT_EQ(MainForm->StatusLabel->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(MainWindowTest, ClientAreaSize)
{
    MainForm->show();
    QApplication::processEvents();
    EXPECT_EQ(MainForm->width(), 638);
    // The menu bar is subtracted, so 510 is the height from below the menu bar to the window's
    // bottom edge.
    EXPECT_EQ(MainForm->height() - MainForm->menuBar()->height(), 510);
    EXPECT_EQ(MainForm->TabControl1->tabBar()->height(), 35);
}

// Repaired fault: the input panel's vertical scroll bar covered the right
// edge of its controls (the Calculate buttons were cut off).
TEST_F(MainWindowTest, InputPanelScrollBarCoversNoControl)
{
    MainForm->show();
    MainForm->resize(638, 260); // too low for the panel: the bar shows
    QApplication::processEvents();
    QScrollArea *box = MainForm->InputScrollBox;
    ASSERT_TRUE(box->verticalScrollBar()->isVisible());
    // The viewport's width leaves out the shown scroll bar, so it is the room the controls have.
    const int room = box->viewport()->width();
    const auto controls = box->widget()->findChildren<QWidget *>();
    ASSERT_FALSE(controls.isEmpty());
    for (QWidget *control : controls) {
        // Only visible direct children of the panel are checked; nested widgets are placed inside
        // their own parents.
        if (control->isHidden() || control->parentWidget() != box->widget())
            continue;
        // The control's rectangle in viewport coordinates; its right() is left + width - 1, hence
        // the room - 1 bound.
        const QRect r(control->mapTo(box->viewport(), QPoint(0, 0)), control->size());
        EXPECT_GE(r.left(), 0) << control->objectName().toStdString();
        EXPECT_LE(r.right(), room - 1) << control->objectName().toStdString();
    }
}

// Repaired fault: at the smallest window size (410 by 410) the captions of
// the result panels were cut off ("Seam Ang", "No. of Bend"). Every caption,
// button and spin box of the four panels now shows whole inside its panel
// (the panels then hold fewer pairs to a row and grow in height).
TEST_F(MainWindowTest, PanelCaptionsShowWholeAtTheSmallestSize)
{
    MainForm->show();
    MainForm->resize(410, 410);
    // The bend and seam boxes are switched on and the regular panel shown, so all four panels are
    // laid out.
    set_bend_box(true);
    set_seam_box(true);
    MainForm->RegularDataDisplay->show();
    for (QWidget *tab : {MainForm->FlatTab, MainForm->SheetTab}) {
        MainForm->TabControl1->setCurrentWidget(tab);
        // A second event pass lets layout requests posted during the first one settle.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // The window must keep 410 by 410; a minimum size that enlarged it would void the test.
    ASSERT_EQ(MainForm->size(), QSize(410, 410));
    for (QFrame *panel : {MainForm->RegularDataDisplay, MainForm->SeamDisplay, MainForm->BendDisplay,
                          MainForm->SheetDataDisplay}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        ASSERT_GT(panel->width(), 0);
        for (QWidget *w : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (w->isHidden())
                continue;
            QString text;
            if (auto *label = qobject_cast<QLabel *>(w))
                text = label->text();
            else if (auto *button = qobject_cast<QPushButton *>(w))
                text = button->text();
            const QString what = text.isEmpty() ? w->objectName() : text;
            // Inside the panel.
            EXPECT_GE(w->x(), 0) << what.toStdString();
            EXPECT_LE(w->geometry().right(), panel->width() - 1) << what.toStdString();
            // As wide as its contents need (for a label: its text).
            const int needed = qobject_cast<QLabel *>(w) ? w->fontMetrics().horizontalAdvance(text)
                                                         : w->minimumSizeHint().width();
            EXPECT_GE(w->width(), needed) << what.toStdString();

        }
    }
}

// Repaired fault: the panels' white text reached the spin boxes inside them,
// whose arrows were then white on their white buttons.
TEST_F(MainWindowTest, SpinBoxArrowsShowInTheColouredPanels)
{
    MainForm->show();
    MainForm->TabControl1->setCurrentWidget(MainForm->FlatTab);
    set_bend_box(true);
    set_seam_box(true);
    MainForm->RegularDataDisplay->show();
    QApplication::processEvents();
    for (QSpinBox *spin : {MainForm->NumSegments, MainForm->SeamSpinBox, MainForm->BendSpinBox}) {
        SCOPED_TRACE(spin->objectName().toStdString());
        // The value is lowered from its maximum so that both arrows are live.
        spin->blockSignals(true);
        // One above the minimum, e.g. NumSegments 1..12 goes to 2, so neither limit disables an
        // arrow.
        spin->setValue(spin->minimum() + 1);
        spin->blockSignals(false);
        const QImage image = spin->grab().toImage();
        // The arrow buttons fill the right end of the box; their arrows are
        // the dark pixels there.
        const int buttons = spin->style()->subControlRect(QStyle::CC_SpinBox, nullptr, QStyle::SC_SpinBoxUp, spin)
                                .width();
        int dark = 0;
        // Scans every row but two at each edge, from the button width (at least 12 pixels) left of
        // the right edge up to two pixels before it.
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = image.width() - std::max(buttons, 12); x < image.width() - 2; ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        EXPECT_GE(dark, 4);
    }
}

TEST_F(MainWindowTest, SettingsDialogControls)
{
    EXPECT_EQ(SettingsForm->windowTitle(), "Settings");
    EXPECT_EQ(SettingsForm->size(), QSize(282, 233));
    EXPECT_EQ(SettingsForm->Label1->text(), "Printing at 1:1 scale requires a Unit System");
    EXPECT_EQ(SettingsForm->Label32->text(), "Units:");
    ASSERT_EQ(SettingsForm->UnitsComboBox->count(), 3);
    EXPECT_EQ(SettingsForm->UnitsComboBox->itemText(0), "Inches");
    EXPECT_EQ(SettingsForm->UnitsComboBox->itemText(1), "Centimeters");
    EXPECT_EQ(SettingsForm->UnitsComboBox->itemText(2), "Millimeters");
    // No unit system is chosen at start.
    EXPECT_EQ(SettingsForm->UnitsComboBox->currentIndex(), -1);
    struct Box {
        QCheckBox *box;
        const char *name, *caption;
    };
    const Box boxes[] = {{SettingsForm->LoadLastFileCheckBox, "LoadLastFileCheckBox", "Load Last File on Startup"},
                         {SettingsForm->BendLinesCheckBox, "BendLinesCheckBox", "Show Bend Lines"},
                         {SettingsForm->SeamLineCheckBox, "SeamLineCheckBox", "Show Seam Line"}};
    for (const Box &b : boxes) {
        EXPECT_EQ(b.box->objectName(), b.name);
        EXPECT_EQ(b.box->text(), b.caption);
        EXPECT_FALSE(b.box->isChecked());
    }
    EXPECT_EQ(SettingsForm->Button1->text(), "OK");
    EXPECT_TRUE(SettingsForm->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(SettingsForm->windowFlags() & Qt::WindowMinMaxButtonsHint);
    // The dialog's controls are not children of the main window (both have a Button1).
    EXPECT_EQ(MainForm->findChild<QPushButton *>("Button1"), MainForm->Button1);
}

} // namespace
