#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program folder (where the programs and their data defaults live) and the
// case-insensitive lookup used for every file the system reads.
namespace zt {

// The full path of the running executable; empty when the system does not tell it.
std::string ExecutablePath();
// The folder of the running executable without a trailing slash, or the override.
std::string ProgramFolder();
// Overrides ProgramFolder(); an empty folder clears the override.
void SetProgramFolder(std::string folder);
// ProgramFolder() + "/" + relative.
std::string ProgramPath(std::string_view relative);

// path itself when it exists, else the existing path whose components match its own
// case-insensitively (ASCII). Where several match, an exact component is preferred,
// then the first in byte order. nullopt when none exists.
std::optional<std::string> FindPathNoCase(const std::string& path);

// How much of a name may differ in letter case.
enum class NameCase {
    Any,            // the whole name
    ExtensionOnly,  // the extension alone (EqualsButExtensionCase): a project's files
};

// In one read of folder: for each name, the entry that matches it case-insensitively
// (ASCII; the exact spelling first, then the first in byte order), nullopt where none
// does. nullopt as a whole when the folder cannot be read.
std::optional<std::vector<std::optional<std::string>>> FindNamesNoCase(
    const std::string& folder, const std::vector<std::string>& names, NameCase nameCase = NameCase::Any);

// Where to write path's file so that FindPathNoCase finds it again: the existing file
// found as above, else the file name in its existing folder found the same way, else
// path itself.
std::string WritePathNoCase(const std::string& path);

// The path without the extension of its file name (a dot in a folder name starts none);
// the whole path when the file name has no dot.
std::string StripExtension(const std::string& path);

// A file found by FindPathNoCase: the path it was found under and its whole content.
struct FoundFile {
    std::string path;
    std::vector<uint8_t> bytes;
};
// The file read whole when it holds at most maxBytes bytes (ReadWholeFile); nullopt when
// no such file exists (errno ENOENT), it cannot be read or it is larger (errno EFBIG).
std::optional<FoundFile> ReadFoundFile(const std::string& path, size_t maxBytes);
// The file's first maxBytes bytes (all of it when shorter), for a reader that uses only
// a file's head; nullopt when no such file exists (errno ENOENT) or it cannot be read.
std::optional<FoundFile> ReadFoundFileStart(const std::string& path, size_t maxBytes);
// The content alone, as ReadFoundFile reads it.
std::optional<std::vector<uint8_t>> ReadFileNoCase(const std::string& path, size_t maxBytes);
// A digest of the content (at most maxBytes bytes), to tell later whether another
// program rewrote the file; nullopt when there is no such file to read.
std::optional<size_t> FileDigestNoCase(const std::string& path, size_t maxBytes);

}  // namespace zt
