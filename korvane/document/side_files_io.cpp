/*
 * Finds and loads side files for the readers and shows the error box they share.
 */
#include "korvane/document/side_files_io.h"

#include <cerrno>

#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/open_failed.h"
#include "platform/win/program_folder.h"

namespace korvane {

void ShowSideFileError(std::string_view text) {
    zt::MessageBox(text, "信息", zt::MB_OK | zt::MB_ICONERROR);
}

std::optional<std::vector<uint8_t>> ReadUserFile(const std::string& path, size_t largest) {
    const std::optional<std::string> found = zt::FindPathNoCase(path);
    if (!found) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes = zt::ReadWholeFile(*found, largest);
    // Only the size refusal is shown here, recognised by the EFBIG in errno, so nothing that
    // changes errno may come between the read and this test.
    if (!bytes && errno == EFBIG) ShowSideFileError(zt::OpenFailedText(*found));
    return bytes;
}

}  // namespace korvane
