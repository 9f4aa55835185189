#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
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
// nullopt when no such file exists or it cannot be read. With maxBytes, only the file's
// first maxBytes bytes are read.
std::optional<FoundFile> ReadFoundFile(const std::string& path,
                                       size_t maxBytes = std::numeric_limits<size_t>::max());
// The content alone.
std::optional<std::vector<uint8_t>> ReadFileNoCase(const std::string& path);
// A digest of the content, to tell later whether another program rewrote the file;
// nullopt when there is no file to read.
std::optional<size_t> FileDigestNoCase(const std::string& path);

}  // namespace zt
