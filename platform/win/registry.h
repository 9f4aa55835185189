#pragma once

#include <optional>
#include <string>
#include <string_view>

// The registry stand-in: string values in "plaivo/registry.ini" under the user's
// configuration folder ($XDG_CONFIG_HOME, else $HOME/.config). Each key path is a
// section, compared case-insensitively as registry keys are; each value name a key,
// "@" standing for the key's default (unnamed) value.
namespace zt {

// False when the folder or file cannot be made or written, or the names cannot be stored.
bool RegSetString(std::string_view keyPath, std::string_view valueName, std::string_view value);

// nullopt when the value is missing.
std::optional<std::string> RegGetString(std::string_view keyPath, std::string_view valueName);

}  // namespace zt
