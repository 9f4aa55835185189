#pragma once
// The first step of an update: every source checked and every file listed, before
// anything changes.

#include <sys/types.h>
#include <string>
#include <vector>

namespace update {

// One item of the updater's folder with everything it holds, as paths relative to the
// updater's folder (the same below the install folder).
struct PlannedItem {
    std::string name;
    // Parents before their children; a folder item lists itself first.
    struct Folder {
        std::string path;
        mode_t mode = 0;
    };
    std::vector<Folder> folders;
    std::vector<std::string> files;
};

struct UpdatePlan {
    std::vector<PlannedItem> items;
    // Why the update cannot be made; empty when it can.
    std::string problem;
};

// Plans moving the items of `source` (except `selfName`) into `target`. Only regular
// files and folders move; a link or special file, or a folder of the plan that meets a
// file or link in the target (or a file that meets a folder), refuses the whole update.
UpdatePlan PlanUpdate(const std::string& source, const std::string& selfName,
                      const std::string& target);

}  // namespace update
