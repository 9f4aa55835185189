/*
 * Settles first whether this process may go on. A second start returns before the mailbox, the
 * registry value and the desktop entry are touched, so those steps belong to the first instance
 * alone.
 */
#include "korvane/app/init_application.h"

#include "korvane/app/desktop_entry.h"
#include "platform/ipc/single_instance.h"
#include "platform/win/program_folder.h"
#include "platform/win/registry.h"

namespace korvane {

bool InitApplication(int argc, char** argv, AppStartup& startup) {
    const std::string project = zt::CommandLineFile(argc, argv);
    if (!zt::TakeSingleInstance(startup.mutex, "Korvane", kTipMailbox, project)) return false;
    startup.projectPath = project;
    startup.tip.RegisterWindowClass(kTipMailbox);

    // Trailing slashes are dropped, "/opt/app//" becoming "/opt/app"; the size test keeps a bare
    // "/".
    std::string folder = zt::ProgramFolder();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    zt::RegSetString("Software\\ZT\\PATH", "@", folder);
    WriteDesktopEntry(UserDataFolder(), zt::ProgramPath("Korvane"));
    return true;
}

}  // namespace korvane
