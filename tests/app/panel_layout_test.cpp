// The result panels of the main window, whole at every window size: every
// caption, value, button and result line of the four panels as large as it
// needs, inside its panel, overlapping nothing, after any order of resizes,
// tab changes and kinds of part. And the panel layout itself.
#include "MainWindowTest.h"

#include "CommitEdit.h"
#include "ConeOps.h"
#include "PanelLayout.h"
#include "ScriptedSeam.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

std::string describe(const QWidget *w)
{
    QString what = w->objectName();
    if (auto *label = qobject_cast<const QLabel *>(w); label && what.isEmpty())
        what = label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w); button && what.isEmpty())
        what = button->text();
    return (what.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : what).toStdString();
}

// Whether the widget shows whole: as large as it needs, its text within its
// width.
::testing::AssertionResult whole(const QWidget *w)
{
    const QSize size = w->size();
    const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
    if (size.width() < least.width() || size.height() < least.height())
        return ::testing::AssertionFailure() << size.width() << "x" << size.height() << " below its least size "
                                             << least.width() << "x" << least.height();
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->wordWrap()) {
            // Its lines at its width, no word wider than the label.
            if (size.height() < label->heightForWidth(size.width()))
                return ::testing::AssertionFailure() << "wrapped text needs " << label->heightForWidth(size.width())
                                                     << " in height, has " << size.height();
        } else {
            const int text = label->fontMetrics().horizontalAdvance(label->text());
            if (text > label->contentsRect().width() || size.height() < label->sizeHint().height())
                return ::testing::AssertionFailure() << "text " << text << " wide in " << size.width();
        }
    } else if (auto *button = qobject_cast<const QPushButton *>(w)) {
        if (size.width() < button->sizeHint().width() || size.height() < button->sizeHint().height())
            return ::testing::AssertionFailure() << size.width() << "x" << size.height() << ", needs "
                                                 << button->sizeHint().width() << "x" << button->sizeHint().height();
    } else if (auto *edit = qobject_cast<const QLineEdit *>(w)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 2 * 2;
        const int text = edit->fontMetrics().horizontalAdvance(edit->text());
        if (text > room)
            return ::testing::AssertionFailure() << "text " << text << " wide in " << room;
    }
    return ::testing::AssertionSuccess();
}

// Every shown panel of the shown tab: inside its tab and clear of the other
// panels, its children whole, inside it and clear of each other.
void expectPanelsWhole()
{
    QWidget *tab = MainForm->TabControl1->currentWidget();
    std::vector<QFrame *> shown;
    for (QFrame *panel : {MainForm->RegularDataDisplay, MainForm->SeamDisplay, MainForm->BendDisplay,
                          MainForm->SheetDataDisplay})
        if (panel->isVisible())
            shown.push_back(panel);
    for (QFrame *panel : shown) {
        SCOPED_TRACE(panel->objectName().toStdString());
        ASSERT_TRUE(tab->isAncestorOf(panel));
        EXPECT_TRUE(tab->rect().contains(panel->geometry()));
        EXPECT_GE(panel->height(), panel->minimumHeight());
        for (QFrame *other : shown) {
            if (other != panel) {
                EXPECT_FALSE(panel->geometry().intersects(other->geometry())) << other->objectName().toStdString();
            }
        }
        const QList<QWidget *> children = panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *w : children) {
            if (!w->isVisibleTo(panel))
                continue;
            SCOPED_TRACE(describe(w));
            EXPECT_TRUE(whole(w));
            EXPECT_TRUE(panel->rect().contains(w->geometry()))
                << w->x() << "," << w->y() << " " << w->width() << "x" << w->height() << " in " << panel->width()
                << "x" << panel->height();
            for (QWidget *other : children) {
                if (other != w && other->isVisibleTo(panel)) {
                    EXPECT_FALSE(w->geometry().intersects(other->geometry())) << describe(other);
                }
            }
        }
    }
}

class PanelLayoutWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(showActive());
    }
    void TearDown() override
    {
        // The settings dialog's boxes as a new dialog has them.
        SettingsForm->BendLinesCheckBox->setChecked(false);
        SettingsForm->SeamLineCheckBox->setChecked(false);
        MainWindowTest::TearDown();
    }

    // Message boxes of the calculations answered at once.
    ScriptedSeam seam;

    // A user's typed commit: the text replaced, then Tab. An edit of a
    // panel is typed into on its tab; the tab shown before comes back.
    static void type(TCommitEdit *edit, const char *text)
    {
        QWidget *shown = MainForm->TabControl1->currentWidget();
        for (QWidget *tab : {MainForm->FlatTab, MainForm->SheetTab})
            if (tab->isAncestorOf(edit))
                show(tab);
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QTest::keyClick(edit, Qt::Key_Tab);
        settle();
        show(shown);
    }
    static void calculate()
    {
        MainForm->CalculateMenu->trigger();
        settle();
    }
    static void resize(int width, int height)
    {
        MainForm->resize(width, height);
        settle();
    }
    static void show(QWidget *tab)
    {
        MainForm->TabControl1->setCurrentWidget(tab);
        settle();
    }
};

// Repaired fault: at 410 by 410 with a sheet result the sheet panel drew
// "Width:" over "Sheet Size:" ("Sheet S Width:") and cut the count line at
// "...Sheet: 400 X".
TEST_F(PanelLayoutWindowTest, SheetPanelAtTheSmallestSize)
{
    resize(410, 410);
    type(MainForm->TopDiameter, "4");
    type(MainForm->BottomDiameter, "10");
    type(MainForm->ConeHeight, "6");
    show(MainForm->SheetTab);
    type(MainForm->SheetWidth, "48");
    type(MainForm->SheetHeight, "400");
    calculate();
    ASSERT_EQ(MainForm->size(), QSize(410, 410));
    ASSERT_TRUE(MainForm->SheetLabel->text().endsWith(" pcs.")) << MainForm->SheetLabel->text().toStdString();
    expectPanelsWhole();
}

// Repaired fault: a result panel laid out while its tab was hidden kept that
// layout when shown: after a shifted top was typed and cleared on the Sheet
// tab of a 410 by 410 window and the window made 800 by 700, Flat Shape
// showed only Large Radius, Small Radius and Angle A; a window dragged to
// 300 by 300 (kept at 410 by 410) on the Cone tab showed the panel's rows
// overlapping and its buttons 2-3 pixels high; both until the next resize.
TEST_F(PanelLayoutWindowTest, PanelsLaidOutWhileTheirTabIsHidden)
{
    resize(410, 410);
    show(MainForm->SheetTab);
    type(MainForm->TopDiameter, "4");
    type(MainForm->BottomDiameter, "10");
    type(MainForm->ConeHeight, "6");
    calculate();
    type(MainForm->TopShift, "2");
    type(MainForm->TopShift, "");
    resize(800, 700);
    show(MainForm->FlatTab);
    ASSERT_TRUE(MainForm->RegularDataDisplay->isVisible());
    ASSERT_TRUE(MainForm->OuterCord->isVisible());
    expectPanelsWhole();

    show(MainForm->ConeTab);
    type(MainForm->TopDiameter, "6");
    type(MainForm->ConeHeight, "4");
    calculate();
    resize(300, 300);
    ASSERT_EQ(MainForm->size(), QSize(410, 410));
    show(MainForm->FlatTab);
    expectPanelsWhole();
    EXPECT_GE(MainForm->SaveCADResult->height(), MainForm->SaveCADResult->sizeHint().height());
}

// Every size from the smallest up and back, every tab, every kind of part,
// in an order that changes each panel's contents while its tab is hidden
// and resizes the window while another tab is shown.
TEST_F(PanelLayoutWindowTest, WholeAtEverySizeTabAndPart)
{
    SettingsForm->BendLinesCheckBox->setChecked(true);
    SettingsForm->SeamLineCheckBox->setChecked(true);
    SettingsForm->Button1Click(SettingsForm->Button1);
    const std::vector<std::pair<const char *, std::function<void()>>> parts = {
        {"right cone on a sheet",
         [] {
             type(MainForm->TopDiameter, "4");
             type(MainForm->BottomDiameter, "10");
             type(MainForm->ConeHeight, "6");
             type(MainForm->SheetWidth, "48");
             type(MainForm->SheetHeight, "400");
             type(MainForm->XClearenceEdit, "0.25");
             type(MainForm->Overlap, "0.125");
             MainForm->BendSpinBox->setValue(6);
             calculate();
         }},
        {"shifted top", [] { type(MainForm->TopShift, "2"); }},
        {"right cone again", [] { type(MainForm->TopShift, ""); }},
        {"cylinder",
         [] {
             type(MainForm->TopDiameter, "10");
             type(MainForm->ConeHeight, "20");
             calculate();
         }},
        {"three segments of a large cone",
         [] {
             type(MainForm->TopDiameter, "1234.5678");
             type(MainForm->BottomDiameter, "9876.5432");
             type(MainForm->ConeHeight, "4321");
             MainForm->NumSegments->setValue(3);
             calculate();
         }},
        {"cleared", [] { MainForm->ClearMenu->trigger(); }},
    };
    const QSize sizes[] = {{410, 410}, {500, 1300}, {1280, 1000}, {638, 529}, {410, 410}, {300, 300}, {400, 400}};
    QWidget *const tabs[] = {MainForm->FlatTab, MainForm->SheetTab, MainForm->ConeTab};
    int step = 0;
    for (const auto &[name, make] : parts) {
        for (const QSize size : sizes) {
            SCOPED_TRACE(testing::Message() << name << " at " << size.width() << "x" << size.height());
            // The part changes or the window is resized on one tab, and every
            // tab is then looked at.
            show(tabs[step++ % 3]);
            if (&size == &sizes[0])
                make();
            resize(size.width(), size.height());
            for (QWidget *tab : tabs) {
                SCOPED_TRACE(tab->objectName().toStdString());
                show(tab);
                expectPanelsWhole();
            }
        }
    }
}

// Repaired fault: the unit label next to Top Shift was cut at a window 400
// to 410 wide. Every unit label shows whole, in each unit, beside its edit
// once the edit has the focus, and the input panel is as wide as its
// controls.
TEST_F(PanelLayoutWindowTest, UnitLabelsWholeBesideTheirEdits)
{
    QScrollArea *box = MainForm->InputScrollBox;
    const QRect room(QPoint(0, 0), box->viewport()->size());
    for (const int unit : {0, 1, 2}) {
        SettingsForm->UnitsComboBox->setCurrentIndex(unit);
        set_unit_labels();
        for (const QSize size : {QSize(400, 410), QSize(405, 410), QSize(410, 410), QSize(410, 800)}) {
            resize(size.width(), size.height());
            ASSERT_LE(box->widget()->width(), box->viewport()->width());
            const std::pair<QLabel *, TCommitEdit *> rows[] = {
                {MainForm->UnitLabel1, MainForm->TopDiameter},     {MainForm->UnitLabel2, MainForm->BottomDiameter},
                {MainForm->UnitLabel3, MainForm->ConeHeight},      {MainForm->UnitLabel4, MainForm->SideLength},
                {MainForm->UnitLabel5, MainForm->TopShift},        {MainForm->UnitLabel6, MainForm->TopEllipseWidth},
                {MainForm->UnitLabel7, MainForm->BottomEllipseWidth}};
            for (const auto &[label, edit] : rows) {
                SCOPED_TRACE(testing::Message() << label->objectName().toStdString() << " " << unit << " at "
                                                << size.width() << "x" << size.height());
                EXPECT_TRUE(whole(label));
                // The edit beside it gets the focus, by mouse or by Tab.
                for (const Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::TabFocusReason}) {
                    box->verticalScrollBar()->setValue(reason == Qt::MouseFocusReason ? 0 : box->verticalScrollBar()->maximum());
                    if (reason == Qt::TabFocusReason) {
                        edit->previousInFocusChain()->setFocus(Qt::TabFocusReason);
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    } else {
                        edit->setFocus(Qt::MouseFocusReason);
                    }
                    settle();
                    ASSERT_EQ(QApplication::focusWidget(), edit);
                    for (const QWidget *w : {static_cast<const QWidget *>(label), static_cast<const QWidget *>(edit)})
                        EXPECT_TRUE(room.contains(QRect(w->mapTo(box->viewport(), QPoint(0, 0)), w->size())))
                            << describe(w);
                }
            }
        }
    }
    SettingsForm->UnitsComboBox->setCurrentIndex(0);
    set_unit_labels();
}

// The layout alone: the widest arrangement that fits is used, the panel is
// as high as it needs at its width, and an arrangement used again places the
// children again, also at a rectangle it had before.
TEST(PanelLayoutTest, WidestArrangementThatFitsAndItsHeight)
{
    ensureApp();
    QWidget panel;
    auto *a = new QLabel(QStringLiteral("A caption of some length:"), &panel);
    auto *b = new QLabel(QStringLiteral("and its value"), &panel);
    auto *layout = new TPanelLayout(&panel, QMargins(2, 2, 2, 2), 4, 1);
    layout->addArrangement().add(a, 0, 0).add(b, 0, 1);
    layout->addArrangement().add(a, 0, 0).add(b, 1, 0);
    const int wide = a->sizeHint().width() + 4 + b->sizeHint().width() + 4;
    EXPECT_EQ(layout->arrangementFor(wide), 0);
    EXPECT_EQ(layout->arrangementFor(wide - 1), 1);
    EXPECT_EQ(layout->arrangementFor(1), 1);
    EXPECT_EQ(layout->heightForWidth(wide), a->sizeHint().height() + 4);
    EXPECT_EQ(layout->heightForWidth(wide - 1), a->sizeHint().height() + b->sizeHint().height() + 1 + 4);
    EXPECT_EQ(layout->minimumSize().width(), std::max(a->sizeHint().width(), b->sizeHint().width()) + 4);

    for (const int width : {wide, wide - 1, wide}) {
        SCOPED_TRACE(width);
        layout->setGeometry(QRect(0, 0, width, 100));
        EXPECT_EQ(layout->arrangementInUse(), width == wide ? 0 : 1);
        EXPECT_EQ(b->y() > a->y(), width != wide);
        EXPECT_FALSE(a->geometry().intersects(b->geometry()));
    }
    // A child that goes leaves no arrangement behind it.
    delete a;
    layout->setGeometry(QRect(0, 0, 10, 100));
    layout->setGeometry(QRect(0, 0, wide, 100));
    EXPECT_EQ(b->x(), 2);
}

} // namespace
