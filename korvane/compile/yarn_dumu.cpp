#include "korvane/compile/yarn_dumu.h"

#include <optional>
#include <string>
#include <vector>

#include "korvane/document/side_files_io.h"
#include "platform/win/atomic_file.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

constexpr uint8_t kCr = 13;
constexpr uint8_t kLf = 10;
constexpr uint8_t kMaxSection = 32;
// What a value out of range is read as.
constexpr uint8_t kFallbackSection = 7;
// Sixteen values and their line ends, with room for a note after them: a larger file
// is no table and is not read.
constexpr size_t kYarnDumuLargestFile = 4096;

}  // namespace

std::string YarnDumuFilePath() { return zt::ProgramPath("Src/yarn_dumu"); }

YarnDumuTable& GetYarnDumu() {
    static YarnDumuTable table{};
    return table;
}

void LoadYarnDumu(YarnDumuTable& table) {
    YarnDumuTable values{};
    const std::optional<std::vector<uint8_t>> file =
        zt::ReadFileNoCase(YarnDumuFilePath(), kYarnDumuLargestFile);
    if (file) {
        size_t count = 0;
        for (size_t i = 0; i < file->size() && count < values.size(); ++i) {
            uint8_t value = (*file)[i];
            if (value == kCr && i + 1 < file->size() && (*file)[i + 1] == kLf) {
                value = kLf;
                ++i;
            }
            values[count++] = value;
        }
    }
    for (uint8_t& value : values) {
        if (value > kMaxSection) value = kFallbackSection;
    }
    table = values;
}

bool SaveYarnDumu(const YarnDumuTable& table) {
    std::vector<uint8_t> file;
    for (const uint8_t value : table) {
        if (value == kLf) file.push_back(kCr);
        file.push_back(value);
    }
    return zt::WriteFileAtomic(zt::WritePathNoCase(YarnDumuFilePath()), file);
}

}  // namespace korvane
