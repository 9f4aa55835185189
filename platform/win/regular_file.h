#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A file that came with a folder from someone else may be anything under its name: a
// FIFO that blocks its reader for ever, a link to a device that never ends, a sparse
// file of gigabytes. These open a path only as a regular file of a size its reader can
// have, checked on the open descriptor, so that nothing can be swapped in between.
namespace zt {

class RegularFile {
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Whether a symbolic link at the end of the path is refused (a name a folder from
    // someone else gives) or followed (a path the user chose or another program sent).
    enum class Links { Refuse, Follow };

    // Opens path for reading without waiting on a FIFO or a device, and without following
    // a symbolic link at its end unless told. True when it is a regular file of at most
    // maxSize bytes; else false with errno: ELOOP for a refused link, EISDIR for a
    // folder, EINVAL for anything else that is no regular file, EFBIG for a larger one,
    // or the open's own.
    bool Open(const std::string& path, uint64_t maxSize, Links links = Links::Refuse);
    // The descriptor (O_CLOEXEC, O_NONBLOCK, which a regular file ignores), -1 when closed.
    int Fd() const { return fd_; }
    // The size at the open: a reader takes no more than this.
    uint64_t Size() const { return size_; }
    void Close();

private:
    int fd_ = -1;
    uint64_t size_ = 0;
};

// The whole of path when it is a regular file of at most maxSize bytes, as RegularFile
// opens it: Size() bytes, never more. nullopt when it cannot be opened so (errno as
// there) or ends before its size.
std::optional<std::vector<uint8_t>> ReadRegularFile(const std::string& path, uint64_t maxSize);

}  // namespace zt
