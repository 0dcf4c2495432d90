// The main window's dimension edits, unit and spin boxes, read and calculated
// without a window. The input is text, one line each:
//   unit,segments,bends,seam,checks   (integers; each kept in its control's range)
//   the fifteen numeric edits in the order the calculation reads them
// Every edit is also read as on a commit. Promises checked: a committed
// reading is finite (a length never negative); a calculation that returns
// True leaves a finite record with positive main dimensions, finite rings
// whose side lines all rise from the bottom end to the top end, a finite mesh
// and finite drawings.
#include "FuzzSupport.h"
#include "FuzzConeUi.h"

#include "ConeCalculate.h"
#include "ConeControls.h"
#include "ConeOps.h"
#include "ConeRings.h"
#include "Scene3D.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

int setting(const QStringList &fields, int index, int lo, int hi)
{
    if (index >= fields.size())
        return lo;
    bool ok = false;
    const long long v = fields[index].trimmed().toLongLong(&ok);
    if (!ok)
        return lo;
    return static_cast<int>(std::clamp<long long>(v, lo, hi));
}

bool finite_record(const TConeData &c)
{
    const double values[] = {c.TopAngle,       c.BottomAngle,     c.TopDiameter,      c.BottomDiameter,
                             c.ConeHeight,     c.TopShift,        c.SeamAngle,        c.SideAngle,
                             c.TopEllipseWidth, c.BottomEllipseWidth, c.SideLength,   c.Overlap,
                             c.AngleA,         c.LargeRadius,     c.SmallRadius,      c.WidthXOverlap,
                             c.HeightYOverlap, c.WidthX,          c.HeightY,          c.InnerCord,
                             c.OuterCord,      c.InnerCordOverlap, c.OuterCordOverlap, c.SheetWidth,
                             c.SheetHeight,    c.YClearance,      c.XClearance};
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    const double line[] = {c.OverlapLine.Point1.x, c.OverlapLine.Point1.y, c.OverlapLine.Point2.x,
                           c.OverlapLine.Point2.y};
    for (double v : line)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 8192)
        return 0;
    fuzzApp();
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)).split(QLatin1Char('\n'));

    FuzzConeUi ui;
    const QStringList settings = lines.value(0).split(QLatin1Char(','));
    ui.units = setting(settings, 0, -1, 2);
    ui.values[QStringLiteral("NumSegments")] = setting(settings, 1, 1, 12);
    ui.values[QStringLiteral("BendSpinBox")] = setting(settings, 2, 0, 100);
    ui.texts[QStringLiteral("SeamSpinBox")] = QString::number(setting(settings, 3, 0, 360));
    const int checks = setting(settings, 4, 0, 3);
    ui.checked[QStringLiteral("SeamLineCheckBox")] = (checks & 1) != 0;
    ui.checked[QStringLiteral("BendLinesCheckBox")] = (checks & 2) != 0;
    int line = 1;
    for (const ConeControlRow &row : ConeControls)
        if (row.kind == ControlKind::Edit)
            ui.texts[QString::fromLatin1(row.name)] = lines.value(line++);

    EditGuard = false;
    const bool done = calculate();
    if (done) {
        fuzz_check(finite_record(Mycone), "a calculation that succeeds leaves a finite record");
        fuzz_check(Mycone.TopDiameter > 0.0f && Mycone.BottomDiameter > 0.0f && Mycone.ConeHeight > 0.0f,
                   "a calculation that succeeds has positive main dimensions");
        fuzz_check(finite_ring(TopRing) && finite_ring(BottomRing) && finite_ring(TopCircle) &&
                       finite_ring(BottomCircle),
                   "a calculation that succeeds builds finite rings");
        // Within the rounding of the rings' coordinates.
        float extent = Mycone.ConeHeight;
        for (const TPathArray *ring : {&TopRing, &BottomRing})
            for (const TPathPoint &p : *ring)
                extent = std::max({extent, std::fabs(p.X), std::fabs(p.Y), std::fabs(p.Z)});
        bool rising = TopRing.size() == BottomRing.size();
        for (std::size_t i = 0; rising && i < TopRing.size(); ++i)
            rising = get_absolute_ellipse_point(1, TopRing[i]).Y <=
                     get_absolute_ellipse_point(2, BottomRing[i]).Y + 1e-5f * extent;
        fuzz_check(rising, "a calculation that succeeds has no side line running backwards");
        const TMeshData &mesh = scene3D().Mesh1.Data;
        fuzz_check(finite_ring(mesh.Vertices) && finite_ring(mesh.Normals),
                   "a calculation that succeeds builds a finite mesh");
        check_finite_elements(ui.cadDraw(QStringLiteral("CadDraw1")).Elements(),
                              "a calculation that succeeds draws finite elements");
        check_finite_elements(ui.cadDraw(QStringLiteral("CadDraw2")).Elements(),
                              "a calculation that succeeds draws a finite sheet");
    }
    fuzz_check(!EditGuard, "the calculation leaves the edit guard down");

    // Each edit read as the user commits it.
    for (const ConeControlRow &row : ConeControls) {
        if (row.kind != ControlKind::Edit)
            continue;
        const QString name = QString::fromLatin1(row.name);
        bool ok = true;
        const double v = myparse(name, &ok);
        fuzz_check(std::isfinite(v), "a committed reading is finite");
        if (!ok)
            fuzz_check(v == 0.0f, "a committed reading that fails gives 0");
        if (row.has(cfMainLength))
            fuzz_check(v >= 0.0f, "a committed main length is not negative");
        ok = true;
        const float angle = text_to_float(ui.texts.value(name), &ok);
        fuzz_check(std::isfinite(angle) && (ok || angle == 0.0f), "a silent reading is finite");
    }
    return 0;
}
