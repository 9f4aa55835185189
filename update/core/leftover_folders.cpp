/*
 * Looks for an update's two working folders by name and returns the full path of each one present.
 */
#include "update/core/leftover_folders.h"

#include <filesystem>
#include <system_error>

namespace update {

std::vector<std::string> FindLeftovers(const std::string& installFolder) {
    std::vector<std::string> found;
    for (const char* name : {kStagingFolder, kBackupFolder}) {
        const std::string path = installFolder + "/" + name;
        std::error_code error;
        // A link, a plain file or an entry whose status cannot be read counts too.
        if (std::filesystem::symlink_status(path, error).type() !=
            std::filesystem::file_type::not_found) {
            found.push_back(path);
        }
    }
    return found;
}

}  // namespace update
