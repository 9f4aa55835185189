/*
 * Opens files for reading only after checks on the descriptor itself. Open sets fd_ and size_
 * together once the checks have passed, and Close resets both, so a failed Open leaves the object
 * closed. ReadRegularFile sizes its buffer from that recorded size.
 */
#include "platform/win/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/win/atomic_file.h"

namespace zt {

RegularFile::~RegularFile() { Close(); }

void RegularFile::Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    size_ = 0;
}

bool RegularFile::Open(const std::string& path, uint64_t maxSize, Links links) {
    Close();
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    // O_NOCTTY keeps a terminal opened by this path from becoming the controlling terminal of the
    // process.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | noFollow | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    int err = 0;
    if (fstat(fd, &st) != 0) {
        err = errno;
    } else if (S_ISDIR(st.st_mode)) {
        err = EISDIR;  // as a read of it would say
    } else if (!S_ISREG(st.st_mode)) {
        err = EINVAL;
    } else if (static_cast<uint64_t>(st.st_size) > maxSize) {
        err = EFBIG;
    }
    if (err != 0) {
        // close may change errno, so the reason waits in err and is set afterwards.
        close(fd);
        errno = err;
        return false;
    }
    fd_ = fd;
    size_ = static_cast<uint64_t>(st.st_size);
    return true;
}

std::optional<std::vector<uint8_t>> ReadRegularFile(const std::string& path, uint64_t maxSize) {
    RegularFile file;
    if (!file.Open(path, maxSize)) return std::nullopt;
    std::vector<uint8_t> data(file.Size());
    if (!PreadAll(file.Fd(), data.data(), data.size(), 0)) return std::nullopt;
    return data;
}

}  // namespace zt
