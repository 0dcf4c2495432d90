/*
 * Tests the file-dialog helpers of the application: building pipe-separated filter strings and a
 * default extension from a type name and a comma-separated extension list, turning those into Qt
 * name filters, splitting a default name into folder and file name, and the save, open, run and
 * help flows. While a FakeFileSeam is in scope, the flows show their dialogs and messages to it
 * and open files through it; it records each one, and its typed and messageAnswer fields supply
 * the user's answers. The help test swaps the global BundleFolder and restores it at its end.
 */
#include "TestApp.h"

#include "FakeFileSeam.h"
#include "MyAppData.h"
#include "MyFileOps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The pair that every expected filter string ends with, after any pairs for the type's own
// extensions.
const QString AllPair = "All Files (*.*)|*.*";

// Creates or truncates the file with one byte of content; a failed open ends only this helper, not
// the calling test.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST(MyFileOps, SaveDialogFilters)
{
    // Cases read from the table: a dot in the type keeps only the text after it ("x.Cone" gives
    // "Cone Files"), a leading dot in an extension is dropped, an empty type leaves only AllPair
    // unless the extension is "*", and an empty entry after a comma still yields its own "(*.)"
    // pair.
    const struct {
        const char *type, *exts;
        QString filter;
        const char *defaultExt;
    } cases[] = {
        // The application's calls.
        {"Cone", "cone", "Cone Files (*.cone)|*.cone|" + AllPair, "cone"},
        {"PDF", "pdf", "PDF Files (*.pdf)|*.pdf|" + AllPair, "pdf"},
        {"2D CAD", "dxf,cdl,igs", "2D CAD (*.dxf)|*.dxf|2D CAD (*.cdl)|*.cdl|2D CAD (*.igs)|*.igs|" + AllPair, "dxf"},
        {"2D Cad", "dxf,cdl,igs", "2D Cad (*.dxf)|*.dxf|2D Cad (*.cdl)|*.cdl|2D Cad (*.igs)|*.igs|" + AllPair, "dxf"},
        {"3D CAD", "dxf,cdl,igs", "3D CAD (*.dxf)|*.dxf|3D CAD (*.cdl)|*.cdl|3D CAD (*.igs)|*.igs|" + AllPair, "dxf"},
        // The remaining cases of the table.
        {"", "", AllPair, ""},
        {"*", "*", "All Files (*.*)|*.*|" + AllPair, "*"},
        {"", "*", " Files (*.*)|*.*|" + AllPair, "*"},
        {"", "cone", AllPair, "cone"},
        {"Cone", "", AllPair, ""},
        {"x.Cone", ".cone", "Cone Files (*.cone)|*.cone|" + AllPair, "cone"},
        {"A", "a,", "A (*.a)|*.a|A (*.)|*.|" + AllPair, "a"},
    };
    for (const auto &c : cases) {
        // The default extension is the first listed, so "dxf,cdl,igs" gives "dxf".
        const TFileFilter f = saveDialogFilter(c.type, c.exts);
        EXPECT_EQ(f.filter, c.filter) << c.type << " / " << c.exts;
        EXPECT_EQ(f.defaultExt, c.defaultExt) << c.type << " / " << c.exts;
    }
}

// Single-extension form used by the open dialog; an empty extension falls back to "*.*" with
// default "*".
TEST(MyFileOps, OpenDialogFilters)
{
    const struct {
        const char *type, *ext;
        QString filter;
        const char *defaultExt;
    } cases[] = {
        {"Cone", "cone", "Cone Files (*.cone)|*.cone|" + AllPair, "cone"},
        {"Cone", ".cone", "Cone Files (*.cone)|*.cone|" + AllPair, "cone"},
        {"Cone", "", "Cone Files (*.*)|*.*|" + AllPair, "*"},
        {"", "cone", AllPair, "cone"},
    };
    for (const auto &c : cases) {
        const TFileFilter f = openDialogFilter(c.type, c.ext);
        EXPECT_EQ(f.filter, c.filter) << c.type << " / " << c.ext;
        EXPECT_EQ(f.defaultExt, c.defaultExt) << c.type << " / " << c.ext;
    }
}

// Only the description half of each pair is kept and joined with ";;", with "All Files (*.*)"
// rewritten to "All Files (*)"; text without pairs yields just "All Files (*)".
TEST(MyFileOps, QtFormOfFilters)
{
    const struct {
        QString pipe;
        const char *qt;
    } cases[] = {
        {"Cone Files (*.cone)|*.cone|" + AllPair, "Cone Files (*.cone);;All Files (*)"},
        {"2D CAD (*.dxf)|*.dxf|2D CAD (*.igs)|*.igs|" + AllPair, "2D CAD (*.dxf);;2D CAD (*.igs);;All Files (*)"},
        {"All Files (*.*)|*.*|" + AllPair, "All Files (*);;All Files (*)"},
        {"dxf", "All Files (*)"},
        {"", "All Files (*)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qtNameFilter(c.pipe), c.qt) << c.pipe.toStdString();
}

TEST(MyFileOps, SaveDialogSetupFromTheDefaultName)
{
    // The folder is everything up to and including the last slash, and the file name is the rest,
    // given the default extension when it has none.
    const struct {
        const char *type, *exts, *defaultName;
        const char *folder, *fileName;
        QString filter;
    } cases[] = {
        {"Cone", "cone", "/d/Quenlar/flange.cone", "/d/Quenlar/", "flange.cone", "Cone Files (*.cone)|*.cone|" + AllPair},
        {"2D CAD", "dxf,cdl,igs", "/d/Quenlar/flange", "/d/Quenlar/", "flange.dxf", "dxf"},
        {"Cone", "cone", "/d/Quenlar/", "/d/Quenlar/", "", "Cone Files (*.cone)|*.cone|" + AllPair},
        {"Cone", "cone", "flange", "", "flange.cone", "cone"},
        // A default extension "*" or empty is never appended.
        {"*", "*", "/d/flange", "/d/", "flange", "All Files (*.*)|*.*|" + AllPair},
        {"", "", "/d/flange", "/d/", "flange", AllPair},
    };
    for (const auto &c : cases) {
        const TSaveDialogSetup s = saveDialogSetup(c.type, c.exts, c.defaultName);
        EXPECT_EQ(s.folder, c.folder) << c.defaultName;
        EXPECT_EQ(s.fileName, c.fileName) << c.defaultName;
        EXPECT_EQ(s.filter.filter, c.filter) << c.defaultName;
    }
    // Only the last path component is checked for an extension, so the dot in "a.b" does not
    // count, and an existing extension such as ".igs" is kept even when it differs.
    EXPECT_EQ(withDefaultExtension("/a.b/part", "cone"), "/a.b/part.cone");
    EXPECT_EQ(withDefaultExtension("/a/part.igs", "dxf"), "/a/part.igs");
    EXPECT_EQ(withDefaultExtension("/a/part", "*"), "/a/part");
    EXPECT_EQ(withDefaultExtension("/a/part", ""), "/a/part");
}

TEST(MyFileOps, SaveDialogProposesAndAddsTheExtension)
{
    ensureApp();
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    FakeFileSeam seam;

    // typed is the name the fake dialog returns as if the user had entered it; the default
    // extension is then added to it.
    seam.typed = folder + "part2";
    EXPECT_EQ(SaveFileDialog("Cone", "cone", folder + "flange.cone"), folder + "part2.cone");
    ASSERT_EQ(seam.fileDialogs.size(), 1u);
    const ShownFileDialog &shown = seam.fileDialogs[0];
    EXPECT_EQ(shown.title, "Save File");
    // The folder is shown without the trailing slash of the default name.
    EXPECT_EQ(shown.folder, dir.path());
    EXPECT_EQ(shown.fileName, "flange.cone");
    EXPECT_EQ(shown.nameFilters, (QStringList{"Cone Files (*.cone)", "All Files (*)"}));

    // A bare name is taken in the folder shown.
    seam.typed = "part3";
    EXPECT_EQ(SaveFileDialog("Cone", "cone", folder + "flange.cone"), folder + "part3.cone");

    seam.typed = folder + "part.igs";
    // A typed name that already has one of the listed extensions keeps it.
    EXPECT_EQ(SaveFileDialog("2D CAD", "dxf,cdl,igs", folder + "flange"), folder + "part.igs");
    EXPECT_EQ(seam.fileDialogs.back().fileName, "flange.dxf");
    EXPECT_EQ(seam.fileDialogs.back().nameFilters, QStringList{"All Files (*)"});

    // Cancelled: nothing chosen.
    seam.typed.clear();
    // An empty typed name acts as a cancel: the result is empty and no replace question is asked.
    EXPECT_EQ(SaveFileDialog("PDF", "pdf", folder + "flange.pdf"), "");
    EXPECT_TRUE(seam.messages.empty());
}

TEST(MyFileOps, SaveDialogAsksBeforeReplacingAFile)
{
    ensureApp();
    QTemporaryDir dir;
    const QString existing = dir.path() + "/flange.cone";
    touch(existing);
    FakeFileSeam seam;
    seam.typed = dir.path() + "/flange"; // the extension makes it an existing file

    // messageAnswer is the button the fake seam presses on the replace question; "No" makes the
    // dialog return an empty name.
    seam.messageAnswer = "No";
    EXPECT_EQ(SaveFileDialog("Cone", "cone", existing), "");
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(seam.messages[0].body.contains(existing));

    seam.messageAnswer = "Yes";
    EXPECT_EQ(SaveFileDialog("Cone", "cone", existing), existing);
    // Each save onto an existing file asks again, so the count grows by one per call.
    EXPECT_EQ(seam.messages.size(), 2u);

    // A new file is not asked about.
    seam.typed = dir.path() + "/other";
    EXPECT_EQ(SaveFileDialog("Cone", "cone", existing), dir.path() + "/other.cone");
    EXPECT_EQ(seam.messages.size(), 2u);
}

TEST(MyFileOps, OpenDialogStartsInTheGivenFolder)
{
    ensureApp();
    QTemporaryDir dir;
    touch(dir.path() + "/my part.cone");
    FakeFileSeam seam;
    seam.typed = dir.path() + "/my part.cone";
    // A path containing a blank comes back unchanged.
    EXPECT_EQ(OpenFileDialog("Cone", "cone", dir.path() + "/"), dir.path() + "/my part.cone");
    ASSERT_EQ(seam.fileDialogs.size(), 1u);
    EXPECT_EQ(seam.fileDialogs[0].folder, dir.path());
    EXPECT_EQ(seam.fileDialogs[0].nameFilters, (QStringList{"Cone Files (*.cone)", "All Files (*)"}));
    seam.typed.clear();
    EXPECT_EQ(OpenFileDialog("Cone", "cone", dir.path() + "/"), "");

    // Files open with their default application through the seam, blanks
    // and all.
    RunFile(dir.path() + "/my part.cone");
    EXPECT_EQ(seam.opened, QStringList{dir.path() + "/my part.cone"});
}

TEST(MyFileOps, HelpFileFoundOrReported)
{
    ensureApp();
    QTemporaryDir dir;
    const QString oldBundle = BundleFolder;
    const QString bundle = dir.path() + "/bin/";
    QDir().mkpath(bundle + "Resources");
    QDir().mkpath(dir.path() + "/share/quenlar");
    BundleFolder = bundle;
    // Candidates are the bundle's Resources folder first, then share/quenlar beside the bundle's
    // parent folder; here bundle is dir/bin/, so the second is dir/share/quenlar.
    const QStringList places = helpFileCandidates(bundle);
    ASSERT_EQ(places,
              (QStringList{bundle + "Resources/QuenlarHelp.pdf", dir.path() + "/share/quenlar/QuenlarHelp.pdf"}));

    FakeFileSeam seam;
    // With neither file present, nothing opens and one message names both places searched.
    Show_Help_File();
    EXPECT_TRUE(seam.opened.isEmpty());
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].title, "Can't Find Help File ");
    EXPECT_TRUE(seam.messages[0].body.contains(places[0]));
    EXPECT_TRUE(seam.messages[0].body.contains(places[1]));

    touch(places[1]); // installed
    Show_Help_File();
    // The installed copy opens once it exists, and finding a file adds no message.
    EXPECT_EQ(seam.opened, QStringList{places[1]});
    touch(places[0]); // beside the executable comes first
    Show_Help_File();
    EXPECT_EQ(seam.opened.last(), places[0]);
    EXPECT_EQ(seam.messages.size(), 1u);
    BundleFolder = oldBundle;
}
