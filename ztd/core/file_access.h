#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

// File access shared by the viewer's readers and writers. Every file is found without
// regard to case, as the programs that write them spell the extensions differently.
namespace ztd {

enum class ReadStatus {
    Missing,  // no such file, or it cannot be opened
    Failed,   // opened, but reading it failed
    TooLarge, // larger than its format holds: refused unread
    Ok,
};

struct FilePrefix {
    ReadStatus status = ReadStatus::Missing;
    std::string path;            // the file found, as spelt in its folder
    std::vector<uint8_t> bytes;  // at most the bytes asked for; fewer when the file is shorter
};

// The first maxBytes bytes of the file at path (or the whole file when shorter). A file
// larger than largest, the most its format holds, is TooLarge, refused from its size
// before any of it is read.
FilePrefix ReadFilePrefix(const std::string& path, size_t maxBytes,
                          uint64_t largest = std::numeric_limits<uint64_t>::max());

// The path a file is written under: the existing file that the readers would find for
// path, else path's name in the existing folder that matches path's folder, else path.
// Writing there replaces what the readers see instead of leaving a stale twin that
// differs only in case.
std::string PathForWriting(const std::string& path);

// Writes data over the start of the file at path, keeping any bytes the file held
// beyond data (the file is never shortened). The file is replaced as a whole. An old
// file larger than largest, the most its format holds, is left as it is (CannotCreate).
enum class OverlayStatus {
    Ok,
    CannotCreate,  // the old file cannot be read or the new one not created
    WriteFailed,
};
OverlayStatus OverlayFileStart(const std::string& path, std::span<const uint8_t> data,
                               size_t largest);


}  // namespace ztd
