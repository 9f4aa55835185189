#pragma once
// The folder edges the sources may include along, and the check of a source tree
// against them.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

// One #include line: the including file and the included name, both as written from
// the project root ("ulmo/engine/ccompile.h"); a system include keeps its angle
// brackets ("<wx/dc.h>").
struct IncludeLine {
    std::string file;
    std::string include;
};

// An allowed edge: files in folder `from` may include files of folder `to`. Folders
// are path prefixes on whole components ("ulmo" covers "ulmo/engine", "korvane" covers
// "korvane/view/core"); the pseudo folder "wx" stands for the wxWidgets headers. A
// folder's core/ and ui/ subfolders are folders of their own: an edge from
// "korvane/view" does not speak for "korvane/view/core", and an edge to "korvane/res"
// does not reach "korvane/res/ui"; an edge to a folder does reach its core/, which lies
// below it.
struct AllowedEdge {
    std::string_view from;
    std::string_view to;
    std::string_view reason;
};

// The project's table (allowed_edges.cpp).
const std::vector<AllowedEdge>& AllowedEdges();

// The folder an include line points into: the first two components of a project
// path ("libs/draw"), three when the third is a core/ or ui/ subfolder
// ("korvane/view/core", "korvane/res/ui"), "wx" for <wx/...>; empty for the other system
// headers, which the layering does not govern.
std::string IncludedFolder(std::string_view include);

// The folder a project file belongs to, as IncludedFolder names it.
std::string FolderOfFile(std::string_view file);

// Whether the table lets code of folder `from` reach folder `to` (a folder always
// reaches itself).
bool EdgeAllowed(std::string_view from, std::string_view to,
                 const std::vector<AllowedEdge>& table);

// The include lines that no edge of the table allows, as "file: include" texts. An
// include within its own folder is always allowed; a quoted include that names no
// project folder is reported too, since the check cannot place it.
std::vector<std::string> ForbiddenIncludes(const std::vector<IncludeLine>& lines,
                                           const std::vector<AllowedEdge>& table);

// The non-test sources (*.h, *.cpp) under the given top-level folders of root, as
// paths from root, in order.
std::vector<std::string> SourceFiles(const std::string& root,
                                     const std::vector<std::string>& folders);

// Source texts by path from the project root.
using SourceTexts = std::map<std::string, std::string>;

// The non-test sources (*.h, *.cpp) under the given top-level folders of root.
SourceTexts ReadSources(const std::string& root, const std::vector<std::string>& folders);

// What the #include lines of a source's text include, as written ("ulmo/engine/ccompile.h",
// "<vector>").
std::vector<std::string> IncludesIn(std::string_view text);

// Every #include line of the non-test sources (*.h, *.cpp) under the given
// top-level folders of root.
std::vector<IncludeLine> ReadIncludeLines(const std::string& root,
                                          const std::vector<std::string>& folders);

}  // namespace layering
