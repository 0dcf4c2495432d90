// Every IGES file the drawing writes imports through Open CASCADE with an
// empty load check list, the right entity count, unit and coordinates.
#include "OcctImport.h"
#include "TestApp.h"

#include "CadDrawMain.h"
#include "CadFileCommon.h"
#include "cad/CadSamples.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Saves TCadDraw drawings as IGES and reads each file back through occt_import_iges. Each import
// must have been read, have an empty check list, and show the expected unit flag and name, entity
// count, and coordinates of the imported edges and points. Drawing only sets cad_type to ctIges
// when it is built; save writes the drawing under a name in the test's temporary directory and
// returns that path for the import. In every case here, lengths come back in millimetres whatever
// unit the file declares.
struct Drawing {
    TCadDraw cad;
    Drawing() { cad.CadSettings().cad_type = ctIges; }
};

std::string save(TCadDraw &cad, const QTemporaryDir &dir, const char *name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QString why;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void; a failed save is recorded with its reason and the path is still returned.
    EXPECT_TRUE(cad.SaveToFile(path, &why)) << why.toStdString();
    return path.toStdString();
}

TEST(IgesOcct, LineArcAndPointInInches)
{
    ensureApp();
    QTemporaryDir dir;
    Drawing d;
    d.cad.MakeLine(0, 0, 0, 10, 5, 0);
    d.cad.MakeArc(1, 1, 2, 0, 3, 0, 90);
    d.cad.MakePoint(4, 5, 6);
    const OcctImport r = occt_import_iges(save(d.cad, dir, "three.igs"));
    ASSERT_TRUE(r.read);
    EXPECT_EQ(r.checks, "");
    // No iges_unit is set on this drawing, and the file declares flag 1, INCH.
    EXPECT_EQ(r.unitFlag, 1);
    EXPECT_EQ(r.unitName, "INCH");
    EXPECT_EQ(r.entities, 4);
    ASSERT_EQ(r.edges.size(), 2u);
    ASSERT_EQ(r.points.size(), 1u);
    // The line's far end (10, 5) in inches reads back as 10 × 25.4 = 254 and 5 × 25.4 = 127.
    EXPECT_NEAR(r.edges[0].x2, 254.0, 1e-6);
    EXPECT_NEAR(r.edges[0].y2, 127.0, 1e-6);
    EXPECT_TRUE(r.edges[1].circle);
    // The arc's radius 3 reads back as 3 × 25.4 = 76.2.
    EXPECT_NEAR(r.edges[1].radius, 76.2, 1e-6);
    EXPECT_NEAR(r.points[0][2], 6 * 25.4, 1e-6);
}

TEST(IgesOcct, SampleAndLongDataInMillimetres)
{
    ensureApp();
    QTemporaryDir dir;
    Drawing d;
    make_sample_drawing(d.cad.CadSettings(), d.cad.Elements());
    const OcctImport r = occt_import_iges(save(d.cad, dir, "sample.igs"));
    ASSERT_TRUE(r.read);
    EXPECT_EQ(r.checks, "");
    EXPECT_EQ(r.entities, 7);
    EXPECT_EQ(r.edges.size() + r.points.size(), 6u);

    Drawing m;
    m.cad.CadSettings().iges_unit = iuMillimetre;
    // An arc whose coordinates and radius carry eight significant digits, in millimetres. The
    // radius is checked within 1e-3 and z within 1e-6, so these long values must come back nearly
    // whole.
    make_element(m.cad.CadSettings(), m.cad.Elements(), etArc, 0xFF00FF00u, -1234.5678, -1234.5678, -1234.5678,
                 1111.1111, 200, 300, 0, 0, 1, 0, 1);
    const OcctImport mm = occt_import_iges(save(m.cad, dir, "long.igs"));
    ASSERT_TRUE(mm.read);
    EXPECT_EQ(mm.checks, "");
    EXPECT_EQ(mm.unitFlag, 2);
    EXPECT_EQ(mm.unitName, "MM");
    ASSERT_EQ(mm.edges.size(), 1u);
    EXPECT_NEAR(mm.edges[0].radius, 1111.1111, 1e-3);
    EXPECT_NEAR(mm.edges[0].z1, -1234.5678, 1e-6);

    Drawing cm;
    cm.cad.CadSettings().iges_unit = iuCentimetre;
    cm.cad.MakeLine(0, 0, 0, 12.7, 0, 0);
    const OcctImport c = occt_import_iges(save(cm.cad, dir, "cm.igs"));
    ASSERT_TRUE(c.read);
    EXPECT_EQ(c.checks, "");
    EXPECT_EQ(c.unitFlag, 10);
    ASSERT_EQ(c.edges.size(), 1u);
    // 12.7 cm is 127 mm; the larger x is taken so the check holds whichever end the importer puts
    // first.
    EXPECT_NEAR(std::max(c.edges[0].x1, c.edges[0].x2), 127.0, 1e-6);
}

} // namespace
