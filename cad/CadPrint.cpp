#include "CadPrint.h"

#include <QPainter>
#include <QPrinter>

namespace {
TPrintSession *currentSession = nullptr;
} // namespace

TPrintSession *printSession() { return currentSession; }

TPrintSession::TPrintSession(QPaintDevice &Device) : FDevice(Device), FPrevious(currentSession)
{
    currentSession = this;
}

TPrintSession::~TPrintSession()
{
    EndDoc();
    if (currentSession == this)
        currentSession = FPrevious;
}

QPrinter *TPrintSession::Printer() const
{
    // Every QPrinter is a QPagedPaintDevice of the printer kind.
    return FDevice.devType() == QInternal::Printer ? static_cast<QPrinter *>(&FDevice) : nullptr;
}

void TPrintSession::SetTitle(const QString &Value)
{
    FTitle = Value;
    if (QPrinter *printer = Printer())
        printer->setDocName(Value);
}

int TPrintSession::PageWidth() const { return FDevice.width(); }

int TPrintSession::PageHeight() const { return FDevice.height(); }

int TPrintSession::Resolution() const
{
    if (const QPrinter *printer = Printer())
        return printer->resolution();
    return FDevice.logicalDpiX();
}

bool TPrintSession::BeginDoc()
{
    if (Printing()) {
        FError = QStringLiteral("A document is already open on the printer.");
        return false;
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&FDevice)) {
        FError = QStringLiteral("The printer could not begin the document.");
        if (const QPrinter *printer = Printer(); printer && !printer->outputFileName().isEmpty())
            FError = QStringLiteral("The document could not be written to %1.").arg(printer->outputFileName());
        return false;
    }
    FError.clear();
    FPainter = std::move(painter);
    ++FDocuments;
    return true;
}

void TPrintSession::EndDoc()
{
    if (FPainter && FPainter->isActive())
        FPainter->end();
    FPainter.reset();
}

void TPrintSession::Abort()
{
    if (QPrinter *printer = Printer(); printer && Printing())
        printer->abort();
    EndDoc();
}

bool TPrintSession::Printing() const { return FPainter && FPainter->isActive(); }

QPainter *TPrintSession::Canvas() const { return Printing() ? FPainter.get() : nullptr; }
