/*
 * Turns a category number into a folder below the program folder, and a folder plus a module name
 * into a file path or a listing. The result of ModuleFolderPath feeds both ListModules and
 * ModuleFilePath. Lookups ignore case but fall back to the path as written, so a returned path
 * need not exist.
 */
#include "korvane/document/module_library.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/win/ascii_case.h"
#include "platform/win/program_folder.h"

namespace korvane {

namespace fs = std::filesystem;

// The position in this table is the category number, so kRibCategory (0) and kPackageCategory (11)
// must keep pointing at "Rib/Custom/" and "Package/" when rows are added or moved.
const std::array<ModuleCategory, kModuleCategoryCount>& ModuleCategories() {
    static const std::array<ModuleCategory, kModuleCategoryCount> categories = {{
        {"罗纹", "Rib/Custom/"},
        {"收针", "Module/Shou/"},
        {"平收", "Module/Ping/"},
        {"绞花", "Module/Jiao/"},
        {"阿兰花", "Module/Alan/"},
        {"挑孔", "Module/Tiao/"},
        {"勾耳仔", "Module/Gerz/"},
        {"集圈", "Module/Jiqu/"},
        {"摇床", "Module/Yao/"},
        {"提花", "Module/TFlw/"},
        {"挂毛", "Module/Gua/"},
        {"Package", "Package/"},
        {"其他", "Module/Other/"},
    }};
    return categories;
}

std::string ModuleFolderPath(int category) {
    if (category < 0 || category >= kModuleCategoryCount) return {};
    const std::string path = zt::ProgramPath(ModuleCategories()[category].folder);
    // The found path has no trailing slash; keep the written form's.
    if (const std::optional<std::string> found = zt::FindPathNoCase(path.substr(0, path.size() - 1)))
        return *found + "/";
    return path;
}

std::vector<std::string> ListModules(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return names;
    // An entry whose type cannot be read is skipped; a failure to advance ends the walk, and the
    // names gathered so far are still sorted and returned.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string file = it->path().filename().string();
        if (!it->is_regular_file(ec) || !zt::HasExtensionNoCase(file, "mdl")) continue;
        // Only the last extension goes: "a.b.mdl" is listed as "a.b".
        names.push_back(file.substr(0, file.rfind('.')));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return zt::LessNoCase(a, b); });
    return names;
}

bool IsPlainModuleName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

std::optional<std::string> ModuleFilePath(const std::string& folder, std::string_view name) {
    if (!IsPlainModuleName(name)) return std::nullopt;
    std::string path = folder;
    // An empty folder gets no slash, since a leading one would turn the relative name into a path
    // from the root.
    if (!path.empty() && path.back() != '/') path += '/';
    path.append(name).append(".mdl");
    if (std::optional<std::string> found = zt::FindPathNoCase(path)) return found;
    return path;
}

}  // namespace korvane
