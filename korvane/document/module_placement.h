#pragma once

#include <string>

namespace korvane {

// A module the import chose for the pattern view's module tool (tool 27): its file and
// the width and height to which the tool repeats it.
struct ModulePlacement {
    std::string path;
    int width = 0;
    int height = 0;
};

}  // namespace korvane
