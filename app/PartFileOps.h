// Saving and loading part files ("*.cone") from the main window, and the
// window caption that names the current file.
#pragma once

#include <QString>

// Writes the current inputs (unit, edit texts, seam angle, the path of the
// part file before this save) into the file; a bare file name goes into
// DataFolder. Other sections and keys of a present file stay (a file above
// 16 MiB, which is not read whole, is not written over). On success
// the caption, PartBaseName and CurrentConeFile follow the file; a failed
// save is reported with path and reason, keeps the previous file and changes
// neither caption nor CurrentConeFile.
bool save_cone_file(const QString &fileName);

// Reads a part file into the main window (unit, edit texts, seam angle),
// names it in the caption, and calculates the part. A file that does not
// exist changes nothing. A file that is no part file is reported with its
// path and fault and changes nothing either. EditGuard is False afterwards.
// Returns whether the file was loaded.
bool load_cone_file(const QString &fileName);

// "Quenlar [name]" as the main window's caption; PartBaseName := name up to
// its first ".".
void set_caption(const QString &name);
