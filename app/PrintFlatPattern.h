// The "Save Flat Pattern PDF" command: the flat pattern at full size on
// Letter pages (see PdfPattern.h), written to a file the user names and then
// opened with the desktop's viewer.
#pragma once

#include "PdfPattern.h"

#include <QString>

enum class TPrintOutcome {
    Written,      // the file was written
    NoPattern,    // no tile carries a line: nothing written
    TooManyTiles, // more than 30 pages: nothing written, the status line says so
    WriteFailed,  // the file could not be written; the previous one stays
};

// Draws the general development of the current part at print resolution into
// the flat-pattern drawing, writes the PDF to path, restores the ring
// resolution and draws the tiles over the pattern. No dialog, no message.
// The tile layout (with the pages used) goes to *layout when given.
TPrintOutcome write_flat_pattern_pdf(const QString &path, QString *error = nullptr, TPrintLayout *layout = nullptr);

// The command: refuses a part without a calculated pattern ("No flat pattern
// to print") and a part the calculation scaled down ("Printed Pattern is too
// big to print"), asks for the file name, writes the file, reports a failure
// and opens only a file just written.
void PrintFlatPattern();
