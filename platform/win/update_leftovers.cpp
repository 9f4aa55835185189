/*
 * Checks the install folder for the two folders an update works in, turns the paths found into one
 * message and shows it in a warning box. Finding and wording need no box, so a caller can use them
 * alone.
 */
#include "platform/win/update_leftovers.h"

#include <filesystem>
#include <system_error>

#include "platform/win/message_box.h"

namespace zt {

std::vector<std::string> FindUpdateLeftovers(const std::string& installFolder) {
    std::vector<std::string> found;
    for (const char* name : {kUpdateStagingFolder, kUpdateBackupFolder}) {
        const std::string path = installFolder + "/" + name;
        std::error_code error;
        // symlink_status does not follow links, so a dangling link counts as present. So does a
        // path whose status fails for a reason other than absence.
        if (std::filesystem::symlink_status(path, error).type() !=
            std::filesystem::file_type::not_found) {
            found.push_back(path);
        }
    }
    return found;
}

std::string UpdateLeftoversText(const std::vector<std::string>& paths) {
    std::string text =
        "上次升级没有完成，安装文件夹中留有以下文件夹。请检查并删除它们后再升级，没有升级：";
    for (const std::string& path : paths) text += "\n" + path;
    return text;
}

bool ReportUpdateLeftovers(const std::string& installFolder) {
    const std::vector<std::string> leftovers = FindUpdateLeftovers(installFolder);
    if (leftovers.empty()) return false;
    MessageBox(UpdateLeftoversText(leftovers), "提示", MB_OK | MB_ICONWARNING);
    return true;
}

}  // namespace zt
