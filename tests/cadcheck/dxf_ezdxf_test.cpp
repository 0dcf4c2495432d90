// Every DXF file the drawing writes passes ezdxf's audit and reads back in
// ezdxf with the same entities, layers and coordinates.
#include "EzdxfCheck.h"
#include "TestApp.h"
#include "cad/CadSamples.h"

#include "CadDrawMain.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Saves three drawings as DXF into a temporary directory (one line, the sample drawing and a
// drawing with no elements) and requires ezdxf_mismatch to return an empty string for each, given
// the file and the settings and elements the drawing still holds. Each drawing has its cad_type
// set to ctDxf before it is saved.
TEST(DxfEzdxf, ExampleAndSample)
{
    ensureApp();
    QTemporaryDir dir;
    TCadDraw example;
    example.CadSettings().cad_type = ctDxf;
    example.SetCurrentColor(0xFFFFFFFFu);
    example.MakeLine(0, 0, 0, 10, 5, 0);
    const QString a = dir.filePath(QStringLiteral("example.dxf"));
    // ASSERT rather than EXPECT, so a failed save ends the test before ezdxf is asked to read the
    // file.
    ASSERT_TRUE(example.SaveToFile(a));
    EXPECT_EQ(ezdxf_mismatch(a, example.CadSettings(), example.Elements()), "");

    TCadDraw sample;
    sample.CadSettings().cad_type = ctDxf;
    make_sample_drawing(sample.CadSettings(), sample.Elements());
    const QString b = dir.filePath(QStringLiteral("sample.dxf"));
    ASSERT_TRUE(sample.SaveToFile(b));
    EXPECT_EQ(ezdxf_mismatch(b, sample.CadSettings(), sample.Elements()), "");

    TCadDraw empty;
    empty.CadSettings().cad_type = ctDxf;
    const QString c = dir.filePath(QStringLiteral("empty.dxf"));
    ASSERT_TRUE(empty.SaveToFile(c));
    EXPECT_EQ(ezdxf_mismatch(c, empty.CadSettings(), empty.Elements()), "");
}

} // namespace
