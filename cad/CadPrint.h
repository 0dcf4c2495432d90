// The printer that the drawing components print on. Qt has no global
// printer object, so a print session stands for it: a paint device (a
// QPrinter in the application, any paint device in tests), the job title and,
// while a document is open, the one painter that draws on its page.
//
// A session becomes the current printer when it is made and gives the place
// back to the one before it when it is destroyed; printSession() is nullptr
// while none exists. Destroying a session ends a document still open.
#pragma once

#include <QString>

#include <memory>

class QPainter;
class QPaintDevice;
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
    // printer that writes a file: the file cannot be written). Beginning
    // while a document is open fails as well.
    bool BeginDoc();
    // Ends the document (the page goes to the printer or its file).
    void EndDoc();
    // Ends the document and drops the job where the printer allows it.
    void Abort();
    bool Printing() const;
    // The painter of the open document; nullptr while none is open.
    QPainter *Canvas() const;

    // Why the last BeginDoc failed; empty after a successful one.
    QString Error() const { return FError; }
    // Documents begun on this session so far.
    int DocumentsBegun() const { return FDocuments; }

private:
    QPaintDevice &FDevice;
    std::unique_ptr<QPainter> FPainter;
    QString FTitle;
    QString FError;
    int FDocuments = 0;
    TPrintSession *FPrevious = nullptr;
};

// The current printer; nullptr while no session exists.
TPrintSession *printSession();
