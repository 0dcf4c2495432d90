/*
 * Checks that the flat pattern prints to PDF at full size. Each test types part sizes into the
 * main window, calculates, and prints through a fake file seam that supplies the save dialog's
 * answer and records dialogs, messages and opened files. pagesOf splits the written bytes into
 * pages of move/line paths and a Row/Col label. Each tile of the layout from
 * write_flat_pattern_pdf is then compared with the print development's lines, placed by pathOf.
 * Rendered pages are measured with darkRuns to check real sizes, and refusals show up as status
 * text or message titles.
 */
#include "ProgramTest.h"

#include "CadDrawMain.h"
#include "CommitEdit.h"
#include "ConeTypes.h"
#include "ConeUi.h"
#include "FakeFileSeam.h"
#include "MainUnit.h"
#include "MyAppData.h"
#include "PdfChecks.h"
#include "PrintFlatPattern.h"
#include "SettingsUnit.h"
#include "StartUp.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// One content stream of the PDF, taken to be one printed page, in file order.
struct Page {
    std::string label;
    std::vector<std::string> paths; // "x1 y1 m\r\nx2 y2 l\r\n" of each line, frame included
};

// The pages of a file written by the writer: label and paths of each stream.
std::vector<Page> pagesOf(const std::string &pdf)
{
    std::vector<Page> pages;
    std::size_t at = 0;
    // Each "stream\r\n" marks a content stream, except where it ends "endstream\r\n"; the three
    // bytes before it tell the two apart.
    while ((at = pdf.find("stream\r\n", at)) != std::string::npos) {
        if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) {
            at += 8;
            continue;
        }
        const std::size_t from = at + 8;
        const std::size_t to = pdf.find("\r\nendstream", from);
        // The page data runs from just after the stream keyword to the CRLF before "endstream".
        const std::string data = pdf.substr(from, to - from);
        Page p;
        std::size_t k = 0;
        while ((k = data.find(" m\r\n", k)) != std::string::npos) {
            // A path starts after the CRLF before its move and ends after the following line-to,
            // so each entry is one move-then-line pair.
            const std::size_t start = data.rfind("\r\n", k) + 2;
            const std::size_t end = data.find(" l\r\n", k) + 4;
            p.paths.push_back(data.substr(start, end - start));
            k = end;
        }
        // The label keeps the parentheses, "(Row:...)", up to and including the ")" before Tj.
        const std::size_t label = data.find("(Row:");
        p.label = data.substr(label, data.find(") Tj", label) - label + 1);
        pages.push_back(p);
        at = to;
    }
    return pages;
}

// Maps a drawing line into a tile's page coordinates: the tile's left/bottom corner goes to 18,18
// and each unit becomes 72 points. For example, x = Left + 2 gives 2 * 72 + 18 = 162.
std::string pathOf(const TPrintLine &l, const TPrintTile &t)
{
    auto px = [&t](double x) { return pdf_float_to_text((x - t.Left) * 72.0 + 18.0); };
    auto py = [&t](double y) { return pdf_float_to_text((y - t.Bottom) * 72.0 + 18.0); };
    return px(l.X1) + " " + py(l.Y1) + " m\r\n" + px(l.X2) + " " + py(l.Y2) + " l\r\n";
}

// An unreadable file gives an empty string, so byte comparisons with it fail rather than crash.
std::string readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Centres of the runs of dark pixels along a row or a column.
std::vector<double> darkRuns(const QImage &img, bool alongRow, int fixed)
{
    std::vector<double> centres;
    const int n = alongRow ? img.width() : img.height();
    int start = -1;
    // The loop runs to n inclusive and treats that step as light, so a run that reaches the edge
    // of the image is still closed.
    for (int i = 0; i <= n; ++i) {
        const bool dark = i < n && qGray(alongRow ? img.pixel(i, fixed) : img.pixel(fixed, i)) < 160;
        if (dark && start < 0)
            start = i;
        if (!dark && start >= 0) {
            // The centre is the mean of the first and last dark pixel. Dark pixels 10 to 12 close
            // at i = 13, giving (10 + 12) / 2 = 11.
            centres.push_back((start + i - 1) / 2.0);
            start = -1;
        }
    }
    return centres;
}

class PrintFlatPatternTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        // Selects the first unit, so the numbers each test types are read in it; the tests' own
        // comments give sizes in inches.
        SettingsForm->UnitsComboBox->setCurrentIndex(0);
        folder = dir.path() + "/";
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        // One test switches the default locale to German, so the C locale is put back for the
        // tests after it.
        QLocale::setDefault(QLocale::c());
    }
    void calculate(const std::map<std::string, QString> &values)
    {
        for (const auto &[name, text] : values)
            MainForm->findChild<TCommitEdit *>(QString::fromStdString(name))->setText(text);
        MainForm->CalculateMenuClick(MainForm);
    }
    void print(const QString &name)
    {
        // The fake dialog answers with this path; an empty name stands for a cancelled dialog.
        seam.typed = name.isEmpty() ? QString() : folder + name;
        MainForm->PrintButtonClick(MainForm);
    }
    QString statusText() const { return MainForm->StatusLabel->text(); }
    static TCadDraw &flat() { return coneUi().cadDraw(QStringLiteral("CadDraw1")); }

    // Every line of the print development is on the page of every tile its
    // box meets, and on no other; each page ends with the frame.
    void expectLinesOnTheirPages(const std::string &pdf, const TPrintLayout &layout)
    {
        TCadDraw printed;
        develop_for_print(printed);
        const std::vector<TPrintLine> lines = printable_lines(printed.Elements());
        ASSERT_FALSE(lines.empty());
        const std::vector<Page> pages = pagesOf(pdf);
        // Only used tiles get a page, so the page count equals usedPages and pages are matched to
        // tiles in tile order.
        ASSERT_EQ(static_cast<int>(pages.size()), layout.usedPages());
        std::size_t page = 0;
        for (const TPrintTile &t : layout.Tiles) {
            std::vector<std::string> expected;
            for (const TPrintLine &l : lines)
                if (line_meets_tile(l, t))
                    expected.push_back(pathOf(l, t));
            // A tile is used exactly when at least one line meets it.
            EXPECT_EQ(t.Used, !expected.empty());
            if (!t.Used)
                continue;
            const Page &p = pages[page++];
            EXPECT_EQ(p.label, "(Row:\\040" + std::to_string(t.Row) + "\\040Col:" + std::to_string(t.Column) + ")");
            // The expected lines come first in drawing order, followed by the four sides of the
            // frame.
            ASSERT_EQ(p.paths.size(), expected.size() + 4);
            for (std::size_t k = 0; k < expected.size(); ++k)
                EXPECT_EQ(p.paths[k], expected[k]);
            // The frame's last side is its bottom, from 18 to 594 points along y = 18.
            EXPECT_EQ(p.paths.back(), "18 18 m\r\n594 18 l\r\n");
        }
        // The tiles cover every line.
        for (const TPrintLine &l : lines) {
            // The first tile gives the left and top limits and the last tile the right and bottom
            // ones, so the tiles run from top left to bottom right.
            for (double x : {l.X1, l.X2}) {
                EXPECT_GE(x, layout.Tiles.front().Left);
                EXPECT_LE(x, layout.Tiles.back().Right);
            }
            for (double y : {l.Y1, l.Y2}) {
                EXPECT_LE(y, layout.Tiles.front().Top);
                EXPECT_GE(y, layout.Tiles.back().Bottom);
            }
        }
    }

    QTemporaryDir dir;
    QString folder;
    FakeFileSeam seam;
};

TEST_F(PrintFlatPatternTest, RightConeIsWrittenCheckedAndOpened)
{
    std::string bytes[2];
    // Prints the same cone in the C and the German locale; the byte-for-byte comparison after the
    // loop shows the numbers in the PDF ignore the locale's decimal comma.
    for (int german = 0; german < 2; ++german) {
        SCOPED_TRACE(german ? "German" : "C");
        QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        calculate({{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"}});
        ASSERT_GT(flat().Elements().Count(), 0);
        const QString name = german ? "de.pdf" : "c.pdf";
        print(name);
        // Each print opens one more save dialog, so there is one dialog after the first pass and
        // two after the second.
        ASSERT_EQ(seam.fileDialogs.size(), static_cast<std::size_t>(german + 1));
        EXPECT_EQ(seam.fileDialogs.back().fileName, "untitled.pdf");
        // The file of this pass is the one at index german in the list of opened files.
        EXPECT_EQ(seam.opened.value(german), folder + name);
        EXPECT_TRUE(seam.messages.empty());
        bytes[german] = readAll(folder + name);
        EXPECT_TRUE(qpdfAccepts(folder + name));

        // The same part again without the dialog, to see its layout.
        TPrintLayout layout;
        // Passing no parent writes without any dialog and fills in the layout, and the bytes must
        // match the file printed through the dialog.
        ASSERT_EQ(write_flat_pattern_pdf(folder + "again.pdf", nullptr, &layout), TPrintOutcome::Written);
        EXPECT_EQ(readAll(folder + "again.pdf"), bytes[german]);
        EXPECT_EQ(renderPages(folder + "again.pdf", 20).size(), static_cast<std::size_t>(layout.usedPages()));
        expectLinesOnTheirPages(bytes[german], layout);
        // Printing must leave RingResolution at 40.
        EXPECT_EQ(RingResolution, 40);
    }
    EXPECT_EQ(bytes[0], bytes[1]);
}

TEST_F(PrintFlatPatternTest, CylinderPrintsAtFullSize)
{
    calculate({{"TopDiameter", "2"}, {"BottomDiameter", "2"}, {"ConeHeight", "5"}});
    print("cyl.pdf");
    ASSERT_EQ(seam.opened, QStringList{folder + "cyl.pdf"});
    ASSERT_TRUE(qpdfAccepts(folder + "cyl.pdf"));
    const std::vector<QImage> pages = renderPages(folder + "cyl.pdf", 144);
    ASSERT_EQ(pages.size(), 1u);
    const QImage &page = pages[0];
    // At 144 dots per inch a 612 by 792 point page renders as 1224 by 1584 pixels, that is 8.5 by
    // 11 inches.
    ASSERT_EQ(page.size(), QSize(1224, 1584));
    // Across the middle of the pattern: the left edge (on the frame), the
    // right edge, the frame's right side.
    const std::vector<double> across = darkRuns(page, true, 400);
    ASSERT_EQ(across.size(), 3u);
    // A cylinder of diameter 2 unrolls to pi * 2 = 6.283 inches wide, which is 6.283 * 144 = 904.8
    // pixels.
    EXPECT_NEAR(across[1] - across[0], 904.8, 1.0);
    // Down through the pattern: the top edge (on the frame), the bottom edge,
    // the frame's bottom side.
    const std::vector<double> down = darkRuns(page, false, 500);
    ASSERT_EQ(down.size(), 3u);
    // The cone height of 5 inches is 5 * 144 = 720 pixels.
    EXPECT_NEAR(down[1] - down[0], 720.0, 1.0);
}

TEST_F(PrintFlatPatternTest, ThirtyTilesAreWrittenMoreAreRefused)
{
    // 15 x 50 inches: a pattern 47.1 wide and 50 high, 6 by 5 tiles.
    calculate({{"TopDiameter", "15"}, {"BottomDiameter", "15"}, {"ConeHeight", "50"}});
    TPrintLayout layout;
    ASSERT_EQ(write_flat_pattern_pdf(folder + "thirty.pdf", nullptr, &layout), TPrintOutcome::Written);
    // A width of 15 * pi = 47.1 and a height of 50 take 6 columns by 5 rows, thirty tiles, which
    // is still written.
    EXPECT_EQ(layout.Columns, 6);
    EXPECT_EQ(layout.Rows, 5);
    EXPECT_EQ(layout.Tiles.size(), 30u);
    const std::string pdf = readAll(folder + "thirty.pdf");
    EXPECT_TRUE(qpdfAccepts(folder + "thirty.pdf"));
    EXPECT_EQ(renderPages(folder + "thirty.pdf", 10).size(), static_cast<std::size_t>(layout.usedPages()));
    expectLinesOnTheirPages(pdf, layout);

    // 15 x 60: 6 by 6 tiles, refused with the status line; nothing written
    // or opened.
    calculate({{"ConeHeight", "60"}});
    print("big.pdf");
    // The oversized pattern is refused before any file is written, and it is reported only on the
    // status line, not in a message box.
    EXPECT_EQ(statusText(), "Printed Pattern is too big to print");
    EXPECT_FALSE(QFile::exists(folder + "big.pdf"));
    EXPECT_TRUE(seam.opened.isEmpty());
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(RingResolution, 40);
}

TEST_F(PrintFlatPatternTest, RefusalsAndFailures)
{
    // No calculation: nothing to print, no dialog.
    print("none.pdf");
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].title, "No flat pattern to print");
    EXPECT_TRUE(seam.fileDialogs.empty());

    // A part the calculation scaled down cannot print at full size.
    calculate({{"TopDiameter", "80"}, {"BottomDiameter", "120"}, {"ConeHeight", "50"}});
    // A scale factor other than 1 means the drawing is not at full size, so it is refused before
    // any save dialog is shown.
    ASSERT_NE(ScaleFactor, 1.0f);
    ASSERT_FALSE(printable_lines(flat().Elements()).empty());
    print("scaled.pdf");
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[1].title, "Printed Pattern is too big to print");
    EXPECT_TRUE(seam.fileDialogs.empty());

    // Cancelled: nothing written.
    calculate({{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"ConeHeight", "4"}});
    // A cancelled dialog still counts as one dialog shown, but nothing is opened.
    print(QString());
    EXPECT_EQ(seam.fileDialogs.size(), 1u);
    EXPECT_TRUE(seam.opened.isEmpty());

    // A file that cannot be written is reported and not opened.
    QFile plain(folder + "plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    print("plain/x.pdf");
    ASSERT_EQ(seam.messages.size(), 3u);
    EXPECT_EQ(seam.messages[2].title, "Can't Save PDF File");
    EXPECT_TRUE(seam.messages[2].body.contains(folder + "plain/x.pdf"));
    EXPECT_TRUE(seam.opened.isEmpty());
    EXPECT_EQ(RingResolution, 40);
}

} // namespace
