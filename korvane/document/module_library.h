#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The module libraries: thirteen categories, each a folder below the program folder
// holding one .mdl file per module. The import and export dialogs and the package
// tiling list and resolve modules through these.
namespace korvane {

struct ModuleCategory {
    const char* label;   // as the dialogs list it
    const char* folder;  // below the program folder, with a trailing '/'
};

inline constexpr int kModuleCategoryCount = 13;
inline constexpr int kRibCategory = 0;
inline constexpr int kPackageCategory = 11;

const std::array<ModuleCategory, kModuleCategoryCount>& ModuleCategories();

// The category's folder as it exists (found ignoring case), or its path under the
// program folder as written when none exists. Empty for a category out of range.
std::string ModuleFolderPath(int category);

// The module names of a folder: its .mdl files (extension in any case), each cut at
// its last dot, sorted ignoring case. Empty for a missing folder.
std::vector<std::string> ListModules(const std::string& folder);

// A typed module name is a plain file name: not empty, no '/' or '\', not "." or "..".
bool IsPlainModuleName(std::string_view name);

// The file of module `name` in `folder`: the existing one found ignoring case, else
// folder + name + ".mdl". nullopt for a name that is not plain.
std::optional<std::string> ModuleFilePath(const std::string& folder, std::string_view name);

}  // namespace korvane
