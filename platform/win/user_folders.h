#pragma once
// The per-user runtime folder: where the named mutexes and the mailbox keep their files.
// Only this user may reach into it, so another user can neither plant nor read them.

#include <optional>
#include <string>
#include <string_view>

namespace zt {

// $XDG_RUNTIME_DIR when it is a private folder of ours, else /tmp/zt-runtime-<uid>
// (created with mode 0700). nullopt when neither is usable.
std::optional<std::string> UserRuntimeFolder();

// The choice made by UserRuntimeFolder, with its two inputs given: the value of
// XDG_RUNTIME_DIR (nullptr when unset) and the fallback folder.
std::optional<std::string> ChooseRuntimeFolder(const char* xdgRuntimeDir, const std::string& fallback);

// Creates `path` with mode 0700 when missing. True when it then is a real folder (not a
// symbolic link) owned by this user with mode 0700; an existing folder that is not is
// refused, never repaired, since someone else may have planted it.
bool EnsurePrivateFolder(const std::string& path);

// A name made safe as one file name: bytes other than [A-Za-z0-9._-] and a leading '.'
// become %XX, so a name can never climb out of its folder or hide itself. Empty stays empty.
std::string RuntimeFileName(std::string_view name);

}  // namespace zt
