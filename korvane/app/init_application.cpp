#include "korvane/app/init_application.h"

#include <filesystem>
#include <vector>

#include "korvane/app/desktop_entry.h"
#include "platform/ipc/mailbox.h"
#include "platform/win/program_folder.h"
#include "platform/win/registry.h"

namespace korvane {

std::string CommandLineProject(int argc, char** argv) {
    if (argc < 2 || argv[1] == nullptr || argv[1][0] == '\0') return {};
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(argv[1], error);
    return error ? std::string(argv[1]) : absolute.lexically_normal().string();
}

bool InitApplication(int argc, char** argv, AppStartup& startup) {
    const std::string project = CommandLineProject(argc, argv);
    if (!startup.mutex.Create("Korvane") && startup.mutex.AlreadyExists()) {
        std::vector<uint8_t> bytes(project.begin(), project.end());
        if (!bytes.empty()) bytes.push_back(0);
        zt::MailboxSend(kTipMailbox, 0, bytes, nullptr, kHandOverTimeoutMs);
        return false;
    }
    startup.projectPath = project;
    startup.tip.RegisterWindowClass(kTipMailbox);

    std::string folder = zt::ProgramFolder();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    zt::RegSetString("Software\\ZT\\PATH", "@", folder);
    WriteDesktopEntry(UserDataFolder(), zt::ProgramPath("Korvane"));
    return true;
}

}  // namespace korvane
