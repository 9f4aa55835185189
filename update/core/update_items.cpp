/*
 * Reads the updater's own folder one level deep and decides which entries count as items.
 * ListItems filters and sorts them, and CountItems builds on it, so the number on the dialog
 * follows the same rule as the plan.
 */
#include "update/core/update_items.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/win/program_folder.h"

namespace update {
namespace fs = std::filesystem;

std::string GetAppFolder() { return fs::path(zt::ExecutablePath()).parent_path().string(); }

std::string GetAppFileName() { return fs::path(zt::ExecutablePath()).filename().string(); }

bool IsItem(const std::string& name, bool isFolder, const std::string& selfName) {
    if (name == "." || name == "..") return false;
    // Only a file can be the program itself: with `selfName` "Update", a file of that name is
    // skipped and a folder of that name is kept.
    return isFolder || name != selfName;
}

std::optional<std::vector<FolderItem>> ListItems(const std::string& folder,
                                                 const std::string& selfName) {
    std::vector<FolderItem> items;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // A link counts as what it is, not what it points to: the move refuses it.
        std::error_code statusError;
        // An entry whose type cannot be read is listed as a non-folder rather than dropped.
        const bool isFolder = it->symlink_status(statusError).type() == fs::file_type::directory;
        if (IsItem(name, isFolder, selfName)) items.push_back({name, isFolder});
    }
    // A read error part of the way through discards the list, so callers do not get a partial one.
    if (error) return std::nullopt;
    std::sort(items.begin(), items.end(),
              [](const FolderItem& a, const FolderItem& b) { return a.name < b.name; });
    return items;
}

int CountItems(const std::string& folder, const std::string& selfName) {
    const auto items = ListItems(folder, selfName);
    // An unreadable folder and an empty one look the same to the caller.
    return items ? static_cast<int>(items->size()) : 0;
}

std::string ProgressText(int moved, int total) {
    return std::to_string(moved) + "/" + std::to_string(total);
}

}  // namespace update
