#pragma once

#include <cstddef>
#include <cstdint>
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

// The whole content of a file; nullopt when it cannot be read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);
// The first maxBytes bytes of a file (all of it when shorter): a reader that uses only a
// file's head never holds more of a huge file. nullopt when it cannot be read.
std::optional<std::vector<uint8_t>> ReadFileStart(const std::string& path, size_t maxBytes);

}  // namespace zt
