/*
 * Carries out file system changes with system calls and reports each failure as an errno value. A
 * copy or new folder is first created with access for its owner alone and gets its final
 * permission bits last; if a later step fails, it is removed again. The error is saved before such
 * cleanup, since the cleanup calls may change errno.
 */
#include "update/core/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace update {
namespace {

// Keeps the file type bits of st_mode out of the mode that is applied.
constexpr mode_t kPermissionBits = 07777;

// Closes fd on every way out.
class FdGuard {
public:
    explicit FdGuard(int fd) : fd_(fd) {}
    ~FdGuard() {
        if (fd_ >= 0) close(fd_);
    }
    // A copied guard would close the same descriptor twice.
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int get() const { return fd_; }
    // close(2)'s own result: a failed close may be the first sign of a lost write.
    int Close() {
        const int result = close(fd_);
        // Cleared even when close failed, so that the destructor does not close a number that may
        // since belong to another file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// write may take part of the data: if 10000 of 65536 bytes go out, the loop goes on with the other
// 55536. An interrupted call is repeated.
int WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

int CopyContent(int in, int out) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return 0;
        if (const int error = WriteAll(out, buffer, static_cast<size_t>(n))) return error;
    }
}

}  // namespace

std::filesystem::file_type TypeOf(const std::string& path) {
    std::error_code error;
    // The error code is dropped because the type tells enough: a missing path gives not_found,
    // another failure a different type.
    return std::filesystem::symlink_status(path, error).type();
}

int SystemFileOps::CopyFile(const std::string& from, const std::string& to) {
    FdGuard in(open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (in.get() < 0) return errno;
    struct stat st {};
    if (fstat(in.get(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    // O_EXCL makes an existing target fail here, before the unlink below could delete a file this
    // call did not create.
    FdGuard out(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (out.get() < 0) return errno;
    int error = CopyContent(in.get(), out.get());
    // The bits go on after the content, so that the copy is never usable half-written.
    if (error == 0 && fchmod(out.get(), st.st_mode & kPermissionBits) != 0) error = errno;
    if (error == 0 && fsync(out.get()) != 0) error = errno;
    // The close runs even after an earlier error, and that first error is the one returned.
    if (out.Close() != 0 && error == 0) error = errno;
    if (error != 0) unlink(to.c_str());
    return error;
}

int SystemFileOps::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int SystemFileOps::MakeFolder(const std::string& path, mode_t mode) {
    // mkdir's mode is cut down by the umask, so the wanted bits need a separate chmod.
    if (mkdir(path.c_str(), 0700) != 0) return errno;
    if (chmod(path.c_str(), mode & kPermissionBits) != 0) {
        const int error = errno;
        rmdir(path.c_str());
        return error;
    }
    return 0;
}

int SystemFileOps::RemoveFile(const std::string& path) {
    return unlink(path.c_str()) == 0 ? 0 : errno;
}

int SystemFileOps::RemoveFolder(const std::string& path) {
    return rmdir(path.c_str()) == 0 ? 0 : errno;
}

int SystemFileOps::RemoveTree(const std::string& path) {
    std::error_code error;
    // A path that does not exist is no error here and gives 0, whereas RemoveFile returns ENOENT
    // for it.
    std::filesystem::remove_all(path, error);
    return error.value();
}

}  // namespace update
