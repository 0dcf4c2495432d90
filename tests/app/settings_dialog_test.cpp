// The settings dialog shown for real from the main window's Settings command:
// Esc and the close box leave the unit, its labels and every box as they
// were; OK applies them.
#include "MainWindowTest.h"

#include "CommitEdit.h"
#include "ConeCalculate.h"
#include "MainUnit.h"
#include "ModalSeam.h"
#include "MyAppData.h"
#include "SettingsUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Runs the user's actions in a dialog once it is the active window, from
// its own modal event loop.
class WhenActive : public QObject {
public:
    WhenActive(QWidget &dialog, std::function<void()> actions) : FDialog(dialog), FActions(std::move(actions))
    {
        dialog.installEventFilter(this);
    }
    ~WhenActive() override { FDialog.removeEventFilter(this); }
    bool ran = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &FDialog && event->type() == QEvent::WindowActivate && !ran) {
            ran = true;
            QTimer::singleShot(0, this, FActions);
        }
        return false;
    }

private:
    QWidget &FDialog;
    std::function<void()> FActions;
};

std::optional<QByteArray> fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

class SettingsDialogTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        setModalSeam(nullptr); // the real modal dialog
        FFileBefore = fileBytes(settingsFilePath());
        FConeFileBefore = CurrentConeFile;
        showActive();
    }
    void TearDown() override
    {
        // The next test starts from the settings file and the part file
        // name this one found (OK names an untitled part).
        CurrentConeFile = FConeFileBefore;
        QFile file(settingsFilePath());
        if (!FFileBefore)
            file.remove();
        else if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(*FFileBefore);
        MainWindowTest::TearDown();
    }

    // What the settings and the main window show of them.
    struct State {
        int units;
        bool bends, seam, loadLast;
        QString unitLabel;
        bool bendPanel, seamPanel;
        bool operator==(const State &) const = default;
    };
    static State state()
    {
        return {SettingsForm->UnitsComboBox->currentIndex(),
                SettingsForm->BendLinesCheckBox->isChecked(),
                SettingsForm->SeamLineCheckBox->isChecked(),
                SettingsForm->LoadLastFileCheckBox->isChecked(),
                MainForm->UnitLabel1->text(),
                !MainForm->BendDisplay->isHidden(),
                !MainForm->SeamDisplay->isHidden()};
    }
    // In the shown dialog: millimetres chosen, both boxes clicked.
    static void changeEverything()
    {
        SettingsForm->UnitsComboBox->setFocus();
        QTest::keyClick(SettingsForm->UnitsComboBox, Qt::Key_End); // the last unit: millimetres
        for (QCheckBox *box : {SettingsForm->BendLinesCheckBox, SettingsForm->SeamLineCheckBox}) {
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_Space);
        }
    }

    std::optional<QByteArray> FFileBefore;
    QString FConeFileBefore;
};

TEST_F(SettingsDialogTest, EscapeAndTheCloseBoxLeaveEverySettingAsItWas)
{
    struct Way {
        const char *name;
        std::function<void()> leave;
    };
    const Way ways[] = {{"Escape", [] { QTest::keyClick(SettingsForm, Qt::Key_Escape); }},
                        {"close box", [] { SettingsForm->close(); }}};
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        const State before = state();
        ASSERT_EQ(before.unitLabel, "in");
        const std::optional<QByteArray> file = fileBytes(settingsFilePath());
        const auto calculations = calculation_counts().started;
        QStringList changedInside;
        WhenActive user(*SettingsForm, [&] {
            changeEverything();
            changedInside << SettingsForm->UnitsComboBox->currentText()
                          << QString::number(SettingsForm->BendLinesCheckBox->isChecked())
                          << QString::number(SettingsForm->SeamLineCheckBox->isChecked());
            way.leave();
        });
        MainForm->SettingsItem->trigger();
        EXPECT_TRUE(user.ran);
        EXPECT_FALSE(SettingsForm->isVisible());
        EXPECT_EQ(changedInside.join(' ').toStdString(), "Millimeters 1 1");
        const State after = state();
        EXPECT_TRUE(after == before) << "unit " << after.units << ", label " << after.unitLabel.toStdString()
                                     << ", boxes " << after.bends << after.seam;
        EXPECT_EQ(fileBytes(settingsFilePath()), file) << "settings written";
        EXPECT_EQ(calculation_counts().started, calculations);
    }
}

TEST_F(SettingsDialogTest, OkAppliesTheSettings)
{
    WhenActive user(*SettingsForm, [] {
        changeEverything();
        QTest::mouseClick(SettingsForm->Button1, Qt::LeftButton);
    });
    MainForm->SettingsItem->trigger();
    EXPECT_TRUE(user.ran);
    EXPECT_EQ(SettingsForm->UnitsComboBox->currentIndex(), 2);
    EXPECT_EQ(MainForm->UnitLabel1->text(), "mm");
    EXPECT_TRUE(SettingsForm->BendLinesCheckBox->isChecked());
    EXPECT_TRUE(SettingsForm->SeamLineCheckBox->isChecked());
    const std::optional<QByteArray> file = fileBytes(settingsFilePath());
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(file->contains("Units=2\n"));
    EXPECT_TRUE(file->contains("ShowBends=1\n"));
}

// A first start, with no settings file: the bend and seam panels are
// hidden while their boxes are unticked, and the bends box changes nothing
// drawn; ticked and OK, both show (the seam panel on a part with a shifted
// top); unticked and OK, both hide again. (On a first start the bends box
// used to show while its setting was off.)
TEST_F(SettingsDialogTest, FirstStartPanelsFollowTheirBoxes)
{
    ASSERT_FALSE(FFileBefore.has_value()) << "not a first start";
    EXPECT_TRUE(MainForm->BendDisplay->isHidden());
    EXPECT_TRUE(MainForm->SeamDisplay->isHidden());

    MainForm->TopDiameter->setText("4");
    MainForm->BottomDiameter->setText("10");
    MainForm->ConeHeight->setText("6");
    MainForm->TopShift->setText("2");
    MainForm->CalculateMenu->trigger();
    EXPECT_TRUE(MainForm->BendDisplay->isHidden());
    EXPECT_TRUE(MainForm->SeamDisplay->isHidden());

    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "ticked" : "unticked");
        WhenActive user(*SettingsForm, [on] {
            SettingsForm->BendLinesCheckBox->setChecked(on);
            SettingsForm->SeamLineCheckBox->setChecked(on);
            QTest::mouseClick(SettingsForm->Button1, Qt::LeftButton);
        });
        MainForm->SettingsItem->trigger();
        EXPECT_TRUE(user.ran);
        EXPECT_EQ(MainForm->BendDisplay->isHidden(), !on);
        EXPECT_EQ(MainForm->SeamDisplay->isHidden(), !on);
    }
}

} // namespace
