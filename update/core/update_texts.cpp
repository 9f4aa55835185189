/*
 * Builds the updater's message texts from fixed wording and the paths or reasons passed in.
 * Nothing is displayed or checked here, so a caller has to pick the text that matches what
 * happened.
 */
#include "update/core/update_texts.h"

namespace update {
namespace {

std::string Lines(const std::vector<std::string>& paths) {
    std::string text;
    // Each path brings its own leading line break, so "a" and "b" give two lines below the heading
    // and an empty list adds nothing.
    for (const std::string& path : paths) text += "\n" + path;
    return text;
}

}  // namespace

std::string InstallFolderLine(const std::optional<std::string>& folder) {
    // A missing value and an empty one show the same placeholder.
    return "安装到: " + (folder && !folder->empty() ? *folder : std::string("(未找到安装文件夹)"));
}

std::string NoInstallFolder() {
    return "找不到ZT花型准备系统的安装文件夹，请先启动一次ZT花型准备系统，没有升级";
}

std::string InstallFolderNotAbsolute(const std::string& folder) {
    return "安装文件夹不是完整路径，没有升级：\n" + folder;
}

std::string InstallFolderMissing(const std::string& folder) {
    return "安装文件夹不存在，没有升级：\n" + folder;
}

std::string InstallFolderNotFolder(const std::string& folder) {
    return "安装文件夹不是文件夹，没有升级：\n" + folder;
}

std::string InstallFolderOverlaps(const std::string& folder, const std::string& appFolder) {
    return "安装文件夹与升级程序所在的文件夹重叠，没有升级：\n" + folder + "\n" + appFolder;
}

std::string InstallFolderWithoutProgram(const std::string& folder) {
    return "安装文件夹中没有ZT花型准备系统，没有升级：\n" + folder;
}

std::string InstallFolderNotWritable(const std::string& folder) {
    return "安装文件夹不可写入，没有升级：\n" + folder;
}

std::string ItemRefused(const std::string& item, const std::string& why) {
    // Promises that the installed program is unchanged, so it fits only before the first move.
    return "无法升级 " + item + "：" + why + "。已安装的程序没有改变";
}

std::string UpdateFailed(const std::string& item, const std::string& reason) {
    // Makes the same promise after a failure, so it holds only once the rollback succeeded.
    return "升级 " + item + " 时出错：" + reason + "。已安装的程序没有改变";
}

std::string RollbackFailed(const std::string& item, const std::string& reason,
                           const std::string& backup) {
    return "升级 " + item + " 时出错：" + reason + "。恢复原有文件也出错，原有文件保存在：\n" +
           backup;
}

std::string CleanupFailed(const std::vector<std::string>& paths) {
    // With no paths the text would end at the colon; RunUpdate calls this only for a non-empty
    // list.
    return "以下文件或文件夹无法删除，请手动删除：" + Lines(paths);
}

}  // namespace update
