#pragma once

// Writes that fail for real, also for root: a file-size limit (in this process
// or in a child) and a small tmpfs that the test fills up.

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace veltrano::testing {

// While it lives, no file of this process grows beyond `bytes`; the write
// that would fails with EFBIG instead of killing the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// Runs `action` in a child process under a file-size limit and returns what
// it returned (the child's text travels through a pipe).
inline std::string InChildWithFileSizeLimit(rlim_t bytes, const std::function<std::string()>& action)
{
    int fds[2];
    if (pipe(fds) != 0) return "<no pipe>";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string result;
        {
            const FileSizeLimit limit(bytes);
            result = action();
        }
        const ssize_t written = write(fds[1], result.data(), result.size());
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    close(fds[1]);
    std::string result;
    char buffer[512];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) result.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<child failed>";
    return result;
}

// A tmpfs of a few pages mounted on a folder while it lives. Mounting needs
// root (CAP_SYS_ADMIN); Failure() says why it did not happen.
class SmallTmpfs {
public:
    SmallTmpfs(const QString& folder, int kilobytes) : folder_(folder.toStdString())
    {
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        if (mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
            mounted_ = true;
        else
            failure_ = "cannot mount a small tmpfs here (" + std::string(std::strerror(errno)) +
                       "); mounting one needs root with CAP_SYS_ADMIN";
    }
    ~SmallTmpfs()
    {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Failure() const { return failure_; }

    // Takes every free byte with the file `name`; true when the disk is full.
    bool FillUp(const QString& name) const
    {
        QFile filler(QString::fromStdString(folder_) + QLatin1Char('/') + name);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
        const QByteArray byte(1, 'f');
        while (filler.write(byte) == 1) {
        }
        return filler.error() != QFileDevice::NoError;
    }

private:
    std::string folder_;
    bool mounted_ = false;
    std::string failure_;
};

}  // namespace veltrano::testing
