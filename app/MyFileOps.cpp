/*
 * Builds file dialog filters in the "|" form, turns them into Qt's form, runs the open and save
 * dialogs through the modal seam, reads files under a size limit and opens files or the help
 * document with the desktop's default application. SaveFileDialog runs saveDialogSetup,
 * qtNameFilter, the seam's exec, withDefaultExtension and confirmReplace in that order;
 * OpenFileDialog does the same without the last two.
 */
#include "MyFileOps.h"

#include "ModalSeam.h"
#include "MyAppData.h"
#include "MyMessage.h"

#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

const QString AllFiles = QStringLiteral("All Files (*.*)|*.*");

// Everything up to and including the first ".", where there is one.
QString afterFirstDot(const QString &s)
{
    // A string with no "." comes back whole: "cone" stays "cone", and "*.*" becomes "*".
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    return dot < 0 ? s : s.mid(dot + 1);
}

QString typePair(const QString &description, const QString &ext)
{
    // Each pair ends in "|" so that pairs and the final AllFiles join directly: ("Cone Files",
    // "cone") gives "Cone Files (*.cone)|*.cone|".
    return description + QStringLiteral(" (*.") + ext + QStringLiteral(")|*.") + ext + QLatin1Char('|');
}

} // namespace

TFileFilter openDialogFilter(const QString &typeName, const QString &extension)
{
    // An empty extension becomes "*"; without a type name the filter is AllFiles alone, but the
    // extension is still the default.
    QString ext = extension.isEmpty() ? QStringLiteral("*") : extension;
    if (typeName.isEmpty())
        return {AllFiles, ext};
    const qsizetype dot = ext.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        ext.remove(dot, 1);
    return {typePair(typeName + QStringLiteral(" Files"), ext) + AllFiles, ext};
}

TFileFilter saveDialogFilter(const QString &typeName, const QString &extensions)
{
    if (typeName.isEmpty() && extensions.isEmpty())
        return {AllFiles, QString()};
    if (extensions.contains(QLatin1Char(','))) {
        // A list such as "dxf,svg" gives one pair per item, all with the same description, and its
        // first item becomes the default extension.
        const QStringList items = extensions.split(QLatin1Char(','));
        QString filter;
        for (const QString &e : items)
            filter += typePair(typeName, e);
        return {filter + AllFiles, items.first()};
    }
    const QString type = afterFirstDot(typeName);
    const QString ext = afterFirstDot(extensions);
    if (type == QStringLiteral("*") && ext == QStringLiteral("*"))
        return {typePair(QStringLiteral("All Files"), ext) + AllFiles, ext};
    if (!type.isEmpty() && !ext.isEmpty())
        return {typePair(type + QStringLiteral(" Files"), ext) + AllFiles, ext};
    if (ext == QStringLiteral("*"))
        return {typePair(QStringLiteral(" Files"), ext) + AllFiles, ext};
    // The remaining cases, a type without an extension or an extension other than "*" without a
    // type, fall back to AllFiles and keep ext as the default.
    return {AllFiles, ext};
}

bool hasExtension(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).contains(QLatin1Char('.'));
}

QString withDefaultExtension(const QString &path, const QString &defaultExt)
{
    if (path.isEmpty() || hasExtension(path) || defaultExt.isEmpty() || defaultExt == QStringLiteral("*"))
        return path;
    return path + QLatin1Char('.') + defaultExt;
}

TSaveDialogSetup saveDialogSetup(const QString &typeName, const QString &extensions, const QString &defaultName)
{
    TSaveDialogSetup setup;
    setup.filter = saveDialogFilter(typeName, extensions);
    // Without a "/" lastIndexOf gives -1, so the folder is empty and the name is the whole default
    // name; "/d/part" gives "/d/" and "part".
    const qsizetype slash = defaultName.lastIndexOf(QLatin1Char('/'));
    setup.folder = defaultName.left(slash + 1);
    setup.fileName = defaultName.mid(slash + 1);
    if (!setup.fileName.isEmpty() && !hasExtension(setup.fileName)) {
        const QString named = withDefaultExtension(setup.fileName, setup.filter.defaultExt);
        if (named != setup.fileName) {
            setup.fileName = named;
            // The bare extension, for example "dxf", has no "*." pattern, so qtNameFilter turns it
            // into "All Files (*)".
            setup.filter.filter = setup.filter.defaultExt;
        }
    }
    return setup;
}

QString qtNameFilter(const QString &pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Entries are read as description and pattern pairs; "Cone Files (*.cone)|*.cone|All Files
    // (*.*)|*.*" becomes "Cone Files (*.cone);;All Files (*)", and a pair whose pattern does not
    // start with "*." is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &pattern = parts[i + 1];
        if (!pattern.startsWith(QStringLiteral("*.")))
            continue;
        QString description = parts[i];
        // The description's own " (...)" is cut and rebuilt from the Qt pattern, so that "*.*" is
        // shown as "(*)".
        const qsizetype open = description.lastIndexOf(QStringLiteral(" ("));
        if (open >= 0 && description.endsWith(QLatin1Char(')')))
            description.truncate(open);
        const QString qtPattern = pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern;
        filters << description + QStringLiteral(" (") + qtPattern + QLatin1Char(')');
    }
    if (filters.isEmpty())
        filters << QStringLiteral("All Files (*)");
    return filters.join(QStringLiteral(";;"));
}

QString OpenFileDialog(const QString &typeName, const QString &extension, const QString &folder)
{
    const TFileFilter filter = openDialogFilter(typeName, extension);
    QFileDialog dialog;
    dialog.setObjectName(QStringLiteral("OpenFileDialog"));
    dialog.setWindowTitle(QStringLiteral("Open File"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(qtNameFilter(filter.filter));
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    if (modalSeam().exec(dialog) != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

bool confirmReplace(const QString &path)
{
    // A path that does not exist is written without a question; otherwise only Yes in the Yes/No
    // message (kind 1) allows it.
    if (!QFileInfo::exists(path))
        return true;
    return MyMessage(QStringLiteral("File Already Exists"), path + QStringLiteral("\nDo you want to replace it?"), 1) ==
           mrYes;
}

QString SaveFileDialog(const QString &typeName, const QString &extensions, const QString &defaultName)
{
    const TSaveDialogSetup setup = saveDialogSetup(typeName, extensions, defaultName);
    QFileDialog dialog;
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setWindowTitle(QStringLiteral("Save File"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The replace question comes after the default extension is added, so it
    // is asked for the name that is really written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilter(qtNameFilter(setup.filter.filter));
    if (!setup.folder.isEmpty())
        dialog.setDirectory(setup.folder);
    if (!setup.fileName.isEmpty())
        dialog.selectFile(setup.fileName);
    if (modalSeam().exec(dialog) != QDialog::Accepted)
        return {};
    const QString chosen = withDefaultExtension(dialog.selectedFiles().value(0), setup.filter.defaultExt);
    // An empty selection or No to the replace question both give the empty string that callers
    // take as a cancel.
    if (chosen.isEmpty() || !confirmReplace(chosen))
        return {};
    return chosen;
}

std::optional<QByteArray> readFileBytes(const QString &path, qint64 maxBytes, QString *error)
{
    QFile file(path);
    // A folder or a missing path fails here with "It is not a file." rather than with the open
    // error.
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("It is not a file.");
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    // Up to one byte beyond the limit, in blocks of about the file's size: a
    // small file takes no buffer of the limit's size.
    const qint64 limit = maxBytes + 1;
    QByteArray bytes;
    while (bytes.size() < limit) {
        const qsizetype have = bytes.size();
        // Example with a 16 MiB limit and a 10-byte file: the first block is 64 KiB (the minimum),
        // 10 bytes arrive and the array shrinks to 10; the next read gives 0 and ends the loop. A
        // larger file gets blocks of its remaining size plus one byte, never past the limit.
        const qint64 want = std::min(limit - have, std::max<qint64>(file.size() - have + 1, 64 * 1024));
        bytes.resize(have + static_cast<qsizetype>(want));
        const qint64 got = file.read(bytes.data() + have, want);
        if (got < 0 || file.error() != QFileDevice::NoError) {
            if (error)
                *error = file.errorString();
            return std::nullopt;
        }
        bytes.resize(have + static_cast<qsizetype>(got));
        // A read of zero bytes is the end of the file; the loop otherwise stops at limit bytes, so
        // a file over the limit comes back with exactly maxBytes + 1 bytes.
        if (got == 0)
            break;
    }
    return bytes;
}

QString tooBigText(IniWriteFault fault, qint64 maxBytes)
{
    // Integer division, so a 16 MiB limit reads "16".
    const qint64 mib = maxBytes / (1024 * 1024);
    if (fault == IniWriteFault::NotReadWhole)
        return QStringLiteral("The file is larger than %1 MiB; it is left as it is.").arg(mib);
    return QStringLiteral("The file would be larger than %1 MiB and could not be read again; it is left as it is.")
        .arg(mib);
}

bool RunFile(const QString &path)
{
    if (modalSeam().openFile(path))
        return true;
    // No application for the file's type, or it would not start: the user
    // is told where the file is, to open it by hand.
    MyMessage(QString::fromLatin1(CantOpenFileTitle),
              path + QStringLiteral("\nNo application could open this file. Open it from its folder by hand."), 0);
    return false;
}

QStringList helpFileCandidates(const QString &bundleFolder)
{
    const QString name = QStringLiteral("QuenlarHelp.pdf");
    // The bundle folder ends in "/" and cleanPath folds the "../": "/opt/q/bin/" gives
    // "/opt/q/share/quenlar/QuenlarHelp.pdf".
    return {bundleFolder + QStringLiteral("Resources/") + name,
            QDir::cleanPath(bundleFolder + QStringLiteral("../share/quenlar/") + name)};
}

void Show_Help_File()
{
    const QStringList candidates = helpFileCandidates(BundleFolder);
    // The first candidate that exists is opened and the search stops, whether or not RunFile
    // succeeds.
    for (const QString &path : candidates) {
        if (QFileInfo(path).isFile()) {
            RunFile(path);
            return;
        }
    }
    MyMessage(QStringLiteral("Can't Find Help File "), candidates.join(QLatin1Char('\n')), 0);
}
