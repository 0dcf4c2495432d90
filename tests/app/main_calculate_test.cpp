// What the shown main window keeps on screen around a calculation: every
// command that calculates paints each drawing once, fitted to the part; the
// seam and bend spin boxes redraw the pattern at once; the bend angle label
// follows the bend lines drawn ("---" for too few, empty without a drawing)
// and the 3D view keeps its end grids; the flat-pattern PDF leaves the window
// as it was; a sheet without a pattern is reported once.
#include "MainWindowTest.h"
#include "TestApp.h"
#include "ConeGlobals.h"

#include "CadDrawWidget.h"
#include "CommitEdit.h"
#include "ConeTypes.h"
#include "MainUnit.h"
#include "PartFileOps.h"
#include "Scene3D.h"
#include "ScriptedSeam.h"
#include "SettingsUnit.h"
#include "StartUp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr QRgb Background = 0xFF000000u;
constexpr QRgb BendGrey = 0xFFD3D3D3u;

struct Part {
    const char *name;
    std::map<std::string, QString> texts;
};

// A right cone on a sheet, a cylinder, a cone with an inclined top (radial
// development) and a cone with a shifted top (developed at the apex).
const Part RightCone{"right cone 6/10/4", {{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"}}};
const Part Cylinder{"cylinder 10/10/5", {{"TopDiameter", "10"}, {"BottomDiameter", "10"}, {"ConeHeight", "5"}}};
const Part InclinedTop{"4/10/6 top angle -5",
                       {{"TopDiameter", "4"}, {"BottomDiameter", "10"}, {"ConeHeight", "6"}, {"TopAngle", "-5"}}};
const Part ShiftedTop{"4/10/6 shift 2",
                      {{"TopDiameter", "4"}, {"BottomDiameter", "10"}, {"ConeHeight", "6"}, {"TopShift", "2"}}};

class MainCalculateTest : public MainWindowTest {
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
        settle();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        installMainConeUi();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    static TCadDraw &flat() { return MainForm->CadDraw1->Cad(); }
    static TCadDraw &sheet() { return MainForm->CadDraw2->Cad(); }

    // Types the part's texts (as the program writes them, every other
    // dimension empty) on a 48 by 96 sheet and runs Calculate from its menu
    // item.
    void calculated(const Part &part)
    {
        for (const char *name : {"TopDiameter", "BottomDiameter", "ConeHeight", "SideAngle", "SideLength", "TopShift",
                                 "TopAngle", "BottomAngle", "TopEllipseWidth", "BottomEllipseWidth", "Overlap"})
            MainForm->findChild<TCommitEdit *>(name)->setText(QString());
        MainForm->SheetWidth->setText("48");
        MainForm->SheetHeight->setText("96");
        for (const auto &[name, text] : part.texts)
            MainForm->findChild<TCommitEdit *>(QString::fromStdString(name))->setText(text);
        MainForm->CalculateMenu->trigger();
        settle();
    }
    // The bend spin box set without a calculation.
    static void setBends(int bends)
    {
        const QSignalBlocker quiet(MainForm->BendSpinBox);
        MainForm->BendSpinBox->setValue(bends);
    }

    ScriptedSeam seam;
};

int pixelsOf(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

bool blank(const QImage &image) { return pixelsOf(image, Background) == image.width() * image.height(); }

// The clears and full redraws of both drawings, counted across a command.
struct Paints {
    Paints() : clears1(count(1, true)), redraws1(count(1, false)), clears2(count(2, true)), redraws2(count(2, false)) {}
    static std::uint64_t count(int drawing, bool clears)
    {
        TCadDraw &cad = (drawing == 1 ? MainForm->CadDraw1 : MainForm->CadDraw2)->Cad();
        return clears ? cad.Canvas().ClearCount() : cad.RedrawCount();
    }
    void expectOnceEach() const
    {
        EXPECT_EQ(count(1, true) - clears1, 1u) << "flat pattern cleared";
        EXPECT_EQ(count(1, false) - redraws1, 1u) << "flat pattern painted";
        EXPECT_EQ(count(2, true) - clears2, 1u) << "sheet cleared";
        EXPECT_EQ(count(2, false) - redraws2, 1u) << "sheet painted";
    }
    std::uint64_t clears1, redraws1, clears2, redraws2;
};

// Every command that calculates clears and paints each drawing once, and the
// picture painted is the whole part, as Zoom All shows it.
TEST_F(MainCalculateTest, EachCalculationClearsAndPaintsEachDrawingOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString partFile = dir.filePath("part.cone");
    struct Command {
        const char *name;
        std::function<void()> run;
    };
    const std::vector<Command> commands = {
        {"Calculate menu", [] { MainForm->CalculateMenu->trigger(); }},
        {"Calculate button", [] { MainForm->CalcButton->click(); }},
        {"height committed",
         [] {
             MainForm->ConeHeight->setFocus();
             MainForm->ConeHeight->selectAll();
             QTest::keyClicks(MainForm->ConeHeight, "7");
             QTest::keyClick(MainForm->ConeHeight, Qt::Key_Return);
         }},
        {"segments", [] { MainForm->NumSegments->stepUp(); }},
        {"bends", [] { MainForm->BendSpinBox->stepUp(); }},
        {"seam angle", [] { MainForm->SeamSpinBox->stepUp(); }},
        {"part file loaded", [&] { ASSERT_TRUE(load_cone_file(partFile)); }},
    };
    for (const Part *part : {&RightCone, &Cylinder, &InclinedTop, &ShiftedTop}) {
        for (const Command &command : commands) {
            SCOPED_TRACE(std::string(part->name) + ", " + command.name);
            SettingsForm->BendLinesCheckBox->setChecked(true);
            setBends(4);
            calculated(*part);
            ASSERT_TRUE(save_cone_file(partFile));
            const Paints before;
            command.run();
            before.expectOnceEach();
            settle(); // nothing changed size: no more paints
            before.expectOnceEach();
            const QImage shown = flat().Bitmap();
            EXPECT_FALSE(blank(shown));
            if (part == &RightCone) {
                EXPECT_FALSE(blank(sheet().Bitmap()));
            }
            MainForm->ZoomAllResult->click();
            EXPECT_EQ(flat().Bitmap(), shown) << "not the fitted picture";
        }
    }
}

// A calculation that stops for want of dimensions paints the emptied
// drawings once too (the hidden result panels then give the drawings more
// room, which paints them again at their new size).
TEST_F(MainCalculateTest, AnEmptiedWindowIsPaintedOnce)
{
    calculated(RightCone);
    for (TCommitEdit *edit : {MainForm->ConeHeight, MainForm->SideAngle, MainForm->SideLength})
        edit->setText(QString());
    const Paints before;
    MainForm->CalculateMenu->trigger();
    before.expectOnceEach();
    settle();
    EXPECT_TRUE(blank(flat().Bitmap()));
    EXPECT_TRUE(blank(sheet().Bitmap()));
}

// The seam and bend spin boxes recalculate a right cone without the refresh:
// the Flat Shape tab shows the redrawn pattern at once, its bend lines
// included, fitted as Zoom All fits it.
TEST_F(MainCalculateTest, SpinBoxesShowTheRedrawnRightConeAtOnce)
{
    SettingsForm->BendLinesCheckBox->setChecked(true);
    setBends(3);
    calculated(RightCone);
    ASSERT_EQ(pixelsOf(flat().Bitmap(), BendGrey), 0);

    for (QSpinBox *spin : {MainForm->BendSpinBox, MainForm->SeamSpinBox, MainForm->BendSpinBox}) {
        SCOPED_TRACE(spin->objectName().toStdString());
        spin->stepUp();
        settle();
        const QImage shown = flat().Bitmap();
        EXPECT_FALSE(blank(shown));
        EXPECT_GT(pixelsOf(shown, BendGrey), 0) << "no bend lines on screen";
        MainForm->ZoomAllResult->click();
        EXPECT_EQ(flat().Bitmap(), shown);
    }
    EXPECT_EQ(MainForm->BendSpinBox->value(), 5);
}

// Whenever bend lines are drawn, the bend angle label shows the angle
// between them, after any command that recalculates.
TEST_F(MainCalculateTest, BendAngleLabelFollowsTheBendLinesDrawn)
{
    struct Row {
        const Part *part;
        int bends;
        const char *text;
    };
    const Row rows[] = {{&RightCone, 6, "    60.0"},
                        {&Cylinder, 4, "    90.0"},
                        {&InclinedTop, 8, "    45.0"},
                        {&ShiftedTop, 5, "    72.0"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.part->name);
        SettingsForm->BendLinesCheckBox->setChecked(true);
        setBends(row.bends);
        calculated(*row.part);
        EXPECT_EQ(MainForm->BendAngleLabel->text(), row.text) << "after Calculate";
        MainForm->SeamSpinBox->stepUp();
        EXPECT_EQ(MainForm->BendAngleLabel->text(), row.text) << "after the seam angle changed";
        MainForm->NumSegments->stepUp();
        MainForm->NumSegments->stepDown();
        EXPECT_EQ(MainForm->BendAngleLabel->text(), row.text) << "after the segments changed";
        MainForm->ConeHeight->setFocus();
        MainForm->ConeHeight->selectAll();
        QTest::keyClicks(MainForm->ConeHeight, "7");
        QTest::keyClick(MainForm->ConeHeight, Qt::Key_Return);
        EXPECT_EQ(MainForm->BendAngleLabel->text(), row.text) << "after a committed edit";
    }
}

// Everything the Flat Shape and Sheet tabs show, and the state the exports
// read.
struct WindowState {
    WindowState()
    {
        for (const char *name : {"RegularDataDisplay", "SeamDisplay", "BendDisplay", "SheetDataDisplay"})
            panels[name] = !MainForm->findChild<QFrame *>(name)->isHidden();
        for (QLabel *label : MainForm->findChildren<QLabel *>())
            if (!label->objectName().isEmpty())
                labels[label->objectName().toStdString()] = label->text();
        flatImage = MainForm->CadDraw1->Cad().Bitmap();
        sheetImage = MainForm->CadDraw2->Cad().Bitmap();
        flatElements = MainForm->CadDraw1->Cad().Elements().Count();
        sheetElements = MainForm->CadDraw2->Cad().Elements().Count();
        flatAngle = FlatAngle;
        topRing = TopRing.size();
    }
    void expectSameAs(const WindowState &o) const
    {
        EXPECT_EQ(panels, o.panels);
        for (const auto &[name, text] : o.labels)
            EXPECT_EQ(labels.at(name), text) << name;
        EXPECT_EQ(flatImage, o.flatImage) << "flat pattern drawing";
        EXPECT_EQ(sheetImage, o.sheetImage) << "sheet drawing";
        EXPECT_EQ(flatElements, o.flatElements);
        EXPECT_EQ(sheetElements, o.sheetElements);
        EXPECT_EQ(flatAngle, o.flatAngle);
        EXPECT_EQ(topRing, o.topRing);
    }
    std::map<std::string, bool> panels;
    std::map<std::string, QString> labels;
    QImage flatImage, sheetImage;
    int flatElements = 0, sheetElements = 0;
    float flatAngle = 0.0f;
    std::size_t topRing = 0;
};

// "Save Flat Pattern PDF" writes the file and leaves the window as it found
// it: panels, drawings, labels, rings and flat angle.
TEST_F(MainCalculateTest, FlatPatternPdfLeavesTheWindowAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int k = 0;
    for (const Part *part : {&RightCone, &Cylinder, &InclinedTop, &ShiftedTop}) {
        SCOPED_TRACE(part->name);
        SettingsForm->BendLinesCheckBox->setChecked(true);
        SettingsForm->SeamLineCheckBox->setChecked(true);
        setBends(6);
        calculated(*part);
        for (QWidget *tab : {MainForm->FlatTab, MainForm->SheetTab}) {
            const QString path = dir.filePath(QStringLiteral("pattern%1.pdf").arg(++k));
            seam.onOther = [path](QDialog &d) {
                auto *files = qobject_cast<QFileDialog *>(&d);
                if (!files)
                    return int(QDialog::Rejected);
                files->selectFile(path);
                return int(QDialog::Accepted);
            };
            MainForm->TabControl1->setCurrentWidget(tab);
            settle();
            const WindowState before;
            MainForm->MenuPrintToPDF->trigger();
            settle();
            ASSERT_EQ(seam.opened.value(seam.opened.size() - 1), path);
            EXPECT_GT(QFileInfo(path).size(), 1000);
            WindowState().expectSameAs(before);
        }
        MainForm->TabControl1->setCurrentWidget(MainForm->FlatTab);
    }
    EXPECT_TRUE(seam.messages.isEmpty()) << seam.messages.join('\n').toStdString();
}

// Repaired fault: 0.001 / 1E5 / 1 once derived a negative small radius (the
// large radius less the slant, two nearly equal numbers), so the sheet found
// no pattern and said "No Cones Defined" at every Calculate. Its small
// radius is the top radius over the sine of the half apex angle, 0.0005; the
// 2E5 wide sector fits neither sheet and nothing is reported.
TEST_F(MainCalculateTest, TinyTopOnAHugeBottomIsASectorThatFitsNoSheet)
{
    calculated({"0.001/1E5/1", {{"TopDiameter", "0.001"}, {"BottomDiameter", "1E5"}, {"ConeHeight", "1"}}});
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_TRUE(seam.messages.isEmpty()) << seam.messages.join('\n').toStdString();
        EXPECT_EQ(MainForm->findChild<QLabel *>("SmallRadius")->text(), ".0005");
        EXPECT_EQ(MainForm->findChild<QLabel *>("SheetLabel")->text(),
                  "Sheet: 48 X 96 = 0 pcs.Sheet: 96 X 48 = 0 pcs.");
        EXPECT_GT(sheet().Elements().Count(), 0);
        MainForm->CalculateMenu->trigger();
        settle();
    }
}

// The bend angle label and the 3D view's end grids follow the part after
// every calculation, whichever command ran it.

TCommitEdit *typedEdit(const char *name) { return MainForm->findChild<TCommitEdit *>(QString::fromLatin1(name)); }

// A user's typing into an edit or spin box, committed with Return.
void typeAndReturn(QWidget *w, const QString &text)
{
    w->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(w, Qt::Key_Delete);
    else
        QTest::keyClicks(w, text);
    QTest::keyClick(w, Qt::Key_Return);
}

// The height and what was derived from it gone: too few dimensions.
void dropHeight()
{
    for (const char *name : {"ConeHeight", "SideAngle", "SideLength"})
        typedEdit(name)->setText(QString());
}

std::string bendAngle() { return MainForm->BendAngleLabel->text().toStdString(); }

// Repaired fault: a cone with a shifted top or an inclined end showed an
// empty label for fewer than 4 bends where the right cone shows "---".
TEST_F(MainCalculateTest, TooFewBendsShowDashesOnEveryKindOfPart)
{
    SettingsForm->BendLinesCheckBox->setChecked(true);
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
            setBends(3);
            calculated(*part);
            EXPECT_EQ(bendAngle(), "---");
            command.recalculate();
            EXPECT_EQ(bendAngle(), "---");
            EXPECT_TRUE(seam.messages.isEmpty()) << seam.messages.join(", ").toStdString();
        }
    }
}

// Repaired fault: a calculation that ended without a drawing left the bend
// angle of the part drawn before it.
TEST_F(MainCalculateTest, NoDrawingNoBendAngle)
{
    SettingsForm->BendLinesCheckBox->setChecked(true);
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
             typedEdit("SideAngle")->setText(QString());
             typedEdit("SideLength")->setText(QString());
             typeAndReturn(MainForm->ConeHeight, QString());
         },
         false},
        {"bottom angle 96 committed", [] { typeAndReturn(MainForm->BottomAngle, "96"); }, true},
        {"bends box, bottom angle 96",
         [] {
             typedEdit("BottomAngle")->setText("96");
             MainForm->BendSpinBox->setValue(8);
         },
         true},
    };
    for (const Part *part : {&RightCone, &ShiftedTop}) {
        for (const auto &failure : failures) {
            SCOPED_TRACE(std::string(part->name) + ", " + failure.name);
            setBends(6);
            calculated(*part);
            ASSERT_EQ(bendAngle(), "    60.0");
            seam.messages.clear();
            failure.fail();
            EXPECT_EQ(bendAngle(), "");
            EXPECT_EQ(seam.messages.size(), failure.reported ? 1 : 0) << seam.messages.join(", ").toStdString();
        }
    }
}

// Repaired fault: a seam angle change (and a bends change) recalculated the
// part without its grids, which vanished from the 3D view until the next
// Calculate.
TEST_F(MainCalculateTest, SeamAndBendChangesKeepTheEndGrids)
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
            setBends(0);
            calculated(*part);
            ASSERT_TRUE(scene3D().TopPlane.Visible);
            change.change();
            if (part == &ShiftedTop) {
                EXPECT_EQ(Mycone.SeamAngle, change.seamAngle);
            }
            const TScene3D &scene = scene3D();
            EXPECT_FALSE(scene.Mesh1.Data.Vertices.empty());
            EXPECT_TRUE(scene.TopPlane.Visible);
            EXPECT_TRUE(scene.BottomPlane.Visible);
            EXPECT_NEAR(scene.TopPlane.Width, Mycone.TopDiameter, 1e-6 * Mycone.TopDiameter);
            EXPECT_NEAR(scene.BottomPlane.Width, Mycone.BottomDiameter, 1e-6 * Mycone.BottomDiameter);
            EXPECT_NEAR(scene.BottomPlane.Frequency, Mycone.BottomDiameter / 10.0, 1e-6 * Mycone.BottomDiameter / 10.0);
        }
    }
}

} // namespace
