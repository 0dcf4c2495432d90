// Printing a drawing component on a print session: placement and size on
// the page, colours, the kinds left out, documents begun and ended, and the
// view left as it was. The page is an image, so every pixel can be read.
#include "CadDrawMain.h"
#include "CadPrint.h"
#include "PdfChecks.h"
#include "SmallFileSystem.h"
#include "TestApp.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr quint32 kBlack = 0xFF000000u;
constexpr quint32 kWhite = 0xFFFFFFFFu;
constexpr quint32 kRed = 0xFFFF0000u;

TElement *addElement(TCadDraw &cad, int kind, std::initializer_list<double> coords, quint32 color)
{
    TElement *e = cad.Elements().Add();
    e->SetEtype(kind);
    int i = 1;
    for (double c : coords)
        e->SetCoord(i++, c);
    e->SetLineColor(color);
    e->SetLayer(1);
    e->SetView(1);
    return e;
}

// A W by H component (screen scale 1) whose view has its origin at (10, 10)
// and scales 1 and -1.
void setView(TCadDraw &cad, int W, int H)
{
    cad.SetBitmapSize(W, H);
    TSettings &S = cad.CadSettings();
    S.current_plot_window = 1;
    S.xscale[1] = 1.0;
    S.yscale[1] = -1.0;
    S.x_plot_origin[1] = 10.0f;
    S.y_plot_origin[1] = 10.0f;
}

QImage whitePage(int W, int H)
{
    QImage page(W, H, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

int countNotWhite(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) != kWhite;
    return n;
}

struct PrintFixture : ::testing::Test {
    void SetUp() override { ensureApp(); }
};

// A file's bytes, or "<missing>".
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A printer that prints an A4 page at 300 dpi to a PDF file.
void printToPdfFile(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(300);
}

TEST_F(PrintFixture, IntoTheCallersDocumentEnlargedAndShifted)
{
    struct Case {
        float scale;
        int x, y, bottom;
    };
    // f = 5000 / 500 (times the scale); world (1, 1) lands on
    // (1 * f + 10 f, -1 * f + 10 f + 300).
    const Case cases[] = {{0.0f, 110, 390, 4300}, {-1.0f, 110, 390, 4300}, {0.5f, 55, 345, 2300}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scale);
        TCadDraw cad;
        setView(cad, 500, 400);
        addElement(cad, etPoint, {1, 1, 0}, kRed);
        const QImage before = cad.Bitmap();

        QImage page = whitePage(5000, 500);
        TPrintSession session(page);
        ASSERT_TRUE(session.BeginDoc());
        session.SetTitle("Caller");
        cad.CadSettings().cdl_filename = "drawing.cdl";
        EXPECT_EQ(cad.PrintCad(QPointF(0, 300), c.scale), c.bottom);
        EXPECT_TRUE(session.Printing()) << "the caller's document stays open";
        EXPECT_EQ(session.DocumentsBegun(), 1);
        EXPECT_EQ(session.Title(), "Caller");
        session.EndDoc();

        // The point prints as a small cross centred on its pixel.
        EXPECT_EQ(page.pixel(c.x, c.y), kRed);
        EXPECT_EQ(page.pixel(c.x + 3, c.y), kRed);
        EXPECT_EQ(page.pixel(c.x, c.y - 3), kRed);
        EXPECT_EQ(page.pixel(c.x + 3, c.y + 3), kWhite);

        const TSettings &S = cad.CadSettings();
        EXPECT_EQ(S.xscale[1], 1.0);
        EXPECT_EQ(S.yscale[1], -1.0);
        EXPECT_EQ(S.x_plot_origin[1], 10.0f);
        EXPECT_EQ(S.y_plot_origin[1], 10.0f);
        EXPECT_FALSE(S.print_on);
        EXPECT_EQ(cad.Bitmap(), before);
    }
}

// The picture's bottom follows the bitmap's pixels, so a component shown at
// screen scale 2 ends as low on paper as its picture does.
TEST_F(PrintFixture, BottomIsTheBitmapsPixelHeightEnlarged)
{
    TCadDraw cad;
    setView(cad, 1000, 800);
    cad.SetScreenScale(2.0f);
    EXPECT_EQ(cad.Width(), 500.0);
    EXPECT_EQ(cad.Height(), 400.0);
    QImage page = whitePage(5000, 10);
    TPrintSession session(page);
    ASSERT_TRUE(session.BeginDoc());
    // f = 5000 / 500 * 0.25; the bitmap's 800 pixels make 2000.
    EXPECT_EQ(cad.PrintCad(QPointF(0, 60), 0.25f), 2060);
}

TEST_F(PrintFixture, OwnDocumentForStartPointsThatDoNotPointIntoThePage)
{
    for (const QPointF start : {QPointF(0, 0), QPointF(-10, 5), QPointF(-3, -4)}) {
        SCOPED_TRACE(start.x());
        TCadDraw cad;
        setView(cad, 500, 400);
        cad.CadSettings().cdl_filename = "part.cdl";
        addElement(cad, etLine, {0, 0, 0, 1, 0, 0}, kRed);
        QImage page = whitePage(5000, 200);
        TPrintSession session(page);
        cad.PrintCad(start, 0.0f);
        EXPECT_EQ(session.DocumentsBegun(), 1);
        EXPECT_FALSE(session.Printing()) << "the call ends the document it began";
        EXPECT_EQ(session.Title(), "part.cdl");
        EXPECT_GT(countNotWhite(page), 0);
    }
    // The form without arguments prints from the page's top left corner.
    TCadDraw cad;
    setView(cad, 500, 400);
    addElement(cad, etPoint, {1, 1, 0}, kRed);
    QImage page = whitePage(5000, 200);
    TPrintSession session(page);
    EXPECT_TRUE(cad.PrintCad());
    EXPECT_EQ(session.DocumentsBegun(), 1);
    EXPECT_EQ(page.pixel(110, 90), kRed);
}

TEST_F(PrintFixture, Colours)
{
    struct Case {
        quint32 line;
        int highlight;
        bool monochrome;
        quint32 printed;
    };
    const Case cases[] = {
        {kWhite, 0, false, kBlack},     {kRed, 0, false, kRed},          {kWhite, 2, false, kBlack},
        {0xFF0000FFu, 2, false, kRed},  {0xFF0000FFu, 1, false, 0xFFFFFF00u}, {0xFF0000FFu, 5, false, 0xFFFF00FFu},
        {0xFF0000FFu, 8, false, 0xFF0000FFu}, {kRed, 0, true, kBlack},  {kWhite, 0, true, kBlack},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.line << " " << c.highlight << " " << c.monochrome);
        TCadDraw cad;
        setView(cad, 500, 400);
        addElement(cad, etLine, {0, 0, 0, 5, 0, 0}, c.line)->SetHighlight(c.highlight);
        cad.CadSettings().print_monochrome = c.monochrome;
        QImage page = whitePage(1000, 300);
        TPrintSession session(page);
        cad.PrintCad(QPointF(0, 0), 0.5f); // f = 1: the line runs along y = 10
        EXPECT_EQ(page.pixel(12, 10), c.printed);
    }
}

TEST_F(PrintFixture, PointsLinesAndArcsPrintCirclesAndTextsDoNot)
{
    struct Case {
        int kind;
        std::initializer_list<double> coords;
        bool printed;
    };
    const Case cases[] = {
        {etPoint, {20, -20, 0}, true},
        {etLine, {20, -20, 0, 40, -40, 0}, true},
        {etArc, {30, -30, 0, 10, 0, 180}, true},
        {etCircle, {30, -30, 0, 10}, false},
        {etText, {20, -20, 20, 10}, false},
        {etRectangle, {30, -30, 0, 10, 10}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        TCadDraw cad;
        setView(cad, 500, 400);
        TElement *e = addElement(cad, c.kind, c.coords, kRed);
        if (c.kind == etText)
            e->SetText("Hello");
        QImage page = whitePage(500, 400);
        TPrintSession session(page);
        cad.PrintCad();
        EXPECT_EQ(countNotWhite(page) > 0, c.printed);
    }
    // Deleted elements and hidden layers stay off the paper as well.
    TCadDraw cad;
    setView(cad, 500, 400);
    addElement(cad, etLine, {20, -20, 0, 40, -40, 0}, kRed)->SetDeleted(true);
    addElement(cad, etLine, {20, -20, 0, 40, -40, 0}, kRed)->SetLayer(3);
    cad.CadSettings().visible_layer[3] = false;
    QImage page = whitePage(500, 400);
    TPrintSession session(page);
    cad.PrintCad();
    EXPECT_EQ(countNotWhite(page), 0);
}

TEST_F(PrintFixture, BitmapOnALandscapePage)
{
    TCadDraw cad;
    cad.SetBitmapSize(500, 250);
    cad.SetBackgroundColor(kRed);
    // A letter page in landscape at 300 dpi; 16-bit pixels keep it small.
    QImage page(3300, 2550, QImage::Format_RGB16);
    page.fill(Qt::white);
    {
        TPrintSession session(page);
        EXPECT_EQ(cad.PrintBMP(QPointF(0, 0), 0.0f), 1275);
        EXPECT_EQ(session.DocumentsBegun(), 1);
        EXPECT_FALSE(session.Printing());
    }
    EXPECT_EQ(page.pixel(0, 0), kRed);
    EXPECT_EQ(page.pixel(2549, 1274), kRed);
    EXPECT_EQ(page.pixel(2551, 10), kWhite);
    EXPECT_EQ(page.pixel(10, 1276), kWhite);

    // Into the caller's document, at a start point and a scale.
    page.fill(Qt::white);
    TPrintSession session(page);
    ASSERT_TRUE(session.BeginDoc());
    EXPECT_EQ(cad.PrintBMP(QPointF(100, 200), 0.5f), 837);
    EXPECT_TRUE(session.Printing());
    session.EndDoc();
    EXPECT_EQ(page.pixel(100, 200), kRed);
    EXPECT_EQ(page.pixel(1373, 836), kRed);
    EXPECT_EQ(page.pixel(1376, 836), kWhite);
    EXPECT_EQ(page.pixel(99, 200), kWhite);
}

// A component or page without width prints nothing and begins nothing.
TEST_F(PrintFixture, ZeroWidthPrintsNothing)
{
    TCadDraw empty;
    empty.SetBitmapSize(0, 0);
    addElement(empty, etLine, {0, 0, 0, 5, 0, 0}, kRed);
    QImage page = whitePage(500, 400);
    TPrintSession session(page);
    EXPECT_EQ(empty.PrintCad(QPointF(0, 37.9), 0.0f), 37);
    EXPECT_EQ(empty.PrintBMP(QPointF(0, 12), 0.0f), 12);
    EXPECT_FALSE(empty.PrintCad());
    EXPECT_FALSE(empty.PrintBMP());
    EXPECT_EQ(session.DocumentsBegun(), 0);
    EXPECT_EQ(countNotWhite(page), 0);

    TCadDraw cad;
    setView(cad, 500, 400);
    QImage noPage;
    TPrintSession blank(noPage);
    EXPECT_EQ(cad.PrintCad(QPointF(0, 5), 0.0f), 5);
    EXPECT_EQ(cad.PrintBMP(QPointF(0, 5), 0.0f), 5);
    EXPECT_EQ(blank.DocumentsBegun(), 0);
}

// Without a session, or into a document nobody began, nothing is printed.
TEST_F(PrintFixture, NothingToPrintOn)
{
    TCadDraw cad;
    setView(cad, 500, 400);
    ASSERT_EQ(printSession(), nullptr);
    EXPECT_EQ(cad.PrintCad(QPointF(0, 300), 0.0f), 300);
    QImage page = whitePage(500, 400);
    TPrintSession session(page);
    EXPECT_EQ(printSession(), &session);
    EXPECT_EQ(cad.PrintCad(QPointF(0, 300), 0.0f), 300);
    EXPECT_EQ(session.DocumentsBegun(), 0);
    EXPECT_FALSE(cad.CadSettings().print_on);
}

// A printer that cannot begin its document: nothing is printed, the reason is
// kept, and the component is left as it was.
TEST_F(PrintFixture, PrinterThatCannotBegin)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("file/sheet.pdf"));

    TCadDraw cad;
    setView(cad, 500, 400);
    addElement(cad, etLine, {0, 0, 0, 5, 0, 0}, kRed);
    TPrintSession session(printer);
    EXPECT_EQ(cad.PrintCad(QPointF(0, 0), 0.0f), 0);
    EXPECT_EQ(cad.PrintBMP(QPointF(0, 0), 0.0f), 0);
    EXPECT_FALSE(session.Printing());
    EXPECT_EQ(session.DocumentsBegun(), 0);
    EXPECT_TRUE(session.Error().contains("sheet.pdf")) << session.Error().toStdString();
    EXPECT_FALSE(cad.CadSettings().print_on);
    EXPECT_EQ(cad.CadSettings().xscale[1], 1.0);
    EXPECT_FALSE(QFile::exists(dir.filePath("file/sheet.pdf")));
}

// A printer that writes a file draws the document into memory: the old file
// stays until the document ends, then the file holds the whole document (a
// PDF of the printer's page and title); a file that cannot be saved says the
// system's reason and keeps what was there; an aborted document writes
// nothing.
TEST_F(PrintFixture, PrinterThatWritesAFileSavesTheWholeDocumentAtTheEnd)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sheet.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old bytes");
    }
    QPrinter printer(QPrinter::HighResolution);
    printToPdfFile(printer, path);

    TCadDraw cad;
    setView(cad, 500, 400);
    addElement(cad, etLine, {0, 0, 0, 5, 0, 0}, kRed);
    {
        TPrintSession session(printer);
        session.SetTitle(QStringLiteral("Cone-/d/part.cone"));
        EXPECT_EQ(session.OutputFile(), path);
        const int width = session.PageWidth(), height = session.PageHeight();
        ASSERT_TRUE(session.BeginDoc());
        EXPECT_EQ(session.PageWidth(), width);
        EXPECT_EQ(session.PageHeight(), height);
        EXPECT_EQ(cad.PrintCad(QPointF(0, 10), 0.0f), static_cast<int>(400 * (width / 500.0) + 10));
        EXPECT_EQ(readAll(path), "old bytes");
        EXPECT_TRUE(session.EndDoc()) << session.Error().toStdString();
        EXPECT_TRUE(session.Error().isEmpty());
    }
    EXPECT_TRUE(readAll(path).startsWith("%PDF-"));
    EXPECT_TRUE(qpdfAccepts(path));
    const std::vector<QImage> pages = renderPages(path, 30);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].size(), QSize(248, 351)); // A4 at 30 dpi
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_TRUE(info.readAllStandardOutput().contains("Cone-/d/part.cone"));

    // Aborted: nothing is written.
    const QByteArray written = readAll(path);
    {
        TPrintSession session(printer);
        ASSERT_TRUE(session.BeginDoc());
        session.Canvas()->drawLine(0, 0, 100, 100);
        session.Abort();
        EXPECT_FALSE(session.Printing());
    }
    EXPECT_EQ(readAll(path), written);

    // A file that cannot be saved (the name is a folder's) says why.
    const QString folder = dir.filePath("folder.pdf");
    ASSERT_TRUE(QDir(dir.path()).mkpath("folder.pdf/inside"));
    printer.setOutputFileName(folder);
    TPrintSession session(printer);
    EXPECT_EQ(cad.PrintCad(QPointF(0, 0), 0.0f), static_cast<int>(400 * (session.PageWidth() / 500.0)));
    EXPECT_EQ(session.DocumentsBegun(), 1);
    EXPECT_EQ(session.Error().toStdString(), std::strerror(EISDIR));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"inside"});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"folder.pdf", "sheet.pdf"}));
}

// A drawing printed to a file on a full disk: PrintCad and PrintBMP say that
// the document failed and the session says why; the old file stays byte for
// byte and no temporary file is left. A document for a file that is not ended
// before its session goes is not written, so that no failed save goes
// unheard. With room the file is written.
TEST_F(PrintFixture, DrawingPrintedToAFileOnAFullDiskIsReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SmallFileSystem fs(dir.path());
    ASSERT_TRUE(fs.mounted()) << fs.error();
    const QString path = dir.filePath("drawing.pdf");
    auto entries = [&dir] { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); };
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old bytes");
    }
    QPrinter printer(QPrinter::HighResolution);
    printToPdfFile(printer, path);
    TCadDraw cad;
    setView(cad, 500, 400);
    addElement(cad, etLine, {0, 0, 0, 5, 0, 0}, kRed);

    ASSERT_TRUE(fs.fill());
    const QStringList before = entries();
    const std::string full = std::strerror(ENOSPC);
    {
        TPrintSession session(printer);
        EXPECT_FALSE(cad.PrintCad());
        EXPECT_EQ(session.Error().toStdString(), full);
        EXPECT_FALSE(cad.PrintBMP());
        EXPECT_EQ(session.Error().toStdString(), full);
        cad.PrintCad(QPointF(-1, 0), 0.0f);
        EXPECT_EQ(session.Error().toStdString(), full);
        EXPECT_EQ(session.DocumentsBegun(), 3);
        // The session's own end: the caller's document.
        ASSERT_TRUE(session.BeginDoc());
        cad.PrintCad(QPointF(0, 10), 0.0f);
        EXPECT_FALSE(session.EndDoc());
        EXPECT_EQ(session.Error().toStdString(), full);
    }
    EXPECT_EQ(readAll(path), "old bytes");
    EXPECT_EQ(entries(), before);

    fs.makeRoom();
    {
        TPrintSession session(printer);
        ASSERT_TRUE(session.BeginDoc());
        session.Canvas()->drawLine(0, 0, 100, 100);
    }
    EXPECT_EQ(readAll(path), "old bytes");
    {
        TPrintSession session(printer);
        EXPECT_TRUE(cad.PrintCad());
        EXPECT_TRUE(session.Error().isEmpty()) << session.Error().toStdString();
    }
    EXPECT_TRUE(readAll(path).startsWith("%PDF-"));
    EXPECT_TRUE(qpdfAccepts(path));
    {
        TPrintSession session(printer);
        EXPECT_TRUE(cad.PrintBMP());
        EXPECT_TRUE(session.Error().isEmpty()) << session.Error().toStdString();
    }
    EXPECT_TRUE(qpdfAccepts(path));
    EXPECT_EQ(entries(), QStringList{"drawing.pdf"});
}

TEST_F(PrintFixture, SessionsNestAndGiveThePlaceBack)
{
    QImage a = whitePage(10, 10), b = whitePage(20, 10);
    ASSERT_EQ(printSession(), nullptr);
    {
        TPrintSession outer(a);
        {
            TPrintSession inner(b);
            EXPECT_EQ(printSession(), &inner);
            EXPECT_EQ(inner.PageWidth(), 20);
            ASSERT_TRUE(inner.BeginDoc());
            EXPECT_FALSE(inner.BeginDoc()) << "one document at a time";
        }
        EXPECT_EQ(printSession(), &outer);
    }
    EXPECT_EQ(printSession(), nullptr);
}

} // namespace
