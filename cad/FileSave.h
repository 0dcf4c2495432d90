// Saving a file whole or not at all: the one routine through which the part
// files, the settings, the PDF pattern, the printed data sheet and the CAD
// files reach the disk.
#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to a file atomically, through a temporary file beside it
// (QSaveFile). The bytes go to the system without a buffer, and every write
// and the sync are checked, so a failed write (a full disk) is seen before
// the temporary file would replace the old one.
// Either the file then holds all the bytes, or the previous file (or none)
// stays byte for byte, no temporary file is left, and *reason holds the
// system's reason ("No space left on device").
bool save_file_bytes(const QString &path, const char *data, qint64 size, QString *reason);

inline bool save_file_bytes(const QString &path, const QByteArray &bytes, QString *reason)
{
    return save_file_bytes(path, bytes.constData(), bytes.size(), reason);
}
