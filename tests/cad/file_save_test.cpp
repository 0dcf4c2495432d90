// The one save routine: names up to the system's limit saved new and over an
// old file, failures that say the system's reason and keep the old file, the
// old file's permissions, and symbolic links saved through.
#include "FileSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A file name of the given length in bytes (UTF-8), ending in ".cone".
QString nameOfBytes(int bytes, const QString &unit)
{
    QString name;
    while (name.toUtf8().size() + unit.toUtf8().size() + 5 <= bytes)
        name += unit;
    while (name.toUtf8().size() + 5 < bytes)
        name += QLatin1Char('x');
    return name + QStringLiteral(".cone");
}

// Names up to the system's limit of 255 bytes are saved new and saved over;
// the temporary file has a short name of its own, so saving over a name of
// 249 to 255 bytes works as well, and nothing else is left in the folder.
TEST(FileSave, NamesUpToTheLimitSavedNewAndOver)
{
    const struct {
        int bytes;
        const char *unit;
    } cases[] = {{6, "a"}, {200, "a"}, {248, "a"}, {249, "a"}, {250, "a"}, {250, "\u00e4"},
                 {251, "\u20ac"}, {254, "a"}, {255, "a"}, {255, "\u00e4"}};
    for (const auto &c : cases) {
        const QString name = nameOfBytes(c.bytes, QString::fromUtf8(c.unit));
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(name.toUtf8().size(), c.bytes);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(name);
        QString reason = QStringLiteral("before");
        ASSERT_TRUE(save_file_bytes(path, QByteArray("first"), &reason)) << reason.toStdString();
        EXPECT_EQ(readAll(path), "first");
        const QByteArray second(70000, 's');
        ASSERT_TRUE(save_file_bytes(path, second, &reason)) << reason.toStdString();
        EXPECT_EQ(readAll(path), second);
        ASSERT_TRUE(save_file_bytes(path, QByteArray(), &reason)) << reason.toStdString();
        EXPECT_EQ(readAll(path), QByteArray());
        EXPECT_EQ(entries(dir.path()), QStringList{name});
    }
}

// Every failure, also of the last step (the rename over a folder), gives the
// system's reason, keeps what was there and leaves no temporary file.
TEST(FileSave, FailuresGiveTheSystemsReasonAndKeepTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeAll(dir.filePath("file"), "old bytes"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("folder/inside"));
    const struct {
        QString path;
        int error;
    } cases[] = {
        {dir.filePath("file/part.cone"), ENOTDIR},
        {dir.filePath("missing/part.cone"), ENOENT},
        {dir.filePath(nameOfBytes(256, QStringLiteral("a"))), ENAMETOOLONG},
        {dir.filePath("folder"), EISDIR},
        {QString(), ENOENT},
    };
    const QStringList before = entries(dir.path());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString reason;
        EXPECT_FALSE(save_file_bytes(c.path, QByteArray("new bytes"), &reason));
        EXPECT_EQ(reason.toStdString(), systemText(c.error).toStdString());
        EXPECT_FALSE(reason.contains(QStringLiteral("Unknown error")));
        EXPECT_EQ(entries(dir.path()), before);
    }
    EXPECT_EQ(readAll(dir.filePath("file")), "old bytes");
    EXPECT_EQ(entries(dir.filePath("folder")), QStringList{"inside"});
}

// A file saved over keeps its permissions; a new one gets the usual ones.
TEST(FileSave, PermissionsOfTheOldFileStay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString kept = dir.filePath("kept.cone"), fresh = dir.filePath("fresh.cone");
    ASSERT_TRUE(writeAll(kept, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
    QString reason;
    ASSERT_TRUE(save_file_bytes(kept, QByteArray("new"), &reason)) << reason.toStdString();
    EXPECT_EQ(modeOf(kept), 0640u);

    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_TRUE(save_file_bytes(fresh, QByteArray("new"), &reason)) << reason.toStdString();
    EXPECT_EQ(modeOf(fresh), 0666u & ~mask);
}

// A symbolic link is saved through: the file it leads to takes the bytes and
// the link stays a link.
TEST(FileSave, SymbolicLinksSaveIntoTheirTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    const QString target = dir.filePath("real/part.cone"), link = dir.filePath("link.cone");
    ASSERT_TRUE(writeAll(target, "old"));
    ASSERT_TRUE(QFile::link(target, link));
    QString reason;
    ASSERT_TRUE(save_file_bytes(link, QByteArray("new"), &reason)) << reason.toStdString();
    EXPECT_EQ(readAll(target), "new");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(entries(dir.path()), QStringList({"link.cone", "real"}));
    EXPECT_EQ(entries(dir.filePath("real")), QStringList{"part.cone"});
}

} // namespace
