/*
 * Decides whether the folder named in the registry can take an update. The checks run from the
 * text of the value to the resolved folder and its contents, and the first that fails ends them
 * with its own message. Success returns the resolved path with an empty problem text.
 */
#include "update/core/install_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/win/registry.h"
#include "platform/win/update_leftovers.h"
#include "update/core/update_texts.h"

namespace update {
namespace fs = std::filesystem;
namespace {

// Whether `inner` is `outer` or lies below it; both resolved.
bool Within(const fs::path& inner, const fs::path& outer) {
    // Compares whole path components, so /a/bc does not count as lying below /a/b although the
    // text begins the same.
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // the trailing "" of "/a/"
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadInstallFolder() {
    return zt::RegGetString("Software\\ZT\\PATH", "@");
}

InstallFolderCheck CheckInstallFolder(const std::optional<std::string>& value,
                                      const std::string& appFolder) {
    const auto refuse = [](std::string problem) {
        return InstallFolderCheck{{}, std::move(problem), {}};
    };
    if (!value || value->empty()) return refuse(NoInstallFolder());
    const std::string& path = *value;
    if (path.front() != '/') return refuse(InstallFolderNotAbsolute(path));
    std::error_code error;
    // Resolves links and dots and fails for a missing path; without it the overlap test could miss
    // one folder reached by two names.
    const fs::path folder = fs::canonical(path, error);
    if (error) return refuse(InstallFolderMissing(path));
    if (!fs::is_directory(folder, error)) return refuse(InstallFolderNotFolder(path));
    const fs::path own = fs::canonical(appFolder, error);
    // Overlap is refused in both directions, and an application folder that cannot be resolved is
    // treated as overlapping.
    if (error || Within(folder, own) || Within(own, folder))
        return refuse(InstallFolderOverlaps(path, appFolder));
    // Before the design program's check: a failed rollback may have left it in the backup.
    if (auto leftovers = zt::FindUpdateLeftovers(folder.string()); !leftovers.empty()) {
        return {{}, zt::UpdateLeftoversText(leftovers), std::move(leftovers)};
    }
    struct stat st {};
    if (stat((folder / kDesignProgram).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return refuse(InstallFolderWithoutProgram(path));
    }
    // Creating or renaming entries in a folder needs both write and search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0) return refuse(InstallFolderNotWritable(path));
    return {folder.string(), {}, {}};
}

}  // namespace update
