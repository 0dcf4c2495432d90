// What the window shows follows the part after every calculation, whichever
// command ran it: the bend angle label ("---" for fewer than 4 bends on every
// kind of part, empty when the calculation ends without a drawing) and the
// 3D view's end grids (kept after a seam or bend change, which recalculate
// without the refresh).
#include "MainWindowTest.h"

#include "CommitEdit.h"
#include "ConeTypes.h"
#include "MainUnit.h"
#include "Scene3D.h"
#include "ScriptedSeam.h"
#include "SettingsUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

struct Part {
    const char *name;
    std::map<std::string, QString> texts;
};

const Part RightCone{"right cone 6/10/4", {{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"}}};
const Part Cylinder{"cylinder 10/10/5", {{"TopDiameter", "10"}, {"BottomDiameter", "10"}, {"ConeHeight", "5"}}};
const Part InclinedTop{"4/10/6 top angle -5",
                       {{"TopDiameter", "4"}, {"BottomDiameter", "10"}, {"ConeHeight", "6"}, {"TopAngle", "-5"}}};
const Part ShiftedTop{"4/10/6 shift 2",
                      {{"TopDiameter", "4"}, {"BottomDiameter", "10"}, {"ConeHeight", "6"}, {"TopShift", "2"}}};

class MainResultsDisplayTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        showActive();
        if (HasFatalFailure())
            return;
        MainForm->TabControl1->setCurrentWidget(MainForm->FlatTab);
        SettingsForm->BendLinesCheckBox->setChecked(true);
    }

    // The part's texts (every other dimension empty) with the bends box at a
    // count, calculated from the menu.
    static void calculated(const Part &part, int bends)
    {
        for (const char *name : {"TopDiameter", "BottomDiameter", "ConeHeight", "SideAngle", "SideLength", "TopShift",
                                 "TopAngle", "BottomAngle", "TopEllipseWidth", "BottomEllipseWidth", "Overlap"})
            edit(name)->setText(QString());
        for (const auto &[name, text] : part.texts)
            edit(name.c_str())->setText(text);
        {
            const QSignalBlocker quiet(MainForm->BendSpinBox);
            MainForm->BendSpinBox->setValue(bends);
        }
        MainForm->CalculateMenu->trigger();
    }
    static TCommitEdit *edit(const char *name) { return MainForm->findChild<TCommitEdit *>(QString::fromLatin1(name)); }
    // A user's typing into an edit, committed with Return.
    static void typeAndReturn(QWidget *w, const QString &text)
    {
        w->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(w, Qt::Key_Delete);
        else
            QTest::keyClicks(w, text);
        QTest::keyClick(w, Qt::Key_Return);
    }
    static std::string label() { return MainForm->BendAngleLabel->text().toStdString(); }
    // The height and what was derived from it gone: too few dimensions.
    static void dropHeight()
    {
        for (const char *name : {"ConeHeight", "SideAngle", "SideLength"})
            edit(name)->setText(QString());
    }

    ScriptedSeam seam; // message windows answered with OK
};

// Repaired fault: a cone with a shifted top or an inclined end showed an
// empty label for fewer than 4 bends where the right cone shows "---".
TEST_F(MainResultsDisplayTest, TooFewBendsShowDashesOnEveryKindOfPart)
{
    const struct {
        const char *name;
        std::function<void()> recalculate;
    } commands[] = {
        {"Calculate", [] { MainForm->CalculateMenu->trigger(); }},
        {"bends box", [] { MainForm->BendSpinBox->setValue(2); }},
        {"seam angle", [] { MainForm->SeamSpinBox->stepUp(); }},
        {"committed edit", [] { typeAndReturn(MainForm->ConeHeight, "7"); }},
    };
    for (const Part *part : {&RightCone, &Cylinder, &InclinedTop, &ShiftedTop}) {
        for (const auto &command : commands) {
            SCOPED_TRACE(std::string(part->name) + ", " + command.name);
            calculated(*part, 3);
            EXPECT_EQ(label(), "---");
            command.recalculate();
            EXPECT_EQ(label(), "---");
            EXPECT_TRUE(seam.messages.isEmpty()) << seam.messages.join(", ").toStdString();
        }
    }
}

// Repaired fault: a calculation that ended without a drawing left the bend
// angle of the part drawn before it.
TEST_F(MainResultsDisplayTest, NoDrawingNoBendAngle)
{
    const struct {
        const char *name;
        std::function<void()> fail;
        bool reported;
    } failures[] = {
        {"bends box, height gone",
         [] {
             dropHeight();
             MainForm->BendSpinBox->setValue(8);
         },
         false},
        {"seam angle, height gone",
         [] {
             dropHeight();
             MainForm->SeamSpinBox->stepUp();
         },
         false},
        {"Calculate, height gone",
         [] {
             dropHeight();
             MainForm->CalculateMenu->trigger();
         },
         false},
        {"height emptied and committed",
         [] {
             edit("SideAngle")->setText(QString());
             edit("SideLength")->setText(QString());
             typeAndReturn(MainForm->ConeHeight, QString());
         },
         false},
        {"bottom angle 96 committed", [] { typeAndReturn(MainForm->BottomAngle, "96"); }, true},
        {"bends box, bottom angle 96",
         [] {
             edit("BottomAngle")->setText("96");
             MainForm->BendSpinBox->setValue(8);
         },
         true},
    };
    for (const Part *part : {&RightCone, &ShiftedTop}) {
        for (const auto &failure : failures) {
            SCOPED_TRACE(std::string(part->name) + ", " + failure.name);
            calculated(*part, 6);
            ASSERT_EQ(label(), "    60.0");
            seam.messages.clear();
            failure.fail();
            EXPECT_EQ(label(), "");
            EXPECT_EQ(seam.messages.size(), failure.reported ? 1 : 0) << seam.messages.join(", ").toStdString();
        }
    }
}

// Repaired fault: a seam angle change (and a bends change) recalculated the
// part without its grids, which vanished from the 3D view until the next
// Calculate.
TEST_F(MainResultsDisplayTest, SeamAndBendChangesKeepTheEndGrids)
{
    const struct {
        const char *name;
        std::function<void()> change;
        float seamAngle;
    } changes[] = {
        {"seam angle 45 + Return", [] { typeAndReturn(MainForm->SeamSpinBox, "45"); }, 45.0f},
        {"bends 5", [] { MainForm->BendSpinBox->setValue(5); }, 0.0f},
    };
    for (const Part *part : {&ShiftedTop, &RightCone}) {
        for (const auto &change : changes) {
            SCOPED_TRACE(std::string(part->name) + ", " + change.name);
            {
                const QSignalBlocker quiet(MainForm->SeamSpinBox);
                MainForm->SeamSpinBox->setValue(0);
            }
            calculated(*part, 0);
            ASSERT_TRUE(scene3D().TopPlane.Visible);
            change.change();
            if (part == &ShiftedTop) {
                EXPECT_EQ(Mycone.SeamAngle, change.seamAngle);
            }
            const TScene3D &scene = scene3D();
            EXPECT_FALSE(scene.Mesh1.Data.Vertices.empty());
            EXPECT_TRUE(scene.TopPlane.Visible);
            EXPECT_TRUE(scene.BottomPlane.Visible);
            EXPECT_FLOAT_EQ(scene.TopPlane.Width, Mycone.TopDiameter);
            EXPECT_FLOAT_EQ(scene.BottomPlane.Width, Mycone.BottomDiameter);
            EXPECT_FLOAT_EQ(scene.BottomPlane.Frequency, Mycone.BottomDiameter / 10.0f);
        }
    }
}

} // namespace
