#include "FileSave.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#else
#include <QSaveFile>
#endif

namespace {

// The file a save replaces: the path, or the end of its chain of symbolic
// links (a chain that does not end is saved over as the path itself).
QString final_path(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

TFileSaveSeam plainSeam;
TFileSaveSeam *currentSeam = &plainSeam;

} // namespace

TFileSaveSeam &fileSaveSeam() { return *currentSeam; }

void setFileSaveSeam(TFileSaveSeam *seam) { currentSeam = seam ? seam : &plainSeam; }

#ifdef Q_OS_UNIX

namespace {

QString system_reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Whether unnamed files can be given a name later (through /proc).
bool can_name_unnamed_files()
{
#ifdef O_TMPFILE
    static const bool procfs = ::access("/proc/self/fd", X_OK) == 0;
    return procfs;
#else
    return false;
#endif
}

// A short name in the folder that no file has yet: ".quenlar-" and eight
// letters or digits.
QByteArray temporary_name(const QByteArray &folder)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = folder + "/.quenlar-";
    for (int i = 0; i < 8; ++i)
        name += letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof letters) - 1)];
    return name;
}

// The temporary file of one save: open, possibly with a name, and removed
// again unless it has been renamed to the target.
class TTemporaryFile {
public:
    ~TTemporaryFile()
    {
        if (FHandle >= 0)
            ::close(FHandle);
        if (!FName.isEmpty())
            ::unlink(FName.constData());
    }

    // Opens an unnamed file in the folder, or where the system has none, a
    // new file of a short name. False, with errno set, when neither can be made.
    bool open(const QByteArray &folder, mode_t mode)
    {
        FFolder = folder;
#ifdef O_TMPFILE
        if (fileSaveSeam().unnamedFiles() && can_name_unnamed_files()) {
            FHandle = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
            if (FHandle >= 0)
                return true;
        }
#endif
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = temporary_name(folder);
            FHandle = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (FHandle >= 0) {
                FName = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    int handle() const { return FHandle; }

    // Gives an unnamed file a short name in its folder (a named one keeps its
    // own) and closes it. False, with errno set, on failure.
    bool name_and_close()
    {
        for (int attempt = 0; FName.isEmpty() && attempt < 100; ++attempt) {
            const QByteArray name = temporary_name(FFolder);
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(FHandle);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
                FName = name;
            else if (errno != EEXIST)
                return false;
        }
        if (FName.isEmpty()) {
            errno = EEXIST;
            return false;
        }
        const int handle = FHandle;
        FHandle = -1;
        return ::close(handle) == 0;
    }

    // Renames the file to the target, which it replaces at once.
    bool replace(const QByteArray &target)
    {
        if (::rename(FName.constData(), target.constData()) != 0)
            return false;
        FName.clear();
        return true;
    }

private:
    int FHandle = -1;
    QByteArray FName; // empty while the file has no name
    QByteArray FFolder;
};

// Errors by which the system says that it keeps no owner or group of the
// caller's choosing (a user who may not give a file away, a file system
// without owners).
bool ownership_refused(int error)
{
    return error == EPERM || error == EINVAL || error == EOPNOTSUPP || error == ENOSYS;
}

// Gives the new file the owner and group of the file it replaces as far as
// the system allows: a user who may not give the file away keeps at least its
// group where they belong to it, and otherwise saves as the file's new owner.
// False, with errno set, only on another failure.
bool keep_owner(int handle, const struct stat &old)
{
    if (::fchown(handle, old.st_uid, old.st_gid) == 0)
        return true;
    if (!ownership_refused(errno))
        return false;
    if (::fchown(handle, static_cast<uid_t>(-1), old.st_gid) == 0)
        return true;
    return ownership_refused(errno);
}

// Errors of a folder's sync that leave a save done: the file system syncs no
// folders (EINVAL), is read-only (EROFS), or the folder may be written but not
// opened for reading (EACCES): nothing more can be done for it.
bool folder_sync_not_possible(int error) { return error == EINVAL || error == EROFS || error == EACCES; }

} // namespace

int TFileSaveSeam::syncFolder(const QByteArray &folder)
{
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return errno;
    const int error = ::fsync(handle) == 0 ? 0 : errno;
    ::close(handle);
    return error;
}

bool save_file_bytes(const QString &path, const char *data, qint64 size, QString *reason)
{
    auto fail = [reason](int error) {
        if (reason)
            *reason = system_reason(error != 0 ? error : EIO);
        return false;
    };
    if (path.isEmpty())
        return fail(ENOENT);
    const QString target = final_path(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    // A file that may not be written is not replaced either.
    if (exists && S_ISREG(old.st_mode) && ::access(targetName.constData(), W_OK) != 0)
        return fail(errno);

    // The temporary file, its name and the rename need the folder's write
    // permission: without it the folder, not the file, is named.
    const QFileInfo targetInfo(target);
    const QByteArray folder = QFile::encodeName(targetInfo.path());
    auto failInFolder = [&](int error) {
        if (error != EACCES)
            return fail(error);
        if (reason)
            *reason = QStringLiteral("The folder %1 cannot be written: %2")
                          .arg(targetInfo.absolutePath(), system_reason(error));
        return false;
    };

    // A second attempt at making the temporary file covers a passing failure.
    TTemporaryFile file;
    const mode_t mode = exists ? 0600 : 0666;
    if (!file.open(folder, mode) && !file.open(folder, mode))
        return failInFolder(errno);
    // The owner first: a change of owner clears the set-user-ID and
    // set-group-ID bits, which the mode then sets again.
    if (exists && S_ISREG(old.st_mode) &&
        (!keep_owner(file.handle(), old) || ::fchmod(file.handle(), old.st_mode & 07777) != 0))
        return fail(errno);
    for (qint64 written = 0; written < size;) {
        const std::size_t chunk = static_cast<std::size_t>(std::min<qint64>(size - written, qint64(1) << 30));
        const ssize_t n = ::write(file.handle(), data + written, chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : ENOSPC);
        written += n;
    }
    // Some file systems (network ones) report a full disk only when the data
    // reach it.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return fail(errno);
    if (!file.name_and_close() || !file.replace(targetName))
        return failInFolder(errno);
    // The new name lasts only once the folder is synced too; until then a
    // power cut may bring the old file back, or leave none.
    if (const int error = fileSaveSeam().syncFolder(folder); error != 0 && !folder_sync_not_possible(error)) {
        if (reason)
            *reason = QStringLiteral("The new file is in place, but the system could not confirm that it is stored: %1")
                          .arg(system_reason(error));
        return false;
    }
    return true;
}

#else

int TFileSaveSeam::syncFolder(const QByteArray &) { return 0; }

bool save_file_bytes(const QString &path, const char *data, qint64 size, QString *reason)
{
    QSaveFile file(final_path(path));
    auto fail = [&](const QString &why) {
        if (reason)
            *reason = why.isEmpty() || why == QLatin1String("Unknown error")
                          ? QStringLiteral("The file could not be written in full.")
                          : why;
        file.cancelWriting(); // the temporary file goes, the old file stays
        return false;
    };
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (!file.open(mode) && !file.open(mode))
        return fail(file.errorString());
    for (qint64 written = 0; written < size;) {
        const qint64 n = file.write(data + written, size - written);
        if (n <= 0)
            return fail(file.errorString());
        written += n;
    }
    // commit() flushes too, but renames the temporary file even when that
    // flush fails: nothing may wait in a buffer when it is called.
    if (!file.flush() || file.error() != QFileDevice::NoError || !file.commit())
        return fail(file.errorString());
    return true;
}

#endif
