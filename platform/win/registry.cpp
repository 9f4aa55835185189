#include "platform/win/registry.h"

#include <sys/stat.h>

#include <cstdlib>

#include "platform/win/profile.h"

namespace zt {
namespace {

// The configuration folder per the XDG rules: a relative XDG_CONFIG_HOME is ignored.
std::optional<std::string> ConfigFolder() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') return std::string(xdg);
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return std::string(home) + "/.config";
    }
    return std::nullopt;
}

std::optional<std::string> RegistryFolder() {
    const auto config = ConfigFolder();
    if (!config) return std::nullopt;
    return *config + "/plaivo";
}

// Creates folder and any missing parents with mode 0700.
bool MakeFolders(const std::string& folder) {
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        struct stat st {};
        if (mkdir(part.c_str(), 0700) != 0 && (stat(part.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) {
            return false;
        }
        if (slash == std::string::npos) return true;
    }
}

std::string_view ValueKey(std::string_view valueName) {
    return valueName.empty() ? std::string_view("@") : valueName;
}

}  // namespace

bool RegSetString(std::string_view keyPath, std::string_view valueName, std::string_view value) {
    const auto folder = RegistryFolder();
    if (!folder || !MakeFolders(*folder)) return false;
    // Quoted so that the value reads back exactly: a read strips one pair of quotes but
    // would otherwise also trim blanks and strip quotes that belong to the value.
    const std::string quoted = "\"" + std::string(value) + "\"";
    return WritePrivateProfileString(keyPath, ValueKey(valueName), quoted, *folder + "/registry.ini");
}

std::optional<std::string> RegGetString(std::string_view keyPath, std::string_view valueName) {
    const auto folder = RegistryFolder();
    if (!folder) return std::nullopt;
    return FindProfileValue(keyPath, ValueKey(valueName), *folder + "/registry.ini");
}

}  // namespace zt
