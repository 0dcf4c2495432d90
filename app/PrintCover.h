// The "Print Data Sheet" command: one printed page that describes the
// current part (cone/DataSheet.h lays it out).
#pragma once

#include "DataSheet.h"

// Shows the main window's print dialog PrintDialog1; when the user accepts,
// fits both drawings and prints the data sheet on the dialog's printer. A
// cancelled dialog prints and changes nothing. A printer that cannot begin
// the document is reported through MyMessage; so is a printer that writes a
// file which cannot be saved (the old file stays byte for byte).
void Print_cover();

class TMainForm;

// The sheet's texts and values as the main window shows them now.
TDataSheetFields data_sheet_fields(const TMainForm &form);
