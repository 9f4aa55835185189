/*
 * Finds files without regard to case, reads a bounded prefix, and writes new bytes over a file's
 * start. Reading resolves the name, opens the file under a size limit and loops until it has
 * enough. Overwriting loads the old content, patches it in memory and replaces the file through an
 * atomic write. OverlayFileStart uses its path as given, so a caller who wants the
 * case-insensitive match resolves it with PathForWriting first.
 */
#include "ztd/core/file_access.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>

#include "platform/win/atomic_file.h"
#include "platform/win/program_folder.h"
#include "platform/win/regular_file.h"

namespace ztd {

FilePrefix ReadFilePrefix(const std::string& path, size_t maxBytes, uint64_t largest) {
    FilePrefix result;
    const std::optional<std::string> found = zt::FindPathNoCase(path);
    if (!found) return result;
    result.path = *found;
    // Checked on what was opened, so that nothing put in the file's place after the look
    // above is read; a FIFO is never waited on.
    zt::RegularFile file;
    if (!file.Open(*found, largest, zt::RegularFile::Links::Follow)) {
        // There but no regular file (a folder, a FIFO): it cannot be read as one.
        if (errno == EISDIR || errno == EINVAL) result.status = ReadStatus::Failed;
        // Any errno not handled here leaves the status at Missing, its initial value.
        if (errno == EFBIG) result.status = ReadStatus::TooLarge;
        return result;
    }

    result.bytes.resize(maxBytes);
    size_t got = 0;
    result.status = ReadStatus::Ok;
    // One read may return fewer bytes than asked for, so the loop goes on until the buffer is full
    // or read returns 0 at the end of the file.
    while (got < maxBytes) {
        const ssize_t n = read(file.Fd(), result.bytes.data() + got, maxBytes - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = ReadStatus::Failed;
            break;
        }
        got += static_cast<size_t>(n);
    }
    // A failed read drops what had already arrived, so bytes is non-empty only with status Ok.
    result.bytes.resize(result.status == ReadStatus::Ok ? got : 0);
    return result;
}

std::string PathForWriting(const std::string& path) {
    if (const std::optional<std::string> found = zt::FindPathNoCase(path)) return *found;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return path;
    // The slash stays with the name: for "/a/B/x.prm" the folder "/a/B" is looked up and "/x.prm"
    // is appended to the match.
    if (const std::optional<std::string> folder = zt::FindPathNoCase(path.substr(0, slash)))
        return *folder + path.substr(slash);
    return path;
}

OverlayStatus OverlayFileStart(const std::string& path, std::span<const uint8_t> data,
                               size_t largest) {
    std::vector<uint8_t> content;
    if (access(path.c_str(), F_OK) == 0) {
        std::optional<std::vector<uint8_t>> old = zt::ReadWholeFile(path, largest);
        if (!old) return OverlayStatus::CannotCreate;
        content = std::move(*old);
    }
    // Only ever grows: 512 bytes of data over a 600-byte file leave its last 88 bytes in place.
    if (content.size() < data.size()) content.resize(data.size());
    std::copy(data.begin(), data.end(), content.begin());

    zt::AtomicFile file;
    if (!file.Open(path)) return OverlayStatus::CannotCreate;
    if (!file.Write(content.data(), content.size()) || !file.Commit())
        return OverlayStatus::WriteFailed;
    return OverlayStatus::Ok;
}

}  // namespace ztd
