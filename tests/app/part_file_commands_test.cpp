/*
 * Drives the main window's part-file and settings commands end to end in a temporary HOME, with
 * each file dialog and message box answered and recorded by a FakeFileSeam. Every test starts from
 * freshly made forms (SetUp calls start). It types values into the named edits, runs save or load
 * through the window's button handlers or through save_cone_file and load_cone_file, and checks
 * the bytes on disk, the window title, CurrentConeFile and the recorded messages. CountingUi wraps
 * the window's TConeUi to count calculations, and the size limits PartFileMaxBytes and
 * SettingsMaxBytes are probed at the limit and one byte over. TearDown restores the C locale and
 * the program globals so no test leaks state into the next.
 */
#include "ProgramTest.h"

#include "CadDrawMain.h"
#include "CommitEdit.h"
#include "ConeTypes.h"
#include "ConeUi.h"
#include "FakeFileSeam.h"
#include "MainUnit.h"
#include "MyAppData.h"
#include "PartFile.h"
#include "PartFileOps.h"
#include "SettingsFile.h"
#include "SettingsUnit.h"
#include "StartUp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// Passes everything to the window's interface and counts the calculations
// (each one starts by clearing the status line).
class CountingUi : public TConeUi {
public:
    // The constructor makes this wrapper the active interface and the destructor puts the wrapped
    // one back, so counting lasts only while the wrapper is in scope, and it must be destroyed
    // before its inner interface.
    explicit CountingUi(TConeUi &inner) : inner(inner) { setConeUi(this); }
    ~CountingUi() override { setConeUi(&inner); }
    QString text(const QString &c) const override { return inner.text(c); }
    void setText(const QString &c, const QString &t) override { inner.setText(c, t); }
    void setTextColor(const QString &c, std::uint32_t argb) override { inner.setTextColor(c, argb); }
    double value(const QString &c) const override { return inner.value(c); }
    void setValue(const QString &c, double v) override { inner.setValue(c, v); }
    int unitIndex() const override { return inner.unitIndex(); }
    int myMessage(const QString &t, const QString &b, int k, const QString &c) override
    {
        return inner.myMessage(t, b, k, c);
    }
    void showMessage(const QString &t) override { inner.showMessage(t); }
    void setStatus(const QString &t) override
    {
        // The bool adds 0 or 1, so each empty status counts as one calculation; the text is still
        // passed on so the window behaves as without the wrapper.
        calculations += t.isEmpty();
        inner.setStatus(t);
    }
    void setVisible(const QString &c, bool v) override { inner.setVisible(c, v); }
    bool isChecked(const QString &c) const override { return inner.isChecked(c); }
    TCadDraw &cadDraw(const QString &n) override { return inner.cadDraw(n); }
    void setFocus(const QString &c) override { inner.setFocus(c); }

    // Held by reference and not owned; the wrapped interface must outlive this object.
    TConeUi &inner;
    int calculations = 0;
};

// Gives the marker "<missing>" rather than empty bytes when the file can't be opened, so a
// comparison with expected contents fails visibly instead of matching an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// ASSERT_TRUE inside a void helper returns only from this helper; the calling test keeps running
// after a failed open.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// The bytes a freshly started program saves: the section header, Units=0, SeamAngle=0 and every
// other key empty, 19 lines in all, in the order the save writes them.
const char *const EmptyPartFile = "[QUENLAR]\nUnits=0\nConeHeight=\nTopDiameter=\nTopAngle=\nBottomDiameter=\n"
                                  "BottomAngle=\nSeamAngle=0\nTopShift=\nTopEllipseWidth=\nBottomEllipseWidth=\n"
                                  "SideLength=\nSideAngle=\nPartName=\nSheetWidth=\nSheetHeight=\nXClearance=\n"
                                  "YClearance=\nOverlap=\n";

class PartFileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object is ensured before start builds the forms, and HOME must be valid
        // because start asserts that DataFolder lies under it.
        ensureApp();
        ASSERT_TRUE(home.isValid());
        start();
    }
    void TearDown() override
    {
        stop();
        // RoundTripsKeepTheBytes switches the default locale to German, so it is reset here;
        // setConeUi(nullptr) drops any interface pointer a CountingUi left behind.
        QLocale::setDefault(QLocale::c());
        setConeUi(nullptr);
        resetProgramGlobals();
    }

    // Program start with the documents folder in this test's HOME.
    void start()
    {
        // Globals are reset before the forms are made, so a stop followed by start inside one test
        // begins from the same state as SetUp.
        resetProgramGlobals();
        createForms();
        ASSERT_NE(MainForm, nullptr);
        // The data folder is derived from HOME and ends with a slash, so each test writes only
        // into its own TempHome.
        ASSERT_EQ(DataFolder, home.path() + "/Documents/Quenlar/");
    }
    // Closing the main window (which writes the settings) and the end.
    void close()
    {
        // Going through the window's close writes the settings as a real exit would; stop then
        // destroys the forms.
        MainForm->close();
        stop();
    }
    void stop()
    {
        // MainForm may already be null when a test called close or stop before TearDown, so
        // destroyForms runs at most once per start.
        if (MainForm)
            destroyForms();
        resetConeGlobals();
    }

    TCommitEdit *edit(const char *name) const
    {
        // The edit is found by its object name; a missing one is reported with that name.
        auto *e = MainForm->findChild<TCommitEdit *>(QString::fromLatin1(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    QString label(const char *name) const { return MainForm->findChild<QLabel *>(QString::fromLatin1(name))->text(); }
    void type(const std::map<std::string, QString> &values)
    {
        // std::map visits keys in sorted order, so {TopDiameter, BottomDiameter, ConeHeight} fills
        // BottomDiameter, then ConeHeight, then TopDiameter, whatever order the call lists them
        // in.
        for (const auto &[name, text] : values)
            edit(name.c_str())->setText(text);
    }
    // Counts the elements of the flat-pattern drawing CadDraw1; the tests take a count above zero
    // as the sign that the part was calculated and drawn.
    static int flatElements() { return coneUi().cadDraw(QStringLiteral("CadDraw1")).Elements().Count(); }
    // DataFolder already ends with a slash, so a bare name is appended directly.
    QString data(const QString &name) const { return DataFolder + name; }

    // Save Definition with the dialog answered by typed.
    void saveAs(const QString &typed)
    {
        // The fake dialog returns this text as the chosen file; an empty string acts as Cancel.
        seam.typed = typed;
        MainForm->SaveButtonClick(MainForm);
    }
    void load(const QString &typed)
    {
        seam.typed = typed;
        MainForm->LoadButtonClick(MainForm);
    }

    TempHome home;
    FakeFileSeam seam;
};

TEST_F(PartFileCommandsTest, SaveAtStartWritesTheEmptyPartIntoTheDataFolder)
{
    saveAs(QString()); // cancelled: nothing is written
    EXPECT_FALSE(QFile::exists(data("untitled.cone")));
    EXPECT_EQ(MainForm->windowTitle(), "Quenlar by Ombrix Software");

    saveAs("flange");
    // Two dialogs were shown: the cancelled one and this one. The second proposes untitled.cone in
    // the data folder, whose path comes back without the trailing slash.
    ASSERT_EQ(seam.fileDialogs.size(), 2u);
    EXPECT_EQ(seam.fileDialogs[1].fileName, "untitled.cone");
    EXPECT_EQ(seam.fileDialogs[1].folder + "/", DataFolder);
    EXPECT_EQ(readAll(data("flange.cone")), EmptyPartFile);
    EXPECT_EQ(MainForm->windowTitle(), "Quenlar [flange.cone]");
    EXPECT_EQ(CurrentConeFile, data("flange.cone"));
    // Sibling names come from the part file: flange.cone gives flange.pdf in the same folder.
    EXPECT_EQ(make_filename("pdf"), data("flange.pdf"));
    EXPECT_TRUE(seam.messages.empty());

    // A bare name goes into the data folder.
    EXPECT_TRUE(save_cone_file("a.b.cone"));
    EXPECT_TRUE(QFile::exists(data("a.b.cone")));
    // The base name stops at the first dot, so a.b.cone gives a, and the PDF becomes a.pdf, not
    // a.b.pdf.
    EXPECT_EQ(PartBaseName, "a");
    EXPECT_EQ(make_filename("pdf"), data("a.pdf"));
}

TEST_F(PartFileCommandsTest, PartNameIsThePreviousFile)
{
    type({{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"}});
    ASSERT_TRUE(save_cone_file(data("x.cone")));
    ASSERT_TRUE(load_cone_file(data("x.cone")));
    EXPECT_EQ(CurrentConeFile, data("x.cone"));
    // Saved under a new name, the file records the file that was current before, x.cone, as
    // PartName.
    saveAs(data("y.cone"));
    EXPECT_TRUE(readAll(data("y.cone")).contains(("\nPartName=" + data("x.cone") + "\n").toUtf8()));
    saveAs(data("y.cone")); // asks before replacing, answered Yes
    ASSERT_EQ(seam.messages.size(), 1u);
    // The second save runs with y.cone current, so y.cone itself is now written as PartName.
    EXPECT_TRUE(readAll(data("y.cone")).contains(("\nPartName=" + data("y.cone") + "\n").toUtf8()));
}

TEST_F(PartFileCommandsTest, MillimetreFileLoadsInMillimetresWithOneCalculation)
{
    // The same file spelled twice; lowercase section and key names with CR LF line ends must load
    // exactly like the canonical form.
    for (const char *text : {"[QUENLAR]\nUnits=2\nTopDiameter=150\nBottomDiameter=250\nConeHeight=100\n",
                             "[quenlar]\r\nunits=2\r\ntopdiameter=150\r\nbottomdiameter=250\r\nconeheight=100\r\n"}) {
        SCOPED_TRACE(text);
        // Each case restarts the program, so the unit and fields left by the previous case can't
        // hide a failed load.
        stop();
        start();
        writeAll(data("mm.cone"), text);
        // Counting starts after the restart, so only calculations caused by the load are counted.
        CountingUi counting(coneUi());
        load(data("mm.cone"));
        // Filling several fields during the load must still give exactly one calculation.
        EXPECT_EQ(counting.calculations, 1);
        EXPECT_EQ(SettingsForm->UnitsComboBox->currentIndex(), 2);
        EXPECT_EQ(label("UnitLabel1"), "mm");
        EXPECT_EQ(edit("TopDiameter")->text(), "150");
        // SeamAngle is absent from the file, and the seam spin box shows 0.
        EXPECT_EQ(MainForm->SeamSpinBox->value(), 0);
        // The stored diameter times ScaleFactor is expected in inches: 250 / 25.4 ≈ 9.8425, within
        // 1e-4.
        EXPECT_NEAR(Mycone.BottomDiameter * ScaleFactor, 250 / 25.4, 1e-4);
        EXPECT_GT(flatElements(), 0);
        // EditGuard must be cleared again once the load has finished.
        EXPECT_FALSE(EditGuard);
        EXPECT_EQ(MainForm->windowTitle(), "Quenlar [mm.cone]");
        EXPECT_TRUE(seam.messages.empty());
    }
}

TEST_F(PartFileCommandsTest, UnitsOutsideTheRangeLoadAsInches)
{
    writeAll(data("u.cone"), "[QUENLAR]\nUnits=7\nTopDiameter=6\n");
    // Millimetres are selected first, so the test shows the load resets the unit rather than
    // keeping the current one.
    SettingsForm->UnitsComboBox->setCurrentIndex(2);
    ASSERT_TRUE(load_cone_file(data("u.cone")));
    // Units=7 is outside the range the combo offers and falls back to index 0, inches.
    EXPECT_EQ(SettingsForm->UnitsComboBox->currentIndex(), 0);
    EXPECT_EQ(label("UnitLabel1"), "in");
}

TEST_F(PartFileCommandsTest, OverwritingKeepsOtherSectionsAndKeyOrder)
{
    // The existing section has its own key order and holds a key the program doesn't write,
    // Vendor.
    const QByteArray present = "[Other]\nTool=laser\n\n[QUENLAR]\nOverlap=1\nTopDiameter=3\nVendor=acme\n";
    writeAll(data("keep.cone"), present);
    type({{"TopDiameter", "6"}, {"Overlap", "0.5"}});
    ASSERT_TRUE(save_cone_file(data("keep.cone")));
    const QByteArray bytes = readAll(data("keep.cone"));
    // Known keys keep their places and take the new values, Vendor stays where it was, and the
    // keys missing from the file are appended after it, beginning with Units.
    EXPECT_TRUE(bytes.startsWith("[Other]\nTool=laser\n\n[QUENLAR]\nOverlap=0.5\nTopDiameter=6\nVendor=acme\nUnits=0\n"))
        << bytes.toStdString();
    // The appended keys end with XClearance and YClearance; Overlap isn't appended again because
    // the file already held it.
    EXPECT_TRUE(bytes.endsWith("XClearance=\nYClearance=\n"));
}

TEST_F(PartFileCommandsTest, FilesThatAreNoPartFilesChangeNothing)
{
    type({{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"}});
    MainForm->CalculateMenuClick(MainForm);
    ASSERT_TRUE(save_cone_file(data("good.cone")));
    const int elements = flatElements();
    ASSERT_GT(elements, 0);
    const int unit = SettingsForm->UnitsComboBox->currentIndex();
    // A folder with a .cone name stands for a path that exists but is no file.
    QDir().mkpath(data("folder.cone"));

    // Each case pairs bytes that must be refused with a word the message must contain. The NUL
    // case passes its size, 19, so the bytes after the embedded NUL are kept, and the large case
    // is PartFileMaxBytes plus one byte.
    const struct {
        const char *name;
        QByteArray bytes; // empty: no file is written (the path exists as a folder)
        const char *fault;
    } cases[] = {
        {"big.cone", QByteArray(static_cast<qsizetype>(PartFileMaxBytes) + 1, 'x'), "larger than 16 MiB"},
        {"nul.cone", QByteArray("[QUENLAR]\nUnits=2\0\n", 19), "NUL"},
        {"latin1.cone", "[QUENLAR]\nTopDiameter=\xE4\n", "UTF-8"},
        {"nosection.cone", "Units=2\nTopDiameter=60\n", "[QUENLAR]"},
        {"junk.cone", "[QUENLAR]\nUnits=2\nTopDiameter 60\n", "Line 3"},
        {"pdf.cone", "%PDF-1.3\n%\xC2\xB7\n", "Line 1"},
        {"folder.cone", {}, "not a file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.isEmpty())
            writeAll(data(c.name), c.bytes);
        // Messages and EditGuard are reset per case, so leftovers from one case can't satisfy the
        // checks of the next.
        seam.messages.clear();
        EditGuard = false;
        EXPECT_FALSE(load_cone_file(data(c.name)));
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_TRUE(seam.messages[0].body.contains(data(c.name))) << seam.messages[0].body.toStdString();
        EXPECT_TRUE(seam.messages[0].body.contains(c.fault)) << seam.messages[0].body.toStdString();
        EXPECT_FALSE(EditGuard);
        // Every refusal must leave the fields, unit, title, current file and drawing exactly as
        // loading good.cone left them.
        EXPECT_EQ(edit("TopDiameter")->text(), "6");
        EXPECT_EQ(SettingsForm->UnitsComboBox->currentIndex(), unit);
        EXPECT_EQ(MainForm->windowTitle(), "Quenlar [good.cone]");
        EXPECT_EQ(CurrentConeFile, data("good.cone"));
        EXPECT_EQ(flatElements(), elements);
    }
    // A file that does not exist changes nothing and says nothing.
    seam.messages.clear();
    EXPECT_FALSE(load_cone_file(data("none.cone")));
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_FALSE(EditGuard);
}

TEST_F(PartFileCommandsTest, FailedSavesKeepTheOldFileCaptionAndCurrentFile)
{
    ASSERT_TRUE(save_cone_file(data("old.cone")));
    const QByteArray old = readAll(data("old.cone"));
    // A plain file named plain makes plain/below.cone impossible to create, so this save must
    // fail.
    writeAll(data("plain"), "x");
    type({{"TopDiameter", "6"}});
    EXPECT_FALSE(save_cone_file(data("plain/below.cone")));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(seam.messages[0].body.contains(data("plain/below.cone")));
    EXPECT_EQ(MainForm->windowTitle(), "Quenlar [old.cone]");
    EXPECT_EQ(CurrentConeFile, data("old.cone"));

    // A part file above 16 MiB is not read whole: not written over.
    QByteArray big = "[QUENLAR]\n[Big]\n";
    // The header bytes plus PartFileMaxBytes bytes of filler put the file over the limit.
    big += QByteArray(static_cast<qsizetype>(PartFileMaxBytes), 'x');
    writeAll(data("big.cone"), big);
    EXPECT_FALSE(save_cone_file(data("big.cone")));
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_TRUE(seam.messages[1].body.contains(data("big.cone")));
    EXPECT_TRUE(seam.messages[1].body.contains("larger than 16 MiB")) << seam.messages[1].body.toStdString();
    // The refused file still holds exactly the bytes written here.
    EXPECT_EQ(readAll(data("big.cone")), big);
    EXPECT_EQ(MainForm->windowTitle(), "Quenlar [old.cone]");
    EXPECT_EQ(CurrentConeFile, data("old.cone"));
}

// Save Definition over a part file that holds another program's section with
// a byte that is no UTF-8, a NUL, a line of no INI kind, CR LF line ends or
// more than 64 KiB keeps that section byte for byte, and the file saved loads.
TEST_F(PartFileCommandsTest, SaveDefinitionKeepsOtherProgramsSectionsWhateverTheyHold)
{
    using namespace std::string_literals;
    // Numbered rows of about 60 bytes each are added until the foreign section passes 70 KiB.
    QByteArray big = "[Big]\n";
    while (big.size() <= 70 * 1024)
        big += "row" + QByteArray::number(big.size()) + "=" + QByteArray(50, 'v') + "\n";
    const struct {
        const char *name;
        QByteArray other;
    } cases[] = {
        {"latin1.cone", "[Paths]\nlast=/home/j\xF6rg/x.cone\n"},
        {"nul.cone", QByteArray::fromStdString("[Blob]\nraw=a\0b\n\0\n"s)},
        {"notini.cone", "[Notes]\nthis line is no key\n  {\"json\": 1}\n"},
        {"crlf.cone", "[Windows]\r\nsaved=by Notepad\r\n\r\n"},
        {"big.cone", big},
    };
    // The values are typed once, and every case saves them over a file that holds TopDiameter=3.
    type({{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"}});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray ours = "[QUENLAR]\nUnits=0\nTopDiameter=3\n";
        // The foreign section stands both before and after ours, so the checks see its leading and
        // its trailing bytes kept.
        writeAll(data(c.name), c.other + ours + c.other);
        seam.messages.clear();
        saveAs(data(c.name)); // asks before replacing, answered Yes
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].title, "File Already Exists");
        const QByteArray saved = readAll(data(c.name));
        ASSERT_TRUE(saved.startsWith(c.other));
        ASSERT_TRUE(saved.endsWith(c.other));
        // Cuts away both copies of the foreign section and leaves our section alone.
        const QByteArray middle = saved.sliced(c.other.size(), saved.size() - 2 * c.other.size());
        EXPECT_TRUE(middle.startsWith("[QUENLAR]\nUnits=0\nTopDiameter=6\n")) << middle.toStdString();
        EXPECT_TRUE(middle.endsWith("\nOverlap=\n")) << middle.toStdString();
        // 19 line ends: the header plus 18 keys, the same count as EmptyPartFile.
        EXPECT_EQ(middle.count('\n'), 19);

        seam.messages.clear();
        // TopDiameter is changed before loading, so reading 6 afterwards proves the value came
        // from the file.
        edit("TopDiameter")->setText("1");
        ASSERT_TRUE(load_cone_file(data(c.name)));
        EXPECT_TRUE(seam.messages.empty());
        EXPECT_EQ(edit("TopDiameter")->text(), "6");
        EXPECT_EQ(CurrentConeFile, data(c.name));
    }
}

// Save Definition and the settings write no file that the next load would
// refuse (another program's large section beside ours): bytes written up to
// 16 MiB are saved with no message and read again; one byte more is refused
// before anything is written, with the reason, and the old file stays byte
// for byte.
TEST_F(PartFileCommandsTest, NoFileWrittenThatCannotBeReadAgain)
{
    // The folder must exist before writeAll puts the prepared files into it.
    QDir().mkpath(DataFolder);
    type({{"TopDiameter", "6"}});
    const QString part = data("big.cone"), ini = data("Quenlar.ini");
    ASSERT_TRUE(save_cone_file(part)); // from now on the part's name is this file's
    // Each row gives a file, its byte limit, the program's own section, a save, and a read-back;
    // for the settings the read-back is simply another save.
    const struct {
        const char *title;
        QString path;
        std::size_t limit;
        QByteArray ours;
        std::function<bool()> save, readBack;
    } files[] = {
        {"Can't Save Part File", part, PartFileMaxBytes, "[QUENLAR]\nUnits=0\n", [&part] { return save_cone_file(part); },
         [this, &part] {
             edit("TopDiameter")->setText("1");
             return load_cone_file(part) && edit("TopDiameter")->text() == "6";
         }},
        {"Can't Save Settings", ini, SettingsMaxBytes, "[Quenlar]\nUnits=0\n",
         [] { return SettingsForm->save_settings(); }, [] { return SettingsForm->save_settings(); }},
    };
    for (const auto &f : files) {
        SCOPED_TRACE(f.title);
        // Builds the file as another program left it: a foreign section padded with fill bytes,
        // then our section.
        const auto present = [&f](std::size_t fill) {
            return "[Big]\nx=" + QByteArray(static_cast<qsizetype>(fill), 'v') + "\n" + f.ours;
        };
        writeAll(f.path, present(0));
        ASSERT_TRUE(f.save());
        // One save with no padding shows the saved size. The limit minus that size is the padding
        // that makes the next save land exactly on the limit; for a limit of 1000 and a saved file
        // of 120 bytes, 880 bytes of padding give 1000.
        const std::size_t atLimit = f.limit - static_cast<std::size_t>(readAll(f.path).size());

        writeAll(f.path, present(atLimit));
        seam.messages.clear();
        EXPECT_TRUE(f.save());
        EXPECT_EQ(static_cast<std::size_t>(readAll(f.path).size()), f.limit);
        EXPECT_TRUE(f.readBack());
        EXPECT_TRUE(seam.messages.empty()) << seam.messages[0].body.toStdString();

        // One more byte of padding puts the next save one byte over the limit.
        const QByteArray over = present(atLimit + 1);
        // The file as written stays within the limit, so the program reads it whole; only the
        // result of saving would exceed it.
        ASSERT_LE(static_cast<std::size_t>(over.size()), f.limit); // read whole
        writeAll(f.path, over);
        EXPECT_FALSE(f.save());
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].title, f.title);
        EXPECT_EQ(seam.messages[0].body, f.path + "\nThe file would be larger than 16 MiB and could not be read again; "
                                                  "it is left as it is.");
        // Refused before writing: the file holds exactly the bytes this test wrote.
        EXPECT_EQ(readAll(f.path), over);
    }
    EXPECT_EQ(CurrentConeFile, part);
    EXPECT_EQ(MainForm->windowTitle(), "Quenlar [big.cone]");
    // Exactly these two files remain, hidden ones included, so neither the saves nor the refusals
    // leave another file behind.
    EXPECT_EQ(QDir(DataFolder).entryList(QDir::Files | QDir::Hidden), QStringList({"big.cone", "Quenlar.ini"}));
}

// After loading a part file whose name holds a line break (a legal name),
// Save Definition under any name and the settings still succeed: the part
// name is written without its line breaks, the settings keep the path they
// hold.
TEST_F(PartFileCommandsTest, PartFileNamedWithALineBreakBlocksNoSave)
{
    const QString ini = data("Quenlar.ini");
    ASSERT_TRUE(save_cone_file(data("first.cone")));
    ASSERT_TRUE(SettingsForm->save_settings());
    // The name carries a real line break between two and lines.
    const QString twoLines = data("two\nlines.cone");
    writeAll(twoLines, "[QUENLAR]\nUnits=0\nTopDiameter=6\nBottomDiameter=10\nConeHeight=4\n");
    ASSERT_TRUE(load_cone_file(twoLines));
    ASSERT_EQ(CurrentConeFile, twoLines);
    EXPECT_GT(flatElements(), 0);

    // The settings still save, and ConeFile keeps first.cone, the path written before, rather than
    // the name with a line break.
    EXPECT_TRUE(SettingsForm->save_settings());
    EXPECT_TRUE(readAll(ini).contains(("\nConeFile=" + data("first.cone") + "\n").toUtf8()));

    saveAs(data("other.cone"));
    const QByteArray other = readAll(data("other.cone"));
    // The line break is dropped from the part name, so two\nlines.cone is written as
    // twolines.cone.
    EXPECT_TRUE(other.contains(("\nPartName=" + data("twolines.cone") + "\n").toUtf8())) << other.toStdString();
    EXPECT_TRUE(other.contains("\nTopDiameter=6\n"));
    EXPECT_EQ(CurrentConeFile, data("other.cone"));

    // Saved over under its own name, and the settings written on closing.
    EXPECT_TRUE(save_cone_file(twoLines));
    EXPECT_EQ(CurrentConeFile, twoLines);
    // read_part_file parses the saved bytes directly; the file must be valid and hold other.cone,
    // the file current before this save, as PartName.
    const TPartFileRead read = read_part_file(readAll(twoLines).toStdString());
    EXPECT_EQ(read.fault, PartFileFault::None);
    EXPECT_EQ(read.inputs.PartName, data("other.cone"));
    // Closing writes the settings once more, and ConeFile must still be first.cone.
    close();
    EXPECT_TRUE(seam.messages.empty()) << seam.messages[0].body.toStdString();
    EXPECT_TRUE(readAll(ini).contains(("\nConeFile=" + data("first.cone") + "\n").toUtf8()));
}

// A part file whose name takes 250 of the 255 bytes a name may have is saved
// over like any other.
TEST_F(PartFileCommandsTest, LongNameSavedOver)
{
    // 245 letters plus .cone make 250 bytes in UTF-8.
    const QString name = QString(245, QLatin1Char('n')) + ".cone";
    ASSERT_EQ(name.toUtf8().size(), 250);
    type({{"TopDiameter", "6"}});
    ASSERT_TRUE(save_cone_file(data(name)));
    type({{"TopDiameter", "7"}});
    saveAs(data(name)); // asks before replacing, answered Yes
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].title, "File Already Exists");
    EXPECT_TRUE(readAll(data(name)).contains("\nTopDiameter=7\n"));
    EXPECT_EQ(CurrentConeFile, data(name));
    // Only the part file exists afterwards, so replacing it left nothing beside it.
    EXPECT_EQ(QDir(DataFolder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

// Saving, loading and saving again gives the same bytes, under the C locale
// and with German as the default locale.
TEST_F(PartFileCommandsTest, RoundTripsKeepTheBytes)
{
    // One saved 6/10/4 file per locale, compared after both runs.
    QByteArray rightCone[2];
    for (int german = 0; german < 2; ++german) {
        SCOPED_TRACE(german ? "German" : "C");
        // German formats numbers with a decimal comma; the bytes written must not depend on it.
        QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        // The forms are rebuilt so they are created under the new default locale.
        stop();
        start();
        const QString f = data(german ? "de.cone" : "c.cone");
        // Inches in both runs, so the two files can compare equal.
        SettingsForm->UnitsComboBox->setCurrentIndex(0);

        // Saved once (PartName empty), then again (PartName the file): from
        // then on loading and saving changes nothing.
        auto roundTrip = [&](const char *what) -> QByteArray {
            SCOPED_TRACE(what);
            saveAs(f);
            saveAs(f);
            const QByteArray saved = readAll(f);
            load(f);
            saveAs(f);
            EXPECT_EQ(readAll(f), saved);
            return saved;
        };
        roundTrip("empty part");

        type({{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"}});
        MainForm->CalculateMenuClick(MainForm);
        ASSERT_GT(flatElements(), 0);
        rightCone[german] = roundTrip("6/10/4");
        // The file's own path differs between runs (c.cone, de.cone) and appears as PartName, so
        // it is masked before the comparison.
        rightCone[german].replace(f.toUtf8(), "<file>");

        // A hand-written file: a comment line, arithmetic in values, a value that is no number, an
        // unknown key and a foreign section.
        writeAll(f, "; by hand\n[QUENLAR]\nUnits=1\nTopDiameter=2*30\nBottomDiameter=100/2+50\nConeHeight=40\n"
                    "SheetWidth=abc\nSeamAngle=15\nVendorKey=x\n\n[Vendor]\nk=v\n");
        seam.messages.clear();
        load(f);
        saveAs(f);
        const QByteArray first = readAll(f);
        // Values that are no plain number are written back as typed: 2*30 stays 2*30 and abc stays
        // abc.
        EXPECT_TRUE(first.contains("SheetWidth=abc\n"));
        EXPECT_TRUE(first.contains("TopDiameter=2*30\n"));
        EXPECT_TRUE(first.contains("VendorKey=x\n"));
        EXPECT_TRUE(first.endsWith("[Vendor]\nk=v\n"));
        // A second load and save must reproduce the first saved bytes exactly.
        load(f);
        saveAs(f);
        EXPECT_EQ(readAll(f), first);
    }
    EXPECT_EQ(rightCone[0].toStdString(), rightCone[1].toStdString());
    // 4.4721 is sqrt(2² + 4²): half the difference of diameters 10 and 6 against height 4, written
    // with four decimals.
    EXPECT_TRUE(rightCone[0].contains("\nSideLength=4.4721\n")) << rightCone[0].toStdString();
}

// ---- Settings --------------------------------------------------------------

TEST_F(PartFileCommandsTest, FirstStartWritesTheDefaultSettingsAndTheyStay)
{
    const QString ini = data("Quenlar.ini");
    EXPECT_FALSE(QFile::exists(ini));
    // Index -1: no unit is selected while no settings file exists.
    EXPECT_EQ(SettingsForm->UnitsComboBox->currentIndex(), -1);
    // The panels follow their unticked boxes, as after every later start.
    EXPECT_TRUE(MainForm->BendDisplay->isHidden());
    EXPECT_TRUE(MainForm->SeamDisplay->isHidden());
    // Closing writes the defaults: unit 0, ConeFile untitled.cone in the data folder, and all
    // three boxes unticked.
    close();
    const QByteArray first = readAll(ini);
    EXPECT_EQ(first, ("[Quenlar]\nUnits=0\nConeFile=" + data("untitled.cone") +
                      "\nLoadLastFile=0\nShowBends=0\nShowSeam=0\n").toUtf8());
    // A second start and close with those settings must write the same bytes.
    start();
    close();
    EXPECT_EQ(readAll(ini), first);
}

TEST_F(PartFileCommandsTest, LastFileLoadsAtStartUp)
{
    // The forms are stopped first, so the files are in place before the next start reads them.
    stop();
    QDir().mkpath(home.path() + "/Documents/Quenlar");
    const QString folder = home.path() + "/Documents/Quenlar/";
    writeAll(folder + "flange.cone", "[QUENLAR]\nUnits=0\nTopDiameter=6\nBottomDiameter=10\nConeHeight=4\n");
    // Lowercase section and keys, a relative ConeFile, and a foreign section after ours.
    writeAll(folder + "Quenlar.ini", "[quenlar]\nunits=2\nconefile=flange.cone\nloadlastfile=1\nshowbends=1\n"
                                     "showseam=0\n[Mine]\nx=1\n");
    start();
    EXPECT_EQ(CurrentConeFile, data("flange.cone"));
    EXPECT_EQ(SettingsForm->UnitsComboBox->currentIndex(), 0); // the part file's unit
    EXPECT_EQ(MainForm->windowTitle(), "Quenlar [flange.cone]");
    EXPECT_GT(flatElements(), 0);
    EXPECT_TRUE(SettingsForm->BendLinesCheckBox->isChecked());
    EXPECT_TRUE(SettingsForm->LoadLastFileCheckBox->isChecked());
    EXPECT_TRUE(MainForm->SeamDisplay->isHidden());

    // Fitted at the window's size once the flat pattern shows.
    MainForm->resize(900, 700);
    MainForm->show();
    MainForm->TabControl1->setCurrentWidget(MainForm->FlatTab);
    // Processing events lets the resize and the tab change lay out CadDraw1 before its size is
    // read.
    QApplication::processEvents();
    TCadDraw &flat = coneUi().cadDraw(QStringLiteral("CadDraw1"));
    int w = 0, h = 0;
    flat.get_caddraw_size_in_pixels(w, h);
    EXPECT_EQ(w, MainForm->CadDraw1->width());
    EXPECT_EQ(h, MainForm->CadDraw1->height());
    const double view = flat.GetViewSize(), cx = flat.GetCenterX(), cy = flat.GetCenterY();
    // Fitting to the extents again must not move the view, because the view shown was already
    // fitted.
    flat.SetExtents();
    flat.ZoomAll();
    EXPECT_DOUBLE_EQ(flat.GetViewSize(), view);
    EXPECT_DOUBLE_EQ(flat.GetCenterX(), cx);
    EXPECT_DOUBLE_EQ(flat.GetCenterY(), cy);
    close();
    // Keys are written in the program's case while the lowercase section header stays; ConeFile
    // becomes the full path, and [Mine] is kept.
    EXPECT_EQ(readAll(folder + "Quenlar.ini"), ("[quenlar]\nUnits=0\nConeFile=" + data("flange.cone") +
                                                "\nLoadLastFile=1\nShowBends=1\nShowSeam=0\n[Mine]\nx=1\n")
                                                   .toUtf8());

    // LoadLastFile 0 loads nothing.
    writeAll(folder + "Quenlar.ini", "[Quenlar]\nUnits=1\nConeFile=flange.cone\nLoadLastFile=0\n");
    // The changed settings are read at this start: unit 1 and no part loaded.
    start();
    EXPECT_EQ(flatElements(), 0);
    EXPECT_EQ(CurrentConeFile, "");
    EXPECT_EQ(SettingsForm->UnitsComboBox->currentIndex(), 1);
    EXPECT_EQ(label("UnitLabel1"), "cm");
}

TEST_F(PartFileCommandsTest, SettingsDialogCommand)
{
    CountingUi counting(coneUi());
    type({{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"}});
    const QString ini = data("Quenlar.ini");

    // Closed with its close box (or Esc): nothing written, no calculation;
    // the unit labels change only on OK.
    seam.otherAnswer = QDialog::Rejected;
    SettingsForm->UnitsComboBox->setCurrentIndex(2);
    EXPECT_EQ(label("UnitLabel1"), "in");
    MainForm->SettingsItemClick(MainForm);
    // The seam records each dialog it was asked to show by its object name.
    EXPECT_EQ(seam.others, QStringList{"SettingsForm"});
    EXPECT_EQ(counting.calculations, 0);
    EXPECT_FALSE(QFile::exists(ini));

    // OK with a box ticked: written, and the part recalculated.
    SettingsForm->SeamLineCheckBox->setChecked(true);
    // Button1 is the dialog's OK, which writes the settings.
    SettingsForm->Button1Click(SettingsForm->Button1);
    EXPECT_TRUE(QFile::exists(ini));
    EXPECT_TRUE(MainForm->SeamDisplay->isHidden()); // a right cone has no seam panel
    EXPECT_EQ(CurrentConeFile, data("untitled.cone"));
    seam.otherAnswer = QDialog::Accepted;
    SettingsForm->BendLinesCheckBox->setChecked(false);
    counting.calculations = 0;
    // The fake seam does not change the boxes: no recalculation.
    MainForm->SettingsItemClick(MainForm);
    EXPECT_EQ(counting.calculations, 0);
    // A box changed while the dialog shows: one calculation.
    struct Ticking : FakeFileSeam {
        int exec(QDialog &d) override
        {
            SettingsForm->BendLinesCheckBox->setChecked(true);
            return FakeFileSeam::exec(d);
        }
    };
    {
        Ticking ticking;
        MainForm->SettingsItemClick(MainForm);
    }
    // After Ticking goes out of scope, the test's own seam is put back as the one the program
    // uses.
    setModalSeam(&seam);
    EXPECT_EQ(counting.calculations, 1);
}

TEST_F(PartFileCommandsTest, FailedSettingsWriteDoesNotStopClosing)
{
    // The empty data folder is removed and a file takes its name, so the settings can't be
    // written.
    QDir().rmdir(DataFolder);
    writeAll(home.path() + "/Documents/Quenlar", "x"); // the folder is now a file
    MainForm->show();
    MainForm->close();
    // The window closes anyway, and exactly one message names the settings file.
    EXPECT_FALSE(MainForm->isVisible());
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].title, "Can't Save Settings");
    EXPECT_TRUE(seam.messages[0].body.contains(data("Quenlar.ini")));
}

// Closing writes the settings into the file as it stands: lines that are no
// UTF-8, NULs and files above 64 KiB keep every line that is not ours.
TEST_F(PartFileCommandsTest, ClosingKeepsWhatTheSettingsFileHoldsBesideOurKeys)
{
    stop();
    const QString folder = home.path() + "/Documents/Quenlar/";
    QDir().mkpath(folder);
    using namespace std::string_literals;
    // Built from a std::string so the embedded NUL survives, beside a lone byte that is no UTF-8.
    QByteArray mine = QByteArray::fromStdString("[Mine]\nlast=/home/j\xF6rg/a.cone\nnul=a\0b\n"s);
    // Rows are added until the foreign section passes 80 KiB.
    for (int i = 0; mine.size() <= 80 * 1024; ++i)
        mine += "k" + QByteArray::number(i) + "=" + QByteArray(60, 'v') + "\n";
    writeAll(folder + "Quenlar.ini", mine + "[Quenlar]\nUnits=1\nShowBends=1\n[Tail]\nz=\xE9\n");
    start();
    EXPECT_EQ(SettingsForm->UnitsComboBox->currentIndex(), 1);
    EXPECT_TRUE(SettingsForm->BendLinesCheckBox->isChecked());
    close();
    EXPECT_TRUE(seam.messages.empty());
    // Our keys missing from the file follow the ones present and come before [Tail]; every other
    // byte is unchanged.
    EXPECT_EQ(readAll(folder + "Quenlar.ini"),
              mine + "[Quenlar]\nUnits=1\nShowBends=1\nConeFile=" + data("untitled.cone").toUtf8() +
                  "\nLoadLastFile=0\nShowSeam=0\n[Tail]\nz=\xE9\n");
}

// A settings file the program does not read whole (above 16 MiB) is not
// written over.
TEST_F(PartFileCommandsTest, SettingsFileTooBigToReadWholeStays)
{
    const QString ini = data("Quenlar.ini");
    QDir().mkpath(DataFolder);
    QByteArray big = "[Mine]\n";
    // The padding alone, SettingsMaxBytes bytes, puts the file over the limit before our section
    // begins.
    big += QByteArray(static_cast<qsizetype>(SettingsMaxBytes), 'x');
    big += "\n[Quenlar]\nUnits=2\n";
    writeAll(ini, big);
    EXPECT_FALSE(SettingsForm->save_settings());
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].title, "Can't Save Settings");
    EXPECT_TRUE(seam.messages[0].body.contains(ini));
    EXPECT_TRUE(seam.messages[0].body.contains("larger than 16 MiB")) << seam.messages[0].body.toStdString();
    // The refused settings file keeps exactly the bytes written here.
    EXPECT_EQ(readAll(ini), big);
    // What the settings set still happens.
    EXPECT_EQ(CurrentConeFile, data("untitled.cone"));
}

} // namespace
