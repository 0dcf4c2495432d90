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

class TCadDraw;

// Draws the general development of the current part at print resolution (360
// points per ring with more than 3 bends, else 100) into pattern, in place of
// what it holds. The window keeps what it shows: its drawings, panels and
// labels, the rings at their resolution and the last flat angle.
void develop_for_print(TCadDraw &pattern);

// Writes the PDF of the development of develop_for_print to path. No dialog,
// no message; the window is left as it was (the status line says when the
// pattern needs too many pages). The tile layout (with the pages used) goes
// to *layout when given.
TPrintOutcome write_flat_pattern_pdf(const QString &path, QString *error = nullptr, TPrintLayout *layout = nullptr);

// The command: refuses a part without a calculated pattern ("No flat pattern
// to print") and a part the calculation scaled down ("Printed Pattern is too
// big to print"), asks for the file name, writes the file, reports a failure
// and opens only a file just written.
void PrintFlatPattern();
