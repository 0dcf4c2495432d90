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
// does the temporary file replace the old one; the folder is then synced, so
// that a save reported done lasts through a power cut.
// Either the file then holds all the bytes, or the previous file (or none)
// stays byte for byte, no temporary file is left, and *reason holds the
// system's reason ("No space left on device", "File name too long"; for a
// folder that may not be written, that and the folder's name). Only a
// failure of the folder's sync, the very last step, leaves the new file in
// place; *reason then says that it may not last.
// A path that is a symbolic link saves into the file the link leads to; a
// file saved over keeps its permissions, and its owner and group wherever the
// system allows that.
bool save_file_bytes(const QString &path, const char *data, qint64 size, QString *reason);

inline bool save_file_bytes(const QString &path, const QByteArray &bytes, QString *reason)
{
    return save_file_bytes(path, bytes.constData(), bytes.size(), reason);
}

// What tests change of the routine: whether the temporary file may be an
// unnamed one, and the sync of the folder. The application uses the plain
// seam; a test installs its own and removes it again.
class TFileSaveSeam {
public:
    virtual ~TFileSaveSeam() = default;
    // Whether the temporary file is unnamed where the system allows that;
    // false takes the way of the file systems that have no unnamed files
    // (network and FUSE file systems, FAT): a named temporary file.
    virtual bool unnamedFiles() const { return true; }
    // Syncs the folder (its path in the system's encoding) once the new file
    // has its name: 0, or the system's error number.
    virtual int syncFolder(const QByteArray &folder);
};

TFileSaveSeam &fileSaveSeam();
// Installs a seam (nullptr restores the plain one). The caller keeps
// ownership.
void setFileSaveSeam(TFileSaveSeam *seam);
