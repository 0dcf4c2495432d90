// Printing a drawing component on the current print session: the drawing
// as its view shows it (PrintCad) and the bitmap as a picture (PrintBMP).
#include "CadDrawMain.h"

#include "CadPrint.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A device position truncated toward zero into the int range.
int trunc_int(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Runs a routine when the scope ends, on every path out of it.
template <class F> class ScopeExit {
public:
    explicit ScopeExit(F f) : FF(std::move(f)) {}
    ~ScopeExit() { FF(); }
    ScopeExit(const ScopeExit &) = delete;
    ScopeExit &operator=(const ScopeExit &) = delete;

private:
    F FF;
};

// The page of a print: the session and whether this call began its document.
struct PrintPage {
    TPrintSession *session = nullptr;
    bool own = false;
};

// Opens the page a print draws on: the caller's document when the start
// point's x + y is above 0, otherwise a document of its own titled Title.
// False when there is nothing to draw on.
bool open_page(PrintPage &page, QPointF StartPoint, const QString &Title)
{
    page.session = printSession();
    if (!page.session)
        return false;
    page.own = !(StartPoint.x() + StartPoint.y() > 0.0);
    if (page.own) {
        page.session->SetTitle(Title);
        if (!page.session->BeginDoc()) {
            page.own = false;
            return false;
        }
    }
    return page.session->Canvas() != nullptr;
}

// Ends the document the print began, if it began one: false when its file
// could not be saved (the session's Error() says why).
bool close_page(PrintPage &page)
{
    const bool ended = !page.own || page.session->EndDoc();
    page.own = false;
    return ended;
}

} // namespace

double TCadDraw::Width() const
{
    const double s = FScreenScale > 0.0f ? FScreenScale : 1.0;
    return FCanvas.Width() / s;
}

double TCadDraw::Height() const
{
    const double s = FScreenScale > 0.0f ? FScreenScale : 1.0;
    return FCanvas.Height() / s;
}

int TCadDraw::PrintCad(QPointF StartPoint, float scale)
{
    bool printed = false;
    return print_cad_proc(StartPoint, scale, printed);
}

bool TCadDraw::PrintCad()
{
    bool printed = false;
    print_cad_proc(QPointF(0.0, 0.0), 0.0f, printed);
    return printed;
}

int TCadDraw::print_cad_proc(QPointF StartPoint, float scale, bool &Printed)
{
    Printed = false;
    const int fallback = trunc_int(StartPoint.y());
    const TPrintSession *session = printSession();
    const double width = Width();
    if (!session || !(width > 0.0) || session->PageWidth() <= 0)
        return fallback;
    double f = session->PageWidth() / width;
    if (scale > 0.0f)
        f *= scale;

    PrintPage page;
    ScopeExit closing([&] { Printed = close_page(page) && Printed; });
    if (!open_page(page, StartPoint, FSettings.cdl_filename))
        return fallback;

    TSettings &S = FSettings;
    const int w = view_index();
    const double xs = S.xscale[w], ys = S.yscale[w];
    const float xo = S.x_plot_origin[w], yo = S.y_plot_origin[w];
    ScopeExit restoring([&] {
        S.xscale[w] = xs;
        S.yscale[w] = ys;
        S.x_plot_origin[w] = xo;
        S.y_plot_origin[w] = yo;
        S.print_on = false;
        FPrintPainter = nullptr;
    });
    S.xscale[w] = xs * f;
    S.yscale[w] = ys * f;
    S.x_plot_origin[w] = static_cast<float>(cad_nint(xo * f) + StartPoint.x());
    S.y_plot_origin[w] = static_cast<float>(cad_nint(yo * f) + StartPoint.y());
    S.print_on = true;

    QPainter *canvas = page.session->Canvas();
    FPrintPainter = canvas;
    QFont font(QStringLiteral("ARIAL"));
    font.setPixelSize(10);
    canvas->setFont(font);

    set_coefficiants();
    for (int i = 0; i < FElements.Count(); ++i) {
        const TElement *e = FElements.GetElement(i);
        if (e && !e->Deleted() && S.layer_visible(e->Layer()))
            print_element(*e);
    }
    Printed = true;
    // The bottom of the bitmap's picture: its pixel height enlarged.
    return trunc_int(FCanvas.Height() * f + StartPoint.y());
}

int TCadDraw::PrintBMP(QPointF StartPoint, float scale)
{
    bool printed = false;
    return print_bmp(StartPoint, scale, printed);
}

bool TCadDraw::PrintBMP()
{
    bool printed = false;
    print_bmp(QPointF(0.0, 0.0), 0.0f, printed);
    return printed;
}

int TCadDraw::print_bmp(QPointF StartPoint, float scale, bool &Printed)
{
    Printed = false;
    const int fallback = trunc_int(StartPoint.y());
    const TPrintSession *session = printSession();
    const QImage &bitmap = FCanvas.Image();
    if (!session || bitmap.width() <= 0 || session->PageWidth() <= 0 || session->PageHeight() <= 0)
        return fallback;
    const double s = std::min(session->PageWidth(), session->PageHeight());
    double targetWidth = s;
    double targetHeight = std::trunc(s * bitmap.height() / bitmap.width());
    if (scale > 0.0f) {
        targetWidth *= scale;
        targetHeight *= scale;
    }

    PrintPage page;
    ScopeExit closing([&] { Printed = close_page(page) && Printed; });
    if (!open_page(page, StartPoint, FSettings.cdl_filename))
        return fallback;
    QPainter *canvas = page.session->Canvas();
    canvas->save();
    canvas->setOpacity(1.0);
    canvas->drawImage(QRectF(StartPoint, QSizeF(targetWidth, targetHeight)), bitmap, QRectF(bitmap.rect()));
    canvas->restore();
    Printed = true;
    return trunc_int(targetHeight + StartPoint.y());
}
