// The main window's commands and input events on the real window: every menu
// item, button and spin box found by its object name and triggered, edits
// typed into as a user types, the field-number dispatch of a commit, the bend
// label, the window's creation and its minimum size.
#include "MainWindowTest.h"
#include "TestApp.h"

#include "CadDrawWidget.h"
#include "CommitEdit.h"
#include "ConeEditCommit.h"
#include "ConeGlobals.h"
#include "ConeOps.h"
#include "ConeTypes.h"
#include "MainUnit.h"
#include "MyAppData.h"
#include "PartFileOps.h"
#include "Preview3D.h"
#include "Scene3D.h"
#include "ScriptedSeam.h"
#include "SettingsUnit.h"
#include "StartUp.h"
#include "StyleBook.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The rgba value that the SideAngle and SideLength edits' text colour must have once a calculation
// has written their numbers.
constexpr QRgb Blue = 0xFF0000FFu;

// Fixture for the command tests; its seam is shared by every step of a test and answers the
// dialogs that commands open.
class MainCommandsTest : public MainWindowTest {
protected:
    // Dimensions written as the program writes them, then calculated.
    void calculated(std::initializer_list<std::pair<TCommitEdit *, const char *>> values)
    {
        // setText only writes the text. Nothing is committed or calculated until the Calculate
        // handler below reads the edits.
        for (const auto &[edit, text] : values)
            edit->setText(QString::fromLatin1(text));
        // The menu handler is called directly with its action as the sender, so exactly one
        // calculation runs per call.
        MainForm->CalculateMenuClick(MainForm->CalculateMenu);
    }

    // Records which dialogs were shown, which messages were reported and which files were opened.
    // onOther and onPrint give each dialog its answer. Tests clear these between steps so one
    // step's answers never reach another's dialogs.
    ScriptedSeam seam;
};

// The world point at the middle of a drawing's extents lies on its bitmap's
// centre pixel: the drawing is fitted.
bool fitted(TCadDraw &cad)
{
    // Fitted means the world point at the middle of min_x..max_x and min_y..max_y maps to within
    // one pixel of the bitmap's centre.
    const TSettings &S = cad.CadSettings();
    double px = 0, py = 0;
    // A point that cannot be mapped counts as not fitted.
    if (!cad.world_to_pixel((S.min_x + S.max_x) / 2, (S.min_y + S.max_y) / 2, 0, false, px, py))
        return false;
    // The one-pixel tolerance allows for rounding, e.g. the centre of a 401-pixel-wide bitmap is
    // at 200.
    return std::abs(px - cad.Bitmap().width() / 2) <= 1.0 && std::abs(py - cad.Bitmap().height() / 2) <= 1.0;
}

// Every menu item, button and spin box of the main window, found by its
// object name and triggered as the user triggers it, does its work. Rows
// whose routine belongs to a command not built yet name what they wait for:
// their control is found and triggered (nothing may block) but its work is
// not checked.
TEST_F(MainCommandsTest, EveryCommandFoundByNameDoesItsWork)
{
    // The directory and every file the rows write into it are removed when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("sheet.pdf");
    const QString part = dir.filePath("part.cone");
    const QString pattern = dir.filePath("pattern.pdf");
    // The file dialogs answer with a chosen file.
    auto answerFile = [&](const QString &path) {
        // Each call replaces the previous answer, so only the latest path is used. Dialogs other
        // than file dialogs are rejected.
        seam.onOther = [path](QDialog &d) {
            auto *files = qobject_cast<QFileDialog *>(&d);
            if (!files)
                return int(QDialog::Rejected);
            files->selectFile(path);
            return int(QDialog::Accepted);
        };
    };

    // waitingFor marks a command whose work is not checked yet; prepare and check may be empty.
    struct Row {
        const char *name;
        const char *waitingFor; // nullptr when the routine is built
        std::function<void()> prepare;
        std::function<void()> check;
    };
    // Takes a pointer to member instead of a label pointer, because MainForm is destroyed and made
    // again for every row; the label is looked up when the check runs.
    auto labelIs = [](QLabel *TMainForm::*label, const char *text) {
        return [label, text] { EXPECT_EQ((MainForm->*label)->text(), text); };
    };
    // Top diameter 6, bottom diameter 10 and height 4, calculated. The checks' expected numbers,
    // such as LargeRadius 11.1803, come from this part.
    auto rightCone = [this] {
        calculated({{MainForm->TopDiameter, "6"}, {MainForm->BottomDiameter, "10"}, {MainForm->ConeHeight, "4"}});
    };
    // Only writes the texts, so the calculation itself must come from the command under test.
    auto typedOnly = [] {
        MainForm->TopDiameter->setText("6");
        MainForm->BottomDiameter->setText("10");
        MainForm->ConeHeight->setText("4");
    };
    // Compares the 3D camera's tilt about X with the angle a view command sets.
    auto cameraTilt = [](float x) { return [x] { EXPECT_FLOAT_EQ(scene3D().CameraX.RotationAngle.X, x); }; };
    auto shownDialog = [this](const char *name) { return [this, name] { EXPECT_TRUE(seam.shown.contains(name)); }; };
    // Moves a drawing off its fit.
    auto unfit = [](TCadDrawWidget *TMainForm::*surface) {
        TCadDraw &cad = (MainForm->*surface)->Cad();
        cad.Pan(1000, 1000);
        ASSERT_FALSE(fitted(cad));
    };
    // A bitmap wider than 100 pixels shows the drawing was laid out before the fit is judged.
    auto isFitted = [](TCadDrawWidget *TMainForm::*surface) {
        return [surface] {
            TCadDraw &cad = (MainForm->*surface)->Cad();
            EXPECT_GT(cad.Bitmap().width(), 100);
            EXPECT_TRUE(fitted(cad));
        };
    };
    // Set during prepare and compared during check, so only calculations started by the triggered
    // control are counted.
    int calculationsBefore = 0;
    // Points at the current row's CountingConeUi, which lives only for that loop pass; it is reset
    // to nullptr before the pass ends.
    CountingConeUi *counter = nullptr;

    const Row rows[] = {
        {"MenuSaveDefinition", nullptr,
         [&] {
             rightCone();
             answerFile(part);
         },
         [&] {
             EXPECT_TRUE(seam.shown.contains("SaveFileDialog"));
             EXPECT_TRUE(QFileInfo::exists(part));
             EXPECT_EQ(CurrentConeFile, part);
         }},
        {"MenuLoadDefinition", nullptr,
         [&] {
             // The file is saved and the form cleared first, so the values shown after loading can
             // only have come from the file.
             rightCone();
             ASSERT_TRUE(save_cone_file(part));
             MainForm->ClearMenuClick(MainForm->ClearMenu);
             // If Clear had left the text, the load check below would pass without a load.
             ASSERT_TRUE(MainForm->TopDiameter->text().isEmpty());
             answerFile(part);
         },
         [&] {
             EXPECT_TRUE(seam.shown.contains("OpenFileDialog"));
             EXPECT_EQ(MainForm->TopDiameter->text(), "6");
             // 11.1803 is the same large radius a fresh calculation of the 6/10/4 part gives, so
             // loading also recalculates.
             EXPECT_EQ(MainForm->LargeRadius->text(), "11.1803");
         }},
        {"MenuSave3DCAD", nullptr, [&] { rightCone(); answerFile(dir.filePath("frame.dxf")); },
         [&] { EXPECT_GT(QFileInfo(dir.filePath("frame.dxf")).size(), 100); }},
        {"MenuPrintToPDF", nullptr,
         [&] {
             rightCone();
             answerFile(pattern);
         },
         [&] {
             // More than 1000 bytes and exactly one opened file: the PDF was written and then
             // opened.
             EXPECT_GT(QFileInfo(pattern).size(), 1000);
             EXPECT_EQ(seam.opened, QStringList{pattern});
         }},
        {"MenuSaveFlatCAD", nullptr, [&] { rightCone(); answerFile(dir.filePath("flat.dxf")); },
         [&] { EXPECT_GT(QFileInfo(dir.filePath("flat.dxf")).size(), 100); }},
        {"MenuPrintCover", nullptr,
         [&] {
             rightCone();
             // The print dialog is accepted with a PDF printer at 300 dpi, so the cover is printed
             // into a file that can be measured.
             seam.onPrint = [&](QPrintDialog &d) {
                 d.printer()->setOutputFormat(QPrinter::PdfFormat);
                 d.printer()->setOutputFileName(pdf);
                 d.printer()->setResolution(300);
                 return int(QDialog::Accepted);
             };
         },
         [&] {
             EXPECT_TRUE(seam.shown.contains("PrintDialog1"));
             EXPECT_GT(QFileInfo(pdf).size(), 1000);
         }},
        {"SettingsItem", nullptr,
         [&] {
             rightCone();
             // Taken after rightCone has calculated, so the check counts only the calculation
             // caused by accepting the settings dialog.
             calculationsBefore = counter->calculations;
             seam.onOther = [](QDialog &d) {
                 // Any other dialog is rejected. Only the settings dialog is accepted, with bend
                 // lines turned on.
                 if (&d != SettingsForm)
                     return int(QDialog::Rejected);
                 SettingsForm->BendLinesCheckBox->setChecked(true);
                 return int(QDialog::Accepted);
             };
         },
         [&] {
             EXPECT_TRUE(seam.shown.contains("SettingsForm"));
             EXPECT_EQ(counter->calculations, calculationsBefore + 1);
         }},
        {"MenuExit", nullptr, {}, [] { EXPECT_FALSE(MainForm->isVisible()); }},
        {"CalculateMenu", nullptr, typedOnly, labelIs(&TMainForm::LargeRadius, "11.1803")},
        {"ResetViewMenu", nullptr, [] { scene3D().CameraX.RotationAngle.X = 40; }, cameraTilt(-15)},
        {"TopViewMenu", nullptr, {}, cameraTilt(-90)},
        {"FrontViewMenu", nullptr, [] { scene3D().CameraX.RotationAngle.X = 40; }, cameraTilt(0)},
        {"ClearMenu", nullptr, rightCone,
         [] {
             EXPECT_TRUE(MainForm->TopDiameter->text().isEmpty());
             // Clear empties the edits and resets the record's bottom diameter to zero.
             EXPECT_EQ(Mycone.BottomDiameter, 0.0f);
         }},
        {"MenuHelp", nullptr, {},
         [this] {
             // Passes either when one thing was opened or when the last reported message names the
             // Help File.
             const bool reported = !seam.messages.isEmpty() && seam.messages.last().contains("Help File");
             EXPECT_TRUE(seam.opened.size() == 1 || reported);
         }},
        {"MenuAbout", nullptr, {}, shownDialog("AboutBox")},
        {"Button1", nullptr, typedOnly, labelIs(&TMainForm::AngleA, "160.9969")},
        {"CalcButton", nullptr, typedOnly, labelIs(&TMainForm::WidthX, "22.0539")},
        {"SaveCADResult", nullptr, [&] { rightCone(); answerFile(dir.filePath("result.cdl")); },
         [&] { EXPECT_GT(QFileInfo(dir.filePath("result.cdl")).size(), 100); }},
        {"ZoomAllResult", nullptr, [&] { rightCone(); unfit(&TMainForm::CadDraw1); }, isFitted(&TMainForm::CadDraw1)},
        {"SaveCADSheet", nullptr,
         [&] {
             // The 60 by 60 sheet is written before rightCone calculates, so that calculation also
             // lays out the sheet that is saved.
             MainForm->SheetWidth->setText("60");
             MainForm->SheetHeight->setText("60");
             rightCone();
             answerFile(dir.filePath("sheet.igs"));
         },
         [&] { EXPECT_GT(QFileInfo(dir.filePath("sheet.igs")).size(), 100); }},
        {"ZoomAllSheet", nullptr,
         [&] {
             MainForm->SheetWidth->setText("60");
             MainForm->SheetHeight->setText("60");
             rightCone();
             unfit(&TMainForm::CadDraw2);
         },
         isFitted(&TMainForm::CadDraw2)},
        {"NumSegments", nullptr,
         [&] {
             rightCone();
             calculationsBefore = counter->calculations;
         },
         [&] {
             EXPECT_EQ(counter->calculations, calculationsBefore + 1);
             // With the spin box stepped from 1 to 2 segments, the angle is about half of the
             // one-segment 160.9969, which is 80.498.
             EXPECT_TRUE(MainForm->AngleA->text().startsWith("80.498")) << MainForm->AngleA->text().toStdString();
         }},
        {"SeamSpinBox", nullptr,
         [&] {
             // A part with a 10-degree top angle. The check expects stepping the seam spin box to
             // give a seam angle of 1.
             calculated({{MainForm->TopDiameter, "4"},
                         {MainForm->BottomDiameter, "10"},
                         {MainForm->ConeHeight, "6"},
                         {MainForm->TopAngle, "10"}});
             calculationsBefore = counter->calculations;
         },
         [&] {
             EXPECT_EQ(counter->calculations, calculationsBefore + 1);
             EXPECT_EQ(Mycone.SeamAngle, 1.0f);
         }},
        {"BendSpinBox", nullptr,
         [&] {
             rightCone();
             // Set before the baseline is taken; one step then makes 4 bends, and 360 / 4 shows as
             // 90.0.
             MainForm->BendSpinBox->setValue(3);
             calculationsBefore = counter->calculations;
         },
         [&] {
             EXPECT_EQ(counter->calculations, calculationsBefore + 1);
             EXPECT_EQ(MainForm->BendAngleLabel->text(), "    90.0");
         }},
    };

    // The fixture's window is destroyed so every row gets a fresh window with no state left by the
    // row before it.
    destroyForms(); // each row starts on a window of its own
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        createForms();
        // Units index 0 is chosen for every row, so the expected texts do not depend on the units
        // left by an earlier test.
        SettingsForm->UnitsComboBox->setCurrentIndex(0);
        showActive();
        // Wraps the current cone UI so that every calculation raises counting.calculations.
        CountingConeUi counting(coneUi());
        counter = &counting;
        // Callbacks and records from the previous row are cleared, so its dialog answers cannot
        // reach this row's dialogs.
        seam.shown.clear();
        seam.messages.clear();
        seam.opened.clear();
        seam.onPrint = nullptr;
        seam.onOther = nullptr;
        if (row.prepare)
            row.prepare();

        const QString name = QString::fromLatin1(row.name);
        // Controls are tried as an action, then a push button, then a spin box. A name that
        // matches none is reported as a failure.
        if (auto *action = MainForm->findChild<QAction *>(name)) {
            action->trigger();
        } else if (auto *button = MainForm->findChild<QPushButton *>(name)) {
            // The tab that holds the button is made current first, so the button is clicked where
            // the user would see it.
            for (int i = 0; i < MainForm->TabControl1->count(); ++i)
                if (MainForm->TabControl1->widget(i)->isAncestorOf(button))
                    MainForm->TabControl1->setCurrentIndex(i);
            QApplication::processEvents();
            button->click();
        } else if (auto *spin = MainForm->findChild<QSpinBox *>(name)) {
            // The spin boxes sit on the flat tab, which is shown before the arrow step, as a user
            // would do.
            MainForm->TabControl1->setCurrentWidget(MainForm->FlatTab);
            QApplication::processEvents();
            spin->stepUp(); // one arrow step
        } else {
            ADD_FAILURE() << "no control named " << row.name;
        }
        QApplication::processEvents();

        // Rows that are still waiting print what they wait for and skip their check.
        if (row.waitingFor)
            std::printf("  %s: waits for %s\n", row.name, row.waitingFor);
        else if (row.check)
            row.check();
        // The counter and the cone UI it wrapped are unhooked, and the window's own UI is put back
        // before the window is destroyed.
        counter = nullptr;
        setConeUi(nullptr);
        installMainConeUi();
        destroyForms();
    }
}

// Dimensions typed as a user types them, committed with Return or Tab: each
// commit stores its value and recalculates once, keystrokes never.
TEST_F(MainCommandsTest, TypedDimensionsRecalculateOncePerCommit)
{
    showActive();
    CountingConeUi counting(coneUi());
    struct Step {
        TCommitEdit *edit;
        const char *keys;
        Qt::Key commit;
    };
    const Step steps[] = {{MainForm->TopDiameter, "6", Qt::Key_Return},
                          {MainForm->BottomDiameter, "10", Qt::Key_Tab},
                          {MainForm->ConeHeight, "4", Qt::Key_Return}};
    // Counts the commits made so far; each Return or Tab must add exactly one calculation.
    int expected = 0;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.keys);
        s.edit->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(s.edit, QString::fromLatin1(s.keys));
        // Checked after the keystrokes but before the commit key, to show that typing alone never
        // calculates.
        EXPECT_EQ(counting.calculations, expected) << "no calculation per keystroke";
        QTest::keyClick(s.edit, s.commit);
        QApplication::processEvents();
        EXPECT_EQ(counting.calculations, ++expected) << "one calculation per commit";
    }
    // For 6/10/4, the radius difference is 2 over a height of 4. atan(4/2) gives 63.4349 degrees,
    // and sqrt(4² + 2²) gives 4.4721.
    EXPECT_EQ(MainForm->SideAngle->text(), "63.4349");
    EXPECT_EQ(MainForm->SideLength->text(), "4.4721");
    EXPECT_EQ(MainForm->SideAngle->palette().color(QPalette::Text).rgba(), Blue);
    EXPECT_EQ(MainForm->SideLength->palette().color(QPalette::Text).rgba(), Blue);
    // 4.4721 × 10 / (10 − 6) gives 11.1803. 360 × 5 / 11.1803 gives 160.9969 degrees, and the
    // chord 2 × 11.1803 × sin(80.4985°) gives 22.0539.
    EXPECT_EQ(MainForm->LargeRadius->text(), "11.1803");
    EXPECT_EQ(MainForm->AngleA->text(), "160.9969");
    EXPECT_EQ(MainForm->WidthX->text(), "22.0539");

    // Leaving an edit whose text did not change is no commit.
    MainForm->TopDiameter->setFocus();
    // Tab moves from the unchanged top diameter into the bottom diameter, and Return there commits
    // nothing, because neither text changed.
    QTest::keyClick(MainForm->TopDiameter, Qt::Key_Tab);
    QTest::keyClick(MainForm->BottomDiameter, Qt::Key_Return);
    EXPECT_EQ(counting.calculations, expected);
}

// A spin box counts each arrow step once and a typed value once, on commit.
TEST_F(MainCommandsTest, SpinBoxesChangeOncePerStepOrTypedValue)
{
    showActive();
    calculated({{MainForm->TopDiameter, "6"}, {MainForm->BottomDiameter, "10"}, {MainForm->ConeHeight, "4"}});
    MainForm->TabControl1->setCurrentWidget(MainForm->FlatTab);
    QApplication::processEvents();
    CountingConeUi counting(coneUi());
    QSpinBox *spin = MainForm->NumSegments;
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    // After a calculation the segment count is 1; one Up key makes it 2 and calculates once.
    EXPECT_EQ(spin->value(), 2);
    EXPECT_EQ(counting.calculations, 1);
    // Selecting all first makes "12" replace the 2 instead of being appended to it.
    spin->selectAll();
    QTest::keyClicks(spin, "12");
    EXPECT_EQ(counting.calculations, 1) << "no calculation per keystroke";
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(spin->value(), 12);
    EXPECT_EQ(counting.calculations, 2);
    EXPECT_EQ(Mycone.Segments, 12);
}

// In a locale that writes a decimal comma, a committed "2,5" is read, shown
// and calculated once: no handler rewrites another's text.
TEST_F(MainCommandsTest, DecimalCommaCommitsOnce)
{
    // A default-constructed QLocale copies the current default, which is restored at the end so
    // later tests keep their locale.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    showActive();
    CountingConeUi counting(coneUi());
    MainForm->BottomDiameter->setText("10");
    MainForm->ConeHeight->setText("4");
    MainForm->TopDiameter->setFocus();
    QTest::keyClicks(MainForm->TopDiameter, "2,5");
    QTest::keyClick(MainForm->TopDiameter, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(counting.calculations, 1);
    // The calculation reads the comma (and may write the number back with a
    // point) without starting another commit.
    EXPECT_TRUE(MainForm->TopDiameter->text() == "2,5" || MainForm->TopDiameter->text() == "2.5");
    // The comma is read as a decimal separator, so 2,5 is stored as 2.5 and not as 25 or 2.
    EXPECT_DOUBLE_EQ(Mycone.TopDiameter, 2.5);
    QLocale::setDefault(saved);
}

// The field numbers the commit dispatches on: what is stored, what the edit
// shows afterwards, and 0, 6 and 17 that nothing carries.
TEST_F(MainCommandsTest, CommitDispatchOnFieldNumbers)
{
    struct Case {
        int field;
        TCommitEdit *edit;
        const char *typed;
        double TConeData::*member;
        double stored;
        const char *shown;
    };
    SettingsForm->UnitsComboBox->setCurrentIndex(2); // millimetres
    // Lengths are stored as the typed value times this factor. Angles (fields 3, 5 and 11) are
    // stored exactly as typed.
    const double mm = 0.0393700787401575;
    const Case cases[] = {
        {1, MainForm->ConeHeight, "100", &TConeData::ConeHeight, 100 * mm, "100"},
        {2, MainForm->TopDiameter, "2*30", &TConeData::TopDiameter, 60 * mm, "60"},
        {3, MainForm->TopAngle, "15.00", &TConeData::TopAngle, 15.0, "15"},
        {4, MainForm->BottomDiameter, "25.4", &TConeData::BottomDiameter, 25.4 * mm, "25,4"},
        {5, MainForm->BottomAngle, "-7.5", &TConeData::BottomAngle, -7.5, "-7,5"},
        {7, MainForm->TopShift, "10", &TConeData::TopShift, 10 * mm, "10"},
        {8, MainForm->TopEllipseWidth, "20", &TConeData::TopEllipseWidth, 20 * mm, "20"},
        {9, MainForm->BottomEllipseWidth, "30", &TConeData::BottomEllipseWidth, 30 * mm, "30"},
        {10, MainForm->SideLength, "50", &TConeData::SideLength, 50 * mm, "50"},
        {11, MainForm->SideAngle, "10", &TConeData::SideAngle, 10.0, "10"},
        {12, MainForm->XClearenceEdit, "2+3", &TConeData::XClearance, 5 * mm, "2+3"},
        {13, MainForm->YClearenceEdit, "4", &TConeData::YClearance, 4 * mm, "4"},
        {14, MainForm->SheetWidth, "1000", &TConeData::SheetWidth, 1000 * mm, "1000"},
        {15, MainForm->SheetHeight, "500", &TConeData::SheetHeight, 500 * mm, "500"},
        {16, MainForm->Overlap, "0.50", &TConeData::Overlap, 0.5 * mm, "0.50"},
    };
    // The expected texts are written for a comma locale; the check turns their commas into points
    // when the locale uses a point.
    const bool comma = QLocale().decimalPoint() == ",";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        // The record is reset before each case, so the stored value can only come from that case's
        // commit.
        Mycone = TConeData{};
        c.edit->setText(c.typed);
        // Returns true for a field number the dispatch carries. The typed text is evaluated, so
        // "2*30" stores 60 × mm and "2+3" stores 5 × mm.
        ASSERT_TRUE(store_committed_edit(c.field));
        EXPECT_DOUBLE_EQ(Mycone.*c.member, c.stored);
        QString shown = c.shown;
        if (!comma)
            shown.replace(',', '.');
        EXPECT_EQ(c.edit->text(), shown);
    }
    // Still zero, because the last case reset the record before storing only the overlap.
    EXPECT_DOUBLE_EQ(Mycone.TopDiameter, 0.0);
    MainForm->TopDiameter->setText("2*30");
    store_committed_edit(2);
    EXPECT_DOUBLE_EQ(Mycone.TopDiameter, 60.0 * 0.0393700787401575);

    // Numbers no edit carries change nothing.
    for (int field : {0, 6, 17, -1}) {
        EXPECT_FALSE(store_committed_edit(field)) << field;
        EXPECT_DOUBLE_EQ(Mycone.TopDiameter, 60.0 * 0.0393700787401575);
    }
}

// The 3D preview follows a commit at once, before the calculation.
TEST_F(MainCommandsTest, CommitMovesThePreview)
{
    struct Case {
        int field;
        TCommitEdit *edit;
        const char *typed;
        std::function<float()> pose;
        float expected;
    };
    const Case cases[] = {
        {3, MainForm->TopAngle, "15", [] { return scene3D().TopPlane.RotationAngle.Y; }, 15.0f},
        {5, MainForm->BottomAngle, "-20", [] { return scene3D().BottomPlane.RotationAngle.Y; }, -20.0f},
        {1, MainForm->ConeHeight, "7", [] { return scene3D().TopEllipseDummy.Position.Y; }, -7.0f},
        {7, MainForm->TopShift, "2", [] { return scene3D().TopEllipseDummy.Position.X; }, 2.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        c.edit->setText(c.typed);
        // The pose is read at once after the store, with no calculation between, so the preview
        // moves on the commit itself.
        store_committed_edit(c.field);
        EXPECT_FLOAT_EQ(c.pose(), c.expected);
    }
    // Through the window, with a part that calculates: the plane stays turned.
    MainForm->TopAngle->setText("");
    calculated({{MainForm->TopDiameter, "4"}, {MainForm->BottomDiameter, "10"}, {MainForm->ConeHeight, "6"},
                {MainForm->TopShift, ""}});
    showActive();
    MainForm->TopAngle->setFocus();
    QTest::keyClicks(MainForm->TopAngle, "15");
    QTest::keyClick(MainForm->TopAngle, Qt::Key_Return);
    // After Return's calculation has run, the plane still shows the committed 15 degrees; the
    // calculation did not reset it.
    EXPECT_FLOAT_EQ(scene3D().TopPlane.RotationAngle.Y, 15.0f);
    EXPECT_DOUBLE_EQ(Mycone.TopAngle, 15.0);
}

TEST_F(MainCommandsTest, WhileTheGuardIsSetCommitsAndSeamChangesDoNothing)
{
    showActive();
    CountingConeUi counting(coneUi());
    // With the guard set, the change handlers return before storing or calculating.
    // ConeHeightChange is sent from the top diameter to show that this holds whichever edit sends.
    EditGuard = true;
    MainForm->TopDiameter->setText("6");
    MainForm->ConeHeightChange(MainForm->TopDiameter);
    MainForm->SeamSpinBoxChange(MainForm->SeamSpinBox);
    EXPECT_EQ(counting.calculations, 0);
    EXPECT_EQ(Mycone.TopDiameter, 0.0f);
    // A mouse button released over the window clears the guard.
    QTest::mouseRelease(MainForm, Qt::LeftButton);
    EXPECT_FALSE(EditGuard);
    MainForm->SeamSpinBoxChange(MainForm->SeamSpinBox);
    EXPECT_EQ(counting.calculations, 1);
}

TEST(BendAngleText, ByNumberOfBends)
{
    struct Case {
        int bends;
        const char *text;
    };
    // The expected texts are 360 divided by the count, one decimal, right-aligned in eight
    // characters: 7 gives 51.4 and 100 gives 3.6. Counts below 4, zero and negative counts show
    // "---".
    const Case cases[] = {{0, "---"},      {1, "---"},      {3, "---"},       {4, "    90.0"},
                          {7, "    51.4"}, {100, "     3.6"}, {-2, "---"}};
    for (const Case &c : cases)
        EXPECT_EQ(bend_angle_text(c.bends), c.text) << c.bends;
}

TEST(KeptWindowSize, BelowFourHundredBecomesFourHundredAndTen)
{
    struct Case {
        QSize size, kept;
    };
    // Each side below 400, including 0, becomes 410; exactly 400 is kept; each side is judged on
    // its own.
    const Case cases[] = {{{300, 300}, {410, 410}}, {{399, 600}, {410, 600}}, {{400, 400}, {400, 400}},
                          {{800, 399}, {800, 410}}, {{0, 0}, {410, 410}}};
    for (const Case &c : cases)
        EXPECT_EQ(kept_window_size(c.size), c.kept) << c.size.width() << "x" << c.size.height();
}

TEST_F(MainCommandsTest, WindowKeepsItsMinimumSizeAfterTheResize)
{
    showActive();
    struct Case {
        QSize size, kept;
    };
    const Case cases[] = {{{300, 300}, {410, 410}}, {{399, 500}, {410, 500}}, {{400, 450}, {400, 450}}};
    for (const Case &c : cases) {
        // Events are processed twice before the size is read, so the window's correction to the
        // resize has been applied.
        MainForm->resize(c.size);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(MainForm->size(), c.kept) << c.size.width() << "x" << c.size.height();
    }
}

TEST_F(MainCommandsTest, CreationCompletesTheWindow)
{
    // The title, the first tab and the focus in the top diameter are what a newly created window
    // must show.
    EXPECT_EQ(MainForm->windowTitle(), "Quenlar by Ombrix Software");
    EXPECT_EQ(MainForm->TabControl1->currentWidget(), MainForm->ConeTab);
    EXPECT_EQ(MainForm->focusWidget(), MainForm->TopDiameter);
    EXPECT_FALSE(DataFolder.isEmpty());
    EXPECT_TRUE(DataFolder.endsWith('/'));
    ASSERT_NE(MainForm->StyleBookMac, nullptr);
    EXPECT_EQ(MainForm->findChild<TStyleBook *>("StyleBookMac"), MainForm->StyleBookMac);
    // The style book's sheet is empty and is the one the window uses.
    EXPECT_TRUE(MainForm->StyleBookMac->StyleSheet().isEmpty());
    EXPECT_EQ(MainForm->styleSheet(), MainForm->StyleBookMac->StyleSheet());
    // The print dialog is made when first needed, as the window's child.
    EXPECT_EQ(MainForm->PrintDialog1, nullptr);
    ASSERT_NE(MainForm->printDialog(), nullptr);
    EXPECT_EQ(MainForm->printDialog(), MainForm->PrintDialog1);
    EXPECT_EQ(MainForm->findChild<QPrintDialog *>("PrintDialog1"), MainForm->PrintDialog1);
    // Both drawings carry the screen scale, which is at least 1.
    const float scale = get_screen_scale_factor();
    EXPECT_GE(scale, 1.0f);
    EXPECT_EQ(MainForm->CadDraw1->Cad().ScreenScale(), scale);
    EXPECT_EQ(MainForm->CadDraw2->Cad().ScreenScale(), scale);
}

// Both drawings have their real size whether or not their tab was shown.
TEST_F(MainCommandsTest, DrawingsOfTabsNeverShownHaveTheirSize)
{
    showActive();
    ASSERT_EQ(MainForm->TabControl1->currentWidget(), MainForm->ConeTab);
    QApplication::processEvents();
    const QSize page = MainForm->ConeTab->size();
    for (TCadDrawWidget *surface : {MainForm->CadDraw1, MainForm->CadDraw2}) {
        SCOPED_TRACE(surface->objectName().toStdString());
        EXPECT_EQ(surface->width(), page.width());
        EXPECT_GT(surface->height(), page.height() / 2);
        // The bitmap matches the widget in device pixels, e.g. a 400 by 300 widget at ratio 2 has
        // an 800 by 600 bitmap.
        EXPECT_EQ(surface->Cad().Bitmap().size(), surface->size() * surface->devicePixelRatioF());
    }
    // They follow the window's size and their panels.
    MainForm->resize(1000, 800);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(MainForm->CadDraw2->width(), MainForm->ConeTab->width());
    EXPECT_EQ(MainForm->CadDraw2->Cad().Bitmap().width(), MainForm->CadDraw2->width());
    // The data panel starts hidden. Showing it must take 81 pixels from the result drawing's
    // height, and the bitmap must follow.
    ASSERT_TRUE(MainForm->RegularDataDisplay->isHidden());
    const int before = MainForm->CadDraw1->height();
    MainForm->RegularDataDisplay->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(MainForm->CadDraw1->height(), before - 81);
    EXPECT_EQ(MainForm->CadDraw1->Cad().Bitmap().height(), MainForm->CadDraw1->height());
}

// The command keys work while an edit has the focus.
TEST_F(MainCommandsTest, ShortcutsWhileAnEditHasTheFocus)
{
    showActive();
    struct Case {
        QAction *action;
        QKeySequence keys;
    };
    const Case cases[] = {
        {MainForm->MenuSaveDefinition, QKeySequence("Ctrl+S")}, {MainForm->MenuLoadDefinition, QKeySequence("Ctrl+O")},
        {MainForm->MenuPrintToPDF, QKeySequence("Ctrl+P")},     {MainForm->MenuHelp, QKeySequence("Ctrl+H")},
        {MainForm->CalculateMenu, QKeySequence("F2")},           {MainForm->MenuExit, QKeySequence("Ctrl+Q")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys.toString().toStdString());
        int triggered = 0;
        // Counts only this action's triggers; the connection is dropped after each case, so a
        // count never carries over into the next case.
        auto connection = QObject::connect(c.action, &QAction::triggered, [&] { ++triggered; });
        MainForm->TopDiameter->setFocus();
        QApplication::processEvents();
        // The keys are sent to the focused edit, so each shortcut must reach its action past the
        // edit.
        QTest::keySequence(MainForm->TopDiameter, c.keys);
        QApplication::processEvents();
        EXPECT_EQ(triggered, 1);
        QObject::disconnect(connection);
        // Ctrl+Q hides the window, so it is shown again before any later case.
        if (!MainForm->isVisible())
            showActive();
    }
}

} // namespace
