/*
 * Keeps the last project folder through a replaceable pair of load and save callbacks, falling
 * back to the home folder.
 */
#include "platform/ui/project_folder.h"

#include <filesystem>
#include <system_error>

#include <wx/utils.h>

namespace zt::ui {
namespace {

ProjectFolderStore& Store() {
    static ProjectFolderStore store;
    return store;
}

}  // namespace

void SetProjectFolderStore(ProjectFolderStore store) { Store() = std::move(store); }

std::string FileDialogStartFolder() {
    if (Store().load) {
        const std::string folder = Store().load();
        std::error_code error;
        // The error_code overload reports an unreadable path as false instead of throwing.
        if (!folder.empty() && std::filesystem::is_directory(folder, error)) return folder;
    }
    return wxGetHomeDir().utf8_string();
}

void RememberProjectPath(const std::string& path) {
    if (path.empty() || !Store().save) return;
    std::error_code error;
    // Gives a bare file name a folder: "a.x" opened in /tmp saves "/tmp".
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return;
    const std::string folder = absolute.parent_path().string();
    if (Store().load && Store().load() == folder) return;  // unchanged: no write
    Store().save(folder);
}

}  // namespace zt::ui
