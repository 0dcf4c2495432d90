// True values at any proportion: a table of right cones from nearly flat
// (height 1e-4 of the radius difference) to nearly straight (1e4 times it),
// small and large, in inches, centimetres and millimetres, and cylinders,
// calculated in the main window. Every value the window shows (the
// dimensions it writes back into the edits, the result labels, the sheet
// counts) and the pattern drawn are compared with figures worked out here
// from the frustum's own geometry in extended precision.
//
// Repaired fault: the small radius was the large radius less the slant, in
// 32-bit floats; 0.5 / 100000 / 1 showed "Small Radius: -41.4162" and
// 20 / 2000 / 0.5 showed 9.991 for 10.
#include "MainWindowTest.h"

#include "CadDrawMain.h"
#include "CadDrawWidget.h"
#include "CommitEdit.h"
#include "ConeTypes.h"
#include "MainUnit.h"
#include "ScriptedSeam.h"
#include "SettingsUnit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using real = long double;

constexpr real Pi = 3.141592653589793238462643383279502884L;
// Inches per unit of measure (inches, centimetres, millimetres).
constexpr real InchesPerUnit[] = {1.0L, 0.393700787401575L, 0.0393700787401575L};
const char *const UnitNames[] = {"in", "cm", "mm"};

// Relative agreement asked of every value, and the rounding of the display
// ("####.####").
constexpr real Relative = 1e-6L;
constexpr real DisplayRounding = 0.5e-4L;

// The text typed for a number: ten significant digits.
QString typed(real v) { return QString::number(double(v), 'g', 10).toUpper(); }
real value_of(const QString &text) { return std::strtold(text.toLatin1().constData(), nullptr); }

// The number a label or edit shows ("" is 0, ".5" is 0.5, a decimal comma
// read as a point).
real shown_value(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.isEmpty() ? 0.0L : value_of(text);
}

bool near(real value, real truth, real absolute = 0.0L)
{
    return std::fabs(value - truth) <= Relative * std::fabs(truth) + absolute;
}

// The model scale of a part whose largest dimension is m inches.
real model_scale(real m) { return m >= 10000 ? 1000 : m >= 1000 ? 100 : m >= 100 ? 10 : 1; }

// A part as typed, in the unit of the case.
struct Typed {
    int unit = 0;
    real T = 0, B = 0, H = 0;
    int segments = 1;
    real overlap = 0;
    real sheetW = 0, sheetH = 0, xc = 0, yc = 0;
};

// The developed right cone (one segment of it), in the typed unit: the side
// runs d across and H up at the angle alpha from the axis.
struct Frustum {
    real d, slant, sinA, sideAngle;
    real R, r, A, half; // radii, sector angle (degrees), half of it (radians)
    real width, height, innerChord, outerChord;
    // With an overlap: the overlap edge's outer and inner end.
    real p1x = 0, p1y = 0, p2x = 0, p2y = 0;
    real widthOv = 0, heightOv = 0, innerOv = 0, outerOv = 0;

    explicit Frustum(const Typed &t)
    {
        d = (t.B - t.T) / 2;
        slant = std::hypot(d, t.H);
        sinA = d / slant;
        sideAngle = std::atan2(t.H, d) * 180 / Pi;
        R = t.B / 2 / sinA;
        r = t.T / 2 / sinA;
        half = Pi * sinA / t.segments;
        A = 2 * half * 180 / Pi;
        // The right edge leaves the apex toward (sin half, cos half).
        const real sx = std::sin(half), sy = std::cos(half);
        innerChord = 2 * r * sx;
        outerChord = 2 * R * sx;
        width = A > 180 ? 2 * R : outerChord;
        height = A > 180 ? std::fabs(R * sy) + R : R - r * sy;
        if (t.overlap > 0) {
            // The edge moved by half the overlap away from the sector.
            const real o = t.overlap / 2;
            p1x = R * sx + o * sy;
            p1y = R * sy - o * sx;
            p2x = r * sx + o * sy;
            p2y = r * sy - o * sx;
            innerOv = 2 * p2x;
            outerOv = 2 * p1x;
            widthOv = A > 180 ? 2 * R : 2 * p1x;
            heightOv = A > 180 ? std::fabs(p1y) + R : R - p2y;
        }
    }
};

// How far a copy must stand above the one below so that no point of it
// comes nearer to the lower copy's apex than D: the largest
// sqrt(D^2 - x^2) - y over its whole outline (both radial edges and both
// arcs), found by sampling and then narrowed down around the best sample.
real stack_step(const Frustum &f, real D)
{
    const auto lift = [D](real x, real y) {
        return std::fabs(x) < D ? std::sqrt((D - std::fabs(x)) * (D + std::fabs(x))) - y : -INFINITY;
    };
    const real sx = std::sin(f.half), sy = std::cos(f.half);
    const auto edge = [&](real t) { return lift(t * sx, t * sy); };
    const auto inner = [&](real a) { return lift(f.r * std::cos(a), f.r * std::sin(a)); };
    const auto outer = [&](real a) { return lift(f.R * std::cos(a), f.R * std::sin(a)); };
    const real a1 = Pi / 2 - f.half, a2 = Pi / 2 + f.half;
    real best = -INFINITY;
    const auto search = [&best](auto fn, real lo, real hi) {
        constexpr int N = 4000;
        int at = 0;
        real top = -INFINITY;
        for (int k = 0; k <= N; ++k) {
            const real v = fn(lo + (hi - lo) * k / N);
            if (v > top) {
                top = v;
                at = k;
            }
        }
        real a = lo + (hi - lo) * std::max(at - 1, 0) / N, b = lo + (hi - lo) * std::min(at + 1, N) / N;
        for (int k = 0; k < 200; ++k) {
            const real m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
            if (fn(m1) < fn(m2))
                a = m1;
            else
                b = m2;
        }
        best = std::max({best, top, fn((a + b) / 2)});
    };
    search(edge, f.r, f.R);
    search(inner, a1, a2);
    search(outer, a1, a2);
    return best;
}

// Copies of the pattern on a sheet W wide and H high: columns of copies a
// pattern width apart plus the x clearance, the first the x clearance in
// from the right edge; in each column copies stacked from the y clearance
// above the bottom edge, each lifted clear of the outer circle of the one
// below by the y clearance; every copy wholly on the sheet.
long long copies_on(const Frustum &f, real W, real H, real xc, real yc)
{
    const real columnRoom = W - xc - f.width;
    const real step = stack_step(f, f.R + yc);
    // The copy's lowest point below its apex: the inner corners up to a half
    // circle, the outer corners beyond; its highest is the outer arc's top.
    const real low = f.A <= 180 ? f.r * std::cos(f.half) : f.R * std::cos(f.half);
    const real rowRoom = H - yc - (f.R - low);
    if (columnRoom < 0 || rowRoom < 0)
        return 0;
    const real columns = std::floor(columnRoom / (f.width + xc)) + 1;
    const real rows = std::floor(rowRoom / step) + 1;
    // The table keeps clear of the edges where rounding would decide.
    EXPECT_GT(std::fabs(columnRoom / (f.width + xc) - std::round(columnRoom / (f.width + xc))), 1e-6L);
    EXPECT_GT(std::fabs(rowRoom / step - std::round(rowRoom / step)), 1e-6L);
    return static_cast<long long>(columns * rows);
}

struct Case {
    std::string name;
    Typed part;
};

// A right cone with the height q times the radius difference, top diameter
// rho times the bottom, the largest dimension m inches; typed in the unit.
Case cone_case(real q, real m, real rho, int unit, int segments, bool overlap)
{
    const real k = InchesPerUnit[unit];
    // In inches: B and H = q (B - T) / 2, the larger of them m.
    const real B = m / std::max<real>(1, q * (1 - rho) / 2);
    Typed t;
    t.unit = unit;
    t.B = value_of(typed(B / k));
    t.T = value_of(typed(rho * B / k));
    t.H = value_of(typed(q * (1 - rho) * B / 2 / k));
    t.segments = segments;
    const Frustum f(t);
    if (overlap)
        t.overlap = value_of(typed(0.013L * std::min(f.slant, f.r)));
    // Room for a few copies each way, with clearances of a few percent; the
    // sheet never beyond what an edit takes (1e6 inches).
    t.xc = value_of(typed(0.037L * f.width));
    t.yc = value_of(typed(0.029L * f.height));
    t.sheetW = value_of(typed(std::min(3.41L * (f.width + t.xc), 9e5L / k)));
    t.sheetH = value_of(typed(std::min(4.73L * f.height, 9e5L / k)));
    const std::string name = "q " + std::to_string(double(q)) + ", largest " + std::to_string(double(m)) +
                             " in, T/B " + std::to_string(double(rho)) + ", " + UnitNames[unit] + ", " +
                             std::to_string(segments) + " segment(s)" + (overlap ? ", overlap" : "");
    return {name, t};
}

std::vector<Case> cone_cases()
{
    std::vector<Case> cases;
    const real ratios[] = {1e-4L, 1e-3L, 1e-2L, 0.1L, 1, 10, 100, 1e3L, 1e4L};
    int n = 0;
    for (const real q : ratios) {
        // Small and large parts; the difference of the diameters stays above
        // the cylinder tolerance (0.01 model units).
        const real small = std::max<real>(0.5L, 0.008L * q);
        const real sizes[][2] = {{small, 0.5L}, {8e4L, 0.5L}, {8e4L, q >= 1 ? 0.999L : 1e-3L}};
        for (const auto &size : sizes) {
            for (int unit = 0; unit < 3; ++unit, ++n)
                cases.push_back(cone_case(q, size[0], size[1], unit, n % 4 == 1 ? 3 : 1, n % 3 == 2));
        }
    }
    return cases;
}

class MainCalculateProportions : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        const QSignalBlocker quiet(MainForm->BendSpinBox);
        MainForm->BendSpinBox->setValue(0);
    }

    // Types the part (every other dimension empty) in its unit and runs
    // Calculate from its menu item.
    void calculate(const Typed &t)
    {
        SettingsForm->UnitsComboBox->setCurrentIndex(t.unit);
        {
            const QSignalBlocker quiet(MainForm->NumSegments);
            MainForm->NumSegments->setValue(t.segments);
        }
        for (const char *name : {"TopDiameter", "BottomDiameter", "ConeHeight", "SideAngle", "SideLength", "TopShift",
                                 "TopAngle", "BottomAngle", "TopEllipseWidth", "BottomEllipseWidth", "Overlap"})
            edit(name)->setText(QString());
        edit("TopDiameter")->setText(typed(t.T));
        edit("BottomDiameter")->setText(typed(t.B));
        edit("ConeHeight")->setText(typed(t.H));
        edit("Overlap")->setText(t.overlap > 0 ? typed(t.overlap) : QString());
        edit("SheetWidth")->setText(t.sheetW > 0 ? typed(t.sheetW) : QString());
        edit("SheetHeight")->setText(t.sheetH > 0 ? typed(t.sheetH) : QString());
        edit("XClearenceEdit")->setText(typed(t.xc));
        edit("YClearenceEdit")->setText(typed(t.yc));
        seam.messages.clear();
        MainForm->CalculateMenu->trigger();
    }

    static TCommitEdit *edit(const char *name) { return MainForm->findChild<TCommitEdit *>(name); }
    static QString label(const char *name) { return MainForm->findChild<QLabel *>(name)->text(); }

    // A shown text within the display's rounding and 1e-6 of the truth.
    static void expectShown(const char *what, const QString &text, real truth)
    {
        EXPECT_TRUE(near(shown_value(text), truth, DisplayRounding))
            << what << " shows \"" << text.toStdString() << "\", true value " << double(truth);
    }
    // A record length (model units) within 1e-6 of the truth in the unit.
    static void expectRecord(const char *what, double model, real truth, real toModel)
    {
        EXPECT_TRUE(near(model, truth * toModel)) << what << " holds " << model << ", true value "
                                                  << double(truth * toModel);
    }

    ScriptedSeam seam;
};

// One element of a drawing.
struct Drawn {
    int type, layer;
    real c[7];
};
std::vector<Drawn> elements_of(TCadDraw &cad)
{
    std::vector<Drawn> out;
    const TElements &e = cad.Elements();
    for (int i = 0; i < e.Count(); ++i) {
        const TElement *el = e.GetElement(i);
        Drawn d{el->Etype(), el->Layer(), {}};
        for (int k = 1; k <= 6; ++k)
            d.c[k] = el->GetCoord(k);
        out.push_back(d);
    }
    return out;
}

TEST_F(MainCalculateProportions, EveryValueShownIsTrueAtAnyProportion)
{
    for (const Case &c : cone_cases()) {
        SCOPED_TRACE(c.name);
        const Typed &t = c.part;
        const real k = InchesPerUnit[t.unit];
        const real scale = model_scale(std::max({t.T, t.B, t.H}) * k);
        const real toModel = k / scale;
        ASSERT_GE((t.B - t.T) * toModel, 0.012L) << "the table's part is a cylinder";
        const Frustum f(t);
        calculate(t);

        ASSERT_FALSE(Mycone.IsCylinder);
        expectRecord("LargeRadius", Mycone.LargeRadius, f.R, toModel);
        expectRecord("SmallRadius", Mycone.SmallRadius, f.r, toModel);
        EXPECT_TRUE(near(Mycone.AngleA, f.A)) << Mycone.AngleA << " for " << double(f.A);
        if (f.A < 1) {
            // Too narrow a sector to draw: the message, and nothing shown.
            EXPECT_EQ(seam.messages, QStringList{"Error: Flat angle is less than 1 degree|"});
            EXPECT_EQ(label("LargeRadius"), "");
            EXPECT_EQ(edit("SideLength")->text(), "");
            continue;
        }
        EXPECT_TRUE(seam.messages.isEmpty()) << seam.messages.join('\n').toStdString();

        // The dimensions written back, and the result labels.
        expectShown("SideAngle", edit("SideAngle")->text(), f.sideAngle);
        expectShown("SideLength", edit("SideLength")->text(), f.slant);
        expectShown("LargeRadius", label("LargeRadius"), f.R);
        expectShown("SmallRadius", label("SmallRadius"), f.r);
        expectShown("AngleA", label("AngleA"), f.A);
        const bool ov = t.overlap > 0;
        expectShown("WidthX", label("WidthX"), ov ? f.widthOv : f.width);
        expectShown("HeightY", label("HeightY"), ov ? f.heightOv : f.height);
        expectShown("InnerCord", label("InnerCord"), ov ? f.innerOv : f.innerChord);
        expectShown("OuterCord", label("OuterCord"), ov ? f.outerOv : f.outerChord);
        // The record behind them, to 1e-6 of the smallest chord (the height
        // is measured from the overlap edge when there is one).
        expectRecord("WidthX", Mycone.WidthX, f.width, toModel);
        expectRecord("HeightY", Mycone.HeightY, ov ? f.heightOv : f.height, toModel);
        expectRecord("InnerCord", Mycone.InnerCord, f.innerChord, toModel);
        expectRecord("OuterCord", Mycone.OuterCord, f.outerChord, toModel);
        if (ov) {
            expectRecord("WidthXOverlap", Mycone.WidthXOverlap, f.widthOv, toModel);
            expectRecord("HeightYOverlap", Mycone.HeightYOverlap, f.heightOv, toModel);
            expectRecord("InnerCordOverlap", Mycone.InnerCordOverlap, f.innerOv, toModel);
            expectRecord("OuterCordOverlap", Mycone.OuterCordOverlap, f.outerOv, toModel);
        }

        // The pattern drawn: the two arcs and the two radial edges on layer 1.
        const real a1 = 90 - f.A / 2, a2 = 90 + f.A / 2;
        const real sx = std::sin(f.half), sy = std::cos(f.half);
        std::vector<real> radii;
        int edges = 0;
        for (const Drawn &e : elements_of(MainForm->CadDraw1->Cad())) {
            if (e.layer != 1)
                continue;
            if (e.type == etArc) {
                radii.push_back(e.c[4]);
                EXPECT_NEAR(double(e.c[5]), double(a1), 1e-9);
                EXPECT_NEAR(double(e.c[6]), double(a2), 1e-9);
                EXPECT_EQ(e.c[1], 0.0L);
                EXPECT_EQ(e.c[2], 0.0L);
            } else if (e.type == etLine) {
                ++edges;
                const real side = e.c[1] < 0 ? -1 : 1;
                const real absolute = 1e-12L * f.R * toModel;
                EXPECT_TRUE(near(e.c[1], side * f.R * sx * toModel, absolute)) << double(e.c[1]);
                EXPECT_TRUE(near(e.c[2], f.R * sy * toModel, absolute)) << double(e.c[2]);
                EXPECT_TRUE(near(e.c[4], side * f.r * sx * toModel, absolute)) << double(e.c[4]);
                EXPECT_TRUE(near(e.c[5], f.r * sy * toModel, absolute)) << double(e.c[5]);
            }
        }
        std::sort(radii.begin(), radii.end());
        ASSERT_EQ(radii.size(), 2u);
        expectRecord("drawn inner arc", double(radii[0]), f.r, toModel);
        expectRecord("drawn outer arc", double(radii[1]), f.R, toModel);
        EXPECT_EQ(edges, 2);

        // The sheet counts, and one drawn copy (two arcs) for each.
        if (ov)
            continue; // the overlap strips' own nesting is the nesting tests'
        const long long plain = copies_on(f, t.sheetW, t.sheetH, t.xc, t.yc);
        const long long turned = copies_on(f, t.sheetH, t.sheetW, t.xc, t.yc);
        EXPECT_EQ(Mycone.SheetPieces, plain);
        EXPECT_EQ(Mycone.SheetPiecesTurned, turned);
        EXPECT_EQ(label("SheetLabel"), "Sheet: " + typed(t.sheetW) + " X " + typed(t.sheetH) + " = " +
                                           QString::number(plain) + " pcs.Sheet: " + typed(t.sheetH) + " X " +
                                           typed(t.sheetW) + " = " + QString::number(turned) + " pcs.");
        int pieceArcs = 0;
        for (const Drawn &e : elements_of(MainForm->CadDraw2->Cad()))
            pieceArcs += e.type == etArc && near(e.c[4], f.R * toModel);
        EXPECT_EQ(pieceArcs, plain + turned);
    }
}

// Every input combination, nearly flat to steep, in each unit: the main
// dimensions the window writes back are those of the frustum the three typed
// ones make, worked out here from them.
TEST_F(MainCalculateProportions, DerivedDimensionsAreTrueForEveryInputCombination)
{
    // The five main dimensions in the typed unit, the side angle in degrees.
    struct Dims {
        real T = 0, B = 0, H = 0, theta = 0, L = 0;
    };
    enum Given { gT = 1, gB = 2, gH = 4, gA = 8, gL = 16 };
    const int combinations[] = {gA | gB | gT, gA | gB | gH, gA | gT | gH, gA | gB | gL,
                                gA | gT | gL, gH | gB | gL, gH | gT | gL, gB | gT | gL};
    const real toRad = Pi / 180;
    int n = 0;
    for (const real q : {1e-4L, 1e-2L, 1.0L, 100.0L}) {
        for (const int given : combinations) {
            const int unit = n++ % 3;
            const real k = InchesPerUnit[unit];
            // A part of 8 inches across with the top half the bottom.
            Dims part;
            part.B = value_of(typed(8 / k));
            part.T = value_of(typed(4 / k));
            part.H = value_of(typed(q * (part.B - part.T) / 2));
            part.theta = value_of(typed(std::atan2(part.H, (part.B - part.T) / 2) / toRad));
            part.L = value_of(typed(std::hypot(part.H, (part.B - part.T) / 2)));
            // What the three typed dimensions make.
            Dims t = part;
            const real run = (given & gA) && (given & gL) ? t.L * std::cos(t.theta * toRad)
                             : (given & gL) && (given & gH) ? std::sqrt((t.L - t.H) * (t.L + t.H))
                                                            : 0;
            if (given == (gA | gB | gT))
                t.H = (t.B - t.T) / 2 * std::tan(t.theta * toRad);
            else if (given == (gA | gB | gH))
                t.T = t.B - 2 * t.H / std::tan(t.theta * toRad);
            else if (given == (gA | gT | gH))
                t.B = t.T + 2 * t.H / std::tan(t.theta * toRad);
            else if (given & gB && given & gT)
                t.H = std::sqrt((t.L - (t.B - t.T) / 2) * (t.L + (t.B - t.T) / 2));
            else if (given & gB)
                t.T = t.B - 2 * run;
            else
                t.B = t.T + 2 * run;
            if (given & gA && given & gL)
                t.H = t.L * std::sin(t.theta * toRad);
            const real d = (t.B - t.T) / 2;
            const real slant = std::hypot(d, t.H);
            SCOPED_TRACE(testing::Message() << "q " << double(q) << ", given " << given << ", " << UnitNames[unit]);

            SettingsForm->UnitsComboBox->setCurrentIndex(unit);
            for (const char *name : {"TopDiameter", "BottomDiameter", "ConeHeight", "SideAngle", "SideLength",
                                     "TopShift", "TopAngle", "BottomAngle", "TopEllipseWidth", "BottomEllipseWidth",
                                     "Overlap", "SheetWidth", "SheetHeight"})
                edit(name)->setText(QString());
            const struct {
                int flag;
                const char *edit;
                real value;
            } fields[] = {{gT, "TopDiameter", part.T}, {gB, "BottomDiameter", part.B}, {gH, "ConeHeight", part.H},
                          {gA, "SideAngle", part.theta}, {gL, "SideLength", part.L}};
            for (const auto &f : fields)
                if (given & f.flag)
                    edit(f.edit)->setText(typed(f.value));
            seam.messages.clear();
            MainForm->CalculateMenu->trigger();
            ASSERT_TRUE(seam.messages.isEmpty()) << seam.messages.join('\n').toStdString();

            const struct {
                int flag;
                const char *edit;
                real truth;
            } shown[] = {{gT, "TopDiameter", t.T},
                         {gB, "BottomDiameter", t.B},
                         {gH, "ConeHeight", t.H},
                         {gA, "SideAngle", std::atan2(t.H, d) / toRad},
                         {gL, "SideLength", slant}};
            for (const auto &f : shown) {
                if (given & f.flag)
                    EXPECT_EQ(edit(f.edit)->text(), typed((given & gT && f.flag == gT)   ? part.T
                                                          : (given & gB && f.flag == gB) ? part.B
                                                          : (given & gH && f.flag == gH) ? part.H
                                                          : (given & gA && f.flag == gA) ? part.theta
                                                                                         : part.L))
                        << f.edit << " keeps what was typed";
                else
                    expectShown(f.edit, edit(f.edit)->text(), f.truth);
            }
            expectShown("LargeRadius", label("LargeRadius"), t.B / 2 * slant / d);
            expectShown("SmallRadius", label("SmallRadius"), t.T / 2 * slant / d);
        }
    }
}

// The figures the fault showed, now true (inches: top, bottom, height and
// the small radius shown).
TEST_F(MainCalculateProportions, TheReportedPartsShowTheirTrueSmallRadius)
{
    const struct {
        real T, B, H;
        const char *small;
    } cases[] = {{0.5L, 100000, 1, ".25"}, {1, 1000, 0.01L, ".5"}, {20, 2000, 0.5L, "10"},
                 {10, 1000, 1, "5"},       {100, 3000, 10, "50.0012"}, {6, 10, 4, "6.7082"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(typed(c.T).toStdString() + "/" + typed(c.B).toStdString() + "/" + typed(c.H).toStdString());
        Typed t;
        t.T = c.T;
        t.B = c.B;
        t.H = c.H;
        t.xc = t.yc = 0;
        calculate(t);
        EXPECT_EQ(label("SmallRadius"), c.small);
        EXPECT_TRUE(seam.messages.isEmpty()) << seam.messages.join('\n').toStdString();
    }
    // The worked part keeps its printed figures.
    EXPECT_EQ(label("LargeRadius"), "11.1803");
    EXPECT_EQ(label("AngleA"), "160.9969");
    EXPECT_EQ(label("WidthX"), "22.0539");
    EXPECT_EQ(edit("SideAngle")->text(), "63.4349");
    EXPECT_EQ(edit("SideLength")->text(), "4.4721");
}

// Cylinders small and large, in each unit: the circumference (of one
// segment) and the height, the side written back, and the rectangle drawn.
TEST_F(MainCalculateProportions, CylindersShowTheirTrueWidthAtAnySize)
{
    const real sizes[][2] = {{0.05L, 0.003L}, {3, 700}, {5e4L, 9e5L}, {9e5L, 20}};
    int n = 0;
    for (const auto &size : sizes) {
        for (int unit = 0; unit < 3; ++unit, ++n) {
            Typed t;
            t.unit = unit;
            t.T = t.B = value_of(typed(size[0] / InchesPerUnit[unit]));
            t.H = value_of(typed(size[1] / InchesPerUnit[unit]));
            t.segments = n % 2 == 0 ? 1 : 4;
            t.overlap = n % 3 == 1 ? value_of(typed(0.01L * t.B)) : 0;
            SCOPED_TRACE(typed(t.B).toStdString() + " x " + typed(t.H).toStdString() + " " + UnitNames[unit]);
            const real k = InchesPerUnit[unit];
            const real toModel = k / model_scale(std::max(t.B, t.H) * k);
            calculate(t);
            ASSERT_TRUE(Mycone.IsCylinder);
            EXPECT_TRUE(seam.messages.isEmpty()) << seam.messages.join('\n').toStdString();
            const real width = Pi * t.B / t.segments;
            expectShown("WidthX", label("WidthX"), width + t.overlap);
            expectShown("HeightY", label("HeightY"), t.H);
            expectShown("SideLength", edit("SideLength")->text(), t.H);
            EXPECT_EQ(edit("SideAngle")->text(), "90");
            expectRecord("WidthX", Mycone.WidthX, width, toModel);
            // The rectangle's sides on layer 1.
            int sides = 0;
            for (const Drawn &e : elements_of(MainForm->CadDraw1->Cad())) {
                if (e.layer != 1 || e.type != etLine)
                    continue;
                ++sides;
                for (int i : {1, 4})
                    EXPECT_TRUE(near(std::fabs(e.c[i]), width / 2 * toModel)) << double(e.c[i]);
                for (int i : {2, 5})
                    EXPECT_TRUE(near(std::fabs(e.c[i]), t.H / 2 * toModel)) << double(e.c[i]);
            }
            EXPECT_EQ(sides, 4);
        }
    }
}

} // namespace
