// The one save routine: names up to the system's limit saved new and over an
// old file, failures that say the system's reason and keep the old file, the
// old file's permissions, owner and group, symbolic links saved through, the
// folder synced once the new file has its name, and a folder that cannot be
// written named. Each save runs with an unnamed and with a named temporary
// file (the way of the file systems that have no unnamed files).
#include "FileSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/fsuid.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <vector>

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

struct stat statOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        ADD_FAILURE() << "stat " << path.toStdString() << ": " << std::strerror(errno);
    return st;
}

mode_t modeOf(const QString &path) { return statOf(path).st_mode & 07777; }

bool setOwner(const QString &path, uid_t uid, gid_t gid, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), uid, gid) == 0 && ::chmod(name.constData(), mode) == 0;
}

// The save routine's seam for one test: the temporary file unnamed or named,
// and each folder sync recorded with what the watched file held at that
// moment, then done (or answered with an error number instead).
class RecordingSeam : public TFileSaveSeam {
public:
    RecordingSeam() { setFileSaveSeam(this); }
    ~RecordingSeam() override { setFileSaveSeam(nullptr); }
    RecordingSeam(const RecordingSeam &) = delete;
    RecordingSeam &operator=(const RecordingSeam &) = delete;

    bool unnamedFiles() const override { return unnamed; }
    int syncFolder(const QByteArray &folder) override
    {
        synced.push_back(folder.toStdString());
        if (!watched.isEmpty())
            heldAtSync.push_back(readAll(watched).toStdString());
        return answer != 0 ? answer : TFileSaveSeam::syncFolder(folder);
    }

    bool unnamed = true;
    int answer = 0;
    QString watched;
    std::vector<std::string> synced;
    std::vector<std::string> heldAtSync;
};

// Watches a folder for a write into a temporary file that has its name
// (".quenlar-" and eight letters) while it is written: a named temporary file
// is written under its name, an unnamed one only gets its name afterwards.
class FolderWatch {
public:
    explicit FolderWatch(const QString &folder) : handle_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (handle_ < 0 || ::inotify_add_watch(handle_, QFile::encodeName(folder).constData(), IN_MODIFY) < 0)
            ADD_FAILURE() << "inotify on " << folder.toStdString() << ": " << std::strerror(errno);
    }
    ~FolderWatch()
    {
        if (handle_ >= 0)
            ::close(handle_);
    }
    FolderWatch(const FolderWatch &) = delete;
    FolderWatch &operator=(const FolderWatch &) = delete;

    // Whether a named temporary file was written since the last call.
    bool namedTemporaryWritten()
    {
        bool seen = false;
        alignas(inotify_event) char buffer[16384];
        for (ssize_t n; (n = ::read(handle_, buffer, sizeof buffer)) > 0;) {
            for (char *at = buffer; at < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                if (event->len > 0 && std::strncmp(event->name, ".quenlar-", 9) == 0)
                    seen = true;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return seen;
    }

private:
    int handle_;
};

// This thread's file access as an ordinary user's (uid and gid 65534, and
// the further groups given) while the object lives: the tests run as root,
// whom no permission stops and who may give files away. Only the file-system
// identity of this thread changes (setfsuid, and setgroups called directly),
// so other threads keep root's.
class AsOrdinaryUser {
public:
    static constexpr uid_t Uid = 65534;
    static constexpr gid_t Gid = 65534;

    explicit AsOrdinaryUser(const std::vector<gid_t> &groups)
    {
        groups_.resize(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
        const int count = ::getgroups(static_cast<int>(groups_.size()), groups_.data());
        groups_.resize(static_cast<std::size_t>(std::max(count, 0)));
        if (::syscall(SYS_setgroups, groups.size(), groups.data()) != 0)
            ADD_FAILURE() << "setgroups: " << std::strerror(errno);
        gid_ = static_cast<gid_t>(::setfsgid(Gid));
        uid_ = static_cast<uid_t>(::setfsuid(Uid));
        // Both calls return the identity before them; -1 changes nothing.
        active_ = ::setfsuid(static_cast<uid_t>(-1)) == static_cast<int>(Uid) &&
                  ::setfsgid(static_cast<gid_t>(-1)) == static_cast<int>(Gid);
        if (!active_)
            ADD_FAILURE() << "this thread could not take an ordinary user's identity (are the tests run as root?)";
    }
    ~AsOrdinaryUser()
    {
        ::setfsuid(uid_);
        ::setfsgid(gid_);
        ::syscall(SYS_setgroups, groups_.size(), groups_.data());
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

    bool active() const { return active_; }

private:
    std::vector<gid_t> groups_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    bool active_ = false;
};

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
// The same with a named temporary file, which is written under its name.
TEST(FileSave, NamesUpToTheLimitSavedNewAndOver)
{
    const struct {
        int bytes;
        const char *unit;
    } cases[] = {{6, "a"}, {200, "a"}, {248, "a"}, {249, "a"}, {250, "a"}, {250, "\u00e4"},
                 {251, "\u20ac"}, {254, "a"}, {255, "a"}, {255, "\u00e4"}};
    RecordingSeam seam;
    for (const bool unnamed : {true, false}) {
        seam.unnamed = unnamed;
        for (const auto &c : cases) {
            const QString name = nameOfBytes(c.bytes, QString::fromUtf8(c.unit));
            SCOPED_TRACE(name.toStdString() + (unnamed ? " (unnamed)" : " (named)"));
            ASSERT_EQ(name.toUtf8().size(), c.bytes);
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            FolderWatch watch(dir.path());
            const QString path = dir.filePath(name);
            QString reason = QStringLiteral("before");
            ASSERT_TRUE(save_file_bytes(path, QByteArray("first"), &reason)) << reason.toStdString();
            EXPECT_EQ(readAll(path), "first");
            EXPECT_EQ(watch.namedTemporaryWritten(), !unnamed);
            const QByteArray second(70000, 's');
            ASSERT_TRUE(save_file_bytes(path, second, &reason)) << reason.toStdString();
            EXPECT_EQ(readAll(path), second);
            EXPECT_EQ(watch.namedTemporaryWritten(), !unnamed);
            ASSERT_TRUE(save_file_bytes(path, QByteArray(), &reason)) << reason.toStdString();
            EXPECT_EQ(readAll(path), QByteArray());
            EXPECT_EQ(entries(dir.path()), QStringList{name});
        }
    }
}

// Every failure, also of the last step (the rename over a folder), gives the
// system's reason, keeps what was there and leaves no temporary file, named
// or not.
TEST(FileSave, FailuresGiveTheSystemsReasonAndKeepTheOldFile)
{
    RecordingSeam seam;
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        seam.unnamed = unnamed;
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
        FolderWatch watch(dir.path());
        for (const auto &c : cases) {
            SCOPED_TRACE(c.path.toStdString());
            QString reason;
            EXPECT_FALSE(save_file_bytes(c.path, QByteArray("new bytes"), &reason));
            EXPECT_EQ(reason.toStdString(), systemText(c.error).toStdString());
            EXPECT_FALSE(reason.contains(QStringLiteral("Unknown error")));
            EXPECT_EQ(entries(dir.path()), before);
        }
        // The rename over the folder failed after the temporary file was written.
        EXPECT_EQ(watch.namedTemporaryWritten(), !unnamed);
        EXPECT_EQ(readAll(dir.filePath("file")), "old bytes");
        EXPECT_EQ(entries(dir.filePath("folder")), QStringList{"inside"});
        EXPECT_TRUE(seam.synced.empty()) << "a failed save syncs no folder";
    }
}

// A file saved over keeps its permissions, owner and group; a new one gets
// the usual ones. (The tests run as root, who may give a file away.)
TEST(FileSave, PermissionsOwnerAndGroupOfTheOldFileStay)
{
    RecordingSeam seam;
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        seam.unnamed = unnamed;
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString kept = dir.filePath("kept.cone"), fresh = dir.filePath("fresh.cone");
        ASSERT_TRUE(writeAll(kept, "old"));
        ASSERT_TRUE(setOwner(kept, 65534, 65534, 0640)) << std::strerror(errno);
        QString reason;
        ASSERT_TRUE(save_file_bytes(kept, QByteArray("new"), &reason)) << reason.toStdString();
        EXPECT_EQ(readAll(kept), "new");
        EXPECT_EQ(modeOf(kept), 0640u);
        EXPECT_EQ(statOf(kept).st_uid, 65534u);
        EXPECT_EQ(statOf(kept).st_gid, 65534u);

        const mode_t mask = ::umask(022);
        ::umask(mask);
        ASSERT_TRUE(save_file_bytes(fresh, QByteArray("new"), &reason)) << reason.toStdString();
        EXPECT_EQ(modeOf(fresh), 0666u & ~mask);
        EXPECT_EQ(statOf(fresh).st_uid, ::geteuid());
        EXPECT_EQ(statOf(fresh).st_gid, ::getegid());
    }
}

// A user who may not give a file away saves over another user's file all the
// same: the file is the user's then, keeps its group where the user belongs
// to it and keeps its mode, so the other user may still write it through the
// group.
TEST(FileSave, OwnerThatCannotBeKeptDoesNotStopTheSave)
{
    constexpr gid_t shared = 4321, foreign = 5555;
    RecordingSeam seam;
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        seam.unnamed = unnamed;
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(setOwner(dir.path(), 0, 0, 0777));
        const struct {
            const char *name;
            gid_t group;
            mode_t mode;
            gid_t keeps;
        } cases[] = {{"shared.cone", shared, 0660, shared}, {"open.cone", foreign, 0666, AsOrdinaryUser::Gid}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            const QString path = dir.filePath(c.name);
            ASSERT_TRUE(writeAll(path, "old"));
            ASSERT_TRUE(setOwner(path, 1234, c.group, c.mode));
            QString reason;
            {
                AsOrdinaryUser user({shared});
                ASSERT_TRUE(user.active());
                EXPECT_TRUE(save_file_bytes(path, QByteArray("new"), &reason)) << reason.toStdString();
            }
            EXPECT_EQ(readAll(path), "new");
            EXPECT_EQ(statOf(path).st_uid, AsOrdinaryUser::Uid);
            EXPECT_EQ(statOf(path).st_gid, c.keeps);
            EXPECT_EQ(modeOf(path), c.mode);
        }
        EXPECT_EQ(entries(dir.path()), QStringList({"open.cone", "shared.cone"}));
    }
}

// A folder the user may not write is named, whether the file is new, saved
// over or reached through a symbolic link; the old file stays.
TEST(FileSave, FolderThatCannotBeWrittenIsNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(setOwner(dir.path(), 0, 0, 0777));
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(setOwner(locked, 0, 0, 0755));
    const QString own = dir.filePath("locked/own.cone");
    ASSERT_TRUE(writeAll(own, "old"));
    ASSERT_TRUE(setOwner(own, AsOrdinaryUser::Uid, AsOrdinaryUser::Gid, 0644));
    ASSERT_TRUE(QFile::link(own, dir.filePath("link.cone")));
    const QString expected = QStringLiteral("The folder %1 cannot be written: %2").arg(locked, systemText(EACCES));
    RecordingSeam seam;
    for (const bool unnamed : {true, false}) {
        seam.unnamed = unnamed;
        for (const QString &path : {own, dir.filePath("locked/new.cone"), dir.filePath("link.cone")}) {
            SCOPED_TRACE(path.toStdString() + (unnamed ? " (unnamed)" : " (named)"));
            QString reason;
            AsOrdinaryUser user({});
            ASSERT_TRUE(user.active());
            EXPECT_FALSE(save_file_bytes(path, QByteArray("new"), &reason));
            EXPECT_EQ(reason.toStdString(), expected.toStdString());
        }
    }
    EXPECT_EQ(readAll(own), "old");
    EXPECT_EQ(entries(locked), QStringList{"own.cone"});
}

// The folder is synced after every save, once the new file has its name
// there: a save through a symbolic link syncs the folder of the file it
// saves. A folder the system does not sync leaves the save done; any other
// failure of the sync is reported, with the new file in place.
TEST(FileSave, FolderSyncedOnceTheNewFileHasItsName)
{
    RecordingSeam seam;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    const QString file = dir.filePath("part.cone"), target = dir.filePath("real/linked.cone"),
                  link = dir.filePath("link.cone");
    ASSERT_TRUE(writeAll(target, "old"));
    ASSERT_TRUE(QFile::link(target, link));
    const struct {
        QString path, watched, folder;
    } saves[] = {{file, file, dir.path()}, {file, file, dir.path()}, {link, target, dir.filePath("real")}};
    int count = 0;
    for (const bool unnamed : {true, false}) {
        seam.unnamed = unnamed;
        for (const auto &c : saves) {
            SCOPED_TRACE(c.path.toStdString() + (unnamed ? " (unnamed)" : " (named)"));
            seam.watched = c.watched;
            seam.synced.clear();
            seam.heldAtSync.clear();
            const QByteArray bytes = "save " + QByteArray::number(++count) + " of " + c.path.toUtf8();
            QString reason;
            ASSERT_TRUE(save_file_bytes(c.path, bytes, &reason)) << reason.toStdString();
            EXPECT_EQ(seam.synced, std::vector<std::string>{QFile::encodeName(c.folder).toStdString()});
            EXPECT_EQ(seam.heldAtSync, std::vector<std::string>{bytes.toStdString()});
        }
    }

    const struct {
        int error;
        bool done;
    } answers[] = {{EINVAL, true}, {EROFS, true}, {EACCES, true}, {EIO, false}, {ENOSPC, false}};
    for (const auto &a : answers) {
        SCOPED_TRACE(systemText(a.error).toStdString());
        seam.answer = a.error;
        seam.watched = file;
        QString reason;
        const QByteArray bytes = "answered " + systemText(a.error).toUtf8();
        EXPECT_EQ(save_file_bytes(file, bytes, &reason), a.done);
        EXPECT_EQ(readAll(file), bytes);
        if (!a.done) {
            EXPECT_EQ(reason.toStdString(), "The new file is in place, but the system could not confirm that it is "
                                            "stored: " + systemText(a.error).toStdString());
        }
    }
    EXPECT_EQ(entries(dir.path()), QStringList({"link.cone", "part.cone", "real"}));
    EXPECT_EQ(entries(dir.filePath("real")), QStringList{"linked.cone"});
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
