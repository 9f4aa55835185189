/*
 * Settles whether this start runs on or ends; projectPath is filled and the mailbox class
 * registered only once the mutex is taken, so a refused start leaves projectPath untouched.
 */
#include "dezad/ui/init_application.h"

#include "dezad/ui/buildup_tip.h"
#include "libs/zttip/zt_tooltip.h"
#include "platform/ipc/single_instance.h"

namespace dezad {

bool InitApplication(int argc, char** argv, AppStartup& startup) {
    const std::string project = zt::CommandLineFile(argc, argv);
    if (!zt::TakeSingleInstance(startup.mutex, "Buildup", kBuildupTipMailbox, project)) return false;
    startup.projectPath = project;
    BuildupTip().RegisterWindowClass(kBuildupTipMailbox);
    return true;
}

}  // namespace dezad
