// The data sheet printed from the main window through the print dialog into a
// PDF file at 300 dpi, checked with the outside tools qpdf (structure),
// pdftotext and pdfinfo (texts, title) and pdftoppm (where the drawings
// went). The tools must be installed: a missing one fails the test.
#include "ProgramTest.h"

#include "CadDrawWidget.h"
#include "CommitEdit.h"
#include "ConeGlobals.h"
#include "ConeTypes.h"
#include "MainUnit.h"
#include "PdfChecks.h"
#include "PrintCover.h"
#include "ScriptedSeam.h"
#include "SettingsUnit.h"
#include "StartUp.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString tool(const char *name)
{
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        ADD_FAILURE() << name << " is not installed (Debian: qpdf, poppler-utils)";
    return path;
}

struct ToolRun {
    bool ok = false;
    QString out;
};

ToolRun runTool(const char *name, const QStringList &args)
{
    ToolRun r;
    const QString program = tool(name);
    if (program.isEmpty())
        return r;
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return r;
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    return r;
}

QString oneSpaced(QString s) { return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); }

// Dark pixels of a rendered page in a rectangle (clipped to the page).
int darkIn(const QImage &page, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = std::max(0, y1); y < std::min(page.height(), y2); ++y)
        for (int x = std::max(0, x1); x < std::min(page.width(), x2); ++x)
            n += qGray(page.pixel(x, y)) < 128;
    return n;
}

// The bounding box of the dark pixels of the rows from y1 to y2.
QRect inkBounds(const QImage &page, int y1, int y2)
{
    QRect box;
    for (int y = std::max(0, y1); y < std::min(page.height(), y2); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

class DataSheetPrintTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath("sheet.pdf");
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        SettingsForm->UnitsComboBox->setCurrentIndex(0);
        MainForm->resize(900, 700);
        MainForm->show();
        QApplication::processEvents();
        // The user picks a PDF file, a letter page without margins, 300 dpi.
        seam.onPrint = [this](QPrintDialog &d) {
            QPrinter &p = *d.printer();
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPageSize(QPageSize(QPageSize::Letter));
            p.setFullPage(true);
            p.setResolution(300);
            return int(accept);
        };
    }
    void part(std::initializer_list<std::pair<TCommitEdit *, const char *>> values)
    {
        for (const auto &[edit, text] : values)
            edit->setText(QString::fromLatin1(text));
        MainForm->CalculateMenuClick(MainForm->CalculateMenu);
    }

    void print() { MainForm->MenuPrintCover->trigger(); }

    // The user picks the page as above, with half-inch margins.
    void printWithMargins()
    {
        seam.onPrint = [plain = seam.onPrint](QPrintDialog &d) {
            const int answer = plain(d);
            QPrinter &p = *d.printer();
            p.setFullPage(false);
            p.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
            return answer;
        };
    }

    // The window resized as a user drags it, laid out.
    static void resizeWindow(const QSize &window)
    {
        MainForm->resize(window);
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_EQ(MainForm->size(), window);
    }

    // The top and bottom of the sheet line where pdftotext places it, in
    // pixels at 300 dpi; false without a sheet line.
    bool sheetLineRows(int &top, int &bottom)
    {
        const ToolRun words = runTool("pdftotext", {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Sheet:"))
                .match(words.out);
        if (!m.hasMatch())
            return false;
        top = static_cast<int>(m.captured(1).toDouble() * 300.0 / 72.0);
        bottom = static_cast<int>(std::ceil(m.captured(2).toDouble() * 300.0 / 72.0));
        return true;
    }

    QString text()
    {
        const ToolRun r = runTool("pdftotext", {pdf, QStringLiteral("-")});
        EXPECT_TRUE(r.ok);
        return oneSpaced(r.out);
    }

    QImage render()
    {
        const std::vector<QImage> pages = renderPages(pdf, 300);
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? QImage() : pages.front();
    }

    // The area a drawing has on screen in the window of the stored size
    // with the panels the part shows, as Qt lays out that window: the window
    // made 638 by 529, the drawing's tab shown and the drawing's size read;
    // then the window and the tab as they were.
    static QSize storedWindowArea(TCadDrawWidget *surface)
    {
        const QSize window = MainForm->size();
        QWidget *tab = MainForm->TabControl1->currentWidget();
        resizeWindow(StoredWindow);
        MainForm->TabControl1->setCurrentWidget(surface->parentWidget());
        QApplication::processEvents();
        QApplication::processEvents();
        const QSize area = surface->size();
        MainForm->TabControl1->setCurrentWidget(tab);
        resizeWindow(window);
        return area;
    }
    // Where a drawing's picture ends on the page: that area enlarged to half
    // the page's width across (2550 pixels without margins), whatever the
    // window's size now.
    static int pictureHeight(TCadDrawWidget *surface, double pageWidth = 2550.0)
    {
        const QSize area = storedWindowArea(surface);
        return static_cast<int>(std::ceil(area.height() * pageWidth / area.width() / 2.0));
    }
    static constexpr QSize StoredWindow{638, 529};

    QTemporaryDir dir;
    QString pdf;
    ScriptedSeam seam;
    QDialog::DialogCode accept = QDialog::Accepted;
};

// A wide and a tall window print the page of the window of the stored size,
// whose flat pattern reaches below row 24 and moves the sheet line down.
TEST_F(DataSheetPrintTest, RightConeWithASheet)
{
    for (const QSize window : {QSize(1200, 600), QSize(700, 800)}) {
        SCOPED_TRACE(window.width());
        MainForm->resize(window);
        QApplication::processEvents();
        QApplication::processEvents();
        part({{MainForm->TopDiameter, "6"},
              {MainForm->BottomDiameter, "10"},
              {MainForm->ConeHeight, "4"},
              {MainForm->SheetWidth, "60"},
              {MainForm->SheetHeight, "60"}});
        ASSERT_EQ(MainForm->LargeRadius->text(), "11.1803");
        // The sheet tab was never shown: its drawing prints all the same.
        ASSERT_EQ(MainForm->TabControl1->currentWidget(), MainForm->ConeTab);
        QFile::remove(pdf);
        print();
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_TRUE(qpdfAccepts(pdf));
        EXPECT_TRUE(runTool("pdfinfo", {pdf}).out.contains(QRegularExpression("Title:\\s+Cone-\\s*\\n")));

        const QString t = text();
        for (const char *expected :
             {"Cone Dimensions:", "Bottom Diameter: 10", "Top Diameter: 6", "Cone Height: 4", "Side Angle: 63.4349",
              "Side Length: 4.4721", "Full Cone", "Flat Pattern:", "File Name:", "Angle A: 160.9969",
              "Large Radius: 11.1803", "Small Radius: 6.7082", "Width X: 22.0539", "Inner Cord:", "Date:"})
            EXPECT_TRUE(t.contains(expected)) << expected << "\n" << t.toStdString();
        EXPECT_FALSE(t.contains("Outer"));
        const QString sheetLine = QStringLiteral("Sheet:60 X 60 = %1 pcs. 60 X 60 = %2 pcs.")
                                      .arg(Mycone.SheetPieces)
                                      .arg(Mycone.SheetPiecesTurned);
        EXPECT_GT(Mycone.SheetPieces, 0);
        EXPECT_TRUE(t.contains(sheetLine)) << sheetLine.toStdString() << "\n" << t.toStdString();

        const QImage page = render();
        ASSERT_EQ(page.size(), QSize(2550, 3300));
        // The rule below the first row, from 120 to 1920 at y 120.
        EXPECT_GT(darkIn(page, 130, 118, 1910, 123), 1700);
        EXPECT_EQ(darkIn(page, 1930, 110, 2550, 130), 0);
        // Texts in the first column start at 120.
        EXPECT_EQ(darkIn(page, 0, 60, 118, 600), 0);
        EXPECT_GT(darkIn(page, 120, 120, 400, 180), 0); // row 2, "Bottom Diameter: 10"

        // The flat pattern from y 600, half the page wide.
        const int patternBottom = 600 + pictureHeight(MainForm->CadDraw1);
        EXPECT_GT(darkIn(page, 0, 600, 1275, patternBottom), 500);
        EXPECT_EQ(darkIn(page, 1280, 600, 2550, patternBottom), 0);
        // The sheet line in row 24 (y 1440) or the first row below the
        // pattern; the sheet drawing from the next row down.
        const int lineY = std::max(1440, static_cast<int>(std::ceil(patternBottom / 60.0)) * 60);
        EXPECT_GT(lineY, 1440);
        EXPECT_EQ(darkIn(page, 0, patternBottom + 2, 2550, lineY - 2), 0);
        EXPECT_GT(darkIn(page, 120, lineY, 600, lineY + 30), 0);
        EXPECT_EQ(darkIn(page, 0, lineY + 35, 2550, lineY + 58), 0);
        const int sheetTop = lineY + 60;
        const int sheetBottom = sheetTop + pictureHeight(MainForm->CadDraw2);
        EXPECT_GT(darkIn(page, 120, sheetTop, 120 + 1275, sheetBottom), 500);
        EXPECT_EQ(darkIn(page, 0, sheetTop, 118, 3300), 0);
        EXPECT_EQ(darkIn(page, 0, sheetBottom + 2, 2550, 3300), 0);

        // Printing leaves the print settings and fits both drawings.
        for (TCadDrawWidget *surface : {MainForm->CadDraw1, MainForm->CadDraw2}) {
            EXPECT_TRUE(surface->Cad().CadSettings().print_monochrome);
            EXPECT_FLOAT_EQ(surface->Cad().CadSettings().print_stroke_width, 3.0f);
            EXPECT_FALSE(surface->Cad().CadSettings().print_on);
        }
    }
}

// A tall narrow sheet printed from windows of every shape, on a page with
// half-inch margins: the sheet line is always there, every printed pixel
// lies inside the margins, and both drawings print whole.
TEST_F(DataSheetPrintTest, EverythingStaysInsideTheMargins)
{
    constexpr int margin = 150; // half an inch at 300 dpi
    printWithMargins();
    double fullPatternShape = 0.0, fullSheetShape = 0.0;
    for (const QSize window : {QSize(638, 529), QSize(700, 800), QSize(600, 1000), QSize(500, 1300)}) {
        SCOPED_TRACE(testing::Message() << window.width() << "x" << window.height());
        resizeWindow(window);
        part({{MainForm->TopDiameter, "6"},
              {MainForm->BottomDiameter, "10"},
              {MainForm->ConeHeight, "4"},
              {MainForm->SheetWidth, "48"},
              {MainForm->SheetHeight, "400"}});
        ASSERT_GT(Mycone.SheetPieces, 0);
        QFile::remove(pdf);
        print();
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_TRUE(qpdfAccepts(pdf));
        const QString t = text();
        EXPECT_TRUE(t.contains(QStringLiteral("Sheet:48 X 400 = %1 pcs.").arg(Mycone.SheetPieces))) << t.toStdString();

        const QImage page = render();
        ASSERT_EQ(page.size(), QSize(2550, 3300));
        const int inkTotal = darkIn(page, 0, 0, 2550, 3300);
        EXPECT_EQ(darkIn(page, margin, margin, 2550 - margin, 3300 - margin), inkTotal)
            << "printed outside the margins";

        int lineTop = 0, lineBottom = 0;
        ASSERT_TRUE(sheetLineRows(lineTop, lineBottom));
        EXPECT_LE(lineBottom, 3300 - margin);
        // The flat pattern above it and the sheet drawing below it, each
        // whole: its ink has the shape it has where the page has room for
        // it at full size (the first window).
        const QRect patternInk = inkBounds(page, margin + 602, lineTop - 2);
        const QRect sheetInk = inkBounds(page, lineBottom + 2, 3300);
        ASSERT_GT(patternInk.height(), 100);
        ASSERT_GT(sheetInk.height(), 100);
        const double patternShape = double(patternInk.width()) / patternInk.height();
        const double sheetShape = double(sheetInk.width()) / sheetInk.height();
        if (window.width() == 638) {
            fullPatternShape = patternShape;
            fullSheetShape = sheetShape;
        }
        EXPECT_NEAR(patternShape, fullPatternShape, 0.03) << patternInk.width() << "x" << patternInk.height();
        EXPECT_NEAR(sheetShape, fullSheetShape, 0.03)            << sheetInk.width() << "x" << sheetInk.height();
    }
}

// Whether a box lies within a tenth of the reference box's size of it, in
// size and in place.
::testing::AssertionResult nearBox(const QRect &box, const QRect &reference)
{
    const double dx = 0.1 * reference.width(), dy = 0.1 * reference.height();
    if (std::abs(box.left() - reference.left()) <= dx && std::abs(box.top() - reference.top()) <= dy &&
        std::abs(box.width() - reference.width()) <= dx && std::abs(box.height() - reference.height()) <= dy)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "box at " << box.left() << "," << box.top() << " " << box.width() << "x"
                                         << box.height() << ", from the window of the stored size at "
                                         << reference.left() << "," << reference.top() << " " << reference.width()
                                         << "x" << reference.height();
}

// Repaired fault: each drawing printed at the zoom of the window on screen.
// A tall window printed its flat pattern in the middle of a blank band and
// squeezed the sheet drawing into what was left (from 600 by 1000 it kept 38 %
// of its ink, from 500 by 1300 12 %); a wide one printed both larger. Every
// window now prints the page of the window of the stored size (638 by 529):
// each drawing's box on the page lies within 10 % of its box from that
// window, in size and place, and every printed pixel inside the margins.
TEST_F(DataSheetPrintTest, DrawingsDoNotDependOnTheWindowsShape)
{
    constexpr int margin = 150; // half an inch at 300 dpi
    printWithMargins();
    struct Case {
        const char *sheetWidth, *sheetHeight;
    };
    for (const Case c : {Case{"48", "400"}, Case{"", ""}}) {
        SCOPED_TRACE(*c.sheetWidth ? "a 48 by 400 sheet" : "no sheet");
        const bool sheet = *c.sheetWidth;
        QRect storedPattern, storedSheet;
        for (const QSize window :
             {QSize(638, 529), QSize(700, 800), QSize(600, 1000), QSize(500, 1300), QSize(1280, 1000)}) {
            SCOPED_TRACE(testing::Message() << window.width() << "x" << window.height());
            resizeWindow(window);
            part({{MainForm->TopDiameter, "6"},
                  {MainForm->BottomDiameter, "10"},
                  {MainForm->ConeHeight, "4"},
                  {MainForm->SheetWidth, c.sheetWidth},
                  {MainForm->SheetHeight, c.sheetHeight}});
            QFile::remove(pdf);
            print();
            ASSERT_TRUE(QFile::exists(pdf));
            const QImage page = render();
            ASSERT_EQ(page.size(), QSize(2550, 3300));
            EXPECT_EQ(darkIn(page, margin, margin, 2550 - margin, 3300 - margin), darkIn(page, 0, 0, 2550, 3300))
                << "printed outside the margins";

            // The flat pattern below the texts (row 10 from the margin) and
            // above the sheet line; the sheet drawing below that line.
            int lineTop = 3300, lineBottom = 3300;
            ASSERT_EQ(sheetLineRows(lineTop, lineBottom), sheet);
            const QRect pattern = inkBounds(page, margin + 602, lineTop - 2);
            const QRect sheetBox = sheet ? inkBounds(page, lineBottom + 2, 3300) : QRect();
            ASSERT_GT(pattern.height(), 100);
            if (sheet) {
                ASSERT_GT(sheetBox.height(), 100);
            }
            if (window == StoredWindow) {
                // The page of the default window: the flat pattern within
                // its area there, the sheet line in the first row below it
                // (row 24 at the least).
                const int patternBottom = 600 + pictureHeight(MainForm->CadDraw1, 2550.0 - 2 * margin);
                EXPECT_LE(pattern.bottom(), margin + patternBottom + 2);
                if (sheet) {
                    const int lineY = std::max(1440, static_cast<int>(std::ceil(patternBottom / 60.0)) * 60);
                    EXPECT_NEAR(lineTop, margin + lineY, 12);
                }
                storedPattern = pattern;
                storedSheet = sheetBox;
                continue;
            }
            ASSERT_FALSE(storedPattern.isEmpty());
            EXPECT_TRUE(nearBox(pattern, storedPattern)) << "flat pattern";
            if (sheet) {
                EXPECT_TRUE(nearBox(sheetBox, storedSheet)) << "sheet";
            }
        }
    }
}

TEST_F(DataSheetPrintTest, KindOfPartAndNoSheetWithoutASize)
{
    struct Case {
        int segments;
        const char *kind;
    };
    for (const Case c : {Case{1, "Full Cone"}, Case{3, "1/3 Cone"}}) {
        SCOPED_TRACE(c.kind);
        {
            const QSignalBlocker quiet(MainForm->NumSegments);
            MainForm->NumSegments->setValue(c.segments);
        }
        part({{MainForm->TopDiameter, "6"}, {MainForm->BottomDiameter, "10"}, {MainForm->ConeHeight, "4"}});
        QFile::remove(pdf);
        print();
        const QString t = text();
        EXPECT_TRUE(t.contains(c.kind)) << t.toStdString();
        EXPECT_FALSE(t.contains("Sheet:"));
        const QImage page = render();
        EXPECT_EQ(darkIn(page, 0, 600 + pictureHeight(MainForm->CadDraw1) + 2, 2550, 3300), 0);
    }
}

TEST_F(DataSheetPrintTest, ShiftedTopPrintsTheUnitAndNoSheet)
{
    part({{MainForm->TopDiameter, "4"},
          {MainForm->BottomDiameter, "10"},
          {MainForm->ConeHeight, "6"},
          {MainForm->TopShift, "2"},
          {MainForm->SheetWidth, "60"},
          {MainForm->SheetHeight, "60"}});
    print();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(qpdfAccepts(pdf));
    const QString t = text();
    for (const char *expected : {"Units: Inches", "Top Shift: 2", "Top Ellipse Short Axis:", "Top Angle:",
                                 "Bottom Angle:", "Bottom Ellipse Short Axis:", "Seam Angle: 0"})
        EXPECT_TRUE(t.contains(expected)) << expected << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains("Sheet:"));
    EXPECT_FALSE(t.contains("Flat Pattern:"));
    const QImage page = render();
    // The second rule at y 240, the development from y 540.
    EXPECT_GT(darkIn(page, 130, 238, 1910, 243), 1700);
    const int bottom = 540 + pictureHeight(MainForm->CadDraw1);
    EXPECT_GT(darkIn(page, 0, 540, 1275, bottom), 500);
    EXPECT_EQ(darkIn(page, 0, bottom + 2, 2550, 3300), 0);
}

// A cancelled dialog prints nothing, fits nothing and reports nothing.
TEST_F(DataSheetPrintTest, CancelledDialogLeavesNoFile)
{
    part({{MainForm->TopDiameter, "6"}, {MainForm->BottomDiameter, "10"}, {MainForm->ConeHeight, "4"}});
    TCadDraw &cad = MainForm->CadDraw1->Cad();
    cad.Pan(50, 50);
    const double centre = cad.GetCenterX();
    accept = QDialog::Rejected;
    print();
    EXPECT_TRUE(seam.shown.contains("PrintDialog1"));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(cad.GetCenterX(), centre);
    EXPECT_TRUE(seam.messages.isEmpty());
}

// A printer that cannot begin its document is reported; nothing is left set.
TEST_F(DataSheetPrintTest, UnwritableFileIsReported)
{
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    pdf = dir.filePath("file/sheet.pdf");
    part({{MainForm->TopDiameter, "6"}, {MainForm->BottomDiameter, "10"}, {MainForm->ConeHeight, "4"}});
    print();
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_TRUE(seam.messages[0].contains("sheet.pdf")) << seam.messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(MainForm->CadDraw1->Cad().CadSettings().print_on);
}

} // namespace
