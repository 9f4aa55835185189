/*
 * Decides by name alone which BMP file stands for a chosen path, and keeps the one settings object
 * that the dialog and its commands share. Apart from the folder lookup and one existence check it
 * does not touch the files; converting is left to the caller.
 */
#include "korvane/frame/core/file_preview.h"

#include <algorithm>
#include <filesystem>

#include "platform/win/program_folder.h"

namespace korvane {
namespace {

// Only a-z are raised, so the needle must be in capitals. It may match anywhere in the path, not
// just at the end.
bool ContainsNoCase(const std::string& text, const char* upperNeedle) {
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper.find(upperNeedle) != std::string::npos;
}

}  // namespace

FileDlgSettings& TheFileDlgSettings() {
    static FileDlgSettings settings;
    return settings;
}

std::string ConvertedPicturePath(std::string_view name) {
    const std::string src = zt::ProgramPath("Src");
    return zt::FindPathNoCase(src).value_or(src) + "/" + std::string(name);
}

bool IsBmpPathName(const std::string& chosen) { return ContainsNoCase(chosen, ".BMP"); }

std::string BmpPathName(const std::string& chosen) {
    return IsBmpPathName(chosen) ? chosen : ConvertedPicturePath();
}

PreviewSource ChoosePreviewSource(const std::string& selected, const std::string& lastPreviewed) {
    if (ContainsNoCase(selected, ".SCH")) {
        // The match above guarantees a dot: "rose.v2.sch" gives "rose.v2.bmp".
        const size_t dot = selected.rfind('.');
        return {selected.substr(0, dot) + ".bmp", false};
    }
    if (IsBmpPathName(selected)) return {selected, false};
    return {ConvertedPicturePath(), selected != lastPreviewed};
}

std::string WithDefaultExtension(const std::string& chosen, const std::string& defaultExt) {
    if (defaultExt.empty() || chosen.empty()) return chosen;
    const std::filesystem::path path(chosen);
    std::error_code ec;
    // With the error code, a failed lookup counts as "not there" instead of throwing.
    if (path.has_extension() || std::filesystem::exists(path, ec)) return chosen;
    return chosen + "." + defaultExt;
}

}  // namespace korvane
