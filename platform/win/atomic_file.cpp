#include "platform/win/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/win/regular_file.h"

namespace zt {
namespace {

// The process umask, read without changing it: setting it even briefly would give
// files that other threads create meanwhile the wrong permissions.
mode_t CurrentUmask() {
    if (FILE* f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            unsigned int mask = 0;
            if (std::sscanf(line, "Umask: %o", &mask) == 1) {
                std::fclose(f);
                return static_cast<mode_t>(mask);
            }
        }
        std::fclose(f);
    }
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

// Opens a file the user or a program names (a link is followed) only as a regular file,
// checked on what was opened: nothing put in its place after someone looked at the path
// is read, and a FIFO is never waited on.
bool OpenToRead(RegularFile& file, const std::string& path) {
    return file.Open(path, std::numeric_limits<uint64_t>::max(), RegularFile::Links::Follow);
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

unsigned ReplacementMode(const std::string& target) {
    struct stat st {};
    return stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : (0644 & ~CurrentUmask());
}

int WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

int SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    return result;
}

bool FolderTakesFiles(const std::string& folder) {
    struct stat st {};
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Discard() {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        unlink(temp_.c_str());
        temp_.clear();
    }
    target_.clear();
    failed_ = false;
}

bool AtomicFile::Open(const std::string& path) {
    Discard();
    if (path.empty() || path.back() == '/') return false;
    std::string name = path + ".tmpXXXXXX";
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    fd_ = fd;
    temp_ = name;
    target_ = path;
    return true;
}

bool AtomicFile::Write(const void* data, size_t size) {
    if (fd_ < 0 || failed_) return false;
    if (WriteAll(fd_, data, size) == 0) return true;
    failed_ = true;
    return false;
}

bool AtomicFile::Commit() {
    if (fd_ < 0 || failed_) {
        Discard();
        return false;
    }
    const auto mode = static_cast<mode_t>(ReplacementMode(target_));
    bool ok = fchmod(fd_, mode) == 0 && fsync(fd_) == 0;
    ok = close(fd_) == 0 && ok;
    fd_ = -1;
    if (!ok || rename(temp_.c_str(), target_.c_str()) != 0) {
        Discard();
        return false;
    }
    temp_.clear();
    SyncFolder(FolderOf(target_));  // the file is in place even when this fails
    target_.clear();
    return true;
}

bool WriteFileAtomic(const std::string& path, std::span<const uint8_t> data) {
    AtomicFile file;
    return file.Open(path) && file.Write(data.data(), data.size()) && file.Commit();
}

bool WriteFileAtomic(const std::string& path, std::string_view data) {
    AtomicFile file;
    return file.Open(path) && file.Write(data.data(), data.size()) && file.Commit();
}

namespace {

// Up to maxBytes bytes of an open file from where it stands.
std::optional<std::vector<uint8_t>> ReadOpenFile(const RegularFile& file, size_t maxBytes) {
    // One allocation of the file's size; a file that grows meanwhile, or one whose size
    // the system does not know (/proc), goes on in steps.
    const size_t known = static_cast<size_t>(file.Size());
    // A byte more than the size: the read that finds the end needs no second allocation.
    std::vector<uint8_t> data(known < maxBytes ? known + 1 : maxBytes);
    size_t have = 0;
    while (have < maxBytes) {
        if (have == data.size()) data.resize(std::min(maxBytes, std::max<size_t>(2 * have, 65536)));
        const ssize_t n = read(file.Fd(), data.data() + have, data.size() - have);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        have += static_cast<size_t>(n);
    }
    data.resize(have);
    return data;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, size_t maxBytes) {
    RegularFile file;
    if (!file.Open(path, maxBytes, RegularFile::Links::Follow)) return std::nullopt;
    // A byte past the bound tells a file that grew while it was read.
    const size_t cap = maxBytes == std::numeric_limits<size_t>::max() ? maxBytes : maxBytes + 1;
    std::optional<std::vector<uint8_t>> data = ReadOpenFile(file, cap);
    if (data && data->size() > maxBytes) {
        errno = EFBIG;
        return std::nullopt;
    }
    return data;
}

std::optional<std::vector<uint8_t>> ReadFileStart(const std::string& path, size_t maxBytes) {
    RegularFile file;
    if (!OpenToRead(file, path)) return std::nullopt;
    return ReadOpenFile(file, maxBytes);
}

bool PreadAll(int fd, uint8_t* out, size_t size, size_t offset) {
    size_t have = 0;
    while (have < size) {
        const ssize_t n = pread(fd, out + have, size - have, static_cast<off_t>(offset + have));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        have += static_cast<size_t>(n);
    }
    return true;
}

namespace {

// Rows read by one call: two pieces each (the kept bytes, the skipped rest).
constexpr size_t kRowsPerRead = IOV_MAX / 2;

}  // namespace

bool ReadFileAt(const std::string& path, size_t offset, std::span<uint8_t> out) {
    RegularFile file;
    return OpenToRead(file, path) && PreadAll(file.Fd(), out.data(), out.size(), offset);
}

std::optional<uint64_t> ReadFileStartInto(const std::string& path,
                                          std::span<const std::span<uint8_t>> pieces,
                                          uint64_t maxSize) {
    RegularFile file;
    if (!file.Open(path, maxSize, RegularFile::Links::Follow)) return std::nullopt;
    std::optional<uint64_t> size = file.Size();
    uint64_t wanted = 0;
    for (const std::span<uint8_t> piece : pieces) wanted += piece.size();
    size_t at = 0;
    for (size_t i = 0; size && *size >= wanted && i < pieces.size(); ++i) {
        if (!PreadAll(file.Fd(), pieces[i].data(), pieces[i].size(), at)) size.reset();
        at += pieces[i].size();
    }
    return size;
}

bool ReadFileRowsAt(const std::string& path, size_t offset, const FileRows& rows) {
    if (rows.keep > rows.fileStride) return false;
    RegularFile file;
    if (!OpenToRead(file, path)) return false;
    const int fd = file.Fd();
    // The skipped bytes of every row land here; the rest go straight to their rows.
    std::vector<uint8_t> skipped(rows.fileStride - rows.keep);
    iovec pieces[2 * kRowsPerRead];
    bool ok = true;
    for (size_t first = 0; ok && first < rows.count; first += kRowsPerRead) {
        const size_t count = std::min(kRowsPerRead, rows.count - first);
        int n = 0;
        for (size_t r = first; r < first + count; ++r) {
            pieces[n++] = {rows.out + r * rows.outStride, rows.keep};
            if (!skipped.empty()) pieces[n++] = {skipped.data(), skipped.size()};
        }
        const size_t at = offset + first * rows.fileStride;
        ssize_t got = 0;
        do {
            got = preadv(fd, pieces, n, static_cast<off_t>(at));
        } while (got < 0 && errno == EINTR);
        if (got == static_cast<ssize_t>(count * rows.fileStride)) continue;
        // A short read: the rows once more one by one, which also finds where the file ends.
        for (size_t r = first; ok && r < first + count; ++r) {
            ok = PreadAll(fd, rows.out + r * rows.outStride, rows.keep, offset + r * rows.fileStride);
        }
    }
    return ok;
}

}  // namespace zt
