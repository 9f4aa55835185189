/*
 * Answers the questions of a folder tree from the file system and from plain path texts, keeping
 * no state between calls. ComputerRoots gives the top level, PieceItemPath turns a chain of item
 * texts into a path, and ListPieceFolder reads one level below that path, asking FolderHasContent
 * about each subfolder. The last functions derive a plane or project file name from a selected
 * one. File system errors come back as false, an absent value or a shorter list.
 */
#include "korvane/frame/core/piece_tree.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

#include "platform/win/ascii_case.h"
#include "platform/win/program_folder.h"
#include "platform/win/regular_file.h"
#include "platform/win/removable_drives.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// Follows symbolic links, so a link to a folder counts as one; an entry whose type cannot be read
// does not.
bool IsFolder(const fs::directory_entry& entry) {
    std::error_code ec;
    return entry.is_directory(ec);
}

}  // namespace

std::vector<PieceRoot> ComputerRoots() {
    std::vector<PieceRoot> roots = {{"/", kFixedDriveImage}};
    // Trailing slashes go before the comparison, so "/media/" and "/media" count as one root,
    // while "/" itself is kept. Of two equal paths the first keeps its image: a home folder that
    // is also a mount shows as a folder.
    const auto add = [&](std::string path, int image) {
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        std::error_code ec;
        if (path.empty() || path.front() != '/' || !fs::is_directory(path, ec)) return;
        if (std::none_of(roots.begin(), roots.end(), [&](const PieceRoot& root) { return root.path == path; }))
            roots.push_back({std::move(path), image});
    };
    if (const char* home = std::getenv("HOME")) add(home, kFolderImage);
    for (const std::string& mount : zt::RemovableMounts()) add(mount, kRemovableDriveImage);
    return roots;
}

// {"My Computer", "/", "home", "a.bmp"} gives "/home/a.bmp": the root text is skipped, and "/"
// already ends in the separator. An empty list gives an empty path.
std::string PieceItemPath(const std::vector<std::string>& texts) {
    size_t first = 0;
    if (!texts.empty() && texts[0] == kComputerItemText) {
        if (texts.size() == 1) return kComputerItemText;
        first = 1;
    }
    std::string path;
    for (size_t i = first; i < texts.size(); ++i) {
        if (i > first && (path.empty() || path.back() != '/')) path += '/';
        path += texts[i];
    }
    return path;
}

// Only a failure to open the folder gives nullopt; one partway through ends the list with the
// entries read so far.
std::optional<std::vector<PieceEntry>> ListPieceFolder(const std::string& path) {
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    if (ec) return std::nullopt;
    std::vector<PieceEntry> entries;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string name = it->path().filename().string();
        // The folder test comes first, so a folder named "x.bmp" is listed as a folder.
        if (IsFolder(*it))
            entries.push_back({name, true, FolderHasContent(it->path().string())});
        else if (zt::HasExtensionNoCase(name, "bmp"))
            entries.push_back({name, false, false});
    }
    // Only names are compared, so folders and pictures are mixed in one order.
    std::sort(entries.begin(), entries.end(),
              [](const PieceEntry& a, const PieceEntry& b) { return zt::LessNoCase(a.name, b.name); });
    return entries;
}

// Stops at the first match. A .sch file counts here although ListPieceFolder does not list it, so
// a folder holding nothing else has an expand button and an empty list.
bool FolderHasContent(const std::string& path) {
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    if (ec) return false;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return false;
        const std::string name = it->path().filename().string();
        if (IsFolder(*it) || zt::HasExtensionNoCase(name, "bmp") || zt::HasExtensionNoCase(name, "sch")) return true;
    }
    return false;
}

bool IsExpandablePath(const std::string& path) {
    std::error_code ec;
    return path.empty() || path == kComputerItemText || fs::is_directory(path, ec);
}

bool OpensAsFile(const std::string& path) {
    // Opened without waiting, so that a FIFO under a picture's name does not hold the
    // window; only a regular file is one.
    zt::RegularFile file;
    return !path.empty() && file.Open(path, std::numeric_limits<uint64_t>::max(), zt::RegularFile::Links::Follow);
}

std::string PlaneFileForTab(const std::string& selected, int tab) {
    static constexpr std::array<const char*, 3> kPlaneExtensions = {"bmp", "flw", "tlz"};
    // Any other tab leaves the selected path as it is; tab 1 turns "/p/a.bmp" into "/p/a.flw".
    if (tab < 0 || tab >= static_cast<int>(kPlaneExtensions.size())) return selected;
    return zt::StripExtension(selected) + "." + kPlaneExtensions[static_cast<size_t>(tab)];
}

std::string PieceFileToOpen(const std::string& chosen) {
    const std::string base = zt::StripExtension(chosen);
    // The path found on disk is returned, so its spelling may differ in case from the chosen one.
    // The .bmp fallback is returned without a check that it exists.
    if (const std::optional<std::string> project = zt::FindPathNoCase(base + ".sch"); project && OpensAsFile(*project))
        return *project;
    return base + ".bmp";
}

}  // namespace korvane
