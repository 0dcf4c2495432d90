#include "FileSave.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

bool save_file_bytes(const QString &path, const char *data, qint64 size, QString *reason)
{
    QSaveFile file(path);
    auto fail = [&](const QString &why) {
        if (reason)
            *reason = why.isEmpty() || why == QLatin1String("Unknown error")
                          ? QStringLiteral("The file could not be written in full.")
                          : why;
        file.cancelWriting(); // the temporary file goes, the old file stays
        return false;
    };
    // The file is created through a temporary beside it; a second attempt
    // covers a passing failure.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (!file.open(mode) && !file.open(mode))
        return fail(file.errorString());
    // A short write sets no reason: the next write of the rest fails with it.
    qint64 written = 0;
    while (written < size) {
        const qint64 n = file.write(data + written, size - written);
        if (n <= 0)
            return fail(file.errorString());
        written += n;
    }
    // commit() flushes too, but renames the temporary file even when that
    // flush fails: nothing may wait in a buffer when it is called.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file.errorString());
#ifdef Q_OS_UNIX
    // Some file systems (network ones) report a full disk only when the data
    // reach it; commit() syncs too but does not look at the answer.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
#endif
    if (!file.commit()) { // a failed rename removes the temporary file
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}
