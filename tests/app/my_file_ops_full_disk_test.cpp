// Saves on a full file system: the part file, the settings, the PDF, a DXF
// and the data sheet printed to a PDF file either keep all their bytes or are
// reported with the system's reason, leave the previous file byte for byte,
// open nothing and leave no temporary file; once there is room again the same
// saves succeed. The file system is a small tmpfs mounted on the data folder
// (the tests run as root).
#include "ProgramTest.h"

#include "CommitEdit.h"
#include "ConeTypes.h"
#include "FakeFileSeam.h"
#include "MainUnit.h"
#include "MyAppData.h"
#include "PartFile.h"
#include "PartFileOps.h"
#include "PdfChecks.h"
#include "SettingsFile.h"
#include "SettingsUnit.h"
#include "SmallFileSystem.h"
#include "StartUp.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class FullDiskTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QDir().mkpath(DataFolder));
        SettingsForm->UnitsComboBox->setCurrentIndex(0);
    }
    void calculate(const QString &topDiameter)
    {
        const std::map<std::string, QString> values{
            {"TopDiameter", topDiameter}, {"BottomDiameter", QStringLiteral("10")}, {"ConeHeight", QStringLiteral("4")}};
        for (const auto &[name, text] : values)
            MainForm->findChild<TCommitEdit *>(QString::fromStdString(name))->setText(text);
        MainForm->CalculateMenuClick(MainForm);
    }
    void printPdf(const QString &path)
    {
        seam.typed = path;
        MainForm->PrintButtonClick(MainForm);
    }
    void saveDxf(const QString &path)
    {
        seam.typed = path;
        MainForm->SaveCADResultClick(MainForm);
    }
    // The messages shown, without the questions before replacing a file.
    std::vector<ShownMessage> reports() const
    {
        std::vector<ShownMessage> out;
        for (const ShownMessage &m : seam.messages)
            if (m.title != QLatin1String("File Already Exists"))
                out.push_back(m);
        return out;
    }
    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    FakeFileSeam seam;
};

TEST_F(FullDiskTest, FailedSavesKeepTheOldFilesAndSayWhy)
{
    SmallFileSystem fs(DataFolder);
    ASSERT_TRUE(fs.mounted()) << fs.error();

    const QString part = DataFolder + "part.cone", ini = settingsFilePath(), pdf = DataFolder + "flat.pdf",
                  dxf = DataFolder + "flat.dxf";
    // The files as they were before the disk filled up.
    calculate(QStringLiteral("6"));
    ASSERT_TRUE(save_cone_file(part));
    ASSERT_TRUE(SettingsForm->save_settings());
    printPdf(pdf);
    saveDxf(dxf);
    ASSERT_TRUE(reports().empty()) << reports().front().body.toStdString();
    ASSERT_EQ(seam.opened, QStringList{pdf});
    const std::map<QString, QByteArray> old{
        {part, readAll(part)}, {ini, readAll(ini)}, {pdf, readAll(pdf)}, {dxf, readAll(dxf)}};
    for (const auto &[path, bytes] : old)
        ASSERT_GT(bytes.size(), 100) << path.toStdString();

    // Other contents, and what they write where there is room.
    calculate(QStringLiteral("7"));
    SettingsForm->BendLinesCheckBox->setChecked(!SettingsForm->BendLinesCheckBox->isChecked());
    const QString refPdf = home.filePath("ref.pdf"), refDxf = home.filePath("ref.dxf");
    printPdf(refPdf);
    saveDxf(refDxf);
    ASSERT_TRUE(reports().empty());
    for (const auto &[ref, path] : {std::pair{refPdf, pdf}, std::pair{refDxf, dxf}})
        ASSERT_NE(readAll(ref), old.at(path));
    const QString title = MainForm->windowTitle();
    seam.opened.clear();
    seam.messages.clear();

    ASSERT_TRUE(fs.fill());
    const QStringList before = entries(DataFolder);
    EXPECT_FALSE(save_cone_file(part));
    EXPECT_FALSE(SettingsForm->save_settings());
    printPdf(pdf);
    saveDxf(dxf);
    const std::vector<ShownMessage> shown = reports();
    ASSERT_EQ(shown.size(), 4u);
    const QString titles[] = {"Can't Save Part File", "Can't Save Settings", "Can't Save PDF File", "Save CAD"};
    const QString paths[] = {part, ini, pdf, dxf};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i].title, titles[i]);
        EXPECT_TRUE(shown[i].body.contains(paths[i])) << shown[i].body.toStdString();
        EXPECT_TRUE(shown[i].body.contains("No space left on device")) << shown[i].body.toStdString();
    }
    for (const auto &[path, bytes] : old)
        EXPECT_EQ(readAll(path), bytes) << path.toStdString();
    EXPECT_TRUE(seam.opened.isEmpty());
    EXPECT_EQ(entries(DataFolder), before); // no temporary file left
    EXPECT_EQ(MainForm->windowTitle(), title);

    // With room again the same saves succeed.
    fs.makeRoom();
    seam.messages.clear();
    EXPECT_TRUE(save_cone_file(part));
    EXPECT_TRUE(SettingsForm->save_settings());
    printPdf(pdf);
    saveDxf(dxf);
    EXPECT_TRUE(reports().empty());
    const QByteArray partBytes = readAll(part);
    const TPartFileRead read = read_part_file(std::string_view(partBytes.constData(), partBytes.size()));
    ASSERT_EQ(read.fault, PartFileFault::None);
    EXPECT_EQ(read.inputs.text(ConeControl::TopDiameter), "7");
    const QByteArray iniBytes = readAll(ini);
    EXPECT_EQ(read_settings(std::string_view(iniBytes.constData(), iniBytes.size())).ShowBends,
              SettingsForm->BendLinesCheckBox->isChecked());
    EXPECT_NE(iniBytes, old.at(ini));
    EXPECT_EQ(readAll(pdf), readAll(refPdf));
    EXPECT_TRUE(qpdfAccepts(pdf));
    EXPECT_EQ(readAll(dxf), readAll(refDxf));
    EXPECT_EQ(seam.opened, QStringList{pdf});
    EXPECT_EQ(entries(DataFolder), QStringList({"Quenlar.ini", "flat.dxf", "flat.pdf", "part.cone"}));
}

// Print Data Sheet with the print dialog's printer writing a PDF file: on a
// full disk an existing smaller PDF stays byte for byte and the message names
// the file and the reason; with room the file is written whole and qpdf
// accepts it. Nothing is opened either way.
TEST_F(FullDiskTest, DataSheetPrintedToAFileKeepsTheOldFileOnAFullDisk)
{
    SmallFileSystem fs(DataFolder);
    ASSERT_TRUE(fs.mounted()) << fs.error();
    const QString sheet = DataFolder + "sheet.pdf";
    calculate(QStringLiteral("6"));

    // The file as it was: a small PDF of one empty page.
    QByteArray old;
    {
        QBuffer buffer(&old);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
    }
    {
        QFile f(sheet);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(old), old.size());
    }
    ASSERT_TRUE(qpdfAccepts(sheet));

    // The user picks "Print to File (PDF)" in the print dialog.
    QPrinter &printer = *MainForm->printDialog()->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(sheet);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setResolution(300);
    seam.otherAnswer = QDialog::Accepted;

    ASSERT_TRUE(fs.fill());
    const QStringList before = entries(DataFolder);
    MainForm->MenuPrintCover->trigger();
    ASSERT_EQ(seam.others, QStringList{"PrintDialog1"});
    const std::vector<ShownMessage> shown = reports();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Can't Save Data Sheet");
    EXPECT_TRUE(shown[0].body.contains(sheet)) << shown[0].body.toStdString();
    EXPECT_TRUE(shown[0].body.contains("No space left on device")) << shown[0].body.toStdString();
    EXPECT_EQ(readAll(sheet), old);
    EXPECT_EQ(entries(DataFolder), before); // no temporary file left
    EXPECT_TRUE(seam.opened.isEmpty());

    fs.makeRoom();
    seam.messages.clear();
    MainForm->MenuPrintCover->trigger();
    EXPECT_TRUE(reports().empty());
    const QByteArray written = readAll(sheet);
    EXPECT_GT(written.size(), old.size());
    EXPECT_TRUE(written.startsWith("%PDF-"));
    EXPECT_TRUE(qpdfAccepts(sheet));
    EXPECT_EQ(renderPages(sheet, 30).size(), 1u);
    EXPECT_TRUE(seam.opened.isEmpty());
    EXPECT_EQ(entries(DataFolder), QStringList{"sheet.pdf"});
}

} // namespace
