// Help > Index and the flat-pattern PDF just saved are opened with their
// default application; when that fails (no application for PDF files, or it
// does not start), a message says so and names the file's path.
#include "MainWindowTest.h"

#include "CommitEdit.h"
#include "FakeFileSeam.h"
#include "MainUnit.h"
#include "MyAppData.h"
#include "MyFileOps.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Files are opened by no application.
class FailingOpenSeam : public FakeFileSeam {
public:
    // Records the path through the base seam, then reports failure while fails is true.
    bool openFile(const QString &path) override
    {
        FakeFileSeam::openFile(path);
        return !fails;
    }
    bool fails = true;
};

// Saves the global BundleFolder in SetUp and restores it in TearDown, since the tests point it
// into a temporary directory.
class MainOpenFileTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        FOldBundle = BundleFolder;
    }
    void TearDown() override
    {
        BundleFolder = FOldBundle;
        MainWindowTest::TearDown();
    }
    // One open attempt, for exactly this path, and one message with the can't-open title whose
    // body starts with the path and a newline.
    void expectReported(const QString &path)
    {
        EXPECT_EQ(seam.opened, QStringList{path});
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].title, CantOpenFileTitle);
        EXPECT_TRUE(seam.messages[0].body.startsWith(path + QLatin1Char('\n')))
            << seam.messages[0].body.toStdString();
    }

    FailingOpenSeam seam;
    QTemporaryDir dir;
    QString FOldBundle;
};

TEST_F(MainOpenFileTest, HelpIndexThatNoApplicationOpensIsReportedWithItsPath)
{
    ASSERT_TRUE(dir.isValid());
    // The help index is looked for relative to the bundle folder, so the first candidate there is
    // the file written below.
    BundleFolder = dir.path() + QStringLiteral("/bin/");
    const QString help = helpFileCandidates(BundleFolder).value(0);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(help).path()));
    QFile file(help);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.3\n");
    file.close();

    MainForm->MenuHelp->trigger();
    expectReported(help);

    // Opened: nothing to tell.
    seam.fails = false;
    // The records are cleared so the second trigger is checked on its own.
    seam.opened.clear();
    seam.messages.clear();
    MainForm->MenuHelp->trigger();
    EXPECT_EQ(seam.opened, QStringList{help});
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(MainOpenFileTest, SavedPdfThatNoApplicationOpensIsReportedWithItsPath)
{
    ASSERT_TRUE(dir.isValid());
    // A right cone 6/10/4 is calculated first, so printing has a flat pattern to draw.
    MainForm->TopDiameter->setText(QStringLiteral("6"));
    MainForm->BottomDiameter->setText(QStringLiteral("10"));
    MainForm->ConeHeight->setText(QStringLiteral("4"));
    MainForm->CalculateMenu->trigger();
    const QString pdf = dir.filePath(QStringLiteral("flat pattern.pdf"));
    // The seam answers the save dialog with this path, as if the user had typed it.
    seam.typed = pdf;

    MainForm->MenuPrintToPDF->trigger();
    // The PDF is written in full before the failed open is reported.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    expectReported(pdf);
}

} // namespace
