#pragma once
// Calls between folders that the include lines do not show. A function declared in a
// header of one folder (as a member of a class declared there, or as a free function)
// but defined in a source of another folder is the other folder's code: whoever calls it
// through the header calls into the defining folder, though nothing there includes it.

#include <string>
#include <vector>

#include "include_rules.h"

namespace layering {

// A function of `header`'s folder (`from`) whose definition lies in `file`'s (`to`).
struct HiddenEdge {
    std::string file;
    int line = 0;
    // As written at the definition: "CMould::MakeRibModule".
    std::string function;
    // The header declaring the function or its class.
    std::string header;
    std::string from;
    std::string to;
};

// Every such definition among the sources. A declaration counts only where the defining
// file could see it (the file itself and what it includes, followed through the
// sources), so that a class or overload of the same name elsewhere does not.
std::vector<HiddenEdge> HiddenEdges(const SourceTexts& sources);

// Those of the edges the table does not allow, as
// "file:line: function of header: from -> to" texts.
std::vector<std::string> ForbiddenHiddenEdges(const std::vector<HiddenEdge>& edges,
                                              const std::vector<AllowedEdge>& table);

}  // namespace layering
