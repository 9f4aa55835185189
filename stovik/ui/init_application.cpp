/*
 * Claims the single instance, passing along the project path from the command line; if that fails,
 * it returns false before storing the path or registering the mailbox class.
 */
#include "stovik/ui/init_application.h"

#include "libs/zttip/zt_tooltip.h"
#include "platform/ipc/single_instance.h"
#include "stovik/ui/knit_tip.h"

namespace stovik {

bool InitApplication(int argc, char** argv, AppStartup& startup) {
    const std::string project = zt::CommandLineFile(argc, argv);
    if (!zt::TakeSingleInstance(startup.mutex, "Stovik", kKnitTipMailbox, project)) return false;
    startup.projectPath = project;
    KnitTip().RegisterWindowClass(kKnitTipMailbox);
    return true;
}

}  // namespace stovik
