// A small file system for tests of saves on a full disk.
#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

// A tmpfs of a few hundred KiB on a folder, seen only by this test's thread:
// it lives in a mount namespace of its own, so other tests running at the
// same time never see it, and it goes with the process however the test
// ends. The destructor unmounts it as well.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString &folder) : folder_(QFile::encodeName(folder).toStdString())
    {
        if (::unshare(CLONE_NEWNS) != 0)
            error_ = std::string("unshare: ") + std::strerror(errno);
        else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            error_ = std::string("private mounts: ") + std::strerror(errno);
        else if (::mount("quenlar-test", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k,mode=0700") != 0)
            error_ = std::string("mount tmpfs: ") + std::strerror(errno);
        else
            mounted_ = true;
    }
    ~SmallFileSystem()
    {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mounted() const { return mounted_; }
    const std::string &error() const { return error_; }
    std::string fillerPath() const { return folder_ + "/filler"; }

    // Takes every free byte with one file.
    ::testing::AssertionResult fill() const
    {
        const int fd = ::open(fillerPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return ::testing::AssertionFailure() << "filler: " << std::strerror(errno);
        const std::string block(4096, 'f');
        int err = 0;
        for (;;) {
            if (::write(fd, block.data(), block.size()) < 0) {
                err = errno;
                break;
            }
        }
        ::close(fd);
        if (err != ENOSPC)
            return ::testing::AssertionFailure() << "filler stopped with: " << std::strerror(err);
        return ::testing::AssertionSuccess();
    }
    void makeRoom() const { ::unlink(fillerPath().c_str()); }

private:
    std::string folder_;
    std::string error_;
    bool mounted_ = false;
};
