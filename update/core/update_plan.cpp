/*
 * Walks the updater's folder and lists the folders and files to move, changing nothing on disk.
 * PlanUpdate takes the entries from ListItems and has AddEntry descend into each, comparing every
 * path with the target. A problem travels up as the returned text: the first one that is not empty
 * ends the walk and clears the items, so a plan never holds both items and a problem.
 */
#include "update/core/update_plan.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/win/update_leftovers.h"
#include "update/core/file_ops.h"
#include "update/core/update_items.h"
#include "update/core/update_texts.h"

namespace update {
namespace fs = std::filesystem;
namespace {

// Why `rel` below the install folder cannot take a folder; empty when it can.
std::string TargetFolderProblem(const std::string& target, const std::string& rel) {
    const fs::file_type type = TypeOf(target + "/" + rel);
    // A missing folder is fine, since the move makes it; an existing one is shared and keeps its
    // other contents.
    if (type == fs::file_type::not_found || type == fs::file_type::directory) return {};
    return ItemRefused(rel, "安装文件夹中同名的不是文件夹");
}

// Why `rel` below the install folder cannot take a file; empty when it can.
std::string TargetFileProblem(const std::string& target, const std::string& rel) {
    if (TypeOf(target + "/" + rel) != fs::file_type::directory) return {};
    return ItemRefused(rel, "安装文件夹中同名的是文件夹");
}

// Adds `rel` (a file or folder below `source`) and everything below it to `item`.
std::string AddEntry(const std::string& source, const std::string& target, const std::string& rel,
                     PlannedItem& item) {
    const std::string path = source + "/" + rel;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error) return ItemRefused(rel, error.message());
    if (status.type() == fs::file_type::regular) {
        // Listed before the target is checked, which does no harm: a refusal drops the whole item.
        item.files.push_back(rel);
        return TargetFileProblem(target, rel);
    }
    if (status.type() != fs::file_type::directory) return ItemRefused(rel, "不是普通文件或文件夹");
    // Added before its contents, so that parents precede children. An item "lib" holding
    // "lib/a/x.txt" gives the folders "lib" and "lib/a" and the file "lib/a/x.txt"; the move makes
    // folders in this order and removes the sources in reverse.
    item.folders.push_back({rel, static_cast<mode_t>(status.permissions())});
    if (std::string problem = TargetFolderProblem(target, rel); !problem.empty()) return problem;
    std::vector<std::string> names;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    if (error) return ItemRefused(rel, error.message());
    // Directory order is unspecified; sorting makes the plan, and the first problem reported,
    // repeatable.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        if (std::string problem = AddEntry(source, target, rel + "/" + name, item);
            !problem.empty())
            return problem;
    }
    return {};
}

}  // namespace

UpdatePlan PlanUpdate(const std::string& source, const std::string& selfName,
                      const std::string& target) {
    UpdatePlan plan;
    const auto entries = ListItems(source, selfName);
    if (!entries) {
        plan.problem = ItemRefused(source, "无法读取这个文件夹");
        return plan;
    }
    for (const FolderItem& entry : *entries) {
        // Such an item would land on the working folder itself. Only top-level names are compared,
        // because the working folders lie directly in the install folder; the same name deeper
        // down does not clash.
        if (entry.name == zt::kUpdateStagingFolder || entry.name == zt::kUpdateBackupFolder) {
            plan.problem = ItemRefused(entry.name, "这个名称留给升级程序自己使用");
            break;
        }
        PlannedItem item{entry.name, {}, {}};
        plan.problem = AddEntry(source, target, entry.name, item);
        if (!plan.problem.empty()) break;
        plan.items.push_back(std::move(item));
    }
    if (!plan.problem.empty()) plan.items.clear();
    return plan;
}

}  // namespace update
