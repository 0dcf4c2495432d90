// The main window's CAD export: the format follows the extension typed, the
// pattern goes out at full size in the user's unit without the construction
// layers, the screen stays as it was, every failure is reported, and every
// file reads in ezdxf or Open CASCADE as written.
#include "EzdxfCheck.h"
#include "MainWindowTest.h"
#include "OcctImport.h"
#include "TestApp.h"
#include "app/FakeFileSeam.h"

#include "CadDrawMain.h"
#include "CadDrawWidget.h"
#include "CadFileCommon.h"
#include "CommitEdit.h"
#include "ConeCadExport.h"
#include "ConeTypes.h"
#include "ConeUi.h"
#include "MainUnit.h"
#include "SettingsUnit.h"
#include "StartUp.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

namespace {

std::string file_bytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

// Everything about a drawing that the screen shows.
std::string screen_state(TCadDraw &cad)
{
    std::ostringstream s;
    for (int i = 0; i < cad.Elements().Count(); ++i) {
        const TElement &e = *cad.Elements()[i];
        s << e.Etype() << ' ' << e.Deleted() << ' ' << e.Highlight() << ' ' << e.Layer();
        for (int c = 1; c <= 6; ++c)
            s << ' ' << e.GetCoord(c);
        s << '\n';
    }
    for (const bool v : cad.CadSettings().visible_layer)
        s << v;
    return s.str();
}

// The elements of a written file, read back by the drawing's own readers.
struct ReadBack {
    TSettings settings;
    TElements elements;
    explicit ReadBack(const QString &path)
    {
        const std::string bytes = file_bytes(path);
        switch (cad_type_for_filename(path)) {
        case ctCdl:
            read_cdl(settings, elements, bytes, 0);
            break;
        case ctIges:
            read_iges(settings, elements, bytes);
            break;
        default:
            read_dxf(settings, elements, bytes, 0);
            break;
        }
    }
    double min(int coord) const
    {
        double m = 1e300;
        for (int i = 0; i < elements.Count(); ++i) {
            const TElement &e = *elements[i];
            if (e.Etype() == etLine)
                m = std::min({m, e.GetCoord(coord), e.GetCoord(coord + 3)});
        }
        return m;
    }
};

class CadExportTest : public MainWindowTest {
protected:
    // Each test starts from no part, whatever the tests before it in the
    // same program calculated.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        seam.messageAnswer = QStringLiteral("OK");
    }

    void type(const std::map<std::string, QString> &values)
    {
        for (const auto &[name, text] : values) {
            auto *e = MainForm->findChild<TCommitEdit *>(QString::fromStdString(name));
            ASSERT_NE(e, nullptr) << name;
            e->setText(text);
        }
    }
    void calculate() { MainForm->CalculateMenu->trigger(); }
    void units(int index) { SettingsForm->UnitsComboBox->setCurrentIndex(index); }
    void rightCone(const char *top = "6", const char *bottom = "10", const char *height = "4")
    {
        type({{"TopDiameter", top}, {"BottomDiameter", bottom}, {"ConeHeight", height}, {"SheetWidth", "48"},
              {"SheetHeight", "96"}});
        calculate();
    }
    TCadDraw &flat() { return MainForm->CadDraw1->Cad(); }
    TCadDraw &sheet() { return MainForm->CadDraw2->Cad(); }
    QString save(QPushButton *button, const QString &name)
    {
        seam.typed = dir.filePath(name);
        button->click();
        return seam.typed;
    }
    QString saveAction(QAction *action, const QString &name)
    {
        seam.typed = dir.filePath(name);
        action->trigger();
        return seam.typed;
    }

    QTemporaryDir dir;
    FakeFileSeam seam;
};

TEST_F(CadExportTest, ExtensionChoosesTheFormat)
{
    rightCone();
    const struct {
        const char *name;
        const char *written;
        int type;
    } rows[] = {
        {"a.Dxf", "a.Dxf", ctDxf}, {"b.iges", "b.iges", ctIges}, {"c.cdl", "c.cdl", ctCdl},
        {"d.txt", "d.txt", ctDxf}, {"e", "e.dxf", ctDxf}, {"f.IGS", "f.IGS", ctIges},
    };
    for (const auto &r : rows) {
        save(MainForm->SaveCADResult, QString::fromLatin1(r.name));
        const std::string bytes = file_bytes(dir.filePath(QString::fromLatin1(r.written)));
        ASSERT_FALSE(bytes.empty()) << r.name;
        if (r.type == ctDxf)
            EXPECT_EQ(bytes.substr(0, 12), "  0\r\nSECTION") << r.name;
        else if (r.type == ctCdl)
            EXPECT_EQ(bytes.substr(0, 7), "VIEW   ") << r.name;
        else
            EXPECT_EQ(bytes[72], 'S') << r.name;
    }
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(seam.fileDialogs.back().title, "Save File");
}

TEST_F(CadExportTest, MillimetresAtFullSize)
{
    // A pattern line of 3.937008 model units is 100 mm at scale factor 1,
    // and 0.3937008 model units are 100 mm at scale factor 10.
    units(2);
    for (const auto &[scale, length] : {std::pair{1.0f, 3.937008}, std::pair{10.0f, 0.3937008}}) {
        ScaleFactor = scale;
        TCadDraw cad;
        cad.MakeLine(0, 0, 0, length, 0, 0);
        cad.MakeArc(1, length, 0, 0, length, 30, 60);
        cad.CadSettings().current_layer = 3;
        cad.MakeLine(0, 0, 0, length, 0, 0);
        un_inch(cad);
        EXPECT_NEAR(cad.Elements()[0]->GetCoord(4), 100.0, 1e-4);
        EXPECT_EQ(str_real(cad.Elements()[0]->GetCoord(4)), "100.0");
        EXPECT_NEAR(cad.Elements()[1]->GetCoord(1), 100.0, 1e-4);
        EXPECT_NEAR(cad.Elements()[1]->GetCoord(4), 100.0, 1e-4);
        EXPECT_EQ(cad.Elements()[1]->GetCoord(5), 30.0); // angles stay
        EXPECT_EQ(cad.Elements()[2]->GetCoord(4), length); // other layers stay
    }
    ScaleFactor = 1.0f;
}

TEST_F(CadExportTest, PatternAndSheetWithoutConstructionLayersAndScreenUnchanged)
{
    rightCone();
    for (TCadDraw *cad : {&flat(), &sheet()}) {
        const bool isFlat = cad == &flat();
        QPushButton *button = isFlat ? MainForm->SaveCADResult : MainForm->SaveCADSheet;
        cad->Elements()[0]->SetHighlight(hlGroup);
        const std::string before = screen_state(*cad);
        const QString first = save(button, isFlat ? "flat1.dxf" : "sheet1.dxf");
        const QString second = save(button, isFlat ? "flat2.dxf" : "sheet2.dxf");
        EXPECT_EQ(screen_state(*cad), before);
        ASSERT_FALSE(file_bytes(first).empty());
        EXPECT_EQ(file_bytes(first), file_bytes(second));
        ReadBack back(first);
        int pattern = 0;
        for (int i = 0; i < cad->Elements().Count(); ++i)
            pattern += cad->Elements()[i]->Layer() <= 2 && cad->Elements()[i]->Etype() != etRectangle; // DXF writes no rectangles
        EXPECT_EQ(back.elements.Count(), pattern);
        bool construction = false;
        for (int i = 0; i < cad->Elements().Count(); ++i)
            construction |= cad->Elements()[i]->Layer() >= 3 && cad->Elements()[i]->Layer() <= 8;
        EXPECT_EQ(construction, isFlat); // the flat pattern has dimensions to leave out
        for (int i = 0; i < back.elements.Count(); ++i)
            EXPECT_LE(back.elements[i]->Layer(), 2);
    }
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(CadExportTest, WireFrame)
{
    rightCone("4", "10", "6"); // typed in inches, written in centimetres
    units(1);
    const QString path = saveAction(MainForm->MenuSave3DCAD, "frame.cdl");
    ReadBack back(path);
    ASSERT_EQ(back.elements.Count(), 120);
    bool bottom = false, top = false;
    for (int i = 0; i < back.elements.Count(); ++i) {
        const TElement &e = *back.elements[i];
        for (int end : {0, 3}) {
            const double x = e.GetCoord(1 + end), y = e.GetCoord(2 + end), z = e.GetCoord(3 + end);
            bottom |= std::fabs(x - 12.7) < 1e-3 && std::fabs(y) < 1e-3 && std::fabs(z) < 1e-3;
            top |= std::fabs(x - 5.08) < 1e-3 && std::fabs(y) < 1e-3 && std::fabs(z - 15.24) < 1e-3;
        }
    }
    EXPECT_TRUE(bottom);
    EXPECT_TRUE(top);
    EXPECT_EQ(RingResolution, 40);
}

TEST_F(CadExportTest, GeneralDevelopmentTurnedToTheOrigin)
{
    type({{"TopDiameter", "4"}, {"BottomDiameter", "10"}, {"ConeHeight", "6"}, {"TopAngle", "10"},
          {"SheetWidth", "48"}, {"SheetHeight", "96"}});
    calculate();
    ASSERT_GT(flat().Elements().Count(), 0);
    const std::string before = screen_state(flat());
    const float flatAngle = FlatAngle;
    const auto topRing = TopRing;
    const QString path = saveAction(MainForm->MenuSaveFlatCAD, "general.dxf");
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(screen_state(flat()), before);
    EXPECT_EQ(FlatAngle, flatAngle);
    EXPECT_EQ(RingResolution, 40);
    EXPECT_EQ(TopRing.size(), topRing.size());
    ReadBack back(path);
    ASSERT_GT(back.elements.Count(), 150);
    EXPECT_NEAR(back.min(1), 0.0, 1e-4);
    EXPECT_NEAR(back.min(2), 0.0, 1e-4);
    // The first straight edge lay along +x: it is now turned by about 9.5
    // degrees (90 minus half the flat angle).
    EXPECT_NEAR(90.0 - flatAngle / 2.0, 9.5, 0.1);
    int turned = 0;
    for (int i = 0; i < flat().Elements().Count(); ++i) {
        const TElement &e = *flat().Elements()[i];
        if (e.Etype() != etLine || e.Layer() != 1 || std::fabs(e.GetCoord(2)) > 1e-9 ||
            std::fabs(e.GetCoord(5)) > 1e-9 || std::fabs(e.GetCoord(1) - e.GetCoord(4)) < 1e-3)
            continue;
        const double length = std::fabs(e.GetCoord(4) - e.GetCoord(1));
        for (int k = 0; k < back.elements.Count(); ++k) {
            const TElement &f = *back.elements[k];
            const double dx = f.GetCoord(4) - f.GetCoord(1), dy = f.GetCoord(5) - f.GetCoord(2);
            if (std::fabs(std::hypot(dx, dy) - length) > 1e-3)
                continue;
            double a = std::atan2(dy, dx) * 57.2957795131;
            a = std::fmod(a + 360.0, 180.0);
            turned += std::fabs(a - (90.0 - flatAngle / 2.0)) < 0.01;
        }
    }
    EXPECT_GE(turned, 1);
}

// A shifted part is developed by walking the apex angles of its ring points,
// so its flat angle grows a little with the number of points: the export
// turns its 150-point rebuild by 90 minus half that rebuild's own angle. The
// two straight edges, the same side line of the part cut open, then stand as
// mirror images about the vertical.
TEST_F(CadExportTest, ShiftedPartExportStandsSymmetricAboutTheVertical)
{
    type({{"TopDiameter", "4"}, {"BottomDiameter", "10"}, {"ConeHeight", "6"}, {"TopShift", "2"},
          {"SheetWidth", "48"}, {"SheetHeight", "96"}});
    calculate();
    ASSERT_GT(flat().Elements().Count(), 0);
    const QString path = saveAction(MainForm->MenuSaveFlatCAD, "shifted.dxf");
    EXPECT_TRUE(seam.messages.empty());
    ReadBack back(path);
    // The straight edges are the two longest lines by far: the curved edges
    // are polylines of short steps.
    std::vector<std::pair<double, const TElement *>> lines;
    for (int i = 0; i < back.elements.Count(); ++i) {
        const TElement &e = *back.elements[i];
        if (e.Etype() == etLine)
            lines.emplace_back(std::hypot(e.GetCoord(4) - e.GetCoord(1), e.GetCoord(5) - e.GetCoord(2)), &e);
    }
    std::sort(lines.begin(), lines.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    ASSERT_GE(lines.size(), 3u);
    ASSERT_GT(lines[1].first, 5.0 * lines[2].first);
    EXPECT_NEAR(lines[0].first, lines[1].first, 1e-3);
    // Each edge's direction as an angle from 0 up to 180 degrees: mirror
    // images about the vertical have angles that add up to 180.
    double sum = 0.0;
    for (int k = 0; k < 2; ++k) {
        const TElement &e = *lines[static_cast<std::size_t>(k)].second;
        const double a = std::atan2(e.GetCoord(5) - e.GetCoord(2), e.GetCoord(4) - e.GetCoord(1)) * 57.2957795131;
        sum += std::fmod(a + 360.0, 180.0);
    }
    EXPECT_NEAR(sum, 180.0, 0.01);
}

TEST_F(CadExportTest, FailuresAreReported)
{
    // Nothing calculated: nothing to export, and no dialog.
    for (auto *button : {MainForm->SaveCADResult, MainForm->SaveCADSheet})
        save(button, "none.dxf");
    saveAction(MainForm->MenuSave3DCAD, "none.dxf");
    saveAction(MainForm->MenuSaveFlatCAD, "none.dxf");
    EXPECT_TRUE(seam.fileDialogs.empty());
    ASSERT_EQ(seam.messages.size(), 4u);
    EXPECT_TRUE(seam.messages[0].body.contains("nothing to export"));
    EXPECT_FALSE(QFile::exists(dir.filePath("none.dxf")));

    rightCone();
    seam.messages.clear();
    // Cancelled: nothing written, nothing said.
    seam.typed.clear();
    MainForm->SaveCADResult->click();
    EXPECT_TRUE(seam.messages.empty());

    // A folder below a regular file: the path and the reason are reported.
    const QString plain = dir.filePath("plain");
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    for (const char *name : {"plain/below.dxf", "plain/below.igs", "plain/below.cdl"}) {
        seam.messages.clear();
        save(MainForm->SaveCADResult, name);
        ASSERT_EQ(seam.messages.size(), 1u) << name;
        EXPECT_TRUE(seam.messages[0].body.contains(dir.filePath(name))) << name;
        EXPECT_GT(seam.messages[0].body.split('\n').size(), 1);
    }

    // Saving over a file asks once; No writes nothing, Yes replaces it.
    const QString old = dir.filePath("old.dxf");
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    seam.messages.clear();
    seam.messageAnswer = QStringLiteral("No");
    save(MainForm->SaveCADResult, "old.dxf");
    EXPECT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(file_bytes(old), "keep");
    seam.messageAnswer = QStringLiteral("Yes");
    save(MainForm->SaveCADResult, "old.dxf");
    EXPECT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(file_bytes(old).substr(0, 3), "  0");
}

// The right cone 6 / 10 / 4 in inches, typed again in cm and in mm: each
// export reads in ezdxf as written and in Open CASCADE with the same large
// radius, 283.981 mm.
TEST_F(CadExportTest, OutsideReadersInEveryUnit)
{
    const struct {
        int units;
        const char *top, *bottom, *height;
        int igesUnit;
    } rows[] = {
        {0, "6", "10", "4", iuInch},
        {1, "15.24", "25.4", "10.16", iuCentimetre},
        {2, "152.4", "254", "101.6", iuMillimetre},
    };
    for (const auto &r : rows) {
        units(r.units);
        rightCone(r.top, r.bottom, r.height);
        ASSERT_GT(flat().Elements().Count(), 0) << r.units;
        for (const char *page : {"flat", "sheet"}) {
            QPushButton *button = std::string(page) == "flat" ? MainForm->SaveCADResult : MainForm->SaveCADSheet;
            const QString base = QString::fromLatin1(page) + QString::number(r.units);
            const QString dxf = save(button, base + ".dxf");
            ReadBack back(dxf);
            ASSERT_GT(back.elements.Count(), 0);
            EXPECT_EQ(ezdxf_mismatch(dxf, back.settings, back.elements), "") << dxf.toStdString();

            const QString igs = save(button, base + ".igs");
            ReadBack igesBack(igs);
            EXPECT_EQ(igesBack.settings.iges_unit, r.igesUnit);
            const OcctImport o = occt_import_iges(igs.toStdString());
            ASSERT_TRUE(o.read) << igs.toStdString();
            EXPECT_EQ(o.checks, "") << igs.toStdString();
            EXPECT_EQ(o.unitFlag, r.igesUnit);
            EXPECT_EQ(static_cast<int>(o.edges.size() + o.points.size()), igesBack.elements.Count());
            if (std::string(page) == "flat") {
                double largest = 0;
                for (const OcctEdge &e : o.edges)
                    if (e.circle)
                        largest = std::max(largest, e.radius);
                EXPECT_NEAR(largest, 283.981, 0.003) << r.units;
            }
        }
        const QString frame = saveAction(MainForm->MenuSave3DCAD, QStringLiteral("frame%1.dxf").arg(r.units));
        ReadBack back(frame);
        EXPECT_EQ(back.elements.Count(), 120);
        EXPECT_EQ(ezdxf_mismatch(frame, back.settings, back.elements), "");
        const QString frameIgs = saveAction(MainForm->MenuSave3DCAD, QStringLiteral("frame%1.igs").arg(r.units));
        const OcctImport o = occt_import_iges(frameIgs.toStdString());
        EXPECT_EQ(o.checks, "");
        EXPECT_EQ(o.edges.size(), 120u);
    }
    EXPECT_TRUE(seam.messages.empty());
}

} // namespace
