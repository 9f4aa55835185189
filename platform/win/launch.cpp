#include "platform/win/launch.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zt {
namespace {

// Each child started here is waited for by a thread of its own, so it is reaped as soon
// as it ends. Only that child is waited for: waitpid(-1) would steal the exit status of
// processes that other parts of the program (the GUI toolkit) wait for, and a SIGCHLD
// handler of ours would fight the toolkit's own.
void ReapWhenFinished(pid_t pid) {
    std::thread([pid] {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> FindOnPath(const std::string& name) {
    const char* env = std::getenv("PATH");
    const std::string path = env ? env : "/bin:/usr/bin";  // execvp's default
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        const std::string folder = path.substr(start, end - start);
        // An empty entry would mean the current folder; programs are not taken from there.
        if (!folder.empty() && IsExecutableFile(folder + "/" + name)) return folder + "/" + name;
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace

LaunchResult LaunchProgram(const std::string& program, const std::vector<std::string>& args,
                           const std::string& workDir) {
    if (program.empty()) return LaunchResult::NotFound;
    // Absolute, so that the check here and the start in workDir mean the same file.
    std::error_code ec;
    const std::string file = std::filesystem::absolute(program, ec).string();
    if (ec || !IsExecutableFile(file)) return LaunchResult::NotFound;
    if (!workDir.empty() && !std::filesystem::is_directory(workDir, ec)) return LaunchResult::Failed;

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(file.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return LaunchResult::Failed;
    int rc = 0;
    if (!workDir.empty()) rc = posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    pid_t pid = -1;
    if (rc == 0) rc = posix_spawn(&pid, file.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (rc == ENOENT || rc == EACCES) return LaunchResult::NotFound;  // gone since the check
    if (rc != 0) return LaunchResult::Failed;
    ReapWhenFinished(pid);
    return LaunchResult::Started;
}

LaunchResult OpenWithDesktop(const std::string& pathOrFolder) {
    const auto opener = FindOnPath("xdg-open");
    if (!opener) return LaunchResult::NotFound;
    return LaunchProgram(*opener, {pathOrFolder});
}

}  // namespace zt
