// The drawing component driven by a sequence of element and view operations
// with any numbers (NaN, infinities and huge values included): making
// elements, groups, deleting and undeleting, views, rotation, zooms, pans,
// resizing and painting. Promises checked: nothing crashes, hangs or leaks;
// every point, line, arc and circle that was made has finite coordinates
// within the coordinate limit; the bitmap keeps the size asked for.
#include "FuzzSupport.h"

#include "CadDrawOps.h"

#include <memory>

namespace {

void check_elements(const TElements &elements)
{
    for (int i = 0; i < elements.Count(); ++i) {
        const TElement &e = *elements.GetElement(i);
        if (e.Etype() < etPoint || e.Etype() > etCircle)
            continue;
        fuzz_check(finite_coords(e), "made elements have finite coordinates");
        for (int c : {1, 2})
            fuzz_check(std::fabs(e.GetCoord(c)) <= kCoordLimit, "made elements lie within the limit");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 2048)
        return 0;
    fuzzApp();
    FuzzBytes in(data, size);
    auto cad = std::make_unique<TCadDraw>();
    int width = 64, height = 48;
    cad->SetBitmapSize(width, height);
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        switch (in.byte() % 24) {
        case 0:
            cad->MakePoint(in.number(), in.number(), in.number());
            break;
        case 1:
            cad->MakeLine(in.number(), in.number(), in.number(), in.number(), in.number(), in.number());
            break;
        case 2: {
            const int view = in.range(-1, 5);
            cad->MakeArc(view, in.number(), in.number(), in.number(), in.number(), in.number(), in.number());
            break;
        }
        case 3:
            cad->MakeRectangle(in.number(), in.number(), in.number(), in.number(), in.raw<std::uint32_t>(),
                               in.raw<std::uint32_t>());
            break;
        case 4:
            cad->MakeText(in.number(), in.number(), QString::fromUtf8(in.text(16)));
            break;
        case 5:
            cad->SetView(static_cast<TDView>(in.range(0, 5)));
            break;
        case 6:
            cad->RotateView(in.number(), in.number(), in.number());
            break;
        case 7:
            cad->SetExtents();
            cad->ZoomAll();
            break;
        case 8:
            cad->ZoomHalf();
            break;
        case 9:
            cad->ZoomDouble();
            break;
        case 10:
            cad->ZoomLast();
            break;
        case 11:
            cad->ZoomByFactor(static_cast<float>(in.number()));
            break;
        case 12:
            cad->ZoomWindow(in.range(-200, 200), in.range(-200, 200), in.range(-200, 200), in.range(-200, 200));
            break;
        case 13:
            cad->Pan(in.number(), in.number());
            break;
        case 14:
            cad->ViewCenter(in.number(), in.number());
            break;
        case 15:
            cad->SetViewSize(in.number());
            break;
        case 16: {
            const TDPoint p = cad->PixelToCoord(static_cast<float>(in.number()), static_cast<float>(in.number()));
            (void)p;
            break;
        }
        case 17:
            width = in.range(0, 96);
            height = in.range(0, 96);
            cad->SetBitmapSize(width, height);
            fuzz_check(cad->Bitmap().isNull() || (cad->Bitmap().width() == width && cad->Bitmap().height() == height),
                       "the bitmap has the size asked for");
            break;
        case 18:
            cad->Elements().AddToGroup(in.range(-1, 40));
            break;
        case 19:
            cad->Elements().DeleteGroup();
            break;
        case 20:
            cad->Elements().UndeleteLast();
            break;
        case 21:
            cad->Elements().DeleteDuplicates(in.byte() & 1);
            break;
        case 22:
            cad->SetScale(in.number());
            break;
        default:
            cad->SetShowAxis(in.byte() & 1);
            cad->Redraw();
            break;
        }
    }
    cad->Redraw();
    check_elements(cad->Elements());
    return 0;
}
