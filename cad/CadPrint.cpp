/*
 * Tracks the print session in use through one process-wide pointer: each TPrintSession makes
 * itself current on construction and hands back to the one before it on destruction, so sessions
 * nest. A session wraps a paint device. When that device is a QPrinter with an output file name,
 * BeginDoc paints into a QPdfWriter held in memory and set up from the printer, and EndDoc writes
 * the bytes with save_file_bytes. Calls go BeginDoc, then drawing on Canvas, then EndDoc or Abort,
 * and FError keeps the reason for a failed call.
 */
#include "CadPrint.h"

#include "FileSave.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <cerrno>
#include <cstring>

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
    // No one is left to hear that a file could not be saved: a document for
    // a file that was not ended is not written.
    if (FFileDocument)
        Abort();
    else
        EndDoc();
    // Sessions destroyed out of order leave the pointer on the later one.
    if (currentSession == this)
        currentSession = FPrevious;
}

QPrinter *TPrintSession::Printer() const
{
    // Every QPrinter is a QPagedPaintDevice of the printer kind.
    return FDevice.devType() == QInternal::Printer ? static_cast<QPrinter *>(&FDevice) : nullptr;
}

QString TPrintSession::OutputFile() const
{
    const QPrinter *printer = Printer();
    return printer ? printer->outputFileName() : QString();
}

void TPrintSession::SetTitle(const QString &Value)
{
    FTitle = Value;
    if (QPrinter *printer = Printer())
        printer->setDocName(Value);
}

// While a file document is open, page size and drawing refer to the PDF writer, not the printer.
QPaintDevice &TPrintSession::PaintDevice() const
{
    return FFileDocument ? static_cast<QPaintDevice &>(*FFileDocument) : FDevice;
}

int TPrintSession::PageWidth() const { return PaintDevice().width(); }

int TPrintSession::PageHeight() const { return PaintDevice().height(); }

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
    const QString file = OutputFile();
    if (!file.isEmpty()) {
        // The page goes to memory first; only a missing folder is known now.
        const QFileInfo folder(QFileInfo(file).path());
        if (!folder.isDir()) {
            // The error text says the path is not a folder when it exists, and that there is no
            // such file otherwise.
            FError = QStringLiteral("The document could not be written to %1: %2")
                         .arg(file, QString::fromLocal8Bit(std::strerror(folder.exists() ? ENOTDIR : ENOENT)));
            return false;
        }
        const QPrinter &printer = *Printer();
        FFileBuffer = std::make_unique<QBuffer>();
        FFileBuffer->open(QIODevice::WriteOnly);
        FFileDocument = std::make_unique<QPdfWriter>(FFileBuffer.get());
        // The writer copies the printer's settings, so the file gets the printer's page layout and
        // resolution.
        FFileDocument->setPdfVersion(printer.pdfVersion());
        FFileDocument->setResolution(printer.resolution());
        FFileDocument->setPageLayout(printer.pageLayout());
        FFileDocument->setTitle(printer.docName());
        FFileDocument->setCreator(printer.creator());
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&PaintDevice())) {
        // Dropping the file document sends PaintDevice back to the device and leaves nothing to
        // write at EndDoc.
        DropFileDocument();
        FError = QStringLiteral("The printer could not begin the document.");
        if (!file.isEmpty())
            FError = QStringLiteral("The document could not be written to %1.").arg(file);
        return false;
    }
    FError.clear();
    FPainter = std::move(painter);
    ++FDocuments;
    return true;
}

bool TPrintSession::EndDoc()
{
    if (FPainter && FPainter->isActive())
        FPainter->end();
    FPainter.reset();
    if (!FFileDocument)
        return true;
    // The painter was ended first, since that finishes the PDF; the bytes are copied out before
    // the buffer is destroyed.
    const QByteArray bytes = FFileBuffer->data();
    DropFileDocument();
    QString reason;
    if (!save_file_bytes(OutputFile(), bytes, &reason)) {
        FError = reason;
        return false;
    }
    FError.clear();
    return true;
}

void TPrintSession::DropFileDocument()
{
    FFileDocument.reset();
    FFileBuffer.reset();
}

void TPrintSession::Abort()
{
    // A file document is simply discarded, so only a job on the printer itself is aborted.
    if (QPrinter *printer = Printer(); printer && Printing() && !FFileDocument)
        printer->abort();
    if (FPainter && FPainter->isActive())
        FPainter->end();
    FPainter.reset();
    DropFileDocument();
}

bool TPrintSession::Printing() const { return FPainter && FPainter->isActive(); }

QPainter *TPrintSession::Canvas() const { return Printing() ? FPainter.get() : nullptr; }
