/*
 * Reads and writes single settings by loading the whole file into a ProfileText, looking the key
 * up or changing it there, and for a change writing the full text back. Both getters go through
 * FindProfileValue, so a missing file, section or key ends in the caller's default.
 */
#include "platform/win/profile.h"

#include "platform/win/atomic_file.h"
#include "platform/win/profile_text.h"
#include "platform/win/program_folder.h"

namespace zt {

std::optional<std::string> FindProfileValue(std::string_view section, std::string_view key,
                                            const std::string& file) {
    const auto path = FindPathNoCase(file);
    if (!path) return std::nullopt;
    const auto data = ReadWholeFile(*path, kProfileLargest);
    if (!data) return std::nullopt;
    return ProfileText(*data).Find(section, key);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view def, const std::string& file) {
    auto value = FindProfileValue(section, key, file);
    return value ? std::move(*value) : std::string(def);
}

int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, int32_t def,
                             const std::string& file) {
    const auto value = FindProfileValue(section, key, file);
    return value ? ProfileInt(*value, def) : def;
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::string& file) {
    const auto found = FindPathNoCase(file);
    // An existing file is rewritten under the name it was found by, so a different spelling does
    // not create a second file beside it.
    const std::string path = found ? *found : file;
    ProfileText text;
    if (found) {
        // An existing file that cannot be read is not overwritten.
        const auto data = ReadWholeFile(path, kProfileLargest);
        if (!data) return false;
        text = ProfileText(*data);
    }
    // Set refuses before it changes a line, and the return here keeps the file on disk untouched.
    if (!text.Set(section, key, value)) return false;
    return WriteFileAtomic(path, std::string_view(text.Content()));
}

}  // namespace zt
