#pragma once
// What the updater moves: the entries directly in its own folder, except itself.

#include <optional>
#include <string>
#include <vector>

namespace update {

// The folder of the running program file and its name.
std::string GetAppFolder();
std::string GetAppFileName();

// An entry of the updater's folder: the names "." and ".." and the file named exactly
// `selfName` (another letter case is an item) are none.
bool IsItem(const std::string& name, bool isFolder, const std::string& selfName);

// The items of `folder` in byte order of their names; nullopt when it cannot be read.
struct FolderItem {
    std::string name;
    bool isFolder = false;
};
std::optional<std::vector<FolderItem>> ListItems(const std::string& folder,
                                                 const std::string& selfName);
// 0 when the folder cannot be read.
int CountItems(const std::string& folder, const std::string& selfName);

// The progress text "%d/%d".
std::string ProgressText(int moved, int total);

}  // namespace update
