/*
 * Turns a source tree into include lines and reports those that leave the allowed folder edges.
 * ReadIncludeLines gathers them: SourceFiles lists the paths, ReadSources loads the texts and
 * IncludesIn picks out the names. ForbiddenIncludes then reduces both ends of a line to folders
 * and asks EdgeAllowed, which needs one table edge to cover both. Folders are compared as text, so
 * paths must run from the project root with forward slashes.
 */
#include "include_rules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace layering {
namespace {

// An include whose first component is not listed here maps to no folder, so a new top-level folder
// must be added or quoted includes of it are reported.
constexpr std::string_view kProjectFolders[] = {"platform", "libs",  "ulmo", "korvane",
                                                "stovik",   "dezad", "ztd",  "update"};

// Whether `prefix` is `path` or a leading run of its components.
bool CoversPath(std::string_view prefix, std::string_view path) {
    if (!path.starts_with(prefix)) return false;
    // The next character must be a slash, so "libs/draw" covers "libs/draw/x" but not
    // "libs/drawing".
    return path.size() == prefix.size() || path[prefix.size()] == '/';
}

// The first `n` components of a path.
std::string Components(std::string_view path, int n) {
    size_t end = 0;
    for (int i = 0; i < n; ++i) {
        end = path.find('/', i == 0 ? 0 : end + 1);
        // A path with n components or fewer comes back whole; FolderOfFile relies on this to
        // notice that it has reached the file name.
        if (end == std::string_view::npos) return std::string(path);
    }
    return std::string(path.substr(0, end));
}

// The core/ (GUI-free) and ui/ (windows) subfolders of a folder are folders of their own.
bool IsSplitName(std::string_view name) { return name == "core" || name == "ui"; }

// The core/ or ui/ split when `folder` is the side's own split folder, else empty.
std::string_view SplitOfSide(std::string_view side, std::string_view folder) {
    // The length test also keeps substr below in range when both names are equal.
    if (folder.size() <= side.size() || !CoversPath(side, folder)) return {};
    const std::string_view rest = folder.substr(side.size() + 1);
    // Only a split directly below the side counts: "korvane" against "korvane/view/core" leaves
    // "view/core", so the result is empty and the edge covers that core.
    return IsSplitName(rest) ? rest : std::string_view{};
}

// An edge from a folder does not speak for its own core/ or ui/ folder.
bool FromCovers(std::string_view side, std::string_view folder) {
    return CoversPath(side, folder) && SplitOfSide(side, folder).empty();
}

// An edge to a folder reaches its core, which lies below it, but not its ui/ folder.
bool ToCovers(std::string_view side, std::string_view folder) {
    return CoversPath(side, folder) && SplitOfSide(side, folder) != "ui";
}

bool IsProjectPath(std::string_view include) {
    return std::any_of(std::begin(kProjectFolders), std::end(kProjectFolders),
                       [&](std::string_view top) { return CoversPath(top, Components(include, 1)); });
}

}  // namespace

std::string FolderOfFile(std::string_view file) {
    const std::string split = Components(file, 3);
    // Comparing with the whole file keeps a file name from being taken for a folder:
    // "update/core/install.h" has just three components and falls through to the two-component
    // "update/core".
    if (split != file && IsSplitName(split.substr(split.rfind('/') + 1))) return split;
    const std::string folder = Components(file, 2);
    // A file directly in a top-level folder belongs to that folder.
    return folder == file ? Components(file, 1) : folder;
}

bool EdgeAllowed(std::string_view from, std::string_view to,
                 const std::vector<AllowedEdge>& table) {
    if (to == from) return true;
    // One edge must match both ends; edges are not chained, so A to B and B to C do not allow A to
    // C.
    return std::any_of(table.begin(), table.end(), [&](const AllowedEdge& edge) {
        return FromCovers(edge.from, from) && ToCovers(edge.to, to);
    });
}

std::string IncludedFolder(std::string_view include) {
    if (include.starts_with('<')) return include.starts_with("<wx/") ? "wx" : "";
    return IsProjectPath(include) ? FolderOfFile(include) : "";
}

std::vector<std::string> ForbiddenIncludes(const std::vector<IncludeLine>& lines,
                                           const std::vector<AllowedEdge>& table) {
    std::vector<std::string> out;
    for (const IncludeLine& line : lines) {
        const bool system = line.include.starts_with('<');
        const std::string to = IncludedFolder(line.include);
        // An empty folder is harmless only for a system header; a quoted include without one goes
        // on to be reported.
        if (to.empty() && system) continue;
        const std::string from = FolderOfFile(line.file);
        // A core folder is GUI-free whatever its library may otherwise reach.
        const bool guiFree = line.file.find("/core/") != std::string::npos;
        // Tested before the table because a broad edge from "libs" to "wx" would otherwise cover
        // "libs/zttip/core" too.
        if (guiFree && (to == "wx" || CoversPath("platform/ui", to))) {
            out.push_back(line.file + ": " + line.include);
            continue;
        }
        if (to.empty() || !EdgeAllowed(from, to, table)) out.push_back(line.file + ": " + line.include);
    }
    return out;
}

std::vector<std::string> SourceFiles(const std::string& root,
                                     const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    for (const std::string& folder : folders) {
        const fs::path top = fs::path(root) / folder;
        if (!fs::is_directory(top)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
        }
        // Directory iteration has no specified order, so sorting keeps the result repeatable; the
        // folders themselves stay in the caller's order.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) out.push_back(fs::relative(file, root).generic_string());
    }
    return out;
}

std::vector<std::string> IncludesIn(std::string_view text) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*(<[^>]+>|"[^"]+"))");
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        // A last line without a newline ends at the text's size, and start then moves past it to
        // end the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line(text.substr(start, end - start));
        start = end + 1;
        // A cheap search spares lines without the word the much slower regex.
        if (line.find("include") == std::string::npos) continue;
        std::smatch m;
        if (!std::regex_search(line, m, kInclude)) continue;
        std::string include = m[1].str();
        // Quotes are dropped but angle brackets stay, since the leading '<' is how the checks
        // recognise a system header.
        if (include.front() == '"') include = include.substr(1, include.size() - 2);
        out.push_back(include);
    }
    return out;
}

SourceTexts ReadSources(const std::string& root, const std::vector<std::string>& folders) {
    SourceTexts out;
    for (const std::string& name : SourceFiles(root, folders)) {
        std::ifstream in(std::filesystem::path(root) / name);
        // A file that cannot be opened still gets an entry, with empty text.
        out[name].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
}

std::vector<IncludeLine> ReadIncludeLines(const std::string& root,
                                          const std::vector<std::string>& folders) {
    std::vector<IncludeLine> out;
    for (const auto& [name, text] : ReadSources(root, folders))
        for (std::string& include : IncludesIn(text)) out.push_back({name, std::move(include)});
    return out;
}

}  // namespace layering
