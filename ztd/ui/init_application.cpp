#include "ztd/ui/init_application.h"

#include "platform/ipc/single_instance.h"

namespace ztd {

void InitApplication(int argc, char** argv, AppStartup& startup) {
    startup.projectPath = zt::CommandLineFile(argc, argv);
    // A mutex that cannot be made at all lets the program run.
    startup.refused = !startup.mutex.Create(kMutexName) && startup.mutex.AlreadyExists();
}

}  // namespace ztd
