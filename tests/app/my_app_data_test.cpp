/*
 * Tests the path helpers under a temporary home: the documents and data folders, the fallback when
 * the data folder can't be made, the bundle folder worked out from the executable's folder, the
 * screen scale derived from the reported value, and default file names built from the part's base
 * name.
 */
#include "TestApp.h"

#include "MyAppData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(MyAppData, DataFolderIsMadeInTheDocumentsFolder)
{
    ensureApp();
    TempHome home;
    const QString docs = home.path() + "/Documents/";
    EXPECT_EQ(GetMyDocumentPath(), docs);
    EXPECT_TRUE(QFileInfo(docs).isDir());
    // The data folder is absent until the first GetMyAppData call makes it.
    EXPECT_FALSE(QFileInfo::exists(docs + "Quenlar"));
    EXPECT_EQ(GetMyAppData(), docs + "Quenlar/");
    EXPECT_TRUE(QFileInfo(docs + "Quenlar").isDir());
    // A second start finds the folder.
    EXPECT_EQ(GetMyAppData(), docs + "Quenlar/");
}

TEST(MyAppData, DataFolderThatCannotBeMadeFallsBackToDocuments)
{
    ensureApp();
    TempHome home;
    const QString docs = GetMyDocumentPath();
    // A plain file named Quenlar blocks making the folder, so both helpers return the documents
    // folder itself.
    QFile blocker(docs + "Quenlar");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(appDataFolderIn(docs), docs);
    EXPECT_EQ(GetMyAppData(), docs);
}

TEST(MyAppData, BundleFolderVersionAndScale)
{
    ensureApp();
    const struct {
        const char *exeDir, *bundle;
    } bundles[] = {
        {"/Applications/Quenlar.app/Contents/MacOS", "/Applications/Quenlar.app/Contents/"},
        {"/usr/local/bin", "/usr/local/bin/"},
        {"/opt/quenlar/", "/opt/quenlar/"},
    };
    // A MacOS folder maps to its Contents folder; any other folder gains one trailing slash, never
    // two.
    for (const auto &c : bundles)
        EXPECT_EQ(bundleFolderFor(c.exeDir), c.bundle) << c.exeDir;

    TempHome home;
    initAppPaths();
    EXPECT_EQ(BundleFolder, QCoreApplication::applicationDirPath() + "/");
    EXPECT_EQ(VersionText, "1.0.0");
    EXPECT_EQ(DataFolder, home.path() + "/Documents/Quenlar/");

    const struct {
        double reported;
        float scale;
    } scales[] = {{2.0, 2.0f}, {1.0, 1.0f}, {0.5, 1.0f}, {0.0, 1.0f}, {std::nan(""), 1.0f}};
    for (const auto &c : scales)
        EXPECT_EQ(screenScaleFrom(c.reported), c.scale) << c.reported;
    EXPECT_GE(get_screen_scale_factor(), 1.0f);
}

TEST(MyAppData, DefaultFileNamesFollowThePartBaseName)
{
    // make_filename reads both globals, so they are saved and put back after the cases.
    const QString oldData = DataFolder, oldBase = PartBaseName;
    DataFolder = "/home/u/Documents/Quenlar/";
    const struct {
        const char *partFile, *ext, *proposal;
    } cases[] = {
        {"", "cone", "/home/u/Documents/Quenlar/untitled.cone"},
        {"", "", "/home/u/Documents/Quenlar/untitled"},
        {"/tmp/flange.cone", "cone", "/home/u/Documents/Quenlar/flange.cone"},
        {"/tmp/flange.cone", "pdf", "/home/u/Documents/Quenlar/flange.pdf"},
        {"/tmp/flange.cone", "", "/home/u/Documents/Quenlar/flange"},
        {"/x.y/a.b.cone", "pdf", "/home/u/Documents/Quenlar/a.pdf"},
    };
    for (const auto &c : cases) {
        PartBaseName = partBaseNameOf(c.partFile);
        EXPECT_EQ(make_filename(c.ext), c.proposal) << c.partFile << " " << c.ext;
    }
    DataFolder = oldData;
    PartBaseName = oldBase;
}
