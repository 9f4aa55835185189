#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dezad/core/pass_data.h"

// Control files into passes. Every reader refuses (nullopt) a file that is missing,
// has the wrong size for its records, or holds no control line.
namespace dezad {

struct ControlPasses {
    std::vector<tagPASSDATA> passes;
    std::vector<tagLINEPASS> lineMap;  // empty for 182-byte lines
};

// 182-byte lines behind a 4-byte head whose bytes 2-3 hold the line count: the size
// minus 4 must be a multiple of 182 and the file must hold every line it counts.
std::optional<ControlPasses> ReadConLong(const std::string& path);

// 128-byte lines behind a 128-byte head: the size must be a multiple of 128 and at
// least two records. The lines are read as the compiler wrote them for the controller
// type (a .cnt of types 1 to 4 already holds the controller's carrier bit order).
std::optional<ControlPasses> ReadConFile(const std::string& path, int controllerType);

}  // namespace dezad
