#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Files are replaced as a whole: the data goes to a temporary file in the same folder,
// which is renamed over the target only when everything was written.
namespace zt {

class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file "<path>.tmpXXXXXX" beside path.
    bool Open(const std::string& path);
    bool Write(const void* data, size_t size);
    // Flushes, syncs and renames over the target. The target keeps its permission
    // bits when it exists; a new file gets 0644 minus the umask.
    bool Commit();

private:
    void Discard();

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool failed_ = false;
};

bool WriteFileAtomic(const std::string& path, std::span<const uint8_t> data);
bool WriteFileAtomic(const std::string& path, std::string_view data);

// Writes all of data to fd, going on after interruptions: 0, or the errno of the failure.
int WriteAll(int fd, const void* data, size_t size);
// Reads size bytes at offset of fd, going on after short reads: false when the file
// ends before or a read fails.
bool PreadAll(int fd, uint8_t* out, size_t size, size_t offset);
// The folder part of path ("." without one).
std::string FolderOf(const std::string& path);
// The permission bits a replacement of target gets: the target's own when it exists,
// else 0644 minus the umask.
unsigned ReplacementMode(const std::string& target);
// Makes renames in folder durable: 0, or the errno of the failing call.
int SyncFolder(const std::string& folder);
// True when folder is a folder this process may create files in, on a file system that
// takes writes; asks without making a file.
bool FolderTakesFiles(const std::string& folder);

// The whole content of a file of at most maxBytes bytes, the largest its format holds.
// nullopt when it cannot be read or is larger: errno is then EFBIG, and a file larger
// at the open is refused from its size before a byte of it is read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, size_t maxBytes);
// The first maxBytes bytes of a file (all of it when shorter): a reader that uses only a
// file's head never holds more of a huge file. nullopt when it cannot be read.
std::optional<std::vector<uint8_t>> ReadFileStart(const std::string& path, size_t maxBytes);
// Reads out.size() bytes from offset of a file straight into out: false when the file
// cannot be read or ends before (out then holds what was read).
bool ReadFileAt(const std::string& path, size_t offset, std::span<uint8_t> out);
// Fills pieces one after another from the start of a regular file, straight from the
// file: its size, with nothing read when it is shorter than the pieces together; nullopt
// when it cannot be read or is no regular file (or breaks off while it is read: the
// pieces then hold what was read). A file larger than maxSize is refused unread (errno
// EFBIG).
std::optional<uint64_t> ReadFileStartInto(const std::string& path,
                                          std::span<const std::span<uint8_t>> pieces,
                                          uint64_t maxSize = std::numeric_limits<uint64_t>::max());

// count rows of fileStride bytes in a file, of which the first keep bytes of row r go to
// out + r * outStride and the rest are passed over.
struct FileRows {
    size_t fileStride = 0;
    size_t keep = 0;
    size_t count = 0;
    uint8_t* out = nullptr;
    size_t outStride = 0;
};
// Reads the rows from offset of a file straight into their places: false when the file
// cannot be read, ends before, or keep exceeds fileStride (the rows then hold what was
// read).
bool ReadFileRowsAt(const std::string& path, size_t offset, const FileRows& rows);

}  // namespace zt
