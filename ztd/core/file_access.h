#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// File access shared by the viewer's readers and writers. Every file is found without
// regard to case, as the programs that write them spell the extensions differently.
namespace ztd {

enum class ReadStatus {
    Missing,  // no such file, or it cannot be opened
    Failed,   // opened, but reading it failed
    Ok,
};

struct FilePrefix {
    ReadStatus status = ReadStatus::Missing;
    std::vector<uint8_t> bytes;  // at most the bytes asked for; fewer when the file is shorter
};

// The first maxBytes bytes of the file at path (or the whole file when shorter).
FilePrefix ReadFilePrefix(const std::string& path, size_t maxBytes);

// The path a file is written under: the existing file that the readers would find for
// path, else path's name in the existing folder that matches path's folder, else path.
// Writing there replaces what the readers see instead of leaving a stale twin that
// differs only in case.
std::string PathForWriting(const std::string& path);

// Writes data over the start of the file at path, keeping any bytes the file held
// beyond data (the file is never shortened). The file is replaced as a whole.
enum class OverlayStatus {
    Ok,
    CannotCreate,  // the old file cannot be read or the new one not created
    WriteFailed,
};
OverlayStatus OverlayFileStart(const std::string& path, std::span<const uint8_t> data);


}  // namespace ztd
