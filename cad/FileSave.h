// Saving a file whole or not at all: the one routine through which the part
// files, the settings, the PDF pattern, the printed data sheet and the CAD
// files reach the disk.
#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to a file atomically. The bytes go to a temporary file in the
// same folder (unnamed where the system allows it, otherwise with a short
// name of its own, so that a file whose name takes the system's whole limit
// can be saved over), every write and the sync are checked, and only then
// does the temporary file replace the old one.
// Either the file then holds all the bytes, or the previous file (or none)
// stays byte for byte, no temporary file is left, and *reason holds the
// system's reason ("No space left on device", "File name too long").
// A path that is a symbolic link saves into the file the link leads to; a
// file saved over keeps its permissions.
bool save_file_bytes(const QString &path, const char *data, qint64 size, QString *reason);

inline bool save_file_bytes(const QString &path, const QByteArray &bytes, QString *reason)
{
    return save_file_bytes(path, bytes.constData(), bytes.size(), reason);
}
