// The printer that the drawing components print on. Qt has no global
// printer object, so a print session stands for it: a paint device (a
// QPrinter in the application, any paint device in tests), the job title and,
// while a document is open, the one painter that draws on its page.
//
// A session becomes the current printer when it is made and gives the place
// back to the one before it when it is destroyed; printSession() is nullptr
// while none exists. Destroying a session ends a document still open on a
// printer; one for a file is dropped unwritten, since only EndDoc can tell
// that its file could not be saved.
//
// A printer that writes a file ("Print to File (PDF)") does not write it
// itself: the document is drawn into memory, as a PDF of the printer's page,
// resolution and title, and ending the document saves it through the one save
// routine (FileSave.h): the file then holds the whole document, or the file
// that was there stays byte for byte and Error() says why. Whoever ends a
// document reports a failed end.
#pragma once

#include <QString>

#include <memory>

class QBuffer;
class QPainter;
class QPaintDevice;
class QPdfWriter;
class QPrinter;

class TPrintSession {
public:
    explicit TPrintSession(QPaintDevice &Device);
    ~TPrintSession();
    TPrintSession(const TPrintSession &) = delete;
    TPrintSession &operator=(const TPrintSession &) = delete;

    QPaintDevice &Device() const { return FDevice; }
    // The device as a printer; nullptr for any other paint device.
    QPrinter *Printer() const;

    // The job title (the printer's document name).
    QString Title() const { return FTitle; }
    void SetTitle(const QString &Value);

    // Size of the printable page in device units (0 for a device without
    // a page).
    int PageWidth() const;
    int PageHeight() const;
    // Device units per inch across the page.
    int Resolution() const;

    // Opens the document: true when the painter is active on the device.
    // False, with Error() set, when the device cannot be painted on (for a
    // printer that writes a file: the file's folder is missing). Beginning
    // while a document is open fails as well.
    bool BeginDoc();
    // Ends the document (the page goes to the printer or its file). False,
    // with Error() set to the system's reason, when the file of a printer
    // that writes one could not be saved; the old file then stays.
    bool EndDoc();
    // Ends the document and drops the job where the printer allows it (a
    // document for a file is not written).
    void Abort();
    bool Printing() const;
    // The painter of the open document; nullptr while none is open.
    QPainter *Canvas() const;

    // The file the printer writes; empty for a printer that prints.
    QString OutputFile() const;
    // Why the last BeginDoc or EndDoc failed; empty after a successful one.
    QString Error() const { return FError; }
    // Documents begun on this session so far.
    int DocumentsBegun() const { return FDocuments; }

private:
    // The device the painter draws on: the document in memory while one for
    // a file is open, otherwise the session's device.
    QPaintDevice &PaintDevice() const;
    void DropFileDocument();

    QPaintDevice &FDevice;
    // The document for a file, drawn into memory.
    std::unique_ptr<QBuffer> FFileBuffer;
    std::unique_ptr<QPdfWriter> FFileDocument;
    std::unique_ptr<QPainter> FPainter;
    QString FTitle;
    QString FError;
    int FDocuments = 0;
    TPrintSession *FPrevious = nullptr;
};

// The current printer; nullptr while no session exists.
TPrintSession *printSession();
