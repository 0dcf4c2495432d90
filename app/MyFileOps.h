// File dialogs and opening files with their default application.
//
// The dialogs' filters are built in the "|" form (pairs of a description and
// a pattern, "Cone Files (*.cone)|*.cone|All Files (*.*)|*.*") by pure
// functions and turned into Qt's form ("Cone Files (*.cone);;All Files (*)")
// for the dialog. Every dialog runs through the modal seam.
#pragma once

#include "IniText.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A dialog's filter ("|" form) and its default extension.
struct TFileFilter {
    QString filter;
    QString defaultExt;
};

// What a save dialog starts with.
struct TSaveDialogSetup {
    TFileFilter filter;
    QString folder;   // initial folder, empty for the dialog's own choice
    QString fileName; // proposed file name (no folder), may be empty
};

// The filter of the open dialog for a type name and one extension.
TFileFilter openDialogFilter(const QString &typeName, const QString &extension);
// The filter of the save dialog for a type name and one extension or a
// comma-separated list of them.
TFileFilter saveDialogFilter(const QString &typeName, const QString &extensions);
// The save dialog's filter, folder and file name for a default name: a file
// name without extension gets the default extension, and the filter becomes
// the bare extension, which restricts nothing, so the extension typed by the
// user chooses the format.
TSaveDialogSetup saveDialogSetup(const QString &typeName, const QString &extensions, const QString &defaultName);
// The "|" filter in Qt's form. Patterns "*.x" restrict to x, "*.*" to
// nothing; a filter with no "*." pattern gives "All Files (*)".
QString qtNameFilter(const QString &pipeFilter);
// Whether the file name (after the last "/") has an extension.
bool hasExtension(const QString &path);
// The chosen path with "." + the default extension added when it has none;
// an empty default extension or "*" is never added.
QString withDefaultExtension(const QString &path, const QString &defaultExt);

// Shows an open dialog starting in folder; returns the chosen path, or an
// empty string when the dialog was cancelled.
QString OpenFileDialog(const QString &typeName, const QString &extension, const QString &folder);
// Shows the save dialog titled "Save File"; returns the chosen path (with the
// default extension added when it has none), or an empty string when the
// dialog was cancelled or the user declined to replace an existing file.
QString SaveFileDialog(const QString &typeName, const QString &extensions, const QString &defaultName);
// Asks before replacing an existing file; true when path may be written.
bool confirmReplace(const QString &path);

// Reads at most maxBytes + 1 bytes of a file (so a caller can tell a file
// above the limit); nothing, with the reason in *error, when it cannot be read.
std::optional<QByteArray> readFileBytes(const QString &path, qint64 maxBytes, QString *error);
// Why a part file or the settings are not written, for a reader that takes
// maxBytes: the file there is larger ("The file is larger than 16 MiB; it is
// left as it is."), or the new one would be ("The file would be larger than
// 16 MiB and could not be read again; it is left as it is.").
QString tooBigText(IniWriteFault fault, qint64 maxBytes);

// Opens a file with the desktop's default application (through the modal
// seam, never a shell). When that fails (no application for the type, or it
// did not start) a message titled CantOpenFileTitle gives the file's path;
// false then.
bool RunFile(const QString &path);
inline constexpr const char *CantOpenFileTitle = "Can't Open File";

// The places the help document is looked for, in order: beside the
// executable in "Resources/", then the installed share/quenlar/.
QStringList helpFileCandidates(const QString &bundleFolder);
// Opens the help document (a failed open is reported by RunFile), or reports
// "Can't Find Help File " with the paths looked at.
void Show_Help_File();
