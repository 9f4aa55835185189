#include "korvane/app/desktop_entry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/win/atomic_file.h"

namespace korvane {
namespace {

// A desktop entry's Exec argument: quoted, '"', '`', '$' and '\' escaped by a
// backslash and '%' doubled (the Exec key's rules), then each backslash doubled (the
// rule of every string value).
std::string ExecArgument(const std::string& path) {
    std::string quoted = "\"";
    for (const char c : path) {
        if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
        if (c == '\\') quoted += "\\\\\\";
        if (c == '%') quoted += '%';
        quoted += c;
    }
    return quoted + "\"";
}

// Writes `text` unless the file holds it already. Read on every start, the file is
// compared only when it is a regular file no larger than the text: anything else under
// its name (a FIFO, a huge file) is replaced unread.
bool WriteIfChanged(const std::filesystem::path& file, const std::string& text) {
    const std::optional<std::vector<uint8_t>> old = zt::ReadWholeFile(file.string(), text.size());
    if (old && std::equal(old->begin(), old->end(), text.begin(), text.end())) return true;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return zt::WriteFileAtomic(file.string(), text);
}

}  // namespace

std::string UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') return data;
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/share";
    }
    return {};
}

bool WriteDesktopEntry(const std::string& dataFolder, const std::string& program) {
    if (dataFolder.empty()) return false;
    const std::string desktop =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Korvane\n"
        "Exec=" + ExecArgument(program) + " %f\n"
        "MimeType=" + std::string(kProjectMimeType) + ";\n"
        "Terminal=false\n"
        "Categories=Graphics;\n";
    const std::string mime =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"" + std::string(kProjectMimeType) + "\">\n"
        "    <comment>Korvane design</comment>\n"
        "    <glob pattern=\"*.sch\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n";
    const std::filesystem::path folder(dataFolder);
    const bool desktopWritten = WriteIfChanged(folder / "applications" / "korvane.desktop", desktop);
    const bool mimeWritten = WriteIfChanged(folder / "mime" / "packages" / "korvane-sch.xml", mime);
    return desktopWritten && mimeWritten;
}

}  // namespace korvane
